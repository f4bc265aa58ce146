#include "game/levelLogic/base/level6/level6.h"

namespace game {
namespace {

constexpr double kArmDelay = 0.5;
// How long the dot must rest on the postcard before a kitten dares to come out.
constexpr double kKittenDelay = 4;

}  // namespace

// The garden's secret: a dot on the fallen postcard brings a kitten out from under the cupboard.
void Level6::ArmKittenSecret() {
  OnClick(
      schoteltjeknop, [this] { LureKitten(); }, kStays);
}

// A tap on the saucer makes the lady aim there, or at the postcard beside it once it has fallen.
void Level6::LureKitten() {
  DropTimers();
  SetSaving(false);
  RemoveTextBubble(laserpenBubble_);
  hoofd_vrouw->PlayFrom("kijkt_naar_schoteltje");
  if (!ansichtkaartgevallen) {
    PointAt("hand_schoteltje", "laser_schoteltje");
    SetSaving(true);
    return;
  }
  kittenMayCome_ = true;
  OnSecondsPassed(kArmDelay, [this] {
    PointAt("hand_schoteltje", "laser_kaart");
    OnSecondsPassed(kKittenDelay, [this] {
      if (IsPlayingInLabel("laser_kaart", laserlicht)) {
        KittenComes();
      } else {
        KittenStaysAway();
      }
    });
  });
}

void Level6::KittenComes() {
  kittenMayCome_ = false;
  LockInteraction();
  kitten->PlayFrom(2);
  hoofd_vrouw->PlayFrom("kijkt_naar_schoteltje");
  RemoveTimers();
  OnReachedEndOfAnimation(kitten, [this] {
    UnlockInteraction();
    OpenSecretPopup("popupkitten", [this] {
      PointAt("hand_rust", "laser_rust");
      hoofd_vrouw->PlayFrom("kijkt_naar_schoteltje");
      RemoveClick(schoteltjeknop);
      kitten->PlayFrom("kitten_weg");
      SetSaving(true);
    });
  });
}

// Timers that might have brought the kitten out are gone, so it cannot come from that tap.
void Level6::DropTimers() {
  RemoveTimers();
  if (kittenMayCome_) KittenStaysAway();
}

void Level6::KittenStaysAway() {
  kittenMayCome_ = false;
  SetSaving(true);
}

}  // namespace game
