#pragma once

#include <span>

namespace game {

// What a jump of the Sphynx asks of the room besides the dot where it looks.
enum class Needs { kNothing, kKey, kNoKey, kDark };

// One of the Sphynx's jumps: at its glance from one place at another, with the dot on that other
// place, it jumps along the path of that number to its new place.
struct ChasePath {
  int number;
  const char* from;
  const char* dot;  // the word of the dot it looks at
  const char* to;   // where it lands, mostly the same
  Needs needs;
  const char* end;  // the event on landing
};

// In the order in which they are armed.
std::span<const ChasePath> ChasePaths();
std::span<const char* const> ChasePlaces();

// Whether no path armed before it lands with the same event.
bool IsFirstToLandWith(const ChasePath& path);

// Places with a game of their own, where a dot on them sets the cat playing.
bool IsPlayPlace(const char* word);

}  // namespace game
