// What a script does between its reactions: playback, the lock, saving, sound, glows and hints.

#include "game/controllers/playback_controller.h"
#include "game/controllers/save_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/cinematic_bars.h"
#include "game/elements/menu_buttons.h"
#include "game/level_functions.h"
#include "game/main.h"
#include "game/scene/scene_parts.h"
#include "game/scene/scoped_value.h"
#include "game/scene/shine.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "stage/input/pointer.h"

namespace game {
namespace {

// Puts the whole game into or out of the locked state. The callers make sure that the state really
// changes, so the bars and the listeners get one call for each change. The shared flag is set
// first, so whatever is called below already reads the new state.
void SetLocked(bool locked) {
  LevelFunctions::cinematicBarsPresent = locked;
  Main::me->canPanAndZoom = !locked;
  Main::me->SetListenToClick(!locked);
  theStage().pointer().SetHidden(locked);
  if (locked) {
    CinematicBars::me->Appear();
  } else {
    CinematicBars::me->Disappear();
  }
  // Listeners are told after the panning, the clicks, the pointer and the bars have been switched.
  bus().LockInteraction.Execute(locked);
  // Comes last, for a lock and an unlock alike, so the save is asked for when the change is
  // complete.
  SaveController::SaveQueued();
}

}  // namespace

void LevelFunctions::GotoAndPlay(Clip& mc, const FrameRef& frame) {
  // With custom playback on, the controller handles the clip in place of the clip's own playing.
  // GotoAndStop and IsPlaying choose by the same setting; if one of them differed, a clip could be
  // started in one place and looked up in the other.
  if (settings().CUSTOM_PLAYBACK) return PlaybackController::me->GotoAndPlay(mc, frame);
  // An empty frame stands for the current one, so a call without a frame plays on from where the
  // clip is.
  mc.PlayFrom(frame.empty() ? mc.currentFrame() : frame);
}

void LevelFunctions::GotoAndStop(Clip& mc, const FrameRef& frame) {
  if (settings().CUSTOM_PLAYBACK) return PlaybackController::me->GotoAndStop(mc, frame);
  mc.StopAt(frame.empty() ? mc.currentFrame() : frame);
}

// Passes no frame, which GotoAndStop takes as the current one, so the clip halts where it stands.
void LevelFunctions::Stop(Clip& mc) { GotoAndStop(mc); }

bool LevelFunctions::IsPlaying(Clip& mc) const {
  return settings().CUSTOM_PLAYBACK ? PlaybackController::me->IsPlaying(mc) : mc.isPlaying();
}

bool LevelFunctions::IsPlayingInLabel(std::string_view label, Clip& mc) {
  return parts_->labels.IsPlayingInLabel(label, mc);
}

void LevelFunctions::gotoEndOfLabel(std::string_view label, Clip& mc, Events events) {
  // Holds the setting for the length of this call, so it needs a name: an unnamed temporary would
  // end before the playing began. kHeard turns listening on even if the scene had it off.
  const ScopedValue listening(listenToEvents, events == Events::kHeard);
  PlayToEndOfLabel(label, mc);
}

int LevelFunctions::GetFrameOfLabel(std::string_view label, const Clip& mc) const {
  return mc.FrameOfLabel(label);
}

void LevelFunctions::LockInteraction() {
  // Locks are not counted. Two locks and then one unlock leave the game unlocked, and the second
  // lock has no effect at all.
  if (!cinematicBarsPresent) SetLocked(true);
}

void LevelFunctions::UnlockInteraction() {
  if (cinematicBarsPresent) SetLocked(false);
}

void LevelFunctions::SaveGame() { SaveController::SaveQueued(); }
// A static switch, so it holds for every scene and not just the one that sets it.
void LevelFunctions::SetSaving(bool on) { SaveController::doSave = on; }

void LevelFunctions::PlayMusic(const SoundClass& soundclass) {
  SoundController::me->PlayMusic(soundclass);
}

void LevelFunctions::PlayMusic() { SoundController::me->PlayMusic(); }
void LevelFunctions::StopMusic() { SoundController::me->StopMusic(); }
void LevelFunctions::MuteMusic(bool flag, double t) { SoundController::me->MuteMusic(flag, t); }
void LevelFunctions::SetMusicVolume(double volume) { SoundController::me->SetMusicVolume(volume); }

void LevelFunctions::FadeMusicTo(double volume, double time) {
  SoundController::me->FadeMusicTo(volume, time);
}

void LevelFunctions::PlaySound(const SoundClass& soundclass, double volume, Looping looping) {
  // The one place where loading silences effects. Music calls go straight to the controller and
  // are not held back.
  if (!settings().loadingGame) SoundController::me->PlaySound(soundclass, volume, looping);
}

void LevelFunctions::PlayRandomSound(const std::vector<SoundClass>& choices) {
  // The choice is drawn before PlaySound looks at loading, so a draw is made even when nothing is
  // heard.
  PlaySound(Helper::choose(choices));
}

void LevelFunctions::StopSound(const SoundClass& soundclass) {
  SoundController::me->StopSound(soundclass);
}

void LevelFunctions::SetSoundVolume(const SoundClass& soundClass, double volume) {
  SoundController::me->SetSoundVolume(soundClass, volume);
}

void LevelFunctions::FadeSoundTo(const SoundClass& soundClass, double volume, double time) {
  SoundController::me->FadeSoundTo(soundClass, volume, time);
}

Ref<Clip> LevelFunctions::MakeShineAt(Point at) { return Shine::At(at); }
Ref<Clip> LevelFunctions::MakeShineOnMc(const DisplayObject& obj) { return Shine::On(obj); }
// Only takes the shine off the display; a script that still holds its Ref can use it further.
void LevelFunctions::RemoveShine(Clip& shine) { shine.RemoveFromParent(); }

void LevelFunctions::PositionShineOnMC(Clip& shine, const DisplayObject& obj) {
  // The place is worked out once. If the object moves, the shine stays behind until this is called
  // again.
  shine.SetPosition(Shine::PlaceFor(obj));
}

// The scripts mark where a hint would help, but this game shows none.
void LevelFunctions::SetHint(DisplayObject&, double) {}
void LevelFunctions::ShowHintsOnDefault(bool) {}
void LevelFunctions::ShowHints() {}
void LevelFunctions::ClearHints() { MenuButtons::me->ShowHintButton(false); }

}  // namespace game
