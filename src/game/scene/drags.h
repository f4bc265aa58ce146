#pragma once

#include <vector>

#include "game/level_functions.h"
#include "game/scene/registrar.h"

namespace game {

class DragToTarget;
class Shine;

// The items of a scene that the player can pick up.
class Drags {
 public:
  Drags(LevelFunctions& scene, Registrar& registrar) : scene_(scene), registrar_(registrar) {}

  void OnDrag(Clip& item, DragCallbacks callbacks);
  void OnDragTo(Clip& item, DisplayObject& target, const Action& callback,
                const std::vector<const Button*>& buttonsToIgnore);
  // Ends the item's latest drag.
  void RemoveDrag(const Clip& item);

  std::vector<Ref<Clip>> DraggableItems() const;
  bool HasDragToTarget() const;

 private:
  struct Drag {
    Weak<Clip> item;
    DragCallbacks callbacks;
    Ref<DragToTarget> toTarget;  // null for a free drag
    Ref<Shine> shine;
    bool held = false;
    Subscriptions listening;
  };

  Ref<Drag> Attach(Clip& item, DragCallbacks callbacks);
  Ref<Clip> Disc();
  void Press(Drag& drag, const PointerEvent& event);
  void Release(Drag& drag, const PointerEvent& event);
  void LetGo(Drag& drag);
  void Update(const Ref<Drag>& drag);
  void End(Ref<Drag> drag);

  LevelFunctions& scene_;
  Registrar& registrar_;
  std::vector<Ref<Drag>> drags_;  // oldest first
  Ref<Clip> dragBg_;              // made for the first drag to a target
};

}  // namespace game
