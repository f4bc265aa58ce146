/*
 * Changes values of display objects over time, or just runs callbacks, by the stage's clock. To
 * and Run add a tween to running_; Advance then lets each tween count its time, has one that is
 * starting take its values from older tweens, and plays it. Play applies the eased values and
 * completes the tween once its progress is 1. Killing only marks a tween; Advance removes it from
 * the list at the end of its pass.
 */
#include "stage/motion/tweens.h"

#include <algorithm>
#include <cmath>

#include "stage/display/display_object.h"
#include "stage/stage.h"

namespace stage {
namespace {

// So that a second is sixty frames, whatever the rounding of their sum.
constexpr double kSlackSeconds = 1e-9;

// Ties a field of the goal to the getter and setter of the same value, so that the loops below
// treat them alike. `scale` has no row, so a goal must pass through PerAxis first.
struct Property {
  std::optional<double> TweenGoal::*value;
  double (DisplayObject::*get)() const;
  void (*set)(DisplayObject&, double);
};

constexpr Property kProperties[] = {
    {&TweenGoal::x, &DisplayObject::x, [](DisplayObject& o, double v) { o.SetX(v); }},
    {&TweenGoal::y, &DisplayObject::y, [](DisplayObject& o, double v) { o.SetY(v); }},
    {&TweenGoal::scaleX, &DisplayObject::scaleX,
     [](DisplayObject& o, double v) { o.SetScale(v, o.scaleY()); }},
    {&TweenGoal::scaleY, &DisplayObject::scaleY,
     [](DisplayObject& o, double v) { o.SetScale(o.scaleX(), v); }},
    {&TweenGoal::rotation, &DisplayObject::rotation,
     [](DisplayObject& o, double v) { o.SetRotation(v); }},
    {&TweenGoal::alpha, &DisplayObject::alpha, [](DisplayObject& o, double v) { o.SetAlpha(v); }},
};

TweenGoal PerAxis(TweenGoal goal) {
  // A given `scale` overrides both axes.
  if (goal.scale) goal.scaleX = goal.scaleY = goal.scale;
  goal.scale.reset();
  return goal;
}

TweenGoal ValuesOf(const DisplayObject& object) {
  TweenGoal values;
  for (const Property& property : kProperties) values.*property.value = (object.*property.get)();
  return values;
}

}  // namespace

Tween::Tween(const Lifetime& subject, DisplayObject* object, double now, double seconds,
             TweenGoal goal, TweenOptions options)
    : subject_(&subject),
      subject_alive_(subject.Watch()),
      object_(object),
      goal_(goal),
      options_(std::move(options)),
      duration_(seconds),
      elapsed_(-options_.delay),
      counted_until_(now) {}

double Tween::progress() const {
  // Tested before the division, so that a duration of 0 gives 1 once the delay is over.
  if (elapsed_ + kSlackSeconds >= duration_) return 1;
  return elapsed_ <= 0 ? 0 : elapsed_ / duration_;
}

void Tween::SetProgress(double progress) {
  if (finished()) return;
  // Also cuts short a delay that is still running, since elapsed_ is no longer negative.
  elapsed_ = progress * duration_;
  Apply();
}

void Tween::SetDuration(double seconds) {
  // Keeps the share already covered: 1 second of 2 becomes 2 of 4. A delay still running is left
  // as it is.
  if (elapsed_ > 0) elapsed_ = progress() * seconds;
  duration_ = seconds;
}

bool Tween::Elapse(double now) {
  // The clock is noted even while paused, so that Resume does not make up for the pause.
  const double seconds = (now - std::exchange(counted_until_, now)) / 1000;
  if (finished() || paused_) return false;
  elapsed_ += seconds;
  return elapsed_ + kSlackSeconds >= 0;
}

void Tween::Play() {
  // An update that throws is not tried again on every frame.
  const auto end = [this] { ended_ = true; };
  try {
    Apply();
  } catch (...) {
    end();
    throw;
  }
  // onUpdate may have killed the tween or set its progress back, so both are looked at only now.
  if (finished() || progress() < 1) return;
  // Ended before the callback, so that Of no longer lists the tween there and a throw cannot make
  // it complete twice.
  end();
  if (options_.onComplete) options_.onComplete();
}

void Tween::Apply() {
  // At the end the curve is not asked, so the object lands exactly on the goal.
  const double eased = progress() < 1 ? options_.ease(progress()) : 1;
  if (object_) {
    // Records every property, not just those in the goal, so that one added to the goal later has
    // a value to start from.
    if (!origin_) origin_ = ValuesOf(*object_);
    const TweenGoal goal = PerAxis(goal_);
    for (const Property& property : kProperties) {
      if (const auto& to = goal.*property.value) {
        property.set(*object_, std::lerp(*((*origin_).*property.value), *to, eased));
      }
    }
  }
  if (options_.onUpdate) options_.onUpdate(eased);
}

Ref<Tween> Tweens::To(DisplayObject& object, double seconds, TweenGoal goal, TweenOptions options) {
  return running_.emplace_back(std::make_shared<Tween>(object, &object, stage_.Milliseconds(),
                                                       seconds, goal, std::move(options)));
}

Ref<Tween> Tweens::Run(const Lifetime& subject, double seconds, TweenOptions options) {
  return running_.emplace_back(std::make_shared<Tween>(subject, nullptr, stage_.Milliseconds(),
                                                       seconds, TweenGoal{}, std::move(options)));
}

Ref<Tween> Tweens::After(const Lifetime& subject, double seconds, Action action) {
  // The action is the completion of a tween without values, so it does not run if the subject goes
  // first.
  return Run(subject, seconds, {.onComplete = std::move(action)});
}

std::vector<Ref<Tween>> Tweens::Of(const Lifetime& subject) const {
  std::vector<Ref<Tween>> found;
  std::ranges::copy_if(running_, std::back_inserter(found), [&](const Ref<Tween>& tween) {
    return tween->subject_ == &subject && !tween->finished();
  });
  return found;
}

void Tweens::KillOf(const Lifetime& subject) {
  for (const Ref<Tween>& tween : Of(subject)) tween->Kill();
}

void Tweens::Advance() {
  if (running_.empty()) return;
  const double now = stage_.Milliseconds();
  // Callbacks may start tweens; those begin with the next frame.
  const std::vector<Ref<Tween>> due = running_;
  for (const Ref<Tween>& tween : due) {
    // Finished tweens are refused here, including any that a callback earlier in this pass has
    // killed.
    if (!tween->Elapse(now)) continue;
    if (!std::exchange(tween->started_, true)) TakeOver(*tween);
    stage_.Dispatch([&] { tween->Play(); });
  }
  std::erase_if(running_, [](const Ref<Tween>& tween) { return tween->finished(); });
}

void Tweens::TakeOver(const Tween& newcomer) {
  const TweenGoal taken = PerAxis(newcomer.goal_);
  for (const Ref<Tween>& other : Of(*newcomer.subject_)) {
    // Tweens still in their delay keep their goals; they take over in turn when they start.
    if (other.get() == &newcomer || !other->started_) continue;
    TweenGoal kept = PerAxis(other->goal_);
    bool lost_some = false;
    bool kept_some = false;
    for (const Property& property : kProperties) {
      auto& value = kept.*property.value;
      if (value && taken.*property.value) {
        value.reset();
        lost_some = true;
      }
      kept_some |= value.has_value();
    }
    // Spares tweens that have no values at all, such as those from Run, which would otherwise be
    // killed below.
    if (!lost_some) continue;
    // An older tween of x and alpha that meets a new one of x goes on with alpha alone. Had it
    // only x, it would be killed, without its onComplete.
    other->goal_ = kept;
    if (!kept_some) other->Kill();
  }
}

}  // namespace stage
