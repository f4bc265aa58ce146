#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/scene/registration.h"
#include "platform/amf/value.h"

namespace game {

// What a reaction is known by from one run of the game to the next.
struct ReactionKey {
  ReactionType type;
  std::string id;

  bool operator==(const ReactionKey&) const = default;
};

// The reactions during whose runs another was armed, outermost first.
using History = std::vector<ReactionKey>;
// A replay goes one call deeper for each.
inline constexpr std::size_t kLongestHistory = 200;

struct SavedCallbackData {
  int step = 0;  // whose code armed the first of its history, or else itself
  ReactionKey key;
  bool permanent = false;
  double timerPosition = 0;  // of a timer: the milliseconds since it was armed
  History history;
};

struct MCData {
  std::string id;  // the names on its path below the scene, joined by "#"
  int currentFrame = 1;
  bool isPlaying = false;
  bool visible = true;
  std::optional<Point> position;
};

// The state of a garden, as its slot holds it.
struct LevelSave {
  platform::amf::Object fields;
  std::vector<SavedCallbackData> callbacks;
  std::vector<MCData> movieclips;
  std::vector<std::string> textBubbles;
  platform::amf::Value sound;
  bool cinematicBarsPresent = false;

  int step() const { return fields.Get("stepNum").AsInt(); }
};

platform::amf::Value ToSlot(const LevelSave& save);
// A slot is outside input: throws an Error at a wrong type or an absurd value.
LevelSave FromSlot(const platform::amf::Value& slot);

}  // namespace game
