#pragma once

#include <vector>

#include "platform/event.h"

namespace platform::sdl {

// Empties SDL's queue. Of mouse moves that follow each other only the last is kept.
std::vector<Event> TakeEvents(Size window_pixels, double pixels_per_point);

}  // namespace platform::sdl
