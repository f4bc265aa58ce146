/*
 * Keeps a set of flakes in one clip on the scene and moves them a step with each update. A flake
 * waits out its delay once, then falls, fades and is reset for as long as it is updated.
 */
#include "game/scene/snowfall.h"

#include <cmath>
#include <numbers>

#include "game/clip_values.h"
#include "game/main.h"
#include "game/run.h"
#include "game/settings.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

// The flakes of one snowfall set off evenly over this many frames.
constexpr int kSpreadFrames = 452;

double Random() { return theStage().platform().random().Next(); }

void KeepOutOfPlaybackAndSaves(Clip& clip) {
  ValuesOf(clip).ignoreCustomPlayback = true;
  ValuesOf(clip).dontSave = true;
}

class Flake : public Clip {
 public:
  Flake(stage::Stage& stage, int delay_frames) : Clip(stage, "Snow"), delay_(delay_frames) {
    KeepOutOfPlaybackAndSaves(*this);
    cacheAsBitmap = true;
    Reset();
  }

  void Drift() {
    if (delay_ > 0) {
      --delay_;
    } else if (falling_) {
      // The sway is worked out from the start column, not added to the last position, so a flake
      // never wanders more than 15 units from it.
      const double sway = 15 * std::sin(Main::me->frame * 0.03 * speed_ + phase_);
      SetPosition({start_x_ + sway, y() + speed_});
      if (y() > end_y_) Land();
    }
  }

 private:
  void Reset() {
    falling_ = true;
    start_x_ = Random() * WIDTH;
    SetPosition({start_x_, -5 - Random() * 5});
    // A near flake is larger and faster, and lands lower.
    const double closeness = Random();
    // Closeness 0 lands at 507 with a speed of 2.25 a frame; closeness 1 lands at 929.5, below the
    // design area, with 4.75.
    end_y_ = HEIGHT * (0.6 + 0.5 * closeness);
    speed_ = (4.5 + 5 * closeness) / 2;
    phase_ = Random() * std::numbers::pi;
    SetScale(2.6 * closeness);
    SetAlpha(0.5);
  }

  void Land() {
    // Holds the flake still, so that the fade is started once per landing.
    falling_ = false;
    tweens().To(*this, 0.3, {.alpha = 0}, {.onComplete = [this] { Reset(); }});
  }

  int delay_;
  bool falling_ = true;
  double start_x_ = 0;
  double end_y_ = 0;
  double speed_ = 0;
  double phase_ = 0;
};

}  // namespace

void Snowfall::Start(int count) {
  if (!flakes_) {
    flakes_ = Make<Clip>();
    KeepOutOfPlaybackAndSaves(*flakes_);
    scene_.AddChild(flakes_);
  }
  // With a count of 100, flake 50 waits 452 * 50 / 100 = 226 frames.
  for (int i = 0; i < count; ++i) flakes_->AddChild(Make<Flake>(kSpreadFrames * i / count));
}

void Snowfall::Stop() {
  if (flakes_) flakes_->RemoveChildren();
}

void Snowfall::Update() {
  if (!flakes_) return;
  // The cast relies on Start putting nothing but flakes in this clip.
  for (const auto& flake : flakes_->children()) static_cast<Flake&>(*flake).Drift();
}

}  // namespace game
