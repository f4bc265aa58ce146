/*
 * Reveals the next chapter's description letter by letter as a walker passes over it, then moves
 * on to that level. Start requests the level, lays out the texts and records where each letter
 * ends and where its middle lies. Update starts the walk after a few passes and compares the
 * walker's x with the next letter's middle. When the walk is over, a pause and a fade lead to
 * NextLevel. The description must be laid out before the walker is placed, because its start and
 * its goal are both measured from the field.
 */
#include "game/miscLogic/level_transition.h"

#include "game/controllers/level_controller.h"
#include "game/elements/fader.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/textfield_handler.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"
#include "stage/text/characters.h"

namespace game {
namespace {

constexpr int kUpdateThatStartsWalk = 4;
constexpr double kRunUp = 120;  // before the first letter, and after the last
// About 85.3. A description 500 wide makes a walk of 120 + 500 + 120 = 740 units, which takes some
// 8.7 seconds.
constexpr double kUnitsPerSecond = 2.9 / 0.034;
constexpr double kSecondsPerFrame = 1.0 / 30;
// The legs get this fixed time instead of the walk's own; it is enough for about 8,529 units.
constexpr double kLongestWalk = 100;  // seconds

void EnlargeAndBind(TextField& field, const std::string& key) {
  stage::TextFormat format = field.format();
  format.size *= 1.1;
  field.SetFormat(format);
  TextfieldHandler::SetTextfieldTranslation(field, key);
}

// Where the UTF-8 sequence that begins at `at` ends.
std::size_t EndOfCodePoint(const std::string& text, std::size_t at) {
  // Moves at least one byte, then past the continuation bytes, those of the form 10xxxxxx. An é
  // stored as C3 A9 at 0 ends at 2. `at` must lie inside the text.
  do ++at;
  while (at < text.size() && (text[at] & 0xC0) == 0x80);
  return at;
}

}  // namespace

LevelTransition::LevelTransition() : CustomFunctions("LevelTransitionMC") {}

void LevelTransition::Start() {
  CustomFunctions::Start();
  // A new language must not replace a half-revealed description, so the card puts its own text and
  // format back.
  listening_ = bus().ChangedLanguage.Register([this] { ShowRevealedLetters(); });
  LevelController& levels = *LevelController::me;
  // The texts and the streamed level both go by this number: after level 3 comes chapter 4.
  const int chapter = levels.currentLevelInt + 1;
  levels.StreamLevel(chapter, levels.currentLevelType);

  StopMusic();
  OnSecondsPassed(0.8, [this] {
    PlaySound(settings().IsKarvel() ? "NextLevelTuneKarvel"_sound : "NextLevelTune"_sound);
  });

  ChooseWalker();
  SetY(70);
  SetTitle(chapter);
  SetDescription(chapter);
  // SetDescription has just moved the field, so this cannot come earlier.
  walker_->SetX(levelTF2->x() - kRunUp);
  walker_->SetAlpha(0);
}

void LevelTransition::Update() {
  // Equality, with a counter that goes on rising, starts the walk once.
  if (++updates_ == kUpdateThatStartsWalk) StartWalk();
  RevealPassedLetter();
  CustomFunctions::Update();
}

void LevelTransition::Remove() {
  listening_.Cancel();
  // The walk, the fades and the leg steps are all tweens of the walker, and some of their
  // callbacks use this scene.
  tweens().KillOf(*walker_);
  CustomFunctions::Remove();
}

void LevelTransition::ChooseWalker() {
  catw->SetVisible(!settings().IsKarvel());
  bunny->SetVisible(settings().IsKarvel());
  walker_ = RefTo(settings().IsKarvel() ? *bunny : *catw);
  walker_->SetScale(1.2);
  // The clip is held still because MoveLegs turns its frames by hand.
  GotoAndStop(*walker_, 1);
}

void LevelTransition::SetTitle(int chapter) {
  TextField& title = levelNumTF2;
  EnlargeAndBind(title, "Title_Chapter" + std::to_string(chapter));
  // Sized to its text for the moment, so that the underline gets the width of the words and not of
  // the field.
  title.SetAutoSize(stage::AutoSize::kCenter);
  const Rect bounds = title.BoundsInParent();
  const auto underline = Make<Shape>();
  underline->FillRect({bounds.x, bounds.bottom() + 6, bounds.width, 2}, stage::kWhite);
  AddChild(underline);
  title.SetAutoSize(stage::AutoSize::kNone);
  title.SetHeight(200);
}

void LevelTransition::SetDescription(int chapter) {
  TextField& field = levelTF2;
  EnlargeAndBind(field, "Menu_levelDescription" + std::to_string(chapter));
  field.SetAutoSize(stage::AutoSize::kLeft);
  description_width_ = field.width();
  field.SetAutoSize(stage::AutoSize::kNone);
  field.SetHeight(field.height() + 10);

  description_ = field.text();
  description_format_ = field.format();
  // Aligned left, the letters already shown keep their places as more are added, and the middles
  // measured on the full text stay valid.
  description_format_.align = stage::Align::kLeft;
  description_format_.thickness = 200;
  field.SetFormat(description_format_);
  ListLetters();

  field.SetWidth(description_width_ + 10);
  field.SetPosition({(WIDTH - description_width_) / 2, (HEIGHT - field.height()) / 2});
  ShowRevealedLetters();
}

// An accent that is a character of its own comes with its letter.
void LevelTransition::ListLetters() {
  std::size_t end = 0;
  int index = 0;
  for (const auto& character : stage::Analyse(description_, description_format_.language)) {
    end = EndOfCodePoint(description_, end);
    // An e followed by a combining accent is two code points in 1 + 2 bytes: the first makes a
    // letter ending at 1, the second moves that end to 3 and leaves the middle alone. A text that
    // opens with an accent still gets an entry, so back() has something to refer to.
    if (character.startsLetter || letters_.empty()) {
      letters_.push_back({end, levelTF2->CharacterBounds(index).center().x});
    } else {
      letters_.back().end = end;
    }
    ++index;
  }
}

void LevelTransition::StartWalk() {
  const double end_x = levelTF2->x() + description_width_ + kRunUp;
  const double seconds = (end_x - walker_->x()) / kUnitsPerSecond;
  const auto leave = [] { Fader::me->Transition([] { LevelController::me->NextLevel(); }); };
  tweens().To(
      *walker_, seconds, {.x = end_x},
      {.ease = stage::ease::Linear, .onComplete = [this, leave] { OnSecondsPassed(1.7, leave); }});
  tweens().To(*walker_, 1.5, {.alpha = 1});
  // Even an empty description leaves 240 units, about 2.8 seconds, so the delay is positive and
  // the fade-in of 1.5 seconds is over before this begins.
  tweens().To(*walker_, 0.5, {.alpha = 0}, {.delay = seconds - 0.5});
  MoveLegs();
}

void LevelTransition::MoveLegs() {
  const auto step = [this, last_step = 0.0](double share) mutable {
    const double now = share * kLongestWalk;
    // Updates that come sooner than a thirtieth of a second after the last step are passed over,
    // so the legs do not speed up with the display.
    if (now - last_step <= kSecondsPerFrame) return;
    last_step = now;
    // Frames count from 1: of 12, frame 5 leads to 6 and 12 back to 1.
    walker_->StopAt(walker_->currentFrame() % walker_->totalFrames() + 1);
  };
  tweens().Run(*walker_, kLongestWalk, {.ease = stage::ease::Linear, .onUpdate = step});
}

void LevelTransition::RevealPassedLetter() {
  // Also keeps the index below in range, and covers an empty description. One letter at most
  // appears per update; if the walker has passed several, the rest follow in later updates.
  if (revealed_ == letters_.size()) return;
  if (walker_->x() <= levelTF2->x() + letters_[revealed_].middle) return;
  ++revealed_;
  ShowRevealedLetters();
}

// In the font that the card started with, since another language's may lack these letters.
void LevelTransition::ShowRevealedLetters() {
  levelTF2->SetFormat(description_format_);
  // The ends are byte offsets, so the cut never splits a character: for "été" they are 2, 3 and 5,
  // and two revealed letters give the first 3 bytes.
  levelTF2->SetText(description_.substr(0, revealed_ == 0 ? 0 : letters_[revealed_ - 1].end));
}

}  // namespace game
