#pragma once

#include <string>

#include "game/types.h"

// Plain text on black, over the whole display, for when the game's own popups cannot be relied on.
namespace game {

// A font that is there from the first frame on.
inline constexpr char kPlainFont[] = "Plain";
void RegisterPlainFont();

// Stays until it is clicked.
void ShowNotice(const std::string& text, Action dismissed = {});

// Stays for good.
void ShowStackScreen(const std::string& stack_trace);

}  // namespace game
