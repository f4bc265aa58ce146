#pragma once

namespace game {

class Popup;

// What the menu's three resets do once the player has said yes. None touches the settings.

// Starts the garden in play from its beginning.
void ResetChapter();
// Forgets all progress behind a fade, and returns to the start screen. The prompt is still shown.
void ResetAllProgress(Popup& prompt);
// Also starts afresh each garden whose secret was found, so that it can be found again.
void ForgetFoundSecrets();

}  // namespace game
