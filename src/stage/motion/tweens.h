#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "stage/base/fitted.h"
#include "stage/base/lifetime.h"
#include "stage/base/types.h"
#include "stage/motion/easing.h"

namespace stage {

class DisplayObject;
class Stage;

// The values at which a tween leaves its object. Those not given are left alone.
struct TweenGoal {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;  // short for both of the next two
  std::optional<double> scaleX;
  std::optional<double> scaleY;
  std::optional<double> rotation;
  std::optional<double> alpha;
};

struct TweenOptions {
  ease::Curve ease = ease::QuadOut;
  double delay = 0;
  Fitted<void(double eased)> onUpdate;
  Action onComplete;
};

class Tween {
 public:
  // `object` is the subject itself when there are values to change, else null.
  Tween(const Lifetime& subject, DisplayObject* object, double now, double seconds, TweenGoal goal,
        TweenOptions options);

  // The goal may be changed at any time.
  TweenGoal& goal() { return goal_; }

  // The elapsed share of the duration, before easing. Setting it applies it at once; the tween
  // completes, if that is its end, with the next display frame.
  double progress() const;
  void SetProgress(double progress);
  void SetDuration(double seconds);

  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  // Ends it where it stands; onComplete does not run.
  void Kill() { ended_ = true; }
  bool finished() const { return ended_ || subject_alive_.expired(); }

 private:
  friend class Tweens;

  // Counts the time up to `now`. False while there is nothing to show for it.
  bool Elapse(double now);
  void Play();
  void Apply();

  const Lifetime* subject_;
  std::weak_ptr<const void> subject_alive_;
  DisplayObject* object_;
  TweenGoal goal_;
  TweenOptions options_;
  std::optional<TweenGoal> origin_;  // known from the first update on
  double duration_;                  // seconds
  double elapsed_;                   // seconds; negative during the delay
  double counted_until_;             // milliseconds of the clock
  bool started_ = false;
  bool paused_ = false;
  bool ended_ = false;
};

// Changes over time, advanced on every display frame. A tween ends silently with its subject.
class Tweens {
 public:
  explicit Tweens(Stage& stage) : stage_(stage) {}

  // Starts from the values the object has once the delay is over, and from then on takes those
  // values over from the object's earlier tweens.
  Ref<Tween> To(DisplayObject& object, double seconds, TweenGoal goal, TweenOptions options = {});
  // A tween that acts only through its callbacks.
  Ref<Tween> Run(const Lifetime& subject, double seconds, TweenOptions options);
  Ref<Tween> After(const Lifetime& subject, double seconds, Action action);

  // Unfinished ones, oldest first.
  std::vector<Ref<Tween>> Of(const Lifetime& subject) const;
  void KillOf(const Lifetime& subject);

  void Advance();

 private:
  void TakeOver(const Tween& newcomer);

  Stage& stage_;
  std::vector<Ref<Tween>> running_;
};

}  // namespace stage
