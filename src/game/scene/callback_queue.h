#pragma once

#include <deque>
#include <utility>

#include "game/scene/reaction.h"

namespace game {

// Work that a scene puts off until its next update.
class CallbackQueue {
 public:
  explicit CallbackQueue(LevelFunctions& scene) : scene_(scene) {}

  void Add(Action callback) { queued_.push_back(std::move(callback)); }

  // What is queued meanwhile stays for the next time.
  void Execute() {
    while (!queued_.empty()) taken_.push_back(TakeFirst(queued_));
    while (!taken_.empty()) ExecuteCallback(scene_, TakeFirst(taken_));
  }

  void Clear() {
    queued_.clear();
    taken_.clear();
  }

 private:
  static Action TakeFirst(std::deque<Action>& callbacks) {
    Action first = std::move(callbacks.front());
    callbacks.pop_front();
    return first;
  }

  LevelFunctions& scene_;
  std::deque<Action> queued_;
  std::deque<Action> taken_;
};

}  // namespace game
