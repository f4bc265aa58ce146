#pragma once

#include "platform/bytes.h"

// As much of the standard MIDI file format as it takes to loop a tune.
namespace content {

// From the start to the end of the bar in which the last note ends.
double MidiSeconds(platform::BytesView midi);

// The same music followed by silence, in which the last notes can ring out.
platform::Bytes WithRoomToRingOut(platform::Bytes midi);

}  // namespace content
