#include "devtools/drive/text_check.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "devtools/drive/failure.h"
#include "devtools/drive/sight.h"
#include "game/level_functions.h"
#include "game/scene/popup.h"
#include "game/tools/language_class.h"
#include "stage/display/container.h"
#include "stage/text/text_field.h"

namespace drive {
namespace {

constexpr long kLookEvery = 6;        // display frames
constexpr long kLongestTrouble = 60;  // a second
constexpr double kSlack = 3;          // units: letters may overshoot their line a little
// What the game writes when it shows a key in place of its missing text.
constexpr std::string_view kUntranslated = " not found in translation: ";

struct ShownText {
  const stage::TextField* field;
  game::Rect ink;              // on the screen
  const DisplayObject* sheet;  // what it is drawn on: its popup or scene
};

bool Encloses(const game::Rect& outer, const game::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool IsSeen(const DisplayObject& object) {
  for (const DisplayObject* each = &object; each; each = each->parent()) {
    if (!each->visible() || each->alpha() <= 0.05) return false;
  }
  return object.onStage();
}

// Texts of different sheets may lie over each other: the upper sheet covers the lower one.
const DisplayObject* SheetOf(const DisplayObject& object) {
  const DisplayObject* top = &object;
  for (const DisplayObject* each = &object; each; each = each->parent()) {
    if (dynamic_cast<const game::Popup*>(each) || dynamic_cast<const game::LevelFunctions*>(each)) {
      return each;
    }
    top = each;
  }
  return top;
}

void Gather(const DisplayObject& object, std::vector<ShownText>& texts) {
  if (!object.visible()) return;
  if (const auto* field = dynamic_cast<const stage::TextField*>(&object)) {
    if (!field->text().empty() && IsSeen(*field)) {
      const game::Rect ink = field->InkBounds();
      texts.push_back({field, ink.empty() ? ink : field->ToStage().Map(ink), SheetOf(*field)});
    }
  }
  if (const auto* container = dynamic_cast<const stage::Container*>(&object)) {
    for (const auto& child : container->children()) Gather(*child, texts);
  }
}

// What a popup is drawn on: the first of its layers. A text placed over it has to stay on it.
std::optional<game::Rect> BackdropOf(const DisplayObject& sheet) {
  const auto* popup = dynamic_cast<const game::Popup*>(&sheet);
  if (!popup || popup->children().empty()) return std::nullopt;
  return popup->children().front()->BoundsOnStage();
}

std::string Quoted(const stage::TextField& field) { return "\"" + field.text() + "\""; }

std::string Size(const game::Rect& ink, const game::Rect& box) {
  const auto edges = [](const game::Rect& r) {
    return std::to_string(std::lround(r.x)) + ".." + std::to_string(std::lround(r.right())) +
           " x " + std::to_string(std::lround(r.y)) + ".." +
           std::to_string(std::lround(r.bottom()));
  };
  return ": its letters cover " + edges(ink) + ", its box " + edges(box);
}

// A text that moves, such as the credits on their way up, is no trouble until it rests.
std::string Place(const game::Rect& ink) {
  return " (at " + std::to_string(std::lround(ink.x)) + ", " + std::to_string(std::lround(ink.y)) +
         ")";
}

}  // namespace

TextCheck::TextCheck(Session& session) : session_(session) {
  watching_ += session_.frameEnded.Listen([this] {
    if (++frames_ % kLookEvery == 0 && session_.running()) Look();
  });
  watching_ += session_.traced.Listen([](const std::string& line) {
    const std::size_t at = line.find(kUntranslated);
    if (at == std::string::npos) return;
    throw Failure("the key " + line.substr(0, at) + " has no text in " +
                  line.substr(at + kUntranslated.size()));
  });
}

void TextCheck::Look() {
  std::vector<ShownText> texts;
  Gather(game::theStage().root(), texts);
  std::map<std::string, long> seen;
  const auto note = [&](const std::string& trouble) {
    const auto earlier = troubles_.find(trouble);
    const long since = earlier == troubles_.end() ? frames_ : earlier->second;
    if (frames_ - since >= kLongestTrouble) throw Failure(trouble);
    seen[trouble] = since;
  };

  const game::Rect screen = Screen().Inflated(kSlack);
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    const stage::TextField& field = *text->field;
    // A drawn field that nothing filled still shows the key it was drawn with.
    if (game::LanguageClass::me && game::LanguageClass::me->HasText(field.text())) {
      note("the key " + Quoted(field) + Place(text->ink) + " is shown in place of its text");
    }
    const game::Rect ink = field.InkBounds();
    if (!Encloses(field.LocalBounds().Inflated(kSlack), ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " does not fit its box" +
           Size(ink, field.LocalBounds()));
    }
    if (!Encloses(screen, text->ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " runs off the screen");
    }
    const std::optional<game::Rect> backdrop = BackdropOf(*text->sheet);
    if (backdrop && backdrop->Contains(field.BoundsOnStage().center()) &&
        !Encloses(backdrop->Inflated(kSlack), text->ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " runs off the picture of its popup");
    }
    for (auto other = std::next(text); other != texts.end(); ++other) {
      if (other->sheet == text->sheet && other->ink.Intersects(text->ink)) {
        note("the text " + Quoted(field) + Place(text->ink) + " lies over " +
             Quoted(*other->field) + Place(other->ink));
      }
    }
  }
  troubles_ = std::move(seen);
}

}  // namespace drive
