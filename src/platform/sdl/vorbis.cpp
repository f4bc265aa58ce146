/*
 * Decodes a whole Ogg Vorbis file from memory into 16-bit stereo. ReadFrom feeds the decoder,
 * DecodeInto pushes its blocks through an SDL audio stream that converts channels and rate, and
 * DecodeVorbis collects the result. A failure on the way gives up everything decoded so far.
 */
#include "platform/sdl/vorbis.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

#include "platform/sdl/handles.h"

namespace platform::sdl {
namespace {

// 105,840,000 bytes, which still fits the int that SDL counts in.
constexpr int kMaxBytes = 10 * 60 * kSampleRate * 2 * sizeof(std::int16_t);  // ten minutes

// Works like fread. The view shrinks by what was copied, so it doubles as the read position, and 0
// tells the decoder that the data has ended.
std::size_t ReadFrom(void* into, std::size_t size, std::size_t count, void* source) {
  BytesView& rest = *static_cast<BytesView*>(source);
  const std::size_t copied = rest.copy(static_cast<char*>(into), size * count);
  rest.remove_prefix(copied);
  return copied / size;
}

bool DecodeInto(SDL_AudioStream* stream, OggVorbis_File* file) {
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;
  constexpr int kSigned = 1;
  std::array<char, 16384> block;
  while (const long size = ov_read(file, block.data(), block.size(), kBigEndian,
                                   sizeof(std::int16_t), kSigned, nullptr)) {
    if (size < 0 || SDL_AudioStreamPut(stream, block.data(), size) != 0) return false;
    // Checked after every block, on converted bytes, so a small file that unpacks to hours stops
    // early.
    if (SDL_AudioStreamAvailable(stream) > kMaxBytes) return false;
  }
  // Flushing releases the tail that the converter still holds back.
  return SDL_AudioStreamFlush(stream) == 0;
}

}  // namespace

Samples DecodeVorbis(BytesView ogg) {
  OggVorbis_File file;
  if (ov_open_callbacks(&ogg, &file, nullptr, 0, {.read_func = ReadFrom}) != 0) return {};
  const Handle<OggVorbis_File, ov_clear> opened(&file);

  const vorbis_info& format = *ov_info(&file, -1);
  const Handle<SDL_AudioStream, SDL_FreeAudioStream> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, format.channels, format.rate, AUDIO_S16SYS, 2, kSampleRate));
  if (!stream || !DecodeInto(stream.get(), &file)) return {};

  const int size = SDL_AudioStreamAvailable(stream.get());
  Samples samples(size / sizeof(std::int16_t));
  SDL_AudioStreamGet(stream.get(), samples.data(), size);
  return samples;
}

}  // namespace platform::sdl
