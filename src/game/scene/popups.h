#pragma once

#include <cstddef>
#include <vector>

#include "game/scene/popup.h"

namespace game {

class Clicks;
class PopupFrame;

// The stack of a scene's open popups, and the rules by which they close.
class Popups {
 public:
  Popups(LevelFunctions& scene, Clicks& clicks) : scene_(scene), clicks_(clicks) {}

  Popup& Open(const PopupClass& popupClass, const PopupOptions& options);
  void OpenOnClick(DisplayObject& button, PopupClass popupClass, PopupOptions options);
  // The top popup or, with an argument, one that has left the stack but not the display.
  void Close(Closing closing, Popup* popupArg);
  void CloseAllAtOnce();
  void CanClosePopup(bool can, Popup* popup);

  Popup* Top() const;
  std::size_t Count() const { return stack_.size(); }
  // Whether a press on that point of the stage would close the top popup.
  bool PressCloses(Point position) const;

  // Leaves a popup that has begun to close on the display as it stands.
  static void CutClosingShort(Popup& popup);

 private:
  Ref<PopupFrame> Show(const PopupClass& popupClass, const PopupOptions& options);
  void ArmClosing(PopupFrame& frame);
  void RunCloseReactions(PopupFrame& frame);

  LevelFunctions& scene_;
  Clicks& clicks_;
  std::vector<Ref<PopupFrame>> stack_;  // oldest first
  bool canClosePopup_ = true;
  Subscription presses_;  // only while a popup is open
};

}  // namespace game
