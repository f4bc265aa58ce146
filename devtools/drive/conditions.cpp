/*
 * Decides whether a walkthrough condition holds at this moment; nothing here waits or lets a frame
 * pass. Check looks the first word up in kKinds and hands the remaining words to that entry's
 * function, which reads the game or the session and returns a Verdict. Kinds that look at a value
 * turn it into text and go through Compare, while the yes-or-no kinds fill the Verdict themselves.
 */
#include "devtools/drive/conditions.h"

#include <sstream>

#include "devtools/drive/failure.h"
#include "devtools/drive/panning.h"
#include "devtools/drive/sight.h"
#include "game/tools/save_loader.h"

namespace drive {
namespace {

using platform::amf::Value;

// Keeps the stream's default of six significant digits, so 0.1 + 0.2 reads as 0.3 and 1234567.0 as
// 1.23457e+06.
std::string TextOf(double number) { return (std::ostringstream() << number).str(); }

std::string TextOf(const Value& value) {
  if (const auto* flag = value.If<bool>()) return *flag ? "true" : "false";
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto number = value.ToNumber()) return TextOf(*number);
  return value.IsSet() ? "record" : "null";
}

// Reads one saved field of a scene as text; a list has commas between its items.
class FieldReader final : public game::SavedFields {
 public:
  explicit FieldReader(std::string_view wanted) : wanted_(wanted) {}

  void operator()(std::string_view name, bool& field) override {
    Offer(name, TextOf(Value(field)));
  }
  void operator()(std::string_view name, int& field) override {
    Offer(name, std::to_string(field));
  }
  void operator()(std::string_view name, double& field) override { Offer(name, TextOf(field)); }
  void operator()(std::string_view name, std::string& field) override { Offer(name, field); }
  void operator()(std::string_view name, std::vector<int>& field) override {
    std::vector<std::string> items;
    for (const int item : field) items.push_back(std::to_string(item));
    (*this)(name, items);
  }
  void operator()(std::string_view name, std::vector<std::string>& field) override {
    Offer(name, Join(field, ","));
  }

  // Stays like this when no field has the wanted name or no scene is in view, and then serves as
  // what was found.
  std::string text = "no such field";

 private:
  void Offer(std::string_view name, std::string value) {
    if (name == wanted_) text = std::move(value);
  }

  std::string_view wanted_;
};

// The words match as written or after a pass through ValueIn, which evens out spellings: an
// expected 1.50 becomes the number 1.5 and matches a found 1.5. Long whole numbers need the first
// comparison: a step is found as 1234567, but the second form of it would be 1.23457e+06.
Verdict Compare(std::string found, Words expected) {
  const bool holds = found == Join(expected) || found == TextOf(ValueIn(expected));
  return {holds, std::move(found)};
}

Verdict Garden(Session&, Words words) { return Compare(std::to_string(GardenInPlay()), words); }

Verdict Step(Session&, Words words) {
  return Compare(SceneInView() ? std::to_string(SceneInView()->stepNum) : "no scene", words);
}

Verdict Completed(Session& session, Words) {
  return {session.seen.completed, session.seen.completed ? "a completion" : "no completion"};
}

Verdict Event(Session& session, Words words) {
  const auto& events = session.seen.events;
  return {events.contains(words[0]),
          "the events [" + Join(std::vector(events.begin(), events.end()), ", ") + "]"};
}

Verdict Frame(Session& session, Words words) {
  // The cast gives null both for a missing object and for one that is not a Clip.
  const auto* clip = dynamic_cast<game::Clip*>(Find(session, words[0]));
  return Compare(clip ? std::to_string(clip->currentFrame()) : "no such clip", words.subspan(1));
}

Verdict Field(Session&, Words words) {
  FieldReader reader(words[0]);
  if (SceneInView()) SceneInView()->ListSavedFields(reader);
  return Compare(reader.text, words.subspan(1));
}

Verdict Stored(Session&, Words words) {
  return Compare(TextOf(game::SaveLoader::me->GetData(words[0])), words.subspan(1));
}

Verdict Popup(Session&, Words words) {
  return Compare(TopPopup() ? TopPopup()->qualifiedName : "none", words);
}

Verdict Shown(Session& session, Words words) {
  const DisplayObject* object = Find(session, words[0]);
  const bool shown = object && IsShown(*object);
  return {shown, shown ? "it shown" : object ? "it hidden" : "nothing of that name"};
}

Verdict Negated(Verdict verdict) { return {!verdict.holds, std::move(verdict.found)}; }
// Holds for a name that finds nothing too, since Shown is false for it.
Verdict Hidden(Session& session, Words words) { return Negated(Shown(session, words)); }
// A Failure from the inner Check passes through, so a misspelt condition after `not` does not
// count as one that holds.
Verdict Not(Session& session, Words words) { return Negated(Check(session, words)); }

Verdict Live(Session& session, Words words) {
  const DisplayObject* object = Find(session, words[0]);
  const bool live =
      object && (PointToTap(*object) || PointToGrab(*object) || IsLiveOffScreen(*object));
  return {live, live ? "that it takes input" : "that it takes no input"};
}

Verdict Sound(Session& session, Words words) {
  std::vector<std::string> names;
  for (const auto& playing : session.device().audio().playing()) names.push_back(playing.name);
  return {session.device().audio().IsPlaying(words[0]), "the sounds [" + Join(names, ", ") + "]"};
}

Verdict Zoom(Session&, Words words) { return Compare(TextOf(ZoomInView()), words); }

struct Kind {
  std::string_view name;
  std::size_t words;  // at least
  Verdict (*check)(Session&, Words);
};

constexpr Kind kKinds[] = {
    {"garden", 1, Garden}, {"step", 1, Step},     {"completed", 0, Completed}, {"event", 1, Event},
    {"frame", 2, Frame},   {"field", 2, Field},   {"store", 2, Stored},        {"popup", 1, Popup},
    {"shown", 1, Shown},   {"hidden", 1, Hidden}, {"live", 1, Live},           {"sound", 1, Sound},
    {"zoom", 1, Zoom},     {"not", 1, Not},
};

}  // namespace

Verdict Check(Session& session, Words condition) {
  // Has to come before the running test, which would throw in the very state this condition asks
  // about.
  if (condition[0] == "exited") return {!session.running(), "the game running"};
  if (!session.running()) throw Failure("the game is not running");
  for (const Kind& kind : kKinds) {
    // The size includes the kind's own name, hence the greater-than: `frame` asks for 2 words and
    // so needs 3 in all. The check functions rely on this when they index words[0].
    if (kind.name == condition[0] && condition.size() > kind.words) {
      return kind.check(session, condition.subspan(1));
    }
  }
  throw Failure("'" + Join(condition) + "' is no condition");
}

Value ValueIn(Words words) {
  const std::string text = Join(words);
  if (text == "true" || text == "false") return text == "true";
  if (!IsNumber(text)) return text;
  const double number = NumberIn(text);
  // The limit keeps the cast within a 32-bit int: 3.0 gives the int 3, while 2.5 and 1e9 stay
  // doubles.
  const bool is_whole = std::abs(number) < 1e9 && number == std::floor(number);
  return is_whole ? Value(static_cast<int>(number)) : Value(number);
}

}  // namespace drive
