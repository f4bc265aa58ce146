// What a script arms: level events, animation waits, hotspots, drags, timers and popups.

#include <utility>

#include "game/level_functions.h"
#include "game/scene/button_feedback.h"
#include "game/scene/scene_parts.h"
#include "game/scene/text_popup.h"

namespace game {

void LevelFunctions::OnEvent(std::string name, Action reaction, Repeat repeat) {
  parts_->events.OnEvent(name, reaction, repeat);
}

void LevelFunctions::PlaySoundOnEvent(std::string name, SoundClass sound, double volume,
                                      Looping looping) {
  // Everything but the scene is copied into the closure, because it runs long after these
  // arguments are gone. It calls PlaySound, not the sound controller, so an event heard while a
  // saved game is loading stays silent.
  const auto play = [=, this] { PlaySound(sound, volume, looping); };
  // Permanent, unlike the default of OnEvent, so the sound plays at each occurrence until the
  // event is removed.
  OnEvent(std::move(name), play, kPermanent);
}

void LevelFunctions::StopSoundOnEvent(std::string name, SoundClass sound) {
  // Stopping has no loading check of its own, so this reaction acts during a restore as well.
  const auto stop = [this, sound] { StopSound(sound); };
  OnEvent(std::move(name), stop, kPermanent);
}

void LevelFunctions::RemoveEvent(std::string_view name) { parts_->events.RemoveEvent(name); }
void LevelFunctions::RemoveAllEvents() { parts_->events.RemoveAllEvents(); }
void LevelFunctions::SentEvent(std::string_view name) { parts_->events.SentEvent(name); }

void LevelFunctions::OnReachedEndOfAnimation(Clip& mc, ClipReaction reaction, Repeat repeat) {
  // The label is read from the clip now, not when the wait is checked. Send the clip to its
  // animation before calling this: with the clip on one label and a GotoAndPlay to another
  // afterwards, the wait is still for the first.
  OnReachedEndOfAnimationLabel(mc.currentFrame(), mc, std::move(reaction), repeat);
}

void LevelFunctions::OnReachedEndOfAnimationLabel(FrameRef label, Clip& mc, ClipReaction reaction,
                                                  Repeat repeat) {
  parts_->waits.OnReachedEnd(std::move(label), mc, std::move(reaction), repeat);
}

void LevelFunctions::OnClick(DisplayObject& button, ClickReaction reaction, Repeat repeat,
                             ActiveCheck isActiveCheck, Visual addVisual) {
  // The scene keeps no hotspot state itself. The repeat, the check and the feedback choice travel
  // together as one set of options, with the enum reduced to a bool.
  parts_->clicks.OnClick(button, std::move(reaction),
                         {.repeat = repeat,
                          .isActiveCheck = std::move(isActiveCheck),
                          .addVisual = addVisual == Visual::kFeedback});
}

void LevelFunctions::OnClickButton(Clip& button, ClickReaction reaction, Repeat repeat,
                                   ActiveCheck isActiveCheck) {
  // With its feedback on first, a button whose check fails for now stays to be seen.
  AddVisualInteractionToButton(button, isActiveCheck);
  // The check is needed twice, so the feedback above gets a copy and only this last use may move
  // it. Swapping the two calls without changing the move would hand the feedback an emptied check.
  OnClick(button, std::move(reaction), repeat, std::move(isActiveCheck));
}

void LevelFunctions::GotoLinkOnClick(DisplayObject& button, std::string link) {
  // The address is moved into the closure, which owns it for as long as the hotspot is armed. The
  // lambda takes no button although a ClickReaction is given one; Fitted accepts the shorter form.
  const auto open = [link = std::move(link)] { theStage().platform().system().OpenAddress(link); };
  // Permanent, so the link can be opened again and again; the default would disarm the button
  // after one click.
  OnClick(button, open, kPermanent);
}

void LevelFunctions::GotoLinkOnClickButton(Clip& button, std::string link,
                                           ActiveCheck isActiveCheck) {
  GotoLinkOnClick(button, std::move(link));
  AddVisualInteractionToButton(button, std::move(isActiveCheck));
}

void LevelFunctions::AddVisualInteractionToButton(Clip& button, ActiveCheck isActiveCheck) {
  // The feedback is given this scene along with the button, and its check is separate from the one
  // that guards a click. A button can therefore have feedback without a click reaction, and the
  // reverse.
  ButtonFeedback::AddTo(button, *this, std::move(isActiveCheck));
}

bool LevelFunctions::ButtonHasVisualInteraction(const Clip& button) const {
  return ButtonFeedback::IsOn(button);
}

bool LevelFunctions::HasClickCallback(const DisplayObject& button) const {
  return parts_->clicks.ReactionOf(button) != nullptr;
}

Action LevelFunctions::GetClickCallback(const DisplayObject& button) const {
  // Held weakly, so that an Action kept by a caller does not keep a removed click alive. If the
  // click has gone by the time the Action is called, lock() gives null and nothing runs.
  const Weak<Reaction> reaction = parts_->clicks.ReactionOf(button);
  // With no click armed the caller gets an empty Action, which differs from one whose reaction has
  // expired since: the first must be tested before it is called, the second can be called and does
  // nothing.
  if (reaction.expired()) return {};
  return [reaction] {
    if (const auto armed = reaction.lock()) armed->Run();
  };
}

bool LevelFunctions::ExecuteClickCallback(DisplayObject& button) {
  // The Ref keeps the reaction alive while it runs, even if it removes its own click on the way.
  // It also makes the result steady: true means that a reaction was armed when the call began,
  // whatever is armed afterwards.
  const Ref<Reaction> reaction = parts_->clicks.ReactionOf(button);
  if (reaction) reaction->Run();
  return reaction != nullptr;
}

void LevelFunctions::RemoveClick(DisplayObject& button) { parts_->clicks.RemoveClick(button); }
void LevelFunctions::RemoveAllClicksOnMC(Container& mc) { parts_->clicks.RemoveAllClicksOnMC(mc); }

void LevelFunctions::OnDrag(Clip& objToDrag, DragCallbacks callbacks) {
  parts_->drags.OnDrag(objToDrag, std::move(callbacks));
}

void LevelFunctions::OnDragTo(Clip& objToDrag, DisplayObject& objToDragTo, Action reaction,
                              const std::vector<const Button*>& buttonsToIgnore) {
  parts_->drags.OnDragTo(objToDrag, objToDragTo, reaction, buttonsToIgnore);
}

void LevelFunctions::RemoveDrag(Clip& objToDrag) { parts_->drags.RemoveDrag(objToDrag); }

Ref<SceneTimer> LevelFunctions::OnSecondsPassed(double seconds, Action reaction) {
  return parts_->timers.OnSecondsPassed(seconds, reaction);
}

Ref<SceneTimer> LevelFunctions::AddTimer(double seconds, Action action) {
  return parts_->timers.AddTimer(seconds, std::move(action));
}

Ref<SceneTimer> LevelFunctions::GetLastTimer() const { return parts_->timers.GetLastTimer(); }
void LevelFunctions::RemoveTimer(int i) { parts_->timers.RemoveTimer(i); }
void LevelFunctions::RemoveTimers() { parts_->timers.RemoveTimers(); }

void LevelFunctions::RemoveTimerObj(const Ref<SceneTimer>& timer) {
  // The Ref may be null, as OnSecondsPassed returns null for a timer it left unarmed. In that case
  // a null pointer is passed on.
  parts_->timers.RemoveTimerObj(timer.get());
}

void LevelFunctions::AddExecuteCallback(Action callback) { parts_->queue.Add(std::move(callback)); }
void LevelFunctions::ExecuteQueuedCallbacks() { parts_->queue.Execute(); }
void LevelFunctions::ClearCallbacks() { parts_->queue.Clear(); }

Popup& LevelFunctions::OpenPopup(const PopupClass& popupClass, PopupOptions options) {
  return parts_->popups.Open(popupClass, options);
}

void LevelFunctions::OpenPopupOnClick(DisplayObject& button, PopupClass popupClass,
                                      PopupOptions options) {
  parts_->popups.OpenOnClick(button, std::move(popupClass), std::move(options));
}

void LevelFunctions::OpenPopupOnClickButton(Clip& button, PopupClass popupClass,
                                            PopupOptions options) {
  // The check is copied out of the options before the next line moves them away, so these two
  // calls can't change places. The popup's options still carry their own check for the click.
  AddVisualInteractionToButton(button, options.isActiveCheck);
  OpenPopupOnClick(button, std::move(popupClass), std::move(options));
}

void LevelFunctions::OpenTextPopupOnClick(DisplayObject& button, std::string text) {
  ArmTextPopup(*this, button, std::move(text));
}

void LevelFunctions::ClosePopup(Closing closing, Popup* popupArg) {
  parts_->popups.Close(closing, popupArg);
}

void LevelFunctions::OnClosePopup(Popup& popup, PopupReaction onCloseCallback) {
  // Set on the popup itself, which has room for one such callback: a second call replaces the
  // first.
  popup.onCloseCallbackUser = std::move(onCloseCallback);
}

void LevelFunctions::CanClosePopup(bool can, Popup* popup) {
  parts_->popups.CanClosePopup(can, popup);
}

void LevelFunctions::SetPopupToCloseOnClickAnywhere(Popup& popup, bool closes) {
  // The flag belongs to this popup alone, so it can be set on one that is not on top.
  popup.closeOnClickAnywhere = closes;
}

Popup* LevelFunctions::GetTopPopup() const { return parts_->popups.Top(); }
// Defined through GetTopPopup, so the two can't disagree: when this is true, the top popup is not
// null.
bool LevelFunctions::IsPopupOpen() const { return GetTopPopup() != nullptr; }

std::vector<Ref<DisplayObject>> LevelFunctions::ArmedHotspots() const {
  return parts_->clicks.ArmedButtons();
}

bool LevelFunctions::WouldTakeTap(DisplayObject& button) const {
  return parts_->clicks.WouldTakeTap(button);
}

std::vector<Ref<Clip>> LevelFunctions::DraggableItems() const {
  return parts_->drags.DraggableItems();
}

bool LevelFunctions::PressWouldClosePopup(Point position) const {
  return parts_->popups.PressCloses(position);
}

}  // namespace game
