/*
 * Holds the saved puzzle state and the stage bindings that the garden's steps share. Of the flow
 * behind it, the bicycle lock runs like this: OfferLock sets the popup's wheels from telop1 to
 * telop4, a tap reaches TurnWheel, which advances one digit and compares DialledCode with the
 * combination, and OpenLock then closes the popup and moves on to step 4. The digits live here and
 * not in the popup, so a reopened lock shows what was dialled before.
 */
#pragma once

#include <string>
#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The second garden: a painter's garden with a pond, a terrace, a locked bicycle and a locked shed.
// Zeph gets himself shut in the shed; a magpie (ekster) steals the key, and the painter's brush
// knows the bicycle's combination.
class Level2 : public CustomFunctions {
 public:
  Level2() : CustomFunctions("Level2MC") {}

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // The puzzle's state, saved with the garden.
  bool katondertafel = false;
  // TurnWheel tests this together with the code, and just after a digit has moved. If 4172 is
  // already showing when this becomes true, nothing happens by itself: a wheel has to go right
  // round, ten taps, to come back to its digit and open the lock.
  bool kwastgezien = false;
  bool deurklinkgevallen = false;
  bool slotgeopend = false;
  bool zephopschutting = true;
  int opterrasgeklikt = 0;
  // The four digits, 0 to 9, in reading order: 4, 1, 7 and 2 give "4172". They also choose the
  // wheel's frame, 1 + 4 * digit, so 7 stands on frame 29. A value of 10 or more would lengthen
  // the dialled string and it could never match.
  int telop1 = 0;
  int telop2 = 0;
  int telop3 = 0;
  int telop4 = 0;

 private:
  // Step 1
  void ArmTheWayToTheShed();
  void ArmSounds();
  void ArmSideShows();
  void ArmHedgehog();
  void ArmDragonflies();
  void ArmPainterAtWork();
  void ArmSecret();
  void ArmDoorHandle();
  void ArmWalk();
  void ArmJump();
  void OfferTerrace(Popup& terrace);
  void BreakPane(Popup& terrace, const Ref<Clip>& shine);

  // Step 2
  void ArmTheStolenKey();
  void OfferJacket(Popup& terrace);
  void KeyInLock();
  void ArmCommotion();

  // Step 3
  void ArmTheBrush();

  // Step 4
  void ArmTheFountain();
  void OfferTap(Popup& tap);
  void ArmKeyInPond();
  void KeyOpensLock();

  // Step 5
  void ArmTheWayOut();
  void CutMesh();

  // The bicycle lock, in lock.cpp.
  void OfferLock(Popup& lock);
  // Finds the wheel from the button's name, so "knop3" turns wheel 3; renaming the buttons breaks
  // this. The digit changes at once, 9 wrapping to 0, while the clip is still turning, and
  // OfferLock refuses further taps on that wheel until it rests. The click handler keeps the popup
  // by reference, so the popup must outlive its clicks.
  void TurnWheel(Popup& lock, DisplayObject& button);
  // Takes the clicks off first, so no wheel can move while the lock springs open. Closing the
  // popup, freeing the bicycle and going to step 4 wait 1 second on mobile and 0.5 elsewhere, and
  // are skipped if the popup is gone by then.
  void OpenLock(Popup& lock);
  // Takes 1 to 4, unchecked, and returns a reference, so TurnWheel writes straight into the saved
  // field.
  int& Digit(int wheel);
  std::string DialledCode() const;

  // The terrace close-up's own button for the hearts.
  void OfferHearts(Popup& terrace);
  void OfferToCarry(const Child<Button>& spot, const Child<Clip>& lying, const Child<Clip>& carried,
                    const Child<Clip>& target, Action landed);

  Child<Clip> kat2{this, "kat2"};
  Child<Clip> katopschutting{this, "kat2.katopschutting"};
  Child<Clip> eksterintovertuin{this, "eksterintovertuin"};
  Child<Clip> eksterzoektenkijkt{this, "eksterintovertuin.eksterzoektenkijkt"};
  Child<Clip> kunstenaar{this, "kunstenaar"};
  Child<Clip> schilderijzonnebloemmetgezicht{this, "kunstenaar.schilderijzonnebloemmetgezicht"};
  Child<Clip> zonnebloem{this, "zonnebloem"};
  Child<Clip> egel{this, "egel"};
  Child<Clip> goudvis{this, "goudvis"};
  Child<Clip> wateroppervlak{this, "wateroppervlak"};
  Child<Clip> libelle3{this, "libelle3"};
  Child<Clip> libelle{this, "libelle"};
  Child<Clip> jasje{this, "jasje"};
  Child<Clip> gebrokenruit{this, "gebrokenruit"};
  Child<Clip> sleuteluitjas{this, "sleuteluitjas"};
  Child<Clip> sleutelonderwater{this, "sleutelonderwater"};
  Child<Clip> sleutelbovenwater{this, "sleutelbovenwater"};
  Child<Clip> sleutelplek{this, "sleutelplek"};
  Child<Clip> sleutelgat{this, "sleutelgat"};
  Child<Clip> deurklink{this, "deurklink"};
  Child<Clip> deur{this, "deur"};
  // Put on frame 2 once the lock is open, just before step 4 begins.
  Child<Clip> fiets{this, "fiets"};
  Child<Clip> tanginschuur{this, "tanginschuur"};
  Child<Clip> tang{this, "tang"};
  Child<Clip> gaas{this, "gaas"};
  Child<Clip> gaasknipplek{this, "gaasknipplek"};

  Child<Button> katspringtvanschuttingknop{this, "katspringtvanschuttingknop"};
  Child<Button> katrondje1{this, "katrondje1"};
  Child<Button> katrondje2{this, "katrondje2"};
  Child<Button> katspringtdoorraamknop{this, "katspringtdoorraamknop"};
  Child<Button> katverlaattovertuinknop{this, "katverlaattovertuinknop"};
  Child<Button> terrasknop{this, "terrasknop"};
  Child<Button> fietsslotknop{this, "fietsslotknop"};
  Child<Button> eksterenappelknop{this, "eksterenappelknop"};
  Child<Button> goudvisknop{this, "goudvisknop"};
  Child<Button> egelknop{this, "egelknop"};
  Child<Button> egelknop2{this, "egelknop2"};
  Child<Button> kikkerknop{this, "kikkerknop"};
  Child<Button> schilderijstillevenknop{this, "schilderijstillevenknop"};
  Child<Button> schilderijzonnebloemknop{this, "schilderijzonnebloemknop"};
  Child<Button> schilderkijktevenuitraam{this, "schilderkijktevenuitraam"};
  Child<Button> zonnebloemknop{this, "zonnebloemknop"};
  Child<Button> deurklinkknop{this, "deurklinkknop"};
  Child<Button> sleutelinvijverknop{this, "sleutelinvijverknop"};
  Child<Button> tangknop{this, "tangknop"};
  // The numbers cross over here: this button hangs under libelle3, and libellenknop2 under
  // libelle.
  Child<Button> libellenknop{this, "libelle3.libelle2.libellenknop"};
  Child<Button> libellenknop2{this, "libelle.libelle4.libellenknop2"};
};

std::vector<stage::ClipClass> Level2ClipClasses();
PackageCode Level2Code();

}  // namespace game
