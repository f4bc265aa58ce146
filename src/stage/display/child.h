#pragma once

#include <string>
#include <utility>

#include "stage/display/container.h"

namespace stage {

// A named descendant as a member of its owner: `Child<Clip> kat{this, "kat"}`.
//
// It is looked up at every use, because a timeline may replace the object behind a name. Using one
// that the present frame lacks throws an Error that names it; testing it as a bool does not.
template <class T>
class Child {
 public:
  Child(const Container* owner, std::string path) : owner_(owner), path_(std::move(path)) {}

  explicit operator bool() const { return owner_->Find<T>(path_) != nullptr; }
  T& operator*() const { return owner_->Get<T>(path_); }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

 private:
  const Container* owner_;
  std::string path_;
};

}  // namespace stage
