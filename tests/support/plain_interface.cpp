/*
 * Fills a package with the named clips, texts and sounds of the interface, drawn as plain white
 * boxes. Two functions add the parts for scenes and for the menu, each making its own box and
 * plain clip first, because a symbol has to come before those that show it. What matters is the
 * names of symbols and children and how they nest.
 */
#include "tests/support/plain_interface.h"

#include "game/settings.h"

namespace support {
namespace {

void DrawSceneInterface(PackageBuilder& package) {
  const int box = package.Box({-20, -20, 40, 40});
  // This one clip also serves as the buttons, icon and backgrounds below, where only the child's
  // name differs.
  const int plain = package.Clip("Snow", {.children = {{box}}});
  const int text = package.Text({.box = {300, 40}, .format = {.size = 20}, .wordWrap = true});
  for (const char* name : {"PopupCloseButton", "ShineInnerGlow", "TutorialScreen"}) {
    package.Clip(name, {.children = {{box}}});
  }
  package.Clip("Empty");
  package.Clip("DragItemBg", {.children = {{box}, {plain, "pointer"}}});
  package.Clip("popuptext", {.children = {{text, "textfield"}}, .frame = game::rectGame});
  package.Clip("PopupResetPrompt", {.children = {{package.Box({0, 0, 300, 200})},
                                                 {plain, "butYes", {80, 150}},
                                                 {plain, "butNo", {220, 150}},
                                                 {plain, "icon", {150, 60}}}});
  package.Clip("TextboxMC", {.children = {{plain, "textBoxBg"}, {text, "textField"}}});
  // The pointer lies two levels down in the bubble: tail, then textboxPointer, 50 units above the
  // origin.
  const int tail = package.Clip("tail", {.children = {{plain, "textboxPointer", {0, -50}}}});
  package.Clip("TextBubbleMC", {.children = {{tail, "tail"}}});
  for (const char* sound :
       {"ClickOnWav", "ClickOffWav", "Sounds3Wav", "tinkelgeluidje2", "kittenmauw"}) {
    package.Sound(sound);
  }
}

void DrawMenu(PackageBuilder& package) {
  const int box = package.Box({-20, -20, 40, 40});
  const int plain = package.Clip("LockMC", {.children = {{box}}});
  for (const char* name :
       {"LevelsButton", "AchievementsButton", "HelpButton", "LanguageIconMC", "InfoButton",
        "SoundToggle", "FullscreenToggle", "ExitButton", "YoutubeIcon", "DiscordIcon"}) {
    package.Clip(name, {.children = {{box}}});
  }
  package.Clip("SettingsButton", {.children = {{plain, "button"}}});

  int picture = plain;
  // Each turn wraps the clip of the turn before, so the order runs from the inside out. With the
  // outer img of LevelIcon, the path becomes img, src, imgHolder, img.
  for (const std::string child : {"img", "imgHolder", "src"}) {
    picture = package.Clip("around_" + child, {.children = {{picture, child}}});
  }
  const int text = package.Text({.box = {200, 40}});
  package.Clip("LevelIcon", {.children = {{picture, "img"}, {plain, "lock"}, {text, "levelText"}}});

  ClipPlan links;
  for (const char* name :
       {"buttonTorveInsta", "buttonTorveFb", "buttonTorveWebsite", "buttonQVInsta", "buttonQVFb",
        "buttonQVTwitter", "buttonQVWebsite", "buttonDiscord"}) {
    // No position is given, so the links all lie at the origin, with the last one in front.
    links.children.push_back({plain, name});
  }
  package.Clip("PopupInfo", links);
}

}  // namespace

void DrawPlainInterface(PackageBuilder& package) {
  DrawSceneInterface(package);
  DrawMenu(package);
}

}  // namespace support
