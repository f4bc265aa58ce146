/*
 * Plays sound effects and one music track, and can store and restore what is sounding. Volumes are
 * kept as the caller gave them, and the global volume is multiplied in when a channel is set, so a
 * change of it can be applied again without loss. Effects are kept by sound class, with the
 * looping ones also listed in looping_ for the snapshot. Sound and music fades share one group of
 * tweens, so starting either ends the other.
 */
#include "game/controllers/sound_controller.h"

#include "game/run.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "stage/motion/tweens.h"
#include "stage/package/library.h"

namespace game {
namespace {

namespace amf = platform::amf;
using platform::Looping;

constexpr double kMuteSeconds = 0.7;

// Gives null when no channel is to be had. The volume must already include the gains.
std::unique_ptr<platform::Channel> Start(const SoundClass& sound, double volume, Looping looping) {
  return theStage().platform().audio().Play(theStage().library().GetSound(sound.name), volume,
                                            looping);
}

double SavedVolume(const amf::Object& record) {
  const std::optional<double> volume = record.Get("volume").ToNumber();
  if (!volume) throw Error("A saved volume is no number");
  return *volume;
}

}  // namespace

SoundController::SoundController() : Singleton(this) {
  listening_ += bus().overlayFadeStart.Register(
      [this](double alpha, double time) { FollowScreenFade(alpha, time); });
  listening_ += bus().destroyedLevel.Register([this] { Clear(); });
}

SoundController::~SoundController() = default;

void SoundController::PlaySound(const SoundClass& sound, double volume, Looping looping) {
  auto channel = Start(sound, volume * global_volume_, looping);
  // Leaves before anything is recorded, so a sound that did not start is neither listed as a loop
  // nor saved.
  if (!channel) return trace("PLAYING TOO MANY SOUNDS");
  effects_[sound] = {.channel = std::move(channel), .volume = volume, .playing = true};
  if (looping == Looping::kForever) looping_.push_back(sound);
}

void SoundController::StopSound(const SoundClass& sound) {
  if (const auto effect = effects_.find(sound); effect != effects_.end()) {
    effect->second.channel->Stop();
    // The entry stays, so its volume can still be asked for; Clear is what drops it.
    effect->second.playing = false;
  }
  if (const auto loop = std::ranges::find(looping_, sound); loop != looping_.end()) {
    looping_.erase(loop);
  }
}

bool SoundController::IsPlaying(const SoundClass& sound) const {
  const auto effect = effects_.find(sound);
  return effect != effects_.end() && effect->second.playing;
}

void SoundController::StopAllSounds() {
  // StopSound changes entries but erases none from effects_, so this loop may call it.
  for (const auto& [sound, effect] : effects_) {
    if (effect.playing) StopSound(sound);
  }
}

void SoundController::StopAllLoopingSounds() {
  // Goes through a copy, because StopSound erases from looping_.
  for (const SoundClass& sound : std::vector(looping_)) StopSound(sound);
}

// The sounds are stopped while their channels can still be found by name; the music is left alone.
void SoundController::Clear() {
  StopAllSounds();
  StopAllLoopingSounds();
  effects_.clear();
}

void SoundController::SetSoundVolume(const SoundClass& sound, double volume) {
  const auto effect = effects_.find(sound);
  // A fade may still be running when Clear has dropped its sound; its updates then end here.
  if (effect == effects_.end()) return;
  effect->second.volume = volume;
  // With a volume of 0.5 and a global volume of 0.4 the channel gets 0.2, while 0.5 is what is
  // kept.
  effect->second.channel->SetVolume(volume * global_volume_);
}

double SoundController::GetSoundVolume(const SoundClass& sound) const {
  const auto effect = effects_.find(sound);
  return effect == effects_.end() ? 0 : effect->second.volume;
}

void SoundController::FadeSoundTo(const SoundClass& sound, double volume, double time) {
  if (!effects_.contains(sound)) return;
  Fade(GetSoundVolume(sound), volume, time,
       [this, sound](double now) { SetSoundVolume(sound, now); });
  // Set after Fade, which begins by clearing sound_fade_.
  sound_fade_ = {sound, volume};
}

void SoundController::PlayMusic(const SoundClass& music) {
  StopMusic();
  music_channel_ = Start(music, MusicGain(), Looping::kForever);
  music_ = music;
  music_muted_ = false;
  SetMusicVolume(settings().MUSIC_ENABLED ? 1 : 0);
  // A fade left from the previous track would go on changing the volume of this one.
  EndFade();
}

// StopMusic keeps music_, so the same track can be started again by this form.
void SoundController::PlayMusic() {
  if (!music_.name.empty()) music_channel_ = Start(music_, MusicGain(), Looping::kForever);
}

void SoundController::StopMusic() {
  if (music_channel_) music_channel_->Stop();
}

// A time of -1 stands for kMuteSeconds, while 0 takes effect at once.
void SoundController::MuteMusic(bool muted, double time) {
  MoveMusicTo(muted ? 0 : 1, time == -1 ? kMuteSeconds : time);
  music_muted_ = muted;
}

void SoundController::SetMusicVolume(double volume) {
  // Without a channel the volume is not remembered either.
  if (!music_channel_) return;
  music_volume_ = volume;
  music_channel_->SetVolume(volume * MusicGain());
}

void SoundController::FadeMusicTo(double volume, double time) {
  Fade(music_volume_ * global_volume_, volume, time, [this](double now) { SetMusicVolume(now); });
}

// Reaches the music and the loops. A one-shot under way keeps its loudness, and later sounds start
// with the new factor.
void SoundController::SetGlobalVolume(double volume) {
  global_volume_ = volume;
  SetMusicVolume(music_volume_);
  for (const SoundClass& sound : looping_) SetSoundVolume(sound, GetSoundVolume(sound));
}

amf::Value SoundController::GetSoundData(std::optional<double> music_volume) const {
  amf::Object music;
  music.Set("name", music_.name);
  music.Set("volume", music_volume.value_or(music_volume_));
  music.Set("muted", music_muted_);

  amf::Array loops;
  for (const SoundClass& sound : looping_) {
    const bool fading = sound_fade_ && sound_fade_->sound == sound;
    amf::Object loop;
    loop.Set("soundClsString", sound.name);
    // A loop caught at 0.7 on its way from 1 to 0.3 is saved as 0.3, since the fade itself is not
    // stored.
    loop.Set("volume", fading ? sound_fade_->target : GetSoundVolume(sound));
    loops.items.emplace_back(std::move(loop));
  }

  amf::Object snapshot;
  snapshot.Set("bgMusic", std::move(music));
  snapshot.Set("loopingSounds", std::move(loops));
  return snapshot;
}

// An unset snapshot changes nothing. PlayMusic resets both volume and mute, so the saved ones are
// applied after it, mute last: a saved 0.4 with mute ends at 0.
void SoundController::SetSoundData(const amf::Value& snapshot) {
  if (!snapshot.IsSet()) return;
  StopAllLoopingSounds();
  for (const amf::Value& loop : snapshot.AsObject().Get("loopingSounds").AsList()) {
    const SoundClass sound{loop.AsObject().Get("soundClsString").AsText()};
    // Passes over a loop that is listed twice, or a sound that is still marked as playing after
    // the loops were stopped.
    if (!IsPlaying(sound)) PlaySound(sound, SavedVolume(loop.AsObject()), Looping::kForever);
  }

  const amf::Object& music = snapshot.AsObject().Get("bgMusic").AsObject();
  if (const std::string& name = music.Get("name").AsText(); !name.empty()) PlayMusic({name});
  if (music.Get("volume").IsSet()) SetMusicVolume(SavedVolume(music));
  if (music.Get("muted").IsTruthy()) MuteMusic(/*muted=*/true, /*time=*/0);
}

// With music off the channel falls silent, but music_volume_ keeps its value.
double SoundController::MusicGain() const { return settings().MUSIC_ENABLED ? global_volume_ : 0; }

void SoundController::MoveMusicTo(double volume, double time) {
  if (time > 0) return FadeMusicTo(volume, time);
  // Ended first, or the next update of a running fade would overwrite the volume set here.
  EndFade();
  SetMusicVolume(volume);
}

void SoundController::Fade(double from, double to, double time, std::function<void(double)> set) {
  EndFade();
  // Captures by value, as the tween calls it after Fade has returned. From 1 to 0.2, an eased
  // value of 0.5 sets 0.6.
  const auto update = [=](double eased) { set(Helper::lerp(from, to, eased)); };
  tweens().Run(fades_, time, {.onUpdate = update, .onComplete = [this] { sound_fade_.reset(); }});
}

void SoundController::EndFade() {
  tweens().KillOf(fades_);
  // Goes together with the tweens, or a snapshot would store the target of a fade that no longer
  // runs.
  sound_fade_.reset();
}

void SoundController::FollowScreenFade(double alpha, double time) {
  // An alpha of 0.25 with the music at 0.8 aims at 0.6. With music off, a sound's fade is not
  // ended by the notice.
  if (settings().MUSIC_ENABLED) MoveMusicTo((1 - alpha) * music_volume_, time);
}

}  // namespace game
