#pragma once

#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The pianist's garden. A cat flap with a chip reader will not let Zeph in, catnip does whatever
// the music of the moment tells it, and only a boogie-woogie, a little love and a borrowed collar
// get him through.
class Level5 : public CustomFunctions {
 public:
  Level5() : CustomFunctions("Level5MC") {}

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // The music now playing: the piano, none (the boom box drowns it), or the boogie-woogie.
  static constexpr int kPiano = 1;
  static constexpr int kNoPiano = 2;
  static constexpr int kBoogieWoogie = 3;
  int muzieksoort = kPiano;
  bool katslaapt = false;
  bool katgedrogeerd = false;
  bool katinhetmidden = false;
  // The boogie-woogie sheet music lies on the piano.
  bool boogiewoogie = false;
  // How often the pianist has come out to complain.
  int pianistnaarbuiten = 0;
  bool bladmuziekgevonden = false;

 private:
  // The standing reactions of the garden
  void HideProps();
  void BindSounds();
  void ArmBoomBoxBeat();
  void ArmButterflies();
  void ArmIdleHotspots();

  // Step 1
  void ArmSphynx();

  // Step 2
  void ArmMusicFade();
  void ArmFlapVisit();
  void ArmCatnip();
  void ApplyCatnip();
  void ArmSleepVisitors();

  // Step 3
  void ArmBoomBox();
  void SwitchBoxOn();
  void PickUpSheetMusic();
  void PlaceSheetMusic();
  void ArmPianistsCall();
  void ArmBoxOff();
  void ArmPianistsReturn();
  void ReturnToThePiano();
  void ArmBoogieWoogie();

  // Steps 4 to 6
  void ArmCupid();
  void ArmSecret();
  void ArmCollar();
  void ArmIntoTheHouse();

  void StartDancing();
  void Bubble(Point at, const char* key, int tail);

  Child<Clip> kat{this, "kat"};
  Child<Clip> kattenluikje{this, "kattenluikje"};
  Child<Clip> pianist{this, "pianist"};
  Child<Clip> proleet{this, "proleet"};
  Child<Clip> wittekat{this, "wittekat"};
  Child<Clip> eksterintuinpianist{this, "eksterintuinpianist"};
  Child<Clip> meisje{this, "meisje"};
  Child<Clip> muziek{this, "muziek"};
  Child<Clip> takjesboompianist{this, "takjesboompianist"};
  Child<Clip> bladmuziek1{this, "bladmuziek1"};
  Child<Clip> bladmuziekopdegrond{this, "bladmuziek1.bladmuziekopdegrond"};
  Child<Clip> bladmuzieksleep{this, "bladmuzieksleep"};
  Child<Clip> bladmuziekplek{this, "bladmuziekplek"};
  Child<Clip> halsbandje{this, "halsbandje"};
  Child<Clip> halsbandplek{this, "halsbandplek"};
  Child<Clip> boogje{this, "boogje"};
  Child<Clip> pijltjeinboom{this, "pijltjeinboom"};
  Child<Clip> geelpijltje5{this, "geelpijltje5"};

  Child<Button> kattenluikknop{this, "kattenluikknop"};
  Child<Button> kattenkruidknop{this, "kattenkruidknop"};
  Child<Button> boxknop{this, "boxknop"};
  Child<Button> boxknop2{this, "boxknop2"};
  Child<Button> valsakkoordknop{this, "valsakkoordknop"};
  Child<Button> katspinknop{this, "katspinknop"};
  Child<Button> bladmuziekknop{this, "bladmuziekknop"};
  Child<Button> cupidoknop{this, "cupidoknop"};
  Child<Button> duiveltjeknop{this, "duiveltjeknop"};
  Child<Button> halsbandjeknop{this, "halsbandjeknop"};
};

std::vector<stage::ClipClass> Level5ClipClasses();
PackageCode Level5Code();

}  // namespace game
