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
  std::optional<double> scale;  // both axes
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
  // The goal may be changed at any time.
  TweenGoal& goal();

  // The elapsed share of the duration, before easing. Setting it applies it at once; the tween
  // completes, if that is its end, with the next display frame.
  double progress() const;
  void SetProgress(double progress);
  void SetDuration(double seconds);

  void Pause();
  void Resume();
  // Ends it where it stands; onComplete does not run.
  void Kill();
  bool finished() const;
};

// Changes over time, advanced on every display frame. A tween ends silently with its subject.
class Tweens {
 public:
  explicit Tweens(Stage& stage);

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
};

}  // namespace stage
