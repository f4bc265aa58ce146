#pragma once

#include <string_view>
#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The last garden, in a storm. Zeph is stuck in a tree guarded by two magpies (eksters). A ring for
// one of them, a branch for the other and five chicks in their pecking order win them over; when a
// hawk attacks the nest he leaps at it, and the magpies carry him home to the girl who lost him.
class Level8 : public CustomFunctions {
 public:
  Level8();

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // The puzzle's state, saved with the garden.
  bool katzietekster = false;  // the cat has met the scolding magpie on his way down
  bool dagboekgezien = false;  // the open diary has been read
  bool takgevonden = false;    // the branch has been taken from the girl's window
  int kuikenKlik = 5;          // the chick that must duck next; 0 once solved
  bool kuikenPuzzelGehaald = false;

 private:
  // Start
  void ArmSounds();

  // Step 1: the storm tree, the nest and the window
  void ArmTheStormTree();
  void ArmLightning();
  void ArmWayDown();
  void ArmRoofTile();
  void ArmNestAsleep();
  void ArmScolding();
  void ArmWindow();
  void ArmWindowHotspots(Popup& window);
  void ArmDiaryKey(Popup& window);
  void ArmOpenDiary(Popup& window);

  // Step 2: the branch and the ring
  void ArmTheBranchAndTheRing();
  void ArmWindowStill();
  void ArmBranch();
  void ArmNestWithBranch();
  void TakeRing();

  // Step 3: the nest magpie attacks
  void ArmTheAttack();

  // Step 4: the chicks
  void ArmTheChicks();
  void ArmDuckingPuzzle(Popup& nest);
  void ChickDucked(Popup& nest, int chick);
  void LineUpChicks(Popup& nest);
  void ArmPeckingChain(Popup& nest);

  // Step 5: the hawk
  void ArmTheHawk();
  void ArmChickOnBranch();
  void ArmHawksAttack();
  void ArmLeap();
  void ArmHawkDriven();
  void ArmTreetop();
  void ArmTreetopCloseUp(Popup& treetop);
  void ArmYoungMagpie(Popup& treetop);

  // Step 6: home, and the credits
  void ArmHome();
  void ArmTheGirl();
  void RollCredits();

  // For the requests of the ending that concern no close-up.
  void RequestCameraWithoutScene(std::string_view name);

  // The storm tree, its magpies and the cat in it.
  Child<Clip> boom{this, "boom"};
  Child<Clip> katinboom{this, "boom.zwaaiendeboom.katinboom"};
  Child<Clip> eksterinboom1{this, "boom.zwaaiendeboom.eksterinboom1"};
  Child<Clip> eksterzoektenkijkt1{this, "boom.zwaaiendeboom.eksterinboom1.eksterzoektenkijkt"};
  Child<Clip> eksterinboom2{this, "boom.zwaaiendeboom.eksterinboom2"};
  Child<Clip> eksteropnest{this, "boom.zwaaiendeboom.eksterinboom2.eksteropnest"};
  Child<Clip> eksterzoektenkijkt2{this, "boom.zwaaiendeboom.eksterinboom2.eksterzoektenkijkt"};
  Child<Clip> nest{this, "boom.zwaaiendeboom.nest"};
  Child<Clip> kuikenoptak{this, "boom.zwaaiendeboom.kuikenoptak"};
  Child<Clip> sperwerenekster{this, "boom.zwaaiendeboom.sperwerenekster"};

  // The tree seen again after the hawk has gone.
  Child<Clip> nest2{this, "boom2.zwaaiendeboom2.nest"};
  Child<Clip> boomtopmetkuiken{
      this, "boom2.zwaaiendeboom2.boomtop.bewegendeboomtop.tak4.bewegendetak4.boomtopmetkuiken"};
  Child<Clip> boomtopmetkat{
      this, "boom2.zwaaiendeboom2.boomtop.bewegendeboomtop.tak5.bewegendetak5.boomtopmetkat"};

  // Around the tree.
  Child<Clip> dakpan{this, "huisjesmetboom.dakpan"};
  Child<Clip> vleermuis{this, "vleermuis"};
  Child<Clip> kamer_meisje{this, "kamer_meisje"};
  Child<Clip> lucht{this, "lucht"};
  Child<Clip> zon{this, "zon"};
  Child<Clip> havikachterboom{this, "havikachterboom"};
  Child<Clip> ekstersdragenkat{this, "ekstersdragenkat"};
  Child<Clip> ringsleep{this, "ringsleep"};
  Child<Clip> taksleep{this, "taksleep"};

  // Home.
  Child<Clip> huilendmeisje1{this, "laatstetuin.huilendmeisje1"};
  Child<Clip> katzegtgedag{this,
                           "laatstetuin.huilendmeisje1.lopendkleinmeisjemetkat2.katzegtgedag"};
  Child<Clip> katkomtthuis{this, "laatstetuin.katkomtthuis"};

  Child<Button> naarhuisknop{this, "naarhuisknop"};
  Child<Button> eksterknop{this, "eksterknop"};
  Child<Button> dakpanknop{this, "dakpanknop"};
  Child<Button> vleerkatknop{this, "vleerkatknop"};
  Child<Button> closeupnestknop{this, "closeupnestknop"};
  Child<Button> meisjeinspiegelknop{this, "meisjeinspiegelknop"};
  Child<Button> takknop{this, "takknop"};
  Child<Button> kuikenoptakknop{this, "kuikenoptakknop"};
  Child<Button> katvalthavikaanknop{this, "katvalthavikaanknop"};
  Child<Button> closeupnestknop2{this, "closeupnestknop2"};
};

std::vector<stage::ClipClass> Level8ClipClasses();
PackageCode Level8Code();

}  // namespace game
