#pragma once

#include <deque>
#include <set>
#include <string>

#include "game/types.h"

namespace stage {
struct UncaughtError;
}

namespace game {

// Hears the errors that no code caught: logs them, tells the player, and resets the scene in play.
class ErrorHandler {
 public:
  ErrorHandler();

 private:
  void logError(const stage::UncaughtError& error);
  void log(const std::string& stack_trace) const;

  std::deque<std::string> lastEvents;  // the reactions that ran last, oldest first
  // Since the last scene was created. An error may well come back on every frame.
  std::set<std::string> reported_;
  Subscriptions listening_;
};

}  // namespace game
