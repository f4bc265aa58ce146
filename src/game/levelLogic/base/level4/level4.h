#pragma once

#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The bird garden. Seven kinds of food bring eight birds to the grandparents' garden, until a
// sparrowhawk sweeps through and the cat, who has been lurking all along, moves on to the ditch.
class Level4 : public CustomFunctions {
 public:
  Level4() : CustomFunctions("Level4MC") {}

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // Feedings done; the seventh brings the hawk.
  int vogelaantal = 0;
  // No hoopoe is on its way for the fallen worm.
  bool geheimnietgevonden = true;
  bool Zephweg = false;
  bool wormgegeten = false;
  // Which birds have come, for the bird book.
  bool merelgezien = false;
  bool roodborstgezien = false;
  bool puttergezien = false;
  bool huismusgezien = false;
  bool zanglijstergezien = false;
  bool pimpelmeesgezien = false;
  bool duifgezien = false;
  bool koolmeesgezien = false;

 private:
  // Step 1: the feedings.
  void ArmTheFeedings();
  void ArmSounds();
  void ArmPigeonAtWindow();
  void ArmSparrow();
  void ArmBirdBook();
  void ArmMagpie();
  void ArmGrandparents();
  void ArmCatsProwl();
  void PutOutApple();
  void ArmWorm();
  void ArmSunflower();
  void ArmSnail();
  void ArmWindow();
  void ArmBread();
  void ArmPeanuts();
  void TickBirdsSeen(Popup& book);
  void DriveMagpieOff();
  void CountFeeding();

  // Step 2: the sparrowhawk.
  void ArmTheHawk();
  void ArmHawksArrival();
  void BirdsFlee();
  void ArmHawksFlight();
  void ArmHoopoe();
  void ArmHawkInTree();

  // Step 3: the cat leaves.
  void ArmTheDeparture();
  void ArmCatLeaves();
  void ArmHawkLeaves();
  void ArmHedge();
  void ReachDitch();

  // Stops the grandfather at one of the four ways he can look for the hawk.
  void OpaLooks(int way);
  // Lets the bird come after a while, and from then on the book ticks it.
  enum Saving { kNoSave, kSaves };
  void BirdComes(double seconds, Clip& bird, int frame, bool Level4::*seen,
                 Saving saving = kNoSave);

  Child<Clip> kat4{this, "kat4"};
  Child<Clip> oudevrouw2{this, "oudevrouw2"};
  Child<Clip> opa{this, "opa"};
  Child<Clip> eksterinvogeltuin{this, "eksterinvogeltuin"};
  Child<Clip> eksterzoektenkijkt{this, "eksterinvogeltuin.eksterzoektenkijkt"};
  Child<Clip> voederplek{this, "voederplek"};
  Child<Clip> waterplek{this, "waterplek"};
  Child<Clip> appel{this, "appel"};
  Child<Clip> appelsleep{this, "appelsleep"};
  Child<Clip> tuinkabouter{this, "tuinkabouter"};
  Child<Clip> regenworm{this, "regenworm"};
  Child<Clip> wormsleep{this, "wormsleep"};
  Child<Clip> wormsleep2{this, "wormsleep2"};
  Child<Clip> zonnebloem{this, "zonnebloem"};
  Child<Clip> slak{this, "slak"};
  Child<Clip> raamburen{this, "raamburen"};
  Child<Clip> gieter{this, "gieter"};
  Child<Clip> gietersleep{this, "gietersleep"};
  Child<Clip> deksel{this, "deksel"};
  Child<Clip> brood{this, "brood"};
  Child<Clip> broodsleep{this, "broodsleep"};
  Child<Clip> pindanetje{this, "pindanetje"};
  Child<Clip> pindanetsleep{this, "pindanetsleep"};
  Child<Clip> merel2{this, "merel2"};
  Child<Clip> roodborst2{this, "roodborst2"};
  Child<Clip> putter{this, "putter"};
  Child<Clip> huismus{this, "huismus"};
  Child<Clip> zanglijster{this, "zanglijster"};
  Child<Clip> pimpelmeesje{this, "pimpelmeesje"};
  Child<Clip> duif{this, "duif"};
  Child<Clip> koerende_duif{this, "duif.koerende_duif"};
  Child<Clip> koolmees{this, "koolmees"};
  Child<Clip> sperwer{this, "sperwer"};
  Child<Clip> sperwerinboomtop{this, "sperwer.sperwerinboomtop"};
  Child<Clip> vliegendehop{this, "vliegendehop"};
  Child<Clip> boomkruinlinks{this, "boomkruinlinks"};
  Child<Clip> boomkruinrechts{this, "boomkruinrechts"};

  Child<Button> vogelboekjeknop{this, "vogelboekjeknop"};
  Child<Button> raamburenopenknop{this, "raamburenopenknop"};
  Child<Button> musknop{this, "musknop"};
  Child<Button> eksteraanklikknop{this, "eksteraanklikknop"};
  Child<Button> opaknop{this, "opaknop"};
  Child<Button> vrouwtjeknop{this, "vrouwtjeknop"};
  Child<Button> katinvogeltuinknop{this, "katinvogeltuinknop"};
  Child<Button> katinvogeltuinknop2{this, "katinvogeltuinknop2"};
  Child<Button> appelsleepknop{this, "appelsleepknop"};
  Child<Button> kabouterknop{this, "kabouterknop"};
  Child<Button> wormsleepknop{this, "wormsleepknop"};
  Child<Button> zonnebloemknop{this, "zonnebloemknop"};
  Child<Button> slakknop{this, "slakknop"};
  Child<Button> dekselknop{this, "dekselknop"};
  Child<Button> pindanetsleepknop{this, "pindanetsleepknop"};
  Child<Button> regenwormknop{this, "regenwormknop"};
  Child<Button> sperwerknop{this, "sperwerknop"};
};

std::vector<stage::ClipClass> Level4ClipClasses();
PackageCode Level4Code();

}  // namespace game
