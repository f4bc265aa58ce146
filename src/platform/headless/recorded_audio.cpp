/*
 * Simulates playback by clock time alone, without producing sound. Play makes one record that the
 * channel list, the history and the returned channel share, so a volume change or a stop shows in
 * all of them. No event marks the end of a sound: it is worked out from the clock whenever it
 * matters, and ended entries stay in the channel list until the next Play or Reset.
 */
#include "platform/headless/recorded_audio.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform::headless {
namespace {

// Beyond this the oldest entries go, so names and counts cover the latest plays only.
constexpr std::size_t kHistoryLimit = 10'000;

bool HasEnded(const Playing& playing, const Clock& clock) {
  // A sound has already ended at the very millisecond of endsAt.
  return playing.stopped || clock.Milliseconds() >= playing.endsAt;
}

class RecordedChannel final : public Channel {
 public:
  RecordedChannel(std::shared_ptr<Playing> playing, const Clock& clock)
      : playing_(std::move(playing)), clock_(clock) {}

  void SetVolume(double volume) override {
    if (!HasEnded(*playing_, clock_)) playing_->volume = volume;
  }
  void Stop() override {
    if (HasEnded(*playing_, clock_)) return;
    playing_->stopped = true;
    // Keeps the true length in the history: a 3 second sound started at 1000 and stopped at 2500
    // ends at 2500, not 4000.
    playing_->endsAt = clock_.Milliseconds();
  }

 private:
  std::shared_ptr<Playing> playing_;
  const Clock& clock_;
};

}  // namespace

std::vector<Playing> RecordedAudio::history() const {
  std::vector<Playing> all;
  for (const auto& entry : history_) all.push_back(*entry);
  return all;
}

std::vector<std::string> RecordedAudio::playedNames() const {
  std::vector<std::string> names;
  for (const auto& entry : history_) names.push_back(entry->name);
  return names;
}

int RecordedAudio::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(history_, name, &Playing::name));
}

std::vector<Playing> RecordedAudio::playing() const {
  std::vector<Playing> live;
  for (const auto& channel : channels_) {
    if (!HasEnded(*channel, clock_)) live.push_back(*channel);
  }
  return live;
}

const Playing* RecordedAudio::Find(std::string_view name) const {
  const Playing* latest = nullptr;
  for (const auto& channel : channels_) {
    // Channels are in the order of their start, so the last match is the latest.
    if (channel->name == name && !HasEnded(*channel, clock_)) latest = channel.get();
  }
  return latest;
}

void RecordedAudio::Reset() {
  // Channels that the game still holds share these records, so their operations do nothing from
  // now on. The history stays.
  for (auto& channel : std::exchange(channels_, {})) RecordedChannel(channel, clock_).Stop();
  decoded_.clear();
  master_volume_ = 1;
}

std::unique_ptr<Channel> RecordedAudio::Play(std::shared_ptr<const Sound> sound, double volume,
                                             Looping looping) {
  // Must come before the count, or ended sounds would keep channels busy.
  std::erase_if(channels_, [this](const auto& channel) { return HasEnded(*channel, clock_); });
  // A refused sound enters neither the history nor the decoded set.
  if (channels_.size() == kChannels) return nullptr;

  const double now = clock_.Milliseconds();
  // Infinity survives the sum for endsAt, so a looping sound ends only by Stop.
  const double seconds =
      looping == Looping::kOnce ? sound->seconds : std::numeric_limits<double>::infinity();
  auto playing =
      std::make_shared<Playing>(Playing{sound->name, volume, looping, now, now + seconds * 1000});
  decoded_.insert(sound->name);
  channels_.push_back(playing);
  history_.push_back(playing);
  if (history_.size() > kHistoryLimit) history_.pop_front();
  return std::make_unique<RecordedChannel>(std::move(playing), clock_);
}

}  // namespace platform::headless
