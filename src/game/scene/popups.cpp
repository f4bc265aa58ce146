/*
 * Keeps a scene's open popups as a stack and decides when the top one closes. Opening makes the
 * popup, puts it in a frame, arms the ways to close it and then runs the open reactions. Closing
 * takes the frame off the stack and starts its exit before the close reactions run, so that they
 * already find the popup below on top and can still cut the exit short. A single press listener
 * serves the whole stack.
 */
#include "game/scene/popups.h"

#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/level_functions.h"
#include "game/scene/clicks.h"
#include "game/scene/popup_frame.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/input/pointer.h"

namespace game {
namespace {

// So that the second tap of a double tap does not close what the first has opened.
constexpr double kGraceMilliseconds = 600;

bool MenuIsOpen() { return MenuButtons::me && MenuButtons::me->menuOpen; }

// Null once the popup has left the display.
Ref<PopupFrame> FrameOf(const Popup& popup) {
  // The cast relies on ZoomIn, which stores the PopupFrame itself in this link.
  return std::static_pointer_cast<PopupFrame>(popup.popupHolderHolder.lock());
}

// By value, because a reaction may replace itself.
void Tell(Popup& popup, PopupReaction reaction) {
  if (reaction) reaction(popup);
}

}  // namespace

Popup& Popups::Open(const PopupClass& popupClass, const PopupOptions& options) {
  // A ban on closing that was set for an earlier popup does not carry over to a new one.
  canClosePopup_ = true;
  const Ref<PopupFrame> frame = Show(popupClass, options);
  Popup& popup = frame->popup();
  ArmClosing(*frame);
  Tell(popup, popup.onOpenCallbackUser);

  frame->openersOnClose = options.onClose;
  if (options.onClose && !popup.onCloseCallbackUser) {
    // Standing in as the popup's own, it still runs only once.
    popup.onCloseCallbackUser = [](Popup& closing) {
      Tell(closing, std::exchange(FrameOf(closing)->openersOnClose, {}));
    };
  }
  bus().openedPopup.Execute(popup, scene_);
  // Comes after the open reaction and the bus listeners, since these may have changed the popup's
  // size or place.
  frame->ChooseSideOfCloseButton();

  if (options.onOpen) {
    ExecuteCallback(scene_, [&] { options.onOpen(popup); });
    // The opener may have changed the popup's size, which the mask has to follow.
    popup.redrawMask();
  }
  return popup;
}

Ref<PopupFrame> Popups::Show(const PopupClass& popupClass, const PopupOptions& options) {
  const Ref<Popup> popup = popupClass.make();
  popup->context = &scene_;
  // At this point the popup has its context but no frame, shade, close button or name yet.
  Tell(*popup, popup->onPreOpenCallbackUser);
  popup->qualifiedName = popupClass.name;
  popup->SetName(popupClass.name);
  popup->openedInMenu = MenuIsOpen();

  const auto frame = Make<PopupFrame>(popup);
  frame->openedAt = theStage().Milliseconds();
  frame->ZoomIn(options.fromMouse ? layers().popups->GlobalToLocal(theStage().pointer().position())
                                  : rectGame.center());
  if (options.drawOutline) frame->CutToOutline();
  frame->AddCloseButton();
  // Must precede the push, while back() is still the popup that gets covered.
  if (!stack_.empty()) stack_.back()->SetCovered(true);
  return stack_.emplace_back(frame);
}

void Popups::ArmClosing(PopupFrame& frame) {
  Popup& popup = frame.popup();
  popup.ClosePopupRef = scene_.WhileAlive([this] { scene_.ClosePopup(); });
  scene_.OnClickButton(*popup.closeButton, popup.ClosePopupRef);
  // The listener asks about whichever popup is on top, so one is enough for all of them.
  if (presses_.active()) return;
  presses_ = theStage().root().pointer().press.Listen([this](const PointerEvent& press) {
    if (PressCloses(press.position)) scene_.ClosePopup();
  });
}

void Popups::OpenOnClick(DisplayObject& button, PopupClass popupClass, PopupOptions options) {
  const Clicks::Options hotspot{kPermanent, options.isActiveCheck, /*opensPopup=*/true};
  // Taken out so that Open does not see it. Here the opener's reaction replaces the popup's own,
  // whereas with a direct Open both run.
  const PopupReaction on_close = std::exchange(options.onClose, {});
  clicks_.OnClick(
      button,
      [this, on_close, popupClass = std::move(popupClass), options = std::move(options)] {
        Popup& popup = Open(popupClass, options);
        if (on_close) popup.onCloseCallbackUser = on_close;
      },
      hotspot);
}

Popup* Popups::Top() const { return stack_.empty() ? nullptr : &stack_.back()->popup(); }

bool Popups::PressCloses(Point position) const {
  if (stack_.empty() || !canClosePopup_) return false;
  const PopupFrame& frame = *stack_.back();
  const Popup& popup = frame.popup();
  // A popup opened at 1000 ms ignores a press at 1599 and can close on one at 1600.
  if (theStage().Milliseconds() - frame.openedAt < kGraceMilliseconds) return false;
  // A popup from the menu reacts only while the menu is open, and any other only while it is
  // closed.
  if (!popup.canClickOut || popup.openedInMenu != MenuIsOpen()) return false;
  if (MenuButtons::me && MenuButtons::me->IsPositionOnMe(position)) return false;
  return popup.closeOnClickAnywhere || !frame.Surrounds(position);
}

void Popups::Close(Closing closing, Popup* popupArg) {
  Popup* const popup = popupArg ? popupArg : Top();
  const Ref<PopupFrame> frame = popup ? FrameOf(*popup) : nullptr;
  if (!frame) return;
  // Finds nothing when a popup that has already left the stack is closed again; the rest still
  // runs for it.
  std::erase(stack_, frame);
  if (stack_.empty()) {
    presses_.Cancel();
  } else {
    stack_.back()->SetCovered(false);
  }

  // The player is not to see the popups through which a restore passes.
  const bool instant = closing == Closing::kInstant || settings().loadingGame;
  if (instant) {
    frame->StopMoving();
  } else {
    frame->ZoomOut();
  }
  // Skipped as a whole while the scene prevents callbacks.
  ExecuteCallback(scene_, [&] { RunCloseReactions(*frame); });
  bus().closedPopup.Execute(*popup, scene_);
  // Comes last, so that the reactions and listeners still find the popup in its holder.
  if (instant) frame->LeaveDisplay();
}

void Popups::RunCloseReactions(PopupFrame& frame) {
  Popup& popup = frame.popup();
  clicks_.RemoveClick(*popup.closeButton);
  frame.RemoveCloseButton();
  Tell(popup, popup.onCloseCallbackUser);
  Tell(popup, frame.openersOnClose);
  // After the reactions, so that clicks they have armed on the popup go too.
  clicks_.RemoveAllClicksOnMC(popup);
  clicks_.SilenceWithin(popup);
}

void Popups::CloseAllAtOnce() {
  while (!stack_.empty()) scene_.ClosePopup(Closing::kInstant);
}

void Popups::CutClosingShort(Popup& popup) {
  if (const auto frame = FrameOf(popup)) frame->StopMoving();
}

// The flag holds back presses outside the popup, whichever popup is named; the argument only
// selects whose close button is shown or hidden.
void Popups::CanClosePopup(bool can, Popup* popup) {
  canClosePopup_ = can;
  if (stack_.empty()) return;
  if (const auto frame = FrameOf(popup ? *popup : *Top())) frame->SetCloseButtonShown(can);
}

}  // namespace game
