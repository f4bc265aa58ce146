/*
 * Walks the tracks of a MIDI file just far enough to learn its tempo changes, the length of a bar
 * and where the last note ends. ReadOutline passes over the header and hands the tracks one by one
 * to ReadTrack; they all add to the same Outline, with ticks counted from the start of the tune.
 * MidiSeconds turns that outline into a length, and WithRoomToRingOut uses the same end to place a
 * later one.
 */
#include "devtools/content/sound/midi.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/error.h"

namespace content {
namespace {

constexpr std::size_t kTrackCountOffset = 10;
constexpr int kRingOutBeats = 12;
constexpr std::uint32_t kTempo = 0x51;
constexpr std::uint32_t kTimeSignature = 0x58;

class Reader {
 public:
  explicit Reader(platform::BytesView bytes) : rest_(bytes) {}

  bool done() const { return rest_.empty(); }
  // Reads from a copy, so the byte is still there for the next call.
  std::uint8_t Peek() const { return Reader(rest_).Number(1); }

  platform::BytesView Take(std::size_t count) {
    if (count > rest_.size()) throw platform::Error("the MIDI file is cut short");
    const platform::BytesView taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  std::uint32_t Number(int bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : Take(bytes)) number = number << 8 | byte;
    return number;
  }
  // Seven bits to a byte, highest first; a set top bit says that another byte follows. 0x83 0x60
  // gives 3 * 128 + 96 = 480.
  std::uint32_t VariableNumber() {
    std::uint32_t number = 0;
    for (;;) {
      const std::uint32_t byte = Number(1);
      number = number << 7 | (byte & 0x7F);
      if (byte < 0x80) return number;
    }
  }

 private:
  platform::BytesView rest_;
};

struct Outline {
  long ticksPerBeat = 0;
  long ticksPerBar = 4 * ticksPerBeat;
  long endTick = 0;
  // The entry at tick 0 holds until a track sets a tempo, and it is what brings the loop in
  // MidiSeconds to its end.
  std::map<long, double> secondsPerBeatFrom{{0, 0.5}};
};

void ReadTrack(Reader track, Outline& outline) {
  long tick = 0;
  std::uint8_t status = 0;
  while (!track.done()) {
    tick += track.VariableNumber();
    // A byte below 0x80 is already data: the status before it still holds, so the byte must stay
    // unread.
    if (track.Peek() >= 0x80) status = track.Number(1);
    if (status >= 0xF0) {
      const std::uint32_t meta = status == 0xFF ? track.Number(1) : 0;
      Reader data(track.Take(track.VariableNumber()));
      if (meta == kTempo) outline.secondsPerBeatFrom[tick] = data.Number(3) / 1e6;
      if (meta == kTimeSignature) {
        const long notes = data.Number(1);
        // The second byte is a power of two. 6/8 is written as 6 and 3, so with 480 ticks to a
        // beat a bar has 6 * 4 * 480 >> 3 = 1440.
        outline.ticksPerBar = notes * 4 * outline.ticksPerBeat >> data.Number(1);
      }
      continue;
    }
    const int kind = status & 0xF0;
    track.Take(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
    if (kind == 0x80 || kind == 0x90) outline.endTick = std::max(outline.endTick, tick);
  }
}

Outline ReadOutline(platform::BytesView midi) {
  Reader file(midi);
  file.Take(kTrackCountOffset);
  const std::uint32_t tracks = file.Number(2);
  Outline outline{.ticksPerBeat = file.Number(2)};
  for (std::uint32_t i = 0; i < tracks; ++i) {
    file.Take(4);
    ReadTrack(Reader(file.Take(file.Number(4))), outline);
  }
  if (outline.endTick == 0) throw platform::Error("the tune has no notes");
  // A note may be released a tick late.
  const long bars = (outline.endTick - 2) / outline.ticksPerBar + 1;
  outline.endTick = bars * outline.ticksPerBar;
  return outline;
}

}  // namespace

double MidiSeconds(platform::BytesView midi) {
  const Outline outline = ReadOutline(midi);
  double seconds = 0;
  long until = outline.endTick;
  // Goes backwards from the end, past changes that come after it. With 480 ticks to a beat, an end
  // at 1920 and a change from 0.5 to 1 second at 960, it adds 2 seconds, then 1.
  for (auto tempo = outline.secondsPerBeatFrom.rbegin(); until > 0; ++tempo) {
    if (tempo->first >= until) continue;
    seconds += (until - tempo->first) * tempo->second / outline.ticksPerBeat;
    until = tempo->first;
  }
  return seconds;
}

platform::Bytes WithRoomToRingOut(platform::Bytes midi) {
  const Outline outline = ReadOutline(midi);
  const long tick = outline.endTick + kRingOutBeats * outline.ticksPerBeat;

  // One more track, with nothing in it but a late end.
  ++midi[kTrackCountOffset + 1];
  midi.append("MTrk\0\0\0\7", 8);
  // Always four bytes, so that with the three of the end event the chunk has the 7 bytes its
  // header promises. Tick 7680 becomes 0x80 0x80 0xBC 0x00.
  for (const int shift : {21, 14, 7}) midi += static_cast<char>(0x80 | (tick >> shift & 0x7F));
  midi += static_cast<char>(tick & 0x7F);
  midi.append("\xFF\x2F\0", 3);
  return midi;
}

}  // namespace content
