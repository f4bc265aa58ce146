#pragma once

#include <cstdint>
#include <vector>

#include "platform/bytes.h"

namespace platform::sdl {

constexpr int kSampleRate = 44'100;

// Left and right in turn, at kSampleRate.
using Samples = std::vector<std::int16_t>;

// Empty when the Ogg Vorbis data is damaged or absurdly long. The mixer's own loader is of no use
// here: it holds the audio lock while it decodes, which would interrupt whatever is playing.
Samples DecodeVorbis(BytesView ogg);

}  // namespace platform::sdl
