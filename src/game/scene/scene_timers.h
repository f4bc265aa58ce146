#pragma once

#include <vector>

#include "game/scene/registrar.h"

namespace game {

// Milliseconds.
struct SceneTimer {
  double start = 0;            // of the clock
  double end = 0;              // counted from the start
  bool activeInPopup = false;  // armed while a popup was open, and so never held by one
};

// The timers of a scene. They run only while the scene is updated, and fire once.
class SceneTimers {
 public:
  SceneTimers(LevelFunctions& scene, Registrar& registrar) : scene_(scene), registrar_(registrar) {}

  Ref<SceneTimer> OnSecondsPassed(double seconds, const Action& callback);
  Ref<SceneTimer> AddTimer(double seconds, Action action);
  Ref<SceneTimer> GetLastTimer() const;
  void RemoveTimer(int i);
  void RemoveTimerObj(const SceneTimer* timer);
  void RemoveTimers();
  void UpdateTimers();

 private:
  // Has either a reaction or a bare action.
  struct Entry : SceneTimer {
    Ref<Reaction> reaction;
    Action action;
  };

  Ref<Entry> Append(double seconds);
  // Counts the last frame's time against the timer.
  bool Advance(SceneTimer& timer) const;
  void Fire(Entry& timer);

  LevelFunctions& scene_;
  Registrar& registrar_;
  std::vector<Ref<Entry>> timers_;  // oldest first
};

}  // namespace game
