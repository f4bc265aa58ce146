#include <algorithm>

#include "game/levelLogic/base/level7/level7.h"
#include "game/run.h"
#include "game/settings.h"
#include "stage/input/pointer.h"
#include "stage/motion/tweens.h"
#include "stage/stage.h"

namespace game {
namespace {

// Left to right, as the family stands on the photo: mother, daughter, son, father, dog.
constexpr const char* kSolvedOrder[] = {"rok", "witshirt", "roodshirt", "zwartshirt", "jashond"};
// As they hang at the start.
constexpr const char* kStartOrder[] = {"zwartshirt", "roodshirt", "jashond", "rok", "witshirt"};

// Pegs along the line, in the line's own coordinates.
constexpr double kFirstPeg = -86;
constexpr double kPegSpacing = 44;
constexpr Rect kAlongTheLine{-86, 0, 168, 0};
// A neighbour closer than this makes way.
constexpr double kMakesWay = 20;

double LiftedScale() { return settings().MOBILE ? 1.4 : 1.1; }

}  // namespace

std::vector<Clip*> Level7::ClothesInSolvedOrder() const {
  std::vector<Clip*> pieces;
  for (const char* name : kSolvedOrder) pieces.push_back(&kleding->GetClip(name));
  return pieces;
}

bool Level7::ClothesInOrder() const {
  const std::vector<Clip*> pieces = ClothesInSolvedOrder();
  return std::ranges::adjacent_find(pieces, [](const Clip* left, const Clip* right) {
           return left->x() >= right->x();
         }) == pieces.end();
}

// The five pieces are hung in a muddle, and may be moved along the line.
void Level7::ArmClothesLine() {
  volgordeKleding.assign(std::begin(kStartOrder), std::end(kStartOrder));
  for (std::size_t place = 0; place < volgordeKleding.size(); ++place) {
    Clip& piece = kleding->GetClip(volgordeKleding[place]);
    ValuesOf(piece).savePosition = true;
    piece.SetX(kFirstPeg + kPegSpacing * static_cast<double>(place));
  }
  for (Clip* piece : ClothesInSolvedOrder()) {
    OnDrag(*piece, {.onPress = [this](Clip& item) { PressClothes(item); },
                    .onRelease = [this](Clip& item) { ReleaseClothes(item); },
                    .onUpdate =
                        [this](Clip& item, bool dragging) {
                          if (dragging) SlideClothes(item);
                        }});
  }
}

void Level7::PressClothes(Clip& piece) {
  freeSlot_ = piece.x();
  pickupY_ = piece.y();
  tweens().To(piece, 0.3, {.scale = LiftedScale()});
  kleding->AddChild(stage::RefTo(piece));
  Rect along = kAlongTheLine;
  along.y = pickupY_;
  theStage().pointer().StartDrag(piece, along);
}

// The others make room one at a time as the dragged piece passes them.
void Level7::SlideClothes(Clip& piece) {
  for (Clip* other : ClothesInSolvedOrder()) {
    if (other == &piece || !tweens().Of(*other).empty()) continue;
    if (std::abs(other->x() - piece.x()) >= kMakesWay) continue;
    const double was = other->x();
    tweens().To(*other, 0.3, {.x = freeSlot_});
    freeSlot_ = was;
    return;
  }
}

void Level7::ReleaseClothes(Clip& piece) {
  const bool solved = ClothesInOrder();
  tweens().To(piece, 0.2, {.x = freeSlot_, .y = pickupY_, .scale = 1});
  if (!solved) return;
  for (Clip* each : ClothesInSolvedOrder()) RemoveDrag(*each);
  AddTimer(0.5, [this] {
    kleding->Hide();
    rok2->PlayFrom(2);
  });
}

}  // namespace game
