#pragma once

#include <compare>
#include <cstddef>
#include <string>

namespace game {

// A sound or a piece of music of some package, by name. Code writes it as "ekster"_sound, which
// lets the build check that it exists.
struct SoundClass {
  std::string name;

  auto operator<=>(const SoundClass&) const = default;
};

inline SoundClass operator""_sound(const char* name, std::size_t length) {
  return {std::string(name, length)};
}

}  // namespace game
