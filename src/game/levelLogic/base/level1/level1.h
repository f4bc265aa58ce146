#pragma once

#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The first garden, which teaches the player to tap, read and drag. Zeph stalks a magpie (ekster)
// round a fountain until the lady of the house carries him off.
class Level1 : public CustomFunctions {
 public:
  Level1() : CustomFunctions("Level1MC") {}

  void Start() override;
  void SetStep(int number) override;

 private:
  // Step 1
  void ArmTheHunt();
  void ArmSounds();
  void ArmFrights();
  void ArmFence();
  void ArmLaptop();
  void ArmHideAndSeek();
  void ArmChase();
  void ArmMower();
  void ArmStone();
  void PickUpStone();
  void PlugFountain();
  void ArmSecret();
  void ArmMagpiesReturn();

  // Step 2
  void ArmTheAttack();
  void Pounce();
  void SendLadyOutside();

  // Step 3
  void ArmTheArrest();

  // Plays the clip from the label of the same name as the event.
  void PlayOnEvent(const char* event, const Child<Clip>& clip);

  Child<Clip> kat1{this, "kat1"};
  Child<Clip> ekster1{this, "ekster1"};
  Child<Clip> eksterzoektenkijkt{this, "ekster1.eksterzoektenkijkt"};
  Child<Clip> grasmaaierinnettetuin{this, "grasmaaierinnettetuin"};
  Child<Clip> wandelendedame2{this, "wandelendedame2"};
  Child<Clip> zuiltje{this, "zuiltje"};
  Child<Clip> steen_in_gras{this, "steen_in_gras"};
  Child<Clip> steenplek{this, "steenplek"};
  Child<Clip> padje{this, "padje"};
  Child<Clip> takesdoorn{this, "takesdoorn"};

  Child<Button> katvanschuttingknop{this, "katvanschuttingknop"};
  Child<Button> heenenweerknop{this, "heenenweerknop"};
  Child<Button> naarlinksvansokkelknop{this, "naarlinksvansokkelknop"};
  Child<Button> katspringtnaareksterknop{this, "katspringtnaareksterknop"};
  Child<Button> katmauwknop{this, "katmauwknop"};
  Child<Button> eksterknop1{this, "eksterknop1"};
  Child<Button> eksterknop2{this, "eksterknop2"};
  Child<Button> eksterknop3{this, "eksterknop3"};
  Child<Button> laptopknop{this, "laptopknop"};
  Child<Button> steenknop{this, "steenknop"};

  // The bubble that tells the player what to do next.
  Ref<TextBubble> bubble_;
};

std::vector<stage::ClipClass> Level1ClipClasses();
PackageCode Level1Code();

}  // namespace game
