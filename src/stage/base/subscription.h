#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace stage {

// Keeps a listener or a timer going for as long as it is held. Either side may go first.
class [[nodiscard]] Subscription {
 public:
  // The side that the signal or the timer list holds.
  struct Slot {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      slot_ = std::move(other.slot_);
    }
    return *this;
  }
  ~Subscription() { Cancel(); }

  bool active() const {
    const auto slot = slot_.lock();
    return slot && slot->active;
  }

  void Cancel() {
    if (const auto slot = slot_.lock()) slot->active = false;
    slot_.reset();
  }

  // Lets go without cancelling: for a listener that needs nothing but the signal's own owner.
  void Detach() { slot_.reset(); }

 private:
  std::weak_ptr<Slot> slot_;
};

// Subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) {
    std::erase_if(all_, [](const Subscription& held) { return !held.active(); });
    all_.push_back(std::move(subscription));
  }
  void Cancel() { all_.clear(); }

 private:
  std::vector<Subscription> all_;
};

}  // namespace stage
