#pragma once

#include <string>
#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The eighth garden: a backyard guarded by a small dog (hondje). Zeph sends it to sniff four
// things, opens the family safe with the combination from the torn newspaper, and leaves over the
// awning while a storm rises.
class Level7 : public CustomFunctions {
 public:
  Level7() : CustomFunctions("Level7MC") {}

  void Start() override;
  void Update() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // The garden's saved state.
  bool wietgeroken = false;
  bool biergeroken = false;
  bool ratgeroken = false;
  bool rokgeroken = false;
  bool wijkkrantjebezorgd = false;
  bool puzzelopgelost = false;
  bool lichtuit = false;
  bool vlinderinschuur = true;
  bool vlindergevonden = false;
  bool maninraam = true;
  int deurgeopend = 0;
  int telop1 = 0;
  int telop2 = 0;
  int telop3 = 0;
  int telop4 = 0;
  std::vector<std::string> volgordeKleding;

 private:
  // Step 1: the dog guards the gutter; the clothes, the shed and the man at the window.
  void ArmTheGuard();
  void ArmSounds();
  void ArmFamilyPhoto();
  void ArmSkirt();
  void ArmWhine();
  void ArmMeterCupboard();
  void ArmLight();
  void ArmMoth();
  void ArmNeighbours();
  void ArmGutter();
  void ArmShedDoor();
  void ArmBeer();
  void OfferBeer();

  // Step 2: the shard, the bag and the rat.
  void ArmTheRat();
  void ArmBag();
  void ArmReturns();

  // Step 3: the newspaper.
  void ArmTheNewspaper();

  // Step 4: over the awning.
  void ArmTheEscape();
  void RollOutAwning();
  void ArmTheStorm();

  // Clothes line, in the scene.
  void ArmClothesLine();
  void PressClothes(Clip& piece);
  void SlideClothes(Clip& piece);
  void ReleaseClothes(Clip& piece);
  bool ClothesInOrder() const;
  std::vector<Clip*> ClothesInSolvedOrder() const;

  // The safe's close-up.
  void ArmSafe();
  void OpenSafe(Popup& safe);
  void TurnWheel(Popup& safe, DisplayObject& button);
  int& Digit(int wheel);
  std::string Combination() const;
  void UnlockSafe(Popup& safe);

  // The newspaper's close-up.
  void ArmJigsaw();
  void OpenJigsaw(Popup& jigsaw);
  void PressPiece(Popup& jigsaw, Clip& piece, const PointerEvent& event);
  void ReleasePiece(Popup& jigsaw, Clip& piece);
  void ShowNewspaper(Popup& jigsaw);
  void ClosedJigsaw();

  // The fuse switch's close-up.
  void OpenFuseSwitch(Popup& fuses);

  bool DogInTheMiddle() const;
  void Whine();

  Child<Clip> hondje2{this, "hondje2"};
  Child<Clip> hondjesta{this, "hondje2.hondjesta"};
  Child<Clip> kat6{this, "kat6"};
  Child<Clip> ventinhemd{this, "ventinhemd"};
  Child<Clip> zoon{this, "zoon"};
  Child<Clip> vrouwvoortv{this, "vrouwvoortv"};
  Child<Clip> brievenbus{this, "brievenbus"};
  Child<Clip> vuilniszak{this, "vuilniszak"};
  Child<Clip> zonwering{this, "zonwering"};
  Child<Clip> kleding{this, "kleding"};
  Child<Clip> rok2{this, "rok2"};
  Child<Clip> bierflesje{this, "bierflesje"};
  Child<Clip> glansopbierfles{this, "bierflesje.glansopbierfles"};
  Child<Clip> bierflessleep{this, "bierflessleep"};
  Child<Clip> vallendbiertje{this, "vallendbiertje"};
  Child<Clip> scherf{this, "scherf"};
  Child<Clip> scherfsleep{this, "scherfsleep"};
  Child<Clip> afstandsbediening{this, "afstandsbediening"};
  Child<Clip> afstandsbedieningsleep{this, "afstandsbedieningsleep"};
  Child<Clip> afstandsbedieningplek{this, "afstandsbedieningplek"};
  Child<Clip> geopende_kluis{this, "geopende_kluis"};
  Child<Clip> doodshoofdvlinder{this, "doodshoofdvlinder"};
  Child<Clip> meterkastdeur{this, "meterkastdeur"};
  Child<Clip> raam{this, "raam"};
  Child<Clip> stukjedeur{this, "stukjedeur"};
  Child<Clip> fadeenweer{this, "fadeenweer"};

  Child<Button> familiefotoknop{this, "familiefotoknop"};
  Child<Button> kluisknop{this, "kluisknop"};
  Child<Button> rokknop{this, "rokknop"};
  Child<Button> wietknop{this, "wietknop"};
  Child<Button> ruikbierknop{this, "ruikbierknop"};
  Child<Button> hondnaarratknop{this, "hondnaarratknop"};
  Child<Button> jankknop{this, "jankknop"};
  Child<Button> meterkastknop{this, "meterkastknop"};
  Child<Button> doodshoofdvlinderknop{this, "doodshoofdvlinderknop"};
  Child<Button> vrouwzapt{this, "vrouwzapt"};
  Child<Button> ventinhemdknop{this, "ventinhemdknop"};
  Child<Button> katnaardakgootknop{this, "katnaardakgootknop"};
  Child<Button> katnaarboomknop{this, "katnaarboomknop"};
  Child<Button> bierflesknop{this, "bierflesknop"};
  Child<Button> scherfknop{this, "scherfknop"};
  Child<Button> ratknop{this, "ratknop"};
  Child<Button> krantpuzzelknop{this, "krantpuzzelknop"};

  // Of one drag of a clothes piece.
  double freeSlot_ = 0;
  double pickupY_ = 0;
  // Of one opening of the jigsaw.
  int placedPieces_ = 0;
};

// The man at the window turns to the pointer: his idle zone holds a label for each way he looks.
void FaceThePointer(Clip& man);

std::vector<stage::ClipClass> Level7ClipClasses();
PackageCode Level7Code();

}  // namespace game
