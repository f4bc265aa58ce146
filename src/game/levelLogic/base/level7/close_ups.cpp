#include <cmath>
#include <memory>
#include <string>

#include "game/levelLogic/base/level7/level7.h"
#include "game/run.h"
#include "game/settings.h"
#include "game/tools/textfield_handler.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

// The combination is printed in the neighbourhood paper, for all to read.
constexpr std::string_view kCombination = "3816";
constexpr int kWheels = 4;
constexpr int kFramesPerDigit = 4;

constexpr int kPieces = 7;
// Placed pieces lie under the loose ones: above the paper's backing and the outline.
constexpr int kPlacedDepth = 2;
// Three pieces come out of the letterbox turned.
constexpr struct {
  const char* piece;
  double angle;
} kTurnedPieces[] = {{"stukje2", 34}, {"stukje6", 80}, {"stukje7", -44}};

// The articles of the whole newspaper, by their buttons.
constexpr struct {
  const char* button;
  const char* text;
} kArticles[] = {{"vertaalknopfamilie", "newspaper_text_1"},
                 {"vertaalknoppianist", "newspaper_text_2"},
                 {"vertaalknopschilder", "newspaper_text_3"},
                 {"vertaalknopZeph", "newspaper_text_4"}};

constexpr int kSwitchOff = 3;

std::string Numbered(std::string_view name, int number) {
  return std::string(name) + std::to_string(number);
}

// The number at the end of a name: "knop3", "stukje5".
int NumberIn(const std::string& name) { return name.back() - '0'; }

// Turns the object by `degrees` about `pivot`, given in its parent's coordinates.
void TurnAbout(DisplayObject& object, Point pivot, double degrees) {
  const double radians = degrees * M_PI / 180;
  const Point arm = object.position() - pivot;
  object.SetPosition({pivot.x + arm.x * std::cos(radians) - arm.y * std::sin(radians),
                      pivot.y + arm.x * std::sin(radians) + arm.y * std::cos(radians)});
  object.SetRotation(object.rotation() + degrees);
}

}  // namespace

// The safe, with four wheels, stands shut until the day's paper gives its number away.
void Level7::ArmSafe() {
  OpenPopupOnClick(kluisknop, "popupkluisje", {.onOpen = [this](Popup& safe) { OpenSafe(safe); }});
}

int& Level7::Digit(int wheel) {
  int* const digits[] = {&telop1, &telop2, &telop3, &telop4};
  return *digits[wheel - 1];
}

std::string Level7::Combination() const {
  return std::to_string(telop1) + std::to_string(telop2) + std::to_string(telop3) +
         std::to_string(telop4);
}

void Level7::OpenSafe(Popup& safe) {
  for (int j = 1; j <= kWheels; ++j) {
    Clip& wheel = safe.GetClip(Numbered("getal", j));
    GotoAndStop(wheel, 1 + kFramesPerDigit * Digit(j));
    OnClick(
        safe.Get<Button>(Numbered("knop", j)),
        [this, &safe](DisplayObject& button) { TurnWheel(safe, button); }, kStays,
        [this, turning = Weak<Clip>(stage::RefTo(wheel))] {
          const auto clip = turning.lock();
          return clip && !IsPlaying(*clip);
        });
  }
  RequestCamera("level7_safeLockPopupOpen");
}

void Level7::TurnWheel(Popup& safe, DisplayObject& button) {
  const int j = NumberIn(button.name());
  Digit(j) = (Digit(j) + 1) % 10;
  safe.GetClip(Numbered("getal", j)).Play();
  if (wijkkrantjebezorgd && Combination() == kCombination) UnlockSafe(safe);
}

// The door swings open on the remote control, and will not be shut on it.
void Level7::UnlockSafe(Popup& safe) {
  CanClosePopup(false, &safe);
  RemoveAllClicksOnMC(safe);
  safe.PlayFrom(2);
  OnReachedEndOfAnimationLabel("kluisopen", safe, [this](Clip& opened) {
    OnClick(opened.Get<Button>("afstandsbedieningknop"), [this] {
      ClosePopup();
      geopende_kluis->Show();
      RemoveClick(kluisknop);
      GotoStep(4);
    });
  });
  RequestCamera("level7_safeLockSolved");
}

// The paper that the dog tore up, to be pieced together.
void Level7::ArmJigsaw() {
  OnReachedEndOfAnimationLabel("papierverscheurd", brievenbus, [this] {
    OpenPopupOnClick(krantpuzzelknop, "popuppuzzel",
                     {.onOpen = [this](Popup& jigsaw) { OpenJigsaw(jigsaw); },
                      .onClose = [this] { ClosedJigsaw(); }});
  });
}

void Level7::OpenJigsaw(Popup& jigsaw) {
  if (puzzelopgelost) return ShowNewspaper(jigsaw);
  if (maninraam) {
    ventinhemd->PlayFrom("man_weg");
    RemoveClick(ventinhemdknop);
  }
  jigsaw.StopAt(1);
  for (const auto& [piece, angle] : kTurnedPieces) jigsaw.GetClip(piece).SetRotation(angle);
  placedPieces_ = 0;
  for (int i = 1; i <= kPieces; ++i) {
    OnDrag(jigsaw.GetClip(Numbered("stukje", i)),
           {.onPress = [this, &jigsaw](
                           Clip& piece,
                           const PointerEvent& event) { PressPiece(jigsaw, piece, event); },
            .onRelease = [this, &jigsaw](Clip& piece) { ReleasePiece(jigsaw, piece); }});
  }
}

// A turned piece rights itself about the finger that picked it up.
void Level7::PressPiece(Popup& jigsaw, Clip& piece, const PointerEvent& event) {
  jigsaw.AddChild(stage::RefTo(piece));
  const double from = piece.rotation();
  if (from == 0) return;
  const Point pivot = jigsaw.GlobalToLocal(event.position);
  tweens().Run(piece, 0.4,
               {.ease = stage::ease::BackOut(), .onUpdate = [&piece, pivot, from](double eased) {
                  const double angle = from * (1 - eased);
                  // Once placed, the piece flies to its target and only rights itself.
                  if (!piece.handCursor) return piece.SetRotation(angle);
                  TurnAbout(piece, pivot, angle - piece.rotation());
                }});
}

void Level7::ReleasePiece(Popup& jigsaw, Clip& piece) {
  const int i = NumberIn(piece.name());
  const DisplayObject& target = jigsaw.Get(Numbered("target", i));
  if (!target.HitTestObject(piece.Get(Numbered("tar", i)))) return;
  RemoveDrag(piece);
  jigsaw.AddChildAt(stage::RefTo(piece), kPlacedDepth);
  tweens().To(piece, 0.3, {.x = target.x(), .y = target.y()}, {.onComplete = [this, &jigsaw] {
                // A piece that lands as the close-up closes counts for nothing.
                if (GetTopPopup() != &jigsaw || ++placedPieces_ < kPieces) return;
                puzzelopgelost = true;
                ShowNewspaper(jigsaw);
              }});
}

void Level7::ShowNewspaper(Popup& jigsaw) {
  jigsaw.PlayFrom(2);
  // The paper's name and articles, in the player's language.
  TextfieldHandler::BindKeysWithin(jigsaw);
  for (const auto& [button, text] : kArticles) {
    OpenTextPopupOnClick(jigsaw.Get<Button>(button), text);
  }
}

// Whatever came of it, the man at the window has gone in by now.
void Level7::ClosedJigsaw() {
  ventinhemd->Hide();
  if (!puzzelopgelost) return;
  GotoAndStop(brievenbus, "krantjeweerheel");
  vuilniszak->PlayFrom("ratkomtweertevoorschijn");
}

// One switch, for the shed's light.
void Level7::OpenFuseSwitch(Popup& fuses) {
  if (lichtuit) fuses.StopAt(kSwitchOff);
  OnClick(
      fuses.Get<Button>("stoppenknop"), [&fuses] { fuses.Play(); }, kStays,
      [this, &fuses] { return !IsPlaying(fuses); });
}

}  // namespace game
