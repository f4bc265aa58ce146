/*
 * Keeps a list of armed buttons, each tied to one reaction, and decides on each click whether the
 * button may act. OnClick gives the registrar the callback, the arming and the clean-up that
 * follows the reaction. Arm adds a hotspot and starts the shared frame listener, through which
 * Update reapplies the checks; Disarm undoes this and announces the removal. Buttons are held
 * weakly, so the hotspot of a destroyed one is dropped at the next Update.
 */
#include "game/scene/clicks.h"

#include <algorithm>
#include <utility>

#include "game/controllers/menu_controller.h"
#include "game/level_functions.h"
#include "game/main.h"
#include "game/scene/button_feedback.h"
#include "game/scene/shine.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

// An invisible Button is switched through its enabled flag. Anything else only gains or loses its
// hand cursor, so its clicks still have to be judged by Accepts.
void SetClickable(DisplayObject& button, bool clickable) {
  if (auto* const invisible = dynamic_cast<Button*>(&button)) {
    invisible->enabled = clickable;
  } else {
    button.handCursor = clickable;
  }
}

// A clip that carries feedback stays visible while inactive and merely stops taking the pointer;
// other buttons are hidden.
void SetActive(DisplayObject& button, bool active) {
  SetClickable(button, active);
  auto* const clip = dynamic_cast<Clip*>(&button);
  if (clip) clip->SetTakesPointer(active);
  button.SetVisible(active || (clip && ButtonFeedback::IsOn(*clip)));
}

}  // namespace

void Clicks::OnClick(DisplayObject& button, Fitted<void(DisplayObject&)> callback,
                     const Options& options) {
  const Weak<DisplayObject> weak = button.weak_from_this();
  registrar_.EmbedCallback(
      {scene_, ReactionType::kOnClick, button.name(), options.repeat, weak},
      [weak, callback = std::move(callback)] {
        if (const auto alive = weak.lock(); alive && callback) callback(*alive);
      },
      [&](const Ref<Reaction>& reaction) { Arm(button, reaction, options); },
      [this, weak](Reaction& reaction) {
        const auto alive = weak.lock();
        if (!alive) return;
        // A removed reaction no longer owns the button's hotspot. The callback may have armed a
        // new one, which RemoveClick would find by the button and could take off.
        if (!reaction.removed()) RemoveClick(*alive);
        // Also when the reaction has armed the button anew.
        alive->Hide();
      });
}

void Clicks::Arm(DisplayObject& button, const Ref<Reaction>& reaction, const Options& options) {
  // One button has one hotspot, so the older goes first. Its Disarm hides the button, which is why
  // Show has to come after it.
  if (const auto replaced = Find(button)) Disarm(replaced);
  const auto hotspot =
      std::make_shared<Hotspot>(Hotspot{button.weak_from_this(), reaction, options});
  SetClickable(button, true);
  button.Show();
  if (settings().SHINES_ENABLED && !MenuController::me->IsActive() &&
      &scene_ == LevelFunctions::levelMe) {
    hotspot->shine = Shine::On(button);
    hotspot->base = scene_.GetTopPopup();
  }
  hotspot->click = button.pointer().click.Listen([this, &button] { Click(button); });
  // Checked at once, so that a button whose check fails does not show until the next frame.
  UpdateCheck(*hotspot, button);
  hotspots_.push_back(hotspot);
  if (!each_frame_.active()) each_frame_ = theStage().OnEnterFrame([this] { Update(); });
  if (auto* const clip = dynamic_cast<Clip*>(&button); clip && options.addVisual) {
    ActiveCheck check;
    if (options.isActiveCheck) {
      // Like the hotspot's own, it passes while a restore runs.
      check = [given = options.isActiveCheck](DisplayObject& pressed) {
        return settings().loadingGame || Passes(given, pressed);
      };
    }
    ButtonFeedback::AddTo(*clip, scene_, std::move(check));
  }
}

// The Ref comes by value, so that the hotspot outlives its erasure from the list.
void Clicks::Disarm(Ref<Hotspot> hotspot) {
  std::erase(hotspots_, hotspot);
  if (hotspots_.empty()) each_frame_.Cancel();
  hotspot->click.Cancel();
  if (const auto button = hotspot->button.lock()) button->Hide();
  if (hotspot->shine) hotspot->shine->RemoveFromParent();
  hotspot->reaction->AnnounceRemoval();
}

void Clicks::RemoveClick(DisplayObject& button) {
  const auto hotspot = Find(button);
  if (hotspot && registrar_.MayRemove(*hotspot->reaction)) Disarm(hotspot);
}

void Clicks::RemoveAllClicksOnMC(const Container& mc) {
  // ArmedButtons returns a vector of its own, so RemoveClick can erase from hotspots_ during the
  // loop.
  for (const auto& button : ArmedButtons()) {
    if (button->parent() == &mc && dynamic_cast<Button*>(button.get())) RemoveClick(*button);
  }
}

void Clicks::SilenceWithin(const Container& container) {
  for (const auto& button : ArmedButtons()) {
    if (!container.Contains(*button)) continue;
    // Disarm hides the button, so its visibility is noted before and put back after.
    const bool shown = button->visible();
    RemoveClick(*button);
    button->SetVisible(shown);
  }
}

void Clicks::HideHotspots() {
  for (const auto& child : scene_.children()) {
    if (!dynamic_cast<Button*>(child.get())) continue;
    const auto reaction = ReactionOf(*child);
    // A button without a hotspot is hidden outright, an armed one only if the registrar would let
    // its reaction be removed.
    if (!reaction || registrar_.MayRemove(*reaction)) SetActive(*child, false);
  }
}

Ref<Clicks::Hotspot> Clicks::Find(const DisplayObject& button) const {
  const auto found = std::ranges::find_if(
      hotspots_, [&](const Ref<Hotspot>& each) { return each->button.lock().get() == &button; });
  return found == hotspots_.end() ? nullptr : *found;
}

Ref<Reaction> Clicks::ReactionOf(const DisplayObject& button) const {
  const auto hotspot = Find(button);
  return hotspot ? hotspot->reaction : nullptr;
}

std::vector<Ref<DisplayObject>> Clicks::ArmedButtons() const {
  std::vector<Ref<DisplayObject>> buttons;
  for (const auto& hotspot : hotspots_) {
    if (auto button = hotspot->button.lock()) buttons.push_back(std::move(button));
  }
  return buttons;
}

bool Clicks::IsActive(const Hotspot& hotspot, DisplayObject& button) const {
  return settings().loadingGame || Passes(hotspot.options.isActiveCheck, button);
}

// Cinematic bars block every click. The listenToClick switch counts only for a scene in play, so
// others take clicks even while it is off.
bool Clicks::Accepts(const Hotspot& hotspot, DisplayObject& button) const {
  return !LevelFunctions::cinematicBarsPresent && (Main::me->listenToClick || !scene_.IsInPlay()) &&
         IsActive(hotspot, button);
}

bool Clicks::WouldTakeTap(DisplayObject& button) const {
  const auto hotspot = Find(button);
  return hotspot && scene_.listenToEvents && Accepts(*hotspot, button);
}

void Clicks::Click(DisplayObject& button) {
  // This Ref keeps the hotspot alive while its reaction runs, since the reaction may disarm it.
  const auto hotspot = Find(button);
  if (!Accepts(*hotspot, button)) return;
  if (hotspot->options.opensPopup) bus().preOpenPopup.Execute(scene_);
  hotspot->reaction->Run();
  bus().clickedSomething.Execute(button);
}

void Clicks::Update() {
  // Walks a copy, because Disarm erases from hotspots_.
  for (const Ref<Hotspot>& hotspot : std::vector(hotspots_)) {
    const auto button = hotspot->button.lock();
    if (!button) {
      Disarm(hotspot);
    } else if (button->onStage() && !hotspot->reaction->removed()) {
      UpdateCheck(*hotspot, *button);
      if (hotspot->shine) UpdateShine(*hotspot, *button);
    }
  }
}

// The check speaks first, then the switch for the whole scene. With listenToClick off, even a
// button whose check passes cannot be clicked; with it on, the result of the check stands, and a
// button without a check becomes clickable again.
void Clicks::UpdateCheck(Hotspot& hotspot, DisplayObject& button) const {
  const bool checked = static_cast<bool>(hotspot.options.isActiveCheck);
  if (checked) SetActive(button, IsActive(hotspot, button));
  if (hotspot.shine) hotspot.shine->SetVisible(button.visible());
  if (!scene_.IsInPlay()) return;
  const bool clicks_on = Main::me->listenToClick;
  if (!checked || !clicks_on) SetClickable(button, clicks_on);
}

void Clicks::UpdateShine(Hotspot& hotspot, const DisplayObject& button) const {
  const bool on_top = scene_.GetTopPopup() == hotspot.base;
  // A fade starts only on the frame where the answer changes: to 0 when another popup comes on top
  // of the one noted at the arming, and back to 1 when that one is on top again.
  if (std::exchange(hotspot.baseOnTop, on_top) != on_top) {
    tweens().To(*hotspot.shine, 0.5, {.alpha = on_top ? 1 : 0});
  }
  if (scene_.IsPopupOpen()) hotspot.shine->SetPosition(Shine::PlaceFor(button));
}

}  // namespace game
