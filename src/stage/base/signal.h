#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "stage/base/fitted.h"
#include "stage/base/subscription.h"

namespace stage {

// An ordered list of listeners. While it is being raised, a listener may add or drop listeners and
// even destroy the signal: those added wait for the next raising, those dropped are not called.
template <class... Args>
class Signal {
 public:
  using Listener = Fitted<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  // Runs after those that listen already.
  Subscription Listen(Listener listener) { return Insert(std::move(listener), Place::kLast); }
  // Runs before them.
  Subscription ListenFirst(Listener listener) { return Insert(std::move(listener), Place::kFirst); }

  void Raise(Args... args) const {
    const std::shared_ptr<const Slots> slots = slots_;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->active) slot->listener(args...);
    }
  }

  bool hasListeners() const {
    return slots_ &&
           std::any_of(slots_->begin(), slots_->end(), [](auto& slot) { return slot->active; });
  }

  void Clear() {
    if (!slots_) return;
    for (const auto& slot : *slots_) slot->active = false;
    slots_.reset();
  }

 private:
  enum class Place { kFirst, kLast };
  struct Slot : Subscription::Slot {
    Listener listener;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  // The list is replaced, never changed, so that a raising under way keeps the one it started with.
  Subscription Insert(Listener listener, Place place) {
    const auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    std::erase_if(*slots, [](const auto& old) { return !old->active; });
    slots->insert(place == Place::kFirst ? slots->begin() : slots->end(), slot);
    slots_ = std::move(slots);
    return Subscription(slot);
  }

  std::shared_ptr<const Slots> slots_;
};

}  // namespace stage
