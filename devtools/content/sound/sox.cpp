/*
 * Lets sox convert between sound files and headerless 32-bit float samples, which are copied to
 * and from a Recording as they are.
 */
#include "devtools/content/sound/sox.h"

#include <cstring>

namespace content {

Recording ReadRecording(const Workbench& bench, const std::string& file) {
  // `-V1` keeps warnings out of the answer, as Run returns error output too and stoi needs the
  // number first.
  Recording recording{.channels = std::stoi(bench.Run({"sox", "--info", "-V1", "-c", file}))};
  bench.Run({"sox", "-R", file, "-r", std::to_string(Recording::kRate), "samples.f32"});
  const platform::Bytes raw = bench.Get("samples.f32");
  recording.samples.resize(raw.size() / sizeof(float));
  std::memcpy(recording.samples.data(), raw.data(), raw.size());
  return recording;
}

platform::Bytes EncodeOgg(const Workbench& bench, const Recording& recording) {
  bench.Put("master.f32", {reinterpret_cast<const char*>(recording.samples.data()),
                           recording.samples.size() * sizeof(float)});
  // Raw samples carry no rate or channel count, so both must be given ahead of the input's name.
  bench.Run({"sox", "-R", "-r", std::to_string(Recording::kRate), "-c",
             std::to_string(recording.channels), "master.f32", "-C", "3", "master.ogg"});
  return bench.Get("master.ogg");
}

}  // namespace content
