#pragma once

#include <string>
#include <vector>

#include "game/catalog.h"
#include "game/custom_functions.h"

namespace game {

// The third garden, a playground. Zeph naps in a cardboard box while a football does the rounds:
// stuck in a gutter, blown loose, kicked at his box, and at last out of the picture by the girl
// on the slide. With the helicopter's batteries returned to their owner, he leaves over a branch.
class Level3 : public CustomFunctions {
 public:
  Level3() : CustomFunctions("Level3MC") {}

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  // Shakes of the branch so far; the third drops the firefly.
  int takbewogen = 0;
  // Balls that ran past the girl unkicked.
  int balgemist = 0;
  // The ball is rolling in front of her feet.
  bool balvoorvoetenmeisje = false;
  // She has kicked it.
  bool raak = false;
  // Times the boy's highest jump sent the magpie back to the gutter.
  int eksterteruggevlogen = 0;
  // The jump the boy goes on to once he has finished the one in progress; empty unless a late tap
  // asked for it. A restore knows of his wait for that end by this alone.
  std::string volgendesprong;
  // Kept with the others; nothing reads them.
  bool meisjezagkat = false;
  bool omazietbal = false;
  bool omakijktop = false;
  bool balvoortrampoline = false;
  bool balvoorjochie = false;

 private:
  void ArmSounds();

  // Step 1
  void ArmPlayground();
  void ArmSlide();
  void ArmNap();
  void ArmFrights();
  void ArmBranch();
  void ArmSecret();
  void ArmHelicopterFlight();
  void ArmWoman();
  void ArmTrampoline();
  void Bounce();
  void FinishJumpThen(const std::string& next);
  void ArmMagpieFlights();
  void ArmStuckBall();
  void KnockBallLoose();

  // Step 2
  void ArmDowndraught();
  // Step 3
  void ArmJumpDown();
  // Step 4
  void ArmKickAtBox();
  // Step 5
  void ArmGirlsKick();
  void ArmBallRuns();
  void ArmGoal();
  // Step 6
  void ArmBatteries();
  void ArmCatBehindBox();
  void PickUpBatteries();
  void ArmHelicopterFliesOff();
  // Step 7
  void ArmCatsJump();
  // Step 8
  void ArmOffToBirdGarden();

  // Plays the clip from the label of the same name as the event.
  void PlayOnEvent(const char* event, const Child<Clip>& clip, Repeat repeat = kOnce);

  Child<Clip> kat{this, "kat"};
  Child<Clip> batterijenuitdoos{this, "kat.batterijenuitdoos"};
  Child<Clip> jongen{this, "jongen"};
  Child<Clip> glijbaan{this, "glijbaan"};
  Child<Clip> helicopter{this, "helicopter"};
  Child<Clip> oudevrouw{this, "oudevrouw"};
  Child<Clip> eksterinkindertuin{this, "eksterinkindertuin"};
  Child<Clip> eksterzoektenkijkt{this, "eksterinkindertuin.eksterzoektenkijkt"};
  Child<Clip> voetbal{this, "voetbal"};
  Child<Clip> tak{this, "tak"};
  Child<Clip> vuurvliegje{this, "vuurvliegje"};
  Child<Clip> batterijsleep{this, "batterijsleep"};
  Child<Clip> batterijenplek{this, "batterijenplek"};

  Child<Button> springknop{this, "springknop"};
  Child<Button> glijbaanknop{this, "glijbaanknop"};
  Child<Button> katindoosknop{this, "katindoosknop"};
  Child<Button> eksteraanklikknop{this, "eksteraanklikknop"};
  Child<Button> eksterknop2{this, "eksterknop2"};
  Child<Button> eksterknop3{this, "eksterknop3"};
  Child<Button> takknop{this, "takknop"};
  Child<Button> heliknop{this, "heliknop"};
  Child<Button> harkgeluidknop{this, "harkgeluidknop"};
  Child<Button> harkgeluidknop2{this, "harkgeluidknop2"};
  Child<Button> vrouwtiktballosknop{this, "vrouwtiktballosknop"};
  Child<Button> trapknop{this, "trapknop"};
  Child<Button> batterijsleepknop{this, "batterijsleepknop"};
  Child<Button> katinkindertuinknop2{this, "katinkindertuinknop2"};
  Child<Button> vuurvliegjeknop{this, "vuurvliegjeknop"};
  Child<Button> katinkindertuinknop{this, "katinkindertuinknop"};

  // Which jump the next tap on the trampoline asks for. Not saved: each arming of the
  // trampoline starts it again.
  int hoogte_ = 0;
};

std::vector<stage::ClipClass> Level3ClipClasses();
PackageCode Level3Code();

}  // namespace game
