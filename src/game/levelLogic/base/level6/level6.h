#pragma once

#include <string>
#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

struct ChasePath;
enum class Needs;

// The seventh garden: a living room. Zeph finds the garden door shut; the lady of the house takes
// up a laser pen, and her hairless Sphynx chases its dot round the room until it hangs on the door
// handle and lets him out.
class Level6 : public CustomFunctions {
 public:
  Level6() : CustomFunctions("Level6MC") {}

  void Start() override;
  void Update() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // The puzzle's state.
  bool sleutelgevallen = false;       // the key has dropped off its shelf
  bool sleutelgevonden = false;       // the key has turned up in the litter box
  bool ansichtkaartgevallen = false;  // the postcard is on the floor
  bool spiegelgevonden = false;       // the mirror has been used on the bird
  bool Sphynxoplamp = false;          // the Sphynx sits on the hanging lamp
  int opekstergeklikt = 0;            // refusals at the bird while it sits there

 private:
  // Step 1: the arrival
  void ArmTheArrival();
  void ArmArrivalSounds();
  void ArmReading();
  void ArmKeyAndCupboard();
  void ShowKey();
  void OpenCupboard();
  void ArmDrink();
  void ArmClosedDoor();
  void ArmCatBook();

  // Step 2: the laser chase
  void ArmTheChase();
  void ArmUnderTheTable();
  void ArmRoom();
  void ArmPlace(const std::string& place);
  void ArmGlance(const std::string& glance, const std::vector<const ChasePath*>& paths);
  void ArmWayEvents(int path);
  void ArmArrival(const std::string& endEvent, const std::string& place);
  void ArmTargets(const std::string& place);
  void ArmPlayTarget(const std::string& word);
  void ArmPlainTarget(const std::string& word);
  void ArmPhoto();
  void ArmMirror();
  void ArmBird();
  void ArmDotLeaves(const std::string& place, const std::string& word);
  bool Allows(Needs needs);
  void LookAt(const std::string& word);
  void PointAt(const std::string& word);
  void PointAt(const std::string& hand, const std::string& dot);
  void WithdrawDot();
  void PlaceTheBeam();
  Button& Hotspot(const std::string& word) const;

  // The secret, in step 2
  void ArmKittenSecret();
  void LureKitten();
  void KittenComes();
  void DropTimers();
  void KittenStaysAway();

  // Step 3: the way out
  void ArmTheWayOut();
  void ArmFinaleSounds();

  Child<Clip> Zeph{this, "Zeph"};
  Child<Clip> katondertafel{this, "Zeph.katondertafel"};
  Child<Clip> vrouw{this, "vrouw"};
  Child<Clip> lezende_vrouw{this, "vrouw.lezende_vrouw"};
  Child<Clip> hoofd_vrouw{this, "vrouw.hoofd_vrouw"};
  Child<Clip> arm_met_laser{this, "vrouw.arm_met_laser"};
  Child<Clip> laserlicht{this, "laserlicht"};
  Child<Clip> laserstraal{this, "laserstraal"};
  Child<Clip> laserstraal_boven{this, "laserstraal_boven"};
  Child<Clip> deurglas{this, "deurglas"};
  Child<Clip> Sphynx{this, "Sphynx"};
  Child<Clip> Sphynx_lamp{this, "Sphynx.Sphynx_lamp"};
  Child<Clip> sleutelaanplankje{this, "sleutelaanplankje"};
  Child<Clip> kleine_stofwolk_kattenbak{this, "kleine_stofwolk_kattenbak"};
  Child<Clip> sleutel_kastdeur{this, "sleutel_kastdeur"};
  Child<Clip> kastdeur{this, "kastdeur"};
  Child<Clip> ansichtkaart2{this, "ansichtkaart2"};
  Child<Clip> kitten{this, "kitten"};
  Child<Clip> kattenboek{this, "kattenboek"};
  Child<Clip> deur{this, "deur"};
  Child<Clip> deurknop{this, "deur.deurknop"};
  Child<Clip> pianist{this, "pianist_in_woonkamer"};
  Child<Clip> balletje{this, "balletje"};
  Child<Clip> balletje2{this, "balletje2"};
  Child<Clip> stofwolk_kattenbak{this, "stofwolk_kattenbak"};
  Child<Clip> lamplicht{this, "lamplicht"};
  Child<Clip> foto_kat{this, "foto_kat"};
  Child<Clip> lichtknopje{this, "lichtknopje"};
  Child<Clip> wendrick{this, "wendrick"};
  Child<Clip> hanglamp{this, "hanglamp"};
  Child<Clip> glansopspiegel{this, "glansopspiegel"};
  Child<Clip> ekster_in_stolp{this, "ekster_in_stolp"};

  Child<Button> Zephknop{this, "Zephknop"};
  Child<Button> Zephknop2{this, "Zephknop2"};
  Child<Button> Zephknop3{this, "Zephknop3"};
  Child<Button> vrouwknop{this, "vrouwknop"};
  Child<Button> sleutelaanplankknop{this, "sleutelaanplankknop"};
  Child<Button> sleutelsleepknop{this, "sleutelsleepknop"};
  Child<Button> sleutelknop{this, "sleutelknop"};
  Child<Button> kastknop{this, "kastknop"};
  Child<Button> ansichtkaartknop2{this, "ansichtkaartknop2"};
  Child<Button> schoteltjeknop{this, "schoteltjeknop"};
  Child<Button> kattenboekknop{this, "kattenboekknop"};
  Child<Button> spiegelknop{this, "spiegelknop"};
  Child<Button> eksterknop{this, "eksterknop"};

  // The lady's word on the laser pen, which a saucer tap takes away.
  Ref<TextBubble> laserpenBubble_;
  // A saucer tap with the postcard down may yet bring the kitten out; saving waits until it cannot.
  bool kittenMayCome_ = false;
};

std::vector<stage::ClipClass> Level6ClipClasses();
std::vector<stage::ClipClass> SphynxClipClasses();
std::vector<stage::ClipClass> Level6SecretClipClasses();
PackageCode Level6Code();
PackageCode Level6SecretCode();

}  // namespace game
