/*
 * Lets the player pick up items, carry them and let them go, and ends a drag once its item has
 * gone or its reaction is done. Attach joins a Drag to the item's press, the root's release and
 * the frame event; OnDragTo builds on it with the callbacks of a DragToTarget. Press sets the held
 * flag and LetGo clears it, whether the player releases the item or End cuts the drag short.
 */
#include "game/scene/drags.h"

#include <algorithm>
#include <utility>

#include "game/main.h"
#include "game/scene/drag_to_target.h"
#include "game/scene/shine.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "stage/input/pointer.h"

namespace game {
namespace {

// Long enough for the camera not to take the release for the end of a pan.
constexpr double kCameraDelaySeconds = 0.1;

}  // namespace

void Drags::OnDrag(Clip& item, DragCallbacks callbacks) {
  // A replay may pass through a step more than once.
  if (registrar_.replaying()) RemoveDrag(item);
  Attach(item, std::move(callbacks));
}

void Drags::OnDragTo(Clip& item, DisplayObject& target, const Action& callback,
                     const std::vector<const Button*>& buttonsToIgnore) {
  const Weak<Clip> weak_item = stage::RefTo(item);
  const auto arm = [&](const Ref<Reaction>& reaction) {
    const auto to_target = std::make_shared<DragToTarget>(item, target, Disc(), reaction);
    to_target->Begin(scene_, buttonsToIgnore);
    const Ref<Drag> drag = Attach(item, to_target->Callbacks());
    // The callbacks point at the DragToTarget without owning it, so the drag that holds them must
    // keep it alive.
    drag->toTarget = to_target;
    // The drag owns this listener, so a captured Ref would close a cycle and keep the drag alive
    // until the listener is cancelled.
    drag->listening +=
        bus().preDestroyedLevel.Register([this, weak = Weak<Drag>(drag)] { End(weak.lock()); });
  };
  registrar_.EmbedCallback({scene_, ReactionType::kOnDragTo, item.name(), kOnce, weak_item},
                           callback, arm, [this, weak_item](Reaction& reaction) {
                             const auto landed = weak_item.lock();
                             // If the reaction was removed while it ran, its own drag is over, and
                             // RemoveDrag could hit a newer drag of the same item.
                             if (landed && !reaction.removed()) RemoveDrag(*landed);
                           });
}

Ref<Clip> Drags::Disc() {
  if (!dragBg_) {
    dragBg_ = Make<Clip>("DragItemBg");
    ValuesOf(*dragBg_).dontSave = true;
  }
  return dragBg_;
}

Ref<Drags::Drag> Drags::Attach(Clip& item, DragCallbacks callbacks) {
  const auto drag = std::make_shared<Drag>(Drag{stage::RefTo(item), std::move(callbacks)});
  if (settings().SHINES_ENABLED) drag->shine = Shine::On(item);
  item.handCursor = true;  // which also marks it as draggable

  // Each listener holds the drag while it runs, since the script may remove it meanwhile.
  const Weak<Drag> weak = drag;
  drag->listening += item.pointer().press.Listen(
      [this, weak](const PointerEvent& event) { Press(*weak.lock(), event); });
  // Heard on the root, so that a release counts even when the pointer is not over the item.
  drag->listening += theStage().root().pointer().release.Listen(
      [this, weak](const PointerEvent& event) { Release(*weak.lock(), event); });
  drag->listening += theStage().OnEnterFrame([this, weak] { Update(weak.lock()); });
  return drags_.emplace_back(drag);
}

void Drags::Press(Drag& drag, const PointerEvent& event) {
  const Ref<Clip> item = drag.item.lock();
  if (!item->handCursor) return;
  ValuesOf(*item).isDragging = drag.held = true;
  theStage().pointer().StartDrag(*item);
  if (drag.shine) drag.shine->Hide();
  Main::me->canPanAndZoom = false;
  if (drag.callbacks.onPress) drag.callbacks.onPress(*item, event);
}

// Each release on the stage reaches every drag, so those that are not held must ignore it.
void Drags::Release(Drag& drag, const PointerEvent& event) {
  const Ref<Clip> item = drag.item.lock();
  if (!drag.held || !item) return;
  // Comes before the script, so that the pointer no longer moves the item when the script starts a
  // tween on it. Should the script end the drag, End finds held already false and does not let go
  // twice.
  LetGo(drag);
  if (drag.callbacks.onRelease) {
    ExecuteCallback(scene_, [&] { drag.callbacks.onRelease(*item, event); });
  }
  if (drag.shine) {
    drag.shine->Show();
    drag.shine->SetPosition(Shine::PlaceFor(*item));
  }
}

void Drags::LetGo(Drag& drag) {
  drag.held = false;
  if (const auto item = drag.item.lock()) ValuesOf(*item).isDragging = false;
  theStage().pointer().StopDrag();
  Helper::SetTimer(kCameraDelaySeconds, [] { Main::me->canPanAndZoom = true; });
}

// A free drag whose item is off the stage merely gets no updates and goes on when the item
// returns. A drag to a target ends at once.
void Drags::Update(const Ref<Drag>& drag) {
  const Ref<Clip> item = drag->item.lock();
  // An item that has gone, as with its popup, must not keep the garden's clicks switched off.
  if (!item || (drag->toTarget && !item->onStage())) return End(drag);
  if (item->onStage() && drag->callbacks.onUpdate) drag->callbacks.onUpdate(*item, drag->held);
}

void Drags::RemoveDrag(const Clip& item) {
  // An item can have several drags, as OnDrag clears an older one only during a replay. The search
  // runs backwards to find the newest.
  const auto latest = std::find_if(drags_.rbegin(), drags_.rend(), [&](const Ref<Drag>& drag) {
    return drag->item.lock().get() == &item;
  });
  if (latest == drags_.rend()) return;
  const Ref<DragToTarget>& to_target = (*latest)->toTarget;
  // A free drag has no reaction to ask the registrar about, so it ends in any case.
  if (!to_target || registrar_.MayRemove(to_target->reaction())) End(*latest);
}

// Taken by value, because RemoveDrag passes an element of drags_ itself, which the erasure would
// destroy while it is still needed.
void Drags::End(Ref<Drag> drag) {
  std::erase(drags_, drag);
  drag->listening.Cancel();
  // Without this, a drag that ends while held would leave the pointer dragging and the camera
  // locked.
  if (drag->held) LetGo(*drag);
  if (const auto item = drag->item.lock()) item->handCursor = false;
  if (drag->shine) drag->shine->RemoveFromParent();
  if (drag->toTarget) drag->toTarget->End();
}

std::vector<Ref<Clip>> Drags::DraggableItems() const {
  std::vector<Ref<Clip>> items;
  for (const Ref<Drag>& drag : drags_) {
    // Passes over an item that is flying into its target, since it has lost its hand cursor by
    // then.
    if (auto item = drag->item.lock(); item && item->handCursor) items.push_back(std::move(item));
  }
  return items;
}

bool Drags::HasDragToTarget() const {
  return std::ranges::any_of(drags_,
                             [](const Ref<Drag>& drag) { return drag->toTarget != nullptr; });
}

}  // namespace game
