#pragma once

#include <string>
#include <string_view>

#include "stage/package/clip_class.h"

namespace game {

// The relay through which frame scripts reach the scene in play.
struct LF {
  static void SentEvent(std::string_view name);
};

// The rows of a clip class are made of these.
using stage::ClipClass;
using stage::PlayFrom;
using stage::Stop;
using stage::StopAt;
inline stage::FrameScript Send(std::string event) {
  return {[event = std::move(event)](stage::Clip&) { LF::SentEvent(event); }};
}

}  // namespace game
