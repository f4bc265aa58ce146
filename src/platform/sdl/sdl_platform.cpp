/*
 * Bundles the SDL, curl and POSIX services behind one Platform. Services holds them by value and
 * builds them from the top down, so the window exists before SdlSystem asks SDL about touch
 * devices. The references handed out stay good for as long as the SdlPlatform lives. Poll drives
 * the services that need regular attention, then collects the input.
 */
#include "platform/sdl/sdl_platform.h"

#include <random>

#include "platform/posix/disk_files.h"
#include "platform/posix/real_clock.h"
#include "platform/posix/thread_pool.h"
#include "platform/posix/user_settings.h"
#include "platform/sdl/curl_network.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

class NoRating final : public Rating {
 public:
  bool IsSupported() const override { return false; }
  bool IsReviewSupported() const override { return false; }
  void Configure(const std::string&, const std::string&) override {}
  void ReportLaunch() override {}
  bool RequestReview() override { return false; }
};

// Leaves room for the game's thread and the sound.
unsigned WorkerCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u); }

}  // namespace

// The workers come last, so that they have stopped before anything they use is destroyed.
struct SdlPlatform::Services {
  explicit Services(Size window_size) : window(window_size) {}

  SdlWindow window;
  SdlSystem system;
  MixerAudio audio;
  posix::RealClock clock;
  posix::DiskFiles files{posix::UserFolders()};
  Random random{std::random_device()()};
  NoRating rating;
  CurlNetwork network;
  posix::ThreadPool workers{WorkerCount()};
};

SdlPlatform::SdlPlatform(Size window_size) : services_(std::make_unique<Services>(window_size)) {}
// Defined here, where Services is complete, because unique_ptr needs the full type to delete it.
SdlPlatform::~SdlPlatform() = default;

Audio& SdlPlatform::audio() { return services_->audio; }
Clock& SdlPlatform::clock() { return services_->clock; }
Files& SdlPlatform::files() { return services_->files; }
Network& SdlPlatform::network() { return services_->network; }
Random& SdlPlatform::random() { return services_->random; }
Rating& SdlPlatform::rating() { return services_->rating; }
System& SdlPlatform::system() { return services_->system; }
Window& SdlPlatform::window() { return services_->window; }
Workers& SdlPlatform::workers() { return services_->workers; }

// Events are taken last: if a job's `done` calls System::Exit, its quit event is already queued
// when TakeEvents empties the queue.
std::vector<Event> SdlPlatform::Poll() {
  services_->audio.Update();
  services_->network.Update();
  services_->workers.Complete();
  return TakeEvents(services_->window.size(), services_->window.pixelsPerPoint());
}

void SdlPlatform::SleepUntil(double milliseconds) { services_->clock.SleepUntil(milliseconds); }

}  // namespace platform::sdl
