#pragma once

#include <deque>
#include <set>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"

namespace platform::headless {

// One sound that was started, as it stands now.
struct Playing {
  std::string name;
  double volume = 1;
  Looping looping = Looping::kOnce;
  double startedAt = 0;  // milliseconds
  double endsAt = 0;     // infinite for a loop that was not stopped
  bool stopped = false;
};

// Plays nothing and remembers what it was asked to. A one-shot holds its channel for its length.
class RecordedAudio final : public Audio {
 public:
  explicit RecordedAudio(const Clock& clock) : clock_(clock) {}

  // What was started since the last ClearHistory, oldest first; at most the latest 10,000.
  std::vector<Playing> history() const;
  std::vector<std::string> playedNames() const;
  int TimesPlayed(std::string_view name) const;
  void ClearHistory() { history_.clear(); }

  // What holds a channel now, oldest first.
  std::vector<Playing> playing() const;
  // The latest playing of that sound that still holds a channel, or null.
  const Playing* Find(std::string_view name) const;
  bool IsPlaying(std::string_view name) const { return Find(name) != nullptr; }

  double masterVolume() const { return master_volume_; }
  // The sounds that a real device would hold decoded.
  const std::set<std::string>& decoded() const { return decoded_; }

  // As on a new device, but for the history.
  void Reset();

  std::unique_ptr<Channel> Play(std::shared_ptr<const Sound> sound, double volume,
                                Looping looping) override;
  void SetMasterVolume(double volume) override { master_volume_ = volume; }
  void Prepare(std::shared_ptr<const Sound> sound) override { decoded_.insert(sound->name); }
  void Release(const Sound& sound) override { decoded_.erase(sound.name); }

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<Playing>> channels_;
  std::deque<std::shared_ptr<Playing>> history_;
  std::set<std::string> decoded_;
  double master_volume_ = 1;
};

}  // namespace platform::headless
