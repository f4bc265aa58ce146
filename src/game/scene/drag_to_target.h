#pragma once

#include <optional>
#include <vector>

#include "game/level_functions.h"
#include "game/scene/reaction.h"

namespace game {

// An item on its disc, waiting to be carried to its target. The disc's pointer turns to whatever is
// near, so that it does not give the target away.
class DragToTarget : private stage::Lifetime {
 public:
  DragToTarget(Clip& item, DisplayObject& target, Ref<Clip> disc, Ref<Reaction> reaction);

  // No hotspot of the scene in play takes a click between these two.
  void Begin(const Container& scene, const std::vector<const Button*>& buttonsToIgnore);
  void End();

  // For the free drag that moves the item. They must not outlast this object.
  DragCallbacks Callbacks();
  const Reaction& reaction() const { return *reaction_; }

 private:
  void PutOnDisc();
  void MakeRoomAtGearButton();
  void NoteCandidates(const Container& scene, const std::vector<const Button*>& buttonsToIgnore);
  void Lift();
  void Drop();
  void FlyIntoTarget();
  void GoBack();
  void Aim();
  // In the units of the item's parent.
  Point CenterOf(const DisplayObject& object) const;
  std::optional<Point> NearestCandidate() const;
  void PointAt(Point candidate);
  void SetOnSpot(bool on_spot);
  void StretchPointer(double length, double seconds);

  Ref<Clip> item_;
  Ref<DisplayObject> target_;
  Ref<Clip> disc_;
  Ref<Reaction> reaction_;
  std::vector<Weak<DisplayObject>> decoys_;
  Point start_;
  int depth_ = 0;  // among its siblings, before it was brought to the top
  double scale_ = 1;
  Weak<Clip> hidden_gear_;
  bool lifted_ = false;
  bool pointing_ = false;
  bool on_spot_ = false;
};

}  // namespace game
