#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/types.h"
#include "stage/base/signal.h"

namespace game {

// One event of the bus. A listener may declare only the first few arguments, and stays registered
// for as long as its subscription is held.
template <class... Args>
class BusEvent {
 public:
  using Listener = Fitted<void(Args...)>;

  // Runs after those registered so far.
  Subscription Register(Listener listener) { return signal_.Listen(std::move(listener)); }
  // Runs before them.
  Subscription RegisterAtEnd(Listener listener) { return signal_.ListenFirst(std::move(listener)); }
  bool hasListeners() const { return signal_.hasListeners(); }
  void UnregisterFull() { signal_.Clear(); }
  void Ignore(bool ignored = true) { ignored_ = ignored; }

  void Execute(Args... args) const {
    if (!ignored_) signal_.Raise(args...);
  }

 private:
  stage::Signal<Args...> signal_;
  bool ignored_ = false;
};

// An event whose listeners answer a text with a text.
class BusQuestion {
 public:
  using Answers = std::vector<std::string>;

  Subscription Register(std::function<std::string(const std::string&)> listener) {
    return event_.Register(
        [listener = std::move(listener)](const std::string& text, Answers& answers) {
          if (auto answer = listener(text); !answer.empty()) answers.push_back(std::move(answer));
        });
  }

  // The answers that are not empty, in the order of their listeners.
  Answers Execute(const std::string& text) const {
    Answers answers;
    event_.Execute(text, answers);
    return answers;
  }

 private:
  BusEvent<const std::string&, Answers&> event_;
};

}  // namespace game
