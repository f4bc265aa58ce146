#pragma once

#include <deque>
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
  bool Apologise();

  std::deque<std::string> lastEvents;  // the reactions that ran last, oldest first
  Weak<Clip> apology_;
  Weak<DisplayObject> stack_screen_;
  std::string last_logged_;
  Subscriptions listening_;
};

}  // namespace game
