#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The fifth garden: a ditch beside a houseboat. Zeph follows a frog and scatters the ducks, the
// girl of the houseboat feeds them, a fisherman hooks a boot with a crayfish in it, and Zeph ends
// up swimming for it, with a pike below him.
class Level9 : public CustomFunctions {
 public:
  Level9() : CustomFunctions("Level9MC") {}

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // Saved puzzle state
  bool witte_eend_vooraan = false;
  bool bruine_eend_vooraan = false;
  bool zwarte_eend_vooraan = false;
  bool gevlekte_eend_vooraan = false;
  bool mandarijneend_vooraan = false;
  int kikkerkwaak = 0;
  bool witte_eend_gegeten = false;
  bool bruine_eend_gegeten = false;
  bool gevlekte_eend_gegeten = false;
  bool mandarijneend_gegeten = false;
  bool zwarte_eend_gegeten = false;
  bool een_eend_zwemt = false;
  int visser_beet = 0;

  // One of the five ducks: its clip in the flock, its hotspot, and the stem of its events and
  // labels.
  struct Duck {
    const char* clip;
    const char* hotspot;
    std::string name;
    bool Level9::*atFront;
    bool Level9::*eaten;
  };
  // One of the five feeds, in the order in which the girl throws them.
  struct Feed {
    std::string hit;
    std::string throwLabel;
    const Duck& duck;
  };

 private:
  // Step 1
  void ArmTheDitch();
  void ArmSounds();
  void ArmBystanders();
  void ArmCatsWay();
  void ArmFrog();
  void ArmPike(DisplayObject& hotspot);

  // Steps 2 and 3
  void ArmFirstRun();
  void ArmSecondRun();
  void ArmDucks();
  void ArmGirl();
  void Eat(const Feed& feed);
  bool AllFed() const;
  const Feed* FirstUnfed() const;
  void EndFeeding(bool skipSecondRun);

  // Step 4
  void ArmTheBoot();

  // Step 5
  void ArmTheSwim();
  void ArmCrayfish();
  void ArmStroke(const std::string& hotspot, const std::string& stroke);
  void EndLegOn(const std::string& event, const std::string& hotspot, Repeat repeat = kOnce);
  void ArmRescue();
  void BringCatOut();
  void ArmWhileIndoors();
  void ArmDeparture();

  Clip& DuckClip(const Duck& duck) const;
  bool HasDuck(const Duck& duck) const;
  void SetSwimSpeed(double framesPerTick);

  Child<Clip> katbijsloot{this, "katbijsloot"};
  Child<Clip> vis{this, "katbijsloot.vis"};
  Child<Clip> katondertafel{this, "katbijsloot.katondertafel"};
  Child<Clip> eenden{this, "eenden"};
  Child<Clip> meisjeinwoonboot{this, "meisjeinwoonboot"};
  Child<Clip> meisje_en_kat{this, "meisje_en_kat"};
  Child<Clip> visserzit{this, "visser.visserzit"};
  Child<Clip> hondje_bij_sloot{this, "hondje_bij_sloot"};
  Child<Clip> hondje_bij_sloot2{this, "hondje_bij_sloot.hondje_bij_sloot2"};
  Child<Clip> ijsvogeltje{this, "ijsvogeltje"};
  Child<Clip> jogger1{this, "jogger1"};
  Child<Clip> libellebijsloot{this, "libellebijsloot"};

  Child<Button> libellebijslootknop{this, "libellebijsloot.libelle2.libellebijslootknop"};
  Child<Button> Zephknop1{this, "Zephknop1"};
  Child<Button> Zephknop2{this, "Zephknop2"};
  Child<Button> Zephknop3{this, "Zephknop3"};
  Child<Button> Zephknop4{this, "Zephknop4"};
  Child<Button> Zephknop6{this, "Zephknop6"};
  Child<Button> Zephknop7{this, "Zephknop7"};
  Child<Button> Zephensnoekknop{this, "Zephensnoekknop"};
  Child<Button> kikkerknopje{this, "kikkerknopje"};
  Child<Button> ontbijttafelknop{this, "ontbijttafelknop"};
  Child<Button> visserknop{this, "visserknop"};
  Child<Button> visserknop2{this, "visserknop2"};
  Child<Button> hondjebijslootknop{this, "hondjebijslootknop"};
  Child<Button> snoekknop{this, "snoekknop"};
  Child<Button> snoekknop2{this, "snoekknop2"};
  Child<Button> meisjeknop{this, "meisjeknop"};
  Child<Button> ijsvogelknop{this, "ijsvogelknop"};
};

std::vector<stage::ClipClass> Level9ClipClasses();
PackageCode Level9Code();

}  // namespace game
