#pragma once

#include <optional>

#include "game/scene/popup.h"

namespace game {

// The finding of a garden's secret: its picture, its caption and its chime.
class Secrets {
 public:
  explicit Secrets(LevelFunctions& scene) : scene_(scene) {}

  void OpenOnClick(DisplayObject& button, PopupClass picture, Action on_close);
  Popup& Open(const PopupClass& picture, Action on_close);
  void Found();

  // The volume to which the music will return, while it makes way for the chime.
  std::optional<double> volumeAfterDip() const { return volume_after_dip_; }

 private:
  void DipMusic();
  void AddCaption(Popup& popup, const Rect& picture);
  void AddPrizeOffer(Popup& popup, const Rect& picture);

  LevelFunctions& scene_;
  std::optional<double> volume_after_dip_;
  Subscriptions while_offering_;
};

}  // namespace game
