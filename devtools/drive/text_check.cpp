#include "devtools/drive/text_check.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "devtools/drive/failure.h"
#include "devtools/drive/sight.h"
#include "game/elements/textbox.h"
#include "game/level_functions.h"
#include "game/scene/popup.h"
#include "game/tools/language_class.h"
#include "stage/display/container.h"
#include "stage/text/text_field.h"

namespace drive {
namespace {

constexpr long kLookEvery = 6;        // display frames
constexpr long kLongestTrouble = 60;  // a second
constexpr long kRest = 12;            // display frames unchanged, after which a text is at rest
constexpr double kSlack = 3;          // units: letters may overshoot their line a little
constexpr double kStill = 0.5;        // units: a camera that settles moves its texts by less
// What the game writes when it shows a key in place of its missing text.
constexpr std::string_view kUntranslated = " not found in translation: ";

struct ShownText {
  const stage::TextField* field;
  game::Rect ink;              // on the screen
  const DisplayObject* sheet;  // what it is drawn on: its popup or scene
  double alpha;                // as seen, through its parents
  bool atRest = false;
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

double AlphaSeen(const DisplayObject& object) {
  double alpha = 1;
  for (const DisplayObject* each = &object; each; each = each->parent()) alpha *= each->alpha();
  return alpha;
}

bool SameEdges(const game::Rect& a, const game::Rect& b) {
  return std::abs(a.x - b.x) <= kStill && std::abs(a.y - b.y) <= kStill &&
         std::abs(a.right() - b.right()) <= kStill && std::abs(a.bottom() - b.bottom()) <= kStill;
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
      texts.push_back({field, ink.empty() ? ink : field->ToStage().Map(ink), SheetOf(*field),
                       AlphaSeen(*field)});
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

// The background that a text box or a text button draws its text on: its letters belong on it.
std::optional<game::Rect> BackgroundOf(const stage::TextField& field) {
  for (const DisplayObject* each = field.parent(); each; each = each->parent()) {
    if (const auto* box = dynamic_cast<const game::Textbox*>(each)) {
      if (&*box->textField != &field) return std::nullopt;
      return box->textBoxBg->BoundsOnStage();
    }
  }
  return std::nullopt;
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
    if (++frames_ % kLookEvery == 0 && session_.running()) LookAtAll();
  });
  watching_ += session_.traced.Listen([](const std::string& line) {
    const std::size_t at = line.find(kUntranslated);
    if (at == std::string::npos) return;
    throw Failure("the key " + line.substr(0, at) + " has no text in " +
                  line.substr(at + kUntranslated.size()));
  });
}

bool TextCheck::AtRest(const stage::TextField& field, const game::Rect& ink, double alpha,
                       std::map<const stage::TextField*, Appearance>& looks) const {
  Appearance now{RefTo(field), ink, alpha, field.text(), frames_};
  const auto before = looks_.find(&field);
  if (before != looks_.end() && before->second.field.lock().get() == &field &&
      SameEdges(before->second.ink, ink) && std::abs(before->second.alpha - alpha) < 0.01 &&
      before->second.text == now.text) {
    now.since = before->second.since;
  }
  const bool rests = frames_ - now.since >= kRest;
  looks.emplace(&field, std::move(now));
  return rests;
}

void TextCheck::LookAtAll() {
  std::vector<ShownText> texts;
  Gather(game::theStage().root(), texts);
  std::map<const stage::TextField*, Appearance> looks;
  for (ShownText& text : texts) text.atRest = AtRest(*text.field, text.ink, text.alpha, looks);
  looks_ = std::move(looks);

  std::map<std::string, long> seen;
  const auto note = [&](const std::string& trouble, bool at_rest) {
    if (at_rest) throw Failure(trouble + ", and stays so");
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
      note("the key " + Quoted(field) + Place(text->ink) + " is shown in place of its text",
           text->atRest);
    }
    const game::Rect ink = field.InkBounds();
    if (!Encloses(field.LocalBounds().Inflated(kSlack), ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " does not fit its box" +
               Size(ink, field.LocalBounds()),
           text->atRest);
    }
    const std::optional<game::Rect> background = BackgroundOf(field);
    if (background && !Encloses(background->Inflated(kSlack), text->ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " runs out of its background" +
               Size(text->ink, *background),
           text->atRest);
    }
    if (!Encloses(screen, text->ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " runs off the screen", text->atRest);
    }
    const std::optional<game::Rect> backdrop = BackdropOf(*text->sheet);
    if (backdrop && backdrop->Contains(field.BoundsOnStage().center()) &&
        !Encloses(backdrop->Inflated(kSlack), text->ink)) {
      note("the text " + Quoted(field) + Place(text->ink) + " runs off the picture of its popup",
           text->atRest);
    }
    for (auto other = std::next(text); other != texts.end(); ++other) {
      // The same words twice in the same place read as once.
      const bool twin = other->field->text() == field.text() && SameEdges(other->ink, text->ink);
      if (other->sheet == text->sheet && other->ink.Intersects(text->ink) && !twin) {
        note("the text " + Quoted(field) + Place(text->ink) + " lies over " +
                 Quoted(*other->field) + Place(other->ink),
             text->atRest && other->atRest);
      }
    }
  }
  troubles_ = std::move(seen);
}

}  // namespace drive
