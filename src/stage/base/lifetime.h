#pragma once

#include <memory>
#include <utility>

#include "stage/base/fitted.h"

namespace stage {

// Lets work that may outlast an object, such as a tween or a download, notice that it is gone.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Expires with this object.
  std::weak_ptr<const void> Watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

  // The action, made to do nothing once this object is gone.
  Action WhileAlive(Action action) const {
    return [alive = Watch(), action = std::move(action)] {
      if (!alive.expired()) action();
    };
  }

 private:
  mutable std::shared_ptr<const void> token_;
};

}  // namespace stage
