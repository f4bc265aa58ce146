/*
 * Converts a LevelSave into the AMF value that a slot holds, and back. Writers and readers come in
 * pairs that must agree on the key names, and a renamed key would no longer match slots already
 * stored. Reading throws an Error when a number or a list's length is out of bounds, and since the
 * whole record is converted before RestoreState is called, such a slot fails before the garden is
 * touched. The fields and the sound are handed on as AMF values for others to interpret.
 */
#include "game/controllers/saving/level_save.h"

#include <type_traits>

namespace game {
namespace {

using platform::amf::Array;
using platform::amf::Object;
using platform::amf::Value;

// All far beyond any garden. They bound the time that a restore can take.
constexpr int kHighestStep = 100;
constexpr int kHighestFrame = 100'000;
constexpr std::size_t kMostCallbacks = 2'000;
constexpr std::size_t kMostClips = 20'000;
constexpr std::size_t kMostBubbles = 1'000;
constexpr double kFarthestPlace = 1e6;
constexpr double kLongestWait = 1e12;

template <class Number>
Number Within(Number value, Number lowest, Number highest, const std::string& what) {
  // Negating the whole condition also refuses NaN, for which both comparisons are false. Testing
  // for `value < lowest || value > highest` instead would let it through. Infinity fails at the
  // upper bound.
  if (!(value >= lowest && value <= highest)) throw Error("the slot holds an absurd " + what);
  return value;
}

template <class Item, class Write>
Value WriteList(const std::vector<Item>& items, Write write) {
  Array list;
  for (const Item& item : items) list.items.emplace_back(write(item));
  return list;
}

template <class Read>
auto ReadList(const Value& list, std::size_t longest, const std::string& what, Read read) {
  // The length is checked before the first item is read, so an oversized list costs no conversion
  // work.
  Within<std::size_t>(list.AsList().size(), 0, longest, what);
  std::vector<std::invoke_result_t<Read, const Value&>> items;
  for (const Value& item : list.AsList()) items.push_back(read(item));
  return items;
}

Value WriteHistoryEntry(const ReactionKey& key) {
  return Array{.items = {std::string(NameOf(key.type)), key.id}};
}

ReactionKey ReadHistoryEntry(const Value& value) {
  const std::vector<Value>& entry = value.AsList();
  // Two elements are required, the type's name and the id. Further ones are ignored.
  if (entry.size() < 2) throw Error("the slot holds an incomplete history");
  return {ReactionTypeNamed(entry[0].AsText()), entry[1].AsText()};
}

Value WriteCallback(const SavedCallbackData& callback) {
  Object object;
  object.Set("step", callback.step);
  object.Set("type", std::string(NameOf(callback.key.type)));
  object.Set("name", callback.key.id);
  object.Set("permanent", callback.permanent);
  // ReadCallback decides by the same type whether to expect a timer position, so the two
  // conditions must change together.
  if (callback.key.type == ReactionType::kOnSecondsPassed) {
    object.Set("timerPosition", callback.timerPosition);
  }
  if (!callback.history.empty()) {
    object.Set("history", WriteList(callback.history, WriteHistoryEntry));
  }
  return object;
}

SavedCallbackData ReadCallback(const Value& value) {
  const Object& object = value.AsObject();
  SavedCallbackData callback{
      .step = Within(object.Get("step").AsInt(), 0, kHighestStep, "step"),
      .key = {ReactionTypeNamed(object.Get("type").AsText()), object.Get("name").AsText()},
      .permanent = object.Get("permanent").AsBool()};
  if (callback.key.type == ReactionType::kOnSecondsPassed) {
    callback.timerPosition =
        Within(object.Get("timerPosition").AsNumber(), 0., kLongestWait, "timer");
  }
  // A slot that has been through a restore may have its whole history only under the second name.
  for (const char* name : {"history", "origHistory"}) {
    if (!object.Get(name).IsSet()) continue;
    History history = ReadList(object.Get(name), kLongestHistory, "history", ReadHistoryEntry);
    // The longer list wins: with 2 entries under "history" and 5 under "origHistory", the 5 are
    // kept. On a tie the first name's list stays.
    if (history.size() > callback.history.size()) callback.history = std::move(history);
  }
  return callback;
}

Value WriteClip(const MCData& clip) {
  Object object;
  object.Set("id", clip.id);
  object.Set("currentFrame", clip.currentFrame);
  object.Set("isPlaying", clip.isPlaying);
  object.Set("visible", clip.visible);
  if (clip.position) {
    object.Set("x", clip.position->x);
    object.Set("y", clip.position->y);
  }
  return object;
}

MCData ReadClip(const Value& value) {
  const Object& object = value.AsObject();
  // The frame's upper bound here is only a coarse one. Whether the clip really has that frame is
  // checked in RestoreClips, which knows the clip.
  MCData clip{.id = object.Get("id").AsText(),
              .currentFrame = Within(object.Get("currentFrame").AsInt(), 1, kHighestFrame, "frame"),
              .isPlaying = object.Get("isPlaying").AsBool(),
              .visible = object.Get("visible").AsBool()};
  const auto coordinate = [&](const char* name) {
    return Within(object.Get(name).AsNumber(), -kFarthestPlace, kFarthestPlace, "position");
  };
  // One coordinate is enough for both to be read. With neither, the position stays empty and the
  // restore does not move the clip.
  if (object.Has("x") || object.Has("y")) clip.position = {coordinate("x"), coordinate("y")};
  return clip;
}

}  // namespace

Value ToSlot(const LevelSave& save) {
  Object slot;
  slot.Set("class", save.fields);
  slot.Set("callbacks", WriteList(save.callbacks, WriteCallback));
  slot.Set("movieclips", WriteList(save.movieclips, WriteClip));
  slot.Set("textBubbles", WriteList(save.textBubbles, [](const std::string& key) { return key; }));
  slot.Set("sound", save.sound);
  slot.Set("cinematicBarsPresent", save.cinematicBarsPresent);
  return slot;
}

LevelSave FromSlot(const Value& slot) {
  const Object& object = slot.AsObject();
  LevelSave save{
      .fields = object.Get("class").AsObject(),
      .callbacks =
          ReadList(object.Get("callbacks"), kMostCallbacks, "number of reactions", ReadCallback),
      .movieclips = ReadList(object.Get("movieclips"), kMostClips, "number of clips", ReadClip),
      .textBubbles = ReadList(object.Get("textBubbles"), kMostBubbles, "number of bubbles",
                              [](const Value& key) { return key.AsText(); }),
      .sound = object.Get("sound"),
      .cinematicBarsPresent = object.Get("cinematicBarsPresent").AsBool()};
  // The save's own step is checked first because it then serves as the ceiling for the reactions.
  // In a save at step 4, a reaction of step 4 passes and one of step 6 makes the whole slot fail.
  Within(save.step(), 0, kHighestStep, "step");
  for (const SavedCallbackData& callback : save.callbacks) {
    Within(callback.step, 0, save.step(), "step");
  }
  return save;
}

}  // namespace game
