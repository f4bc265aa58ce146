#pragma once

namespace game {

// Makes the one instance of a controller reachable as `T::me` for exactly as long as it lives.
template <class T>
class Singleton {
 public:
  static inline T* me = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  explicit Singleton(T* instance) { me = instance; }
  ~Singleton() { me = nullptr; }
};

}  // namespace game
