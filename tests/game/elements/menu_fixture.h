#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/tools/callback_event.h"
#include "tests/support/game_fixture.h"

namespace game {

// The shipped menu over empty gardens. Every address is set to a word that tells what it is.
class MenuTest : public support::GameFixture {
 protected:
  class Garden : public CustomFunctions {};

  MenuTest() {
    UseShippedInterface();
    for (int position : {1, 3, 9}) AddGarden<Garden>(position);
    const auto edition = [](const std::string& of) {
      return EditionAddresses{
          {of + "steam", of + "gog", of + "itch", of + "apple", of + "play", of + "app"},
          of + "chat",
          of + "prize",
          of + "video"};
    };
    buildSettings.addresses = {
        edition(""),     edition("sister-"), "author-photos",  "author-friends", "author-site",
        "studio-photos", "studio-friends",   "studio-russian", "studio-news",    "studio-site"};
  }

  // With this game's content under the sister edition's names.
  void UseSisterEdition() {
    buildSettings.SPECIAL_BUILD = "Karvel";
    AddPackage({"miscLogic.IntroKarvel", SceneClassOf<support::BlankStartScreen>()});
    platform::Files& files = device().files();
    files.Write(PackagePath("fontsAndPopupsKarvel"),
                files.Read(PackagePath("fontsAndPopups")).value());
  }

  static MenuContent& menu() { return *MenuContent::me; }

  // The first shown object of that name or path within `top`, or null.
  static DisplayObject* Shown(std::string_view path, Container& top = theStage().root()) {
    if (!top.visible()) return nullptr;
    if (auto* found = top.Find(path); found && found->visible()) return found;
    for (const auto& child : top.children()) {
      auto* const inner = dynamic_cast<Container*>(child.get());
      if (auto* found = inner ? Shown(path, *inner) : nullptr) return found;
    }
    return nullptr;
  }

  // Then waits for whatever moves to come to rest.
  void TapOn(std::string_view path, Container& top = theStage().root()) {
    const DisplayObject* const target = Shown(path, top);
    if (!target) throw Error(std::string(path) + " is not shown");
    Tap(*target);
    Wait(1.2);
  }

  void OpenView(const std::string& view) {
    if (!menu().isOpen) TapOn("settingsButton");
    TapOn(view + "Button");
  }

  // The addresses that a tap on it opens, joined by blanks.
  std::string LinkOf(std::string_view path, Container& top = theStage().root()) {
    TapOn(path, top);
    std::string links;
    for (const auto& link : std::exchange(device().system().openedAddresses, {})) {
      links += (links.empty() ? "" : " ") + link;
    }
    return links;
  }
};

}  // namespace game
