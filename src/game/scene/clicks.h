#pragma once

#include <vector>

#include "game/scene/checks.h"
#include "game/scene/registrar.h"

namespace game {

class Popup;
class Shine;

// The armed hotspots of a scene: one reaction for each button, which shows only while it is armed
// and its check passes.
class Clicks {
 public:
  struct Options {
    Repeat repeat = kOnce;
    ActiveCheck isActiveCheck;
    bool opensPopup = false;
    bool addVisual = false;  // the press and hover feedback, once it is armed
  };

  Clicks(LevelFunctions& scene, Registrar& registrar) : scene_(scene), registrar_(registrar) {}

  void OnClick(DisplayObject& button, Fitted<void(DisplayObject&)> callback,
               const Options& options);
  void RemoveClick(DisplayObject& button);
  // Of the invisible buttons that are its direct children.
  void RemoveAllClicksOnMC(const Container& mc);
  // Disarms every button in it, however deep, but leaves them to be seen.
  void SilenceWithin(const Container& container);
  // Those that no step has armed yet must neither show nor catch the pointer.
  void HideHotspots();

  // Null when the button is not armed.
  Ref<Reaction> ReactionOf(const DisplayObject& button) const;
  bool WouldTakeTap(DisplayObject& button) const;
  std::vector<Ref<DisplayObject>> ArmedButtons() const;

 private:
  struct Hotspot {
    Weak<DisplayObject> button;
    Ref<Reaction> reaction;
    Options options;
    Subscription click;
    Ref<Shine> shine;
    const Popup* base = nullptr;  // the popup on top at the arming; only ever compared
    bool baseOnTop = true;
  };

  void Arm(DisplayObject& button, const Ref<Reaction>& reaction, const Options& options);
  void Disarm(Ref<Hotspot> hotspot);
  Ref<Hotspot> Find(const DisplayObject& button) const;
  bool IsActive(const Hotspot& hotspot, DisplayObject& button) const;
  bool Accepts(const Hotspot& hotspot, DisplayObject& button) const;
  void Click(DisplayObject& button);
  void Update();
  void UpdateCheck(Hotspot& hotspot, DisplayObject& button) const;
  void UpdateShine(Hotspot& hotspot, const DisplayObject& button) const;

  LevelFunctions& scene_;
  Registrar& registrar_;
  std::vector<Ref<Hotspot>> hotspots_;  // in arming order
  Subscription each_frame_;             // only while there are any
};

}  // namespace game
