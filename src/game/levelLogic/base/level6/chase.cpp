#include <string>
#include <string_view>

#include "game/elements/text_bubble.h"
#include "game/levelLogic/base/level6/chase.h"
#include "game/levelLogic/base/level6/level6.h"

namespace game {
namespace {

// The lady turns her head at once and points a moment later.
constexpr double kPointDelay = 0.5;
// Path 12 turns off half-way into the front-right place without the key.
constexpr int kHalfwayWithoutKey = 1007;
// The mirror's shine, stopped once there is no bird left to aim at.
constexpr int kShineGone = 177;
// The refusal at the bird that makes the mirror shine.
constexpr int kRefusalsBeforeShine = 4;
constexpr int kBoxToTheRight = 4;
// The light's frame for a dark room whose garden door stands open to the daylight.
constexpr int kDaylightThroughDoor = 3;

std::string Glance(std::string_view from, std::string_view to) {
  return std::string(from) + "_kijkt_naar_" + std::string(to);
}

// The lady looks at the Sphynx's place; two of them she names otherwise.
std::string HeadWordAt(std::string_view place) {
  if (place == "vooraan_rechts1") return "vooraan_rechts";
  if (place == "ekster") return "plant";
  return std::string(place);
}

// From the books she does not bother to look round.
bool TurnsHeadAt(const ChasePath& path) {
  return std::string_view(path.from) != "boek" || (std::string_view(path.dot) != "vooraan_links" &&
                                                   std::string_view(path.dot) != "kattenbak");
}

}  // namespace

// Step 2: whatever the dot lands on, the Sphynx wants.
void Level6::ArmTheChase() {
  d("STEP 2");
  ArmUnderTheTable();
  laserpenBubble_ = CreateTextBubble({650, 448}, "Level6_laserpen",
                                     {.secondsToExist = 3, .tailFrame = kBoxToTheRight});
  hoofd_vrouw->PlayFrom("kijkt_naar_start");
  WithdrawDot();
  ArmRoom();
  for (const char* place : ChasePlaces()) ArmPlace(place);
  OnEvent("Sphynx_voltooid", [this] { GotoNextStepNum(); });
  ArmKittenSecret();
  ArmBird();
  ArmPlainTarget("muur");
  ArmPlainTarget("stopcontact");
}

void Level6::ArmUnderTheTable() {
  constexpr int kLastPeek = 133;
  OnClick(
      Zephknop2, [this] { katondertafel->PlayFrom("Zeph_even_onder_tafel"); }, kStays,
      [this] { return katondertafel && katondertafel->currentFrame() <= kLastPeek; });
}

// The balls roll once, the litter flies whenever the cat lands in it, and the switch works both
// ways.
void Level6::ArmRoom() {
  OnEvent("balletje_rolt", [this] {
    if (IsPlayingInLabel("balletje_begin", balletje)) balletje->PlayFrom(2);
  });
  OnEvent("balletje2_rolt", [this] {
    if (IsPlayingInLabel("balletje2_begin", balletje2)) balletje2->PlayFrom(2);
  });
  OnEvent(
      "kattenbak_stuift",
      [this] {
        stofwolk_kattenbak->PlayFrom("kattenbak_stuift");
        PlaySound("geruis"_sound);
      },
      kPermanent);
  OnEvent(
      "lamp_aan_uit",
      [this] {
        SaveGame();
        const int light = IsPlayingInLabel("licht_aan", lamplicht) ? 2 : 1;
        GotoAndStop(lamplicht, light);
        GotoAndStop(deurglas, light);
        GotoAndStop(foto_kat, light);
        GotoAndStop(lichtknopje, light);
        PlaceTheBeam();
      },
      kPermanent);
}

// A place's glances, each with what its jumps set off on the way and on landing, then its target.
void Level6::ArmPlace(const std::string& place) {
  std::string glance;
  std::vector<const ChasePath*> paths;
  for (const ChasePath& path : ChasePaths()) {
    if (path.from != place) continue;
    const std::string next = Glance(path.from, path.dot);
    if (next != glance && !paths.empty()) {
      ArmGlance(glance, paths);
      paths.clear();
    }
    glance = next;
    paths.push_back(&path);
  }
  if (!paths.empty()) ArmGlance(glance, paths);
  ArmTargets(place);
}

// At the glance the lady looks at the cat, and if the dot is where it looks, off it goes.
void Level6::ArmGlance(const std::string& glance, const std::vector<const ChasePath*>& paths) {
  OnEvent(
      glance,
      [this, paths] {
        const ChasePath& first = *paths.front();
        if (TurnsHeadAt(first)) LookAt(HeadWordAt(first.from));
        if (!IsPlayingInLabel(std::string("laser_") + first.dot, laserlicht)) return;
        for (const ChasePath* path : paths) {
          if (!Allows(path->needs)) continue;
          Sphynx->PlayFrom("traject" + std::to_string(path->number));
          if (path->number == 8) {
            hanglamp->Hide();
            Sphynxoplamp = false;
          }
          if (path->number == 12) LookAt("vooraan_rechts");
          return;
        }
      },
      kPermanent);
  for (const ChasePath* path : paths) {
    ArmWayEvents(path->number);
    if (path->end && IsFirstToLandWith(*path)) ArmArrival(path->end, path->to);
  }
}

// What a jump knocks over on its way.
void Level6::ArmWayEvents(int path) {
  switch (path) {
    case 5:
      OnEvent("wendrick_wiebelt", [this] { wendrick->PlayFrom(2); });
      break;
    case 7:
      OnEvent("lamp_slingert", [this] {
        hanglamp->Hide();
        WithdrawDot();
        LookAt("lamp");
      });
      break;
    case 8:
      OnEvent("ekster_valt", [this] {
        SaveGame();
        ekster_in_stolp->PlayFrom(2);
        WithdrawDot();
        RemoveClick(spiegelknop);
        GotoAndStop(glansopspiegel, kShineGone);
        spiegelgevonden = false;
      });
      OnEvent("stolp_kapot", [this] {
        PlaySound("brekendraam"_sound);
        LookAt("glas");
        OnSecondsPassed(1, [this] { MuteMusic(); });
      });
      break;
    case 9:
      OnEvent("deurknop_naar_beneden", [this] {
        deurknop->PlayFrom(2);
        LookAt("deurknop");
        WithdrawDot();
        RemoveClick(Hotspot("deurknop"));
      });
      OnEvent("deur_open", [this] {
        deur->PlayFrom(2);
        GotoAndStop(lamplicht, kDaylightThroughDoor);
        GotoAndStop(deurglas, kDaylightThroughDoor);
        PlaySound("piepgeluidkort"_sound);
      });
      break;
    case 12:
      OnEvent(
          "halverwege_traject12",
          [this] {
            if (!sleutelgevonden) Sphynx->PlayFrom(kHalfwayWithoutKey);
            LookAt("vooraan_rechts");
          },
          kPermanent);
      break;
    case 22:
      OnEvent(
          "halverwege_traject22",
          [this] {
            if (!sleutelgevonden) Sphynx->PlayFrom("vooraan_rechts1actie");
          },
          kPermanent);
      break;
    default:
      break;
  }
}

// On landing the cat plays with the dot, or just sits, up where there is nothing to play with.
void Level6::ArmArrival(const std::string& endEvent, const std::string& place) {
  OnEvent(
      endEvent,
      [this, place] {
        const bool plays =
            IsPlayPlace(place.c_str()) || place == "vooraan_rechts1" || place == "foto";
        Sphynx->PlayFrom(plays ? place + "actie" : place);
        if (place == "lamp") {
          hanglamp->Show();
          Sphynxoplamp = true;
          return;
        }
        if (place == "ekster") hanglamp->Show();
        LookAt(HeadWordAt(place));
      },
      kPermanent);
}

// The front right has one target for both its places, armed after the glances of the second.
void Level6::ArmTargets(const std::string& place) {
  if (place == "vooraan_rechts") return;
  if (place == "vooraan_rechts1") ArmPlayTarget("vooraan_rechts");
  if (IsPlayPlace(place.c_str())) ArmPlayTarget(place);
  if (place == "foto") ArmPhoto();
  if (place == "wendrick" || place == "klok" || place == "lamp") ArmPlainTarget(place);
  if (place == "ekster") {
    ArmMirror();
    ArmPlainTarget("deurknop");
  }
}

// A dot on the cat's own place sets it playing there at once.
void Level6::ArmPlayTarget(const std::string& word) {
  OnClick(
      Hotspot(word),
      [this, word] {
        LookAt(word);
        OnSecondsPassed(kPointDelay, [this, word] {
          PointAt(word);
          if (IsPlayingInLabel(word, Sphynx)) Sphynx->PlayFrom(word + "actie");
          if (word == "vooraan_rechts" && IsPlayingInLabel("vooraan_rechts1", Sphynx)) {
            Sphynx->PlayFrom("vooraan_rechts1actie");
          }
        });
        ArmDotLeaves(word, word);
        if (word == "vooraan_rechts") ArmDotLeaves("vooraan_rechts1", word);
      },
      kStays);
}

// Its game goes on for as long as the dot stays.
void Level6::ArmDotLeaves(const std::string& place, const std::string& word) {
  OnEvent(
      place + "actie",
      [this, place, word] {
        if (!IsPlayingInLabel("laser_" + word, laserlicht)) Sphynx->PlayFrom(place);
      },
      kPermanent);
}

void Level6::ArmPlainTarget(const std::string& word) {
  OnClick(
      Hotspot(word),
      [this, word] {
        LookAt(word);
        OnSecondsPassed(kPointDelay, [this, word] { PointAt(word); });
      },
      kStays);
}

// With the light on the photo only shines back, and the lady gives up.
void Level6::ArmPhoto() {
  OnClick(
      Hotspot("foto"),
      [this] {
        LookAt("foto");
        OnSecondsPassed(kPointDelay, [this] {
          PointAt("foto");
          if (!IsPlayingInLabel("licht_aan", lamplicht)) return;
          OnSecondsPassed(1, [this] {
            hoofd_vrouw->PlayFrom("vrouw_nee");
            WithdrawDot();
          });
        });
        ArmDotLeaves("foto", "foto");
      },
      kStays);
}

// By way of the mirror the dot reaches the bird, and the cat on the lamp does not see it coming.
void Level6::ArmMirror() {
  OnClick(
      spiegelknop,
      [this] {
        DropTimers();
        spiegelgevonden = true;
        LookAt("spiegel");
        OnSecondsPassed(kPointDelay, [this] {
          PointAt("hand_ekster", "laser_ekster");
          if (Sphynxoplamp && Sphynx_lamp) Sphynx_lamp->PlayFrom("sphynx_kijkt_niet_naar_ekster");
        });
        RequestCamera("level6_spiegelLaser");
      },
      kStays);
}

// She will not shine at the bird while the cat sits above it, and after four tries the mirror
// catches the light.
void Level6::ArmBird() {
  OnClick(
      eksterknop,
      [this] {
        PointAt("hand_plant", "laser_plant");
        if (!Sphynxoplamp) return;
        ++opekstergeklikt;
        OnSecondsPassed(1.5, [this] {
          hoofd_vrouw->PlayFrom("kijkt_naar_plant");
          WithdrawDot();
          OnSecondsPassed(1, [this] { hoofd_vrouw->PlayFrom("vrouw_nee"); });
        });
        if (opekstergeklikt == kRefusalsBeforeShine && !spiegelgevonden)
          glansopspiegel->PlayFrom(2);
      },
      kStays);
}

bool Level6::Allows(Needs needs) {
  switch (needs) {
    case Needs::kKey:
      return sleutelgevonden;
    case Needs::kNoKey:
      return !sleutelgevonden;
    case Needs::kDark:
      return IsPlayingInLabel("licht_uit", lamplicht);
    case Needs::kNothing:
      break;
  }
  return true;
}

void Level6::LookAt(const std::string& word) { hoofd_vrouw->PlayFrom("kijkt_naar_" + word); }

void Level6::PointAt(const std::string& word) { PointAt("hand_" + word, "laser_" + word); }

void Level6::PointAt(const std::string& hand, const std::string& dot) {
  arm_met_laser->PlayFrom(hand);
  laserlicht->PlayFrom(dot);
  laserstraal->PlayFrom(dot);
  laserstraal_boven->PlayFrom(dot);
  PlaceTheBeam();
}

// In the lit room the beam runs behind the cats; in the dark it glows over the night.
void Level6::PlaceTheBeam() {
  const bool dark = IsPlayingInLabel("licht_uit", lamplicht);
  laserstraal->SetVisible(!dark);
  laserstraal_boven->SetVisible(dark);
}

void Level6::WithdrawDot() { PointAt("hand_rust", "laser_rust"); }

Button& Level6::Hotspot(const std::string& word) const { return Get<Button>(word + "knop"); }

}  // namespace game
