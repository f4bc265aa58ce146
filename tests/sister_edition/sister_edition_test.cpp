// The sister edition as this build makes it, on the packages baked from content/ beside this file.

#include <algorithm>

#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/controllers/save_controller.h"
#include "game/elements/fader.h"
#include "game/elements/menu_content.h"
#include "game/elements/still.h"
#include "game/lf.h"
#include "game/run.h"
#include "game/tools/language_class.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shown_text.h"

namespace game {
namespace {

// The edition's start screen brings its own code, which the edition does not share.
class Title : public StartScreen {
 public:
  Title() : StartScreen("IntroKarvelMC") {}
  void PassIntro() override {}
};

// Step 1: a tap on the hare sets it hopping, and its landing leads to step 2. There the secret can
// be opened, and a tap on the hare completes the garden.
class Meadow : public CustomFunctions {
 public:
  Meadow() : CustomFunctions("Level1KarvelMC") {}

  void Start() override {
    CustomFunctions::Start();
    SetStep(1);
  }

  void SetStep(int number) override {
    CustomFunctions::SetStep(number);
    if (number == 1) {
      OnClick(haasknop, [this] { GotoAndPlay(haas, "hop"); });
      OnEvent("geland", [this] { GotoNextStepNum(); });
    }
    if (number == 2) {
      OpenSecretOnClick(geheimknop, PopupClass("popupgroenekat"));
      OnClick(haasknop, [this] { CompletedLevel(); });
    }
  }

  const Child<Button> haasknop{this, "haasknop"}, geheimknop{this, "geheimknop"};
  const Child<Clip> haas{this, "haas"};
};

// The hop runs from frame 2 to 31: 29 ticks of the playback.
std::vector<ClipClass> MeadowClasses() {
  return {{"hopper", {{1, Stop()}, {31, Stop()}, {31, Send("geland")}}}};
}

constexpr char kTexts[] = R"(<language>
  <TRANSLATION name="Title_Chapter2"><English>Chapter 2</English></TRANSLATION>
  <TRANSLATION name="Title_Chapter2_karvel"><English>The second meadow</English></TRANSLATION>
</language>)";

class SisterEditionTest : public support::GameFixture {
 protected:
  SisterEditionTest() {
    buildSettings = BuildSettings();
    deviceOptions.applicationFolder = FIXTURE_FOLDER;
    // The baked packages, except for the splash and the texts, which come from the fixture.
    for (const char* tiny : {"fontsAndPopups", "miscLogic.Intro"}) packages.erase(tiny);
    std::erase_if(catalog, [](const PackageCode& code) { return code.name == "miscLogic.Intro"; });
    catalog.push_back({"miscLogic.IntroKarvel", SceneClassOf<Title>()});
    catalog.push_back({"levelLogic.karvel.Level1Karvel", SceneClassOf<Meadow>(), MeadowClasses()});
    packages["main"].Document("translationsXML", kTexts);
  }

  // As the edition's start screen leaves for a garden, which fades the screen back when it opens.
  void OpenMeadow(bool fade_back = true) {
    Do([fade_back] {
      MenuController::me->ToggleMenuTranstion([fade_back] {
        LevelController::me->StreamAndGotoLevel(1, kKarvel, [fade_back] {
          if (fade_back) Fader::me->FadeDown();
        });
      });
    });
    WaitUntil([] { return LevelController::me->currentLevel != nullptr; });
  }

  Meadow& meadow() { return scene<Meadow>(); }

  // The tile of the secrets gallery: null for none.
  static const Container* Tile(int number, const Container& top = *MenuContent::me) {
    const std::string name = "secretIcon" + std::to_string(number);
    for (const Ref<DisplayObject>& child : top.children()) {
      const auto* const inner = dynamic_cast<const Container*>(child.get());
      if (!inner) continue;
      if (inner->name() == name) return inner;
      if (const Container* const found = Tile(number, *inner)) return found;
    }
    return nullptr;
  }
  static bool HasPicture(const Container* tile) {
    return tile && std::ranges::any_of(tile->children(), [](const Ref<DisplayObject>& child) {
             return dynamic_cast<const Still*>(child.get()) != nullptr;
           });
  }

  // The milliseconds from the tap on the hare to its landing.
  double Hop() {
    const double start = device().clock().Milliseconds();
    Tap(meadow().haasknop);
    WaitUntil([&] { return meadow().stepNum == 2; });
    return device().clock().Milliseconds() - start;
  }
};

TEST_F(SisterEditionTest, StartsUnderItsOwnNamesAndPlaysAGardenAtItsOwnRate) {
  ASSERT_TRUE(buildSettings.IsKarvel()) << "this program tests the sister edition's build";
  Start();
  EXPECT_TRUE(store().saveFolder().ends_with("/Quillvane/Ostrevane/"));
  EXPECT_TRUE(device().files().Exists(store().saveFolder() + "saveGame.sav"));
  EXPECT_NE(dynamic_cast<Title*>(MenuController::me->menuItem.get()), nullptr);
  EXPECT_EQ(LevelController::me->levelOrder.size(), 5u);
  EXPECT_EQ(LanguageClass::me->GetTranslation("Title_Chapter2"), "The second meadow");
  // The gallery has five tiles, and a picture on the first, whose secret alone the package holds.
  EXPECT_TRUE(Tile(5) && !Tile(6));
  EXPECT_TRUE(HasPicture(Tile(1)));
  EXPECT_FALSE(HasPicture(Tile(2)));

  // The way out of the start screen leaves the screen black, for the garden to fade it back.
  OpenMeadow(false);
  Wait(4);
  EXPECT_FALSE(MenuController::me->IsActive());
  EXPECT_EQ(meadow().levelNum, 1);
  EXPECT_EQ(Fader::me->targetAlpha(), 1);
  Do([] { Fader::me->FadeDown(); });
  EXPECT_EQ(store().GetInt("currentLevelKarvel"), 1);
  EXPECT_EQ(store().GetInt("completedLevelsKarvel"), 1);

  // 29 ticks at 30 a second; at this game's 20 they would take 1450 ms.
  EXPECT_NEAR(Hop(), 29 * 1000 / 30.0, 40);

  Tap(meadow().geheimknop);
  WaitUntil([&] { return meadow().IsPopupOpen(); });
  EXPECT_TRUE(store().GetFlag("secretKarvel_0"));
  EXPECT_FALSE(store().HasSetData("secret_0"));
  Do([&] { meadow().ClosePopup(); });
  WaitUntil([&] { return !meadow().IsPopupOpen(); });

  Tap(meadow().haasknop);
  WaitUntil([] { return LevelController::me->IsChapterCardInPlay(); });
  EXPECT_EQ(store().GetInt("completedLevelsKarvel"), 2);
  EXPECT_EQ(store().GetInt("currentLevelKarvel"), 2);
  EXPECT_EQ(store().GetInt("currentLevel") + store().GetInt("completedLevels"), 0);
  EXPECT_FALSE(store().HasSetData("level1Karvel"));

  // The card has the edition's walker and tune, and names the next chapter in its words.
  Wait(1);
  EXPECT_TRUE(scene().Get("bunny").visible());
  EXPECT_FALSE(scene().Get("catw").visible());
  EXPECT_EQ(device().audio().TimesPlayed("NextLevelTuneKarvel"), 1);
  EXPECT_TRUE(support::ShowsText("The second meadow"));
}

TEST_F(SisterEditionTest, KeepsItsStoreOnATouchDeviceUnderItsOwnName) {
  UseTouchDevice();
  Start();
  EXPECT_TRUE(device().files().Exists(device().files().LocalStoragePath("Ostrevane")));
  EXPECT_FALSE(device().files().Exists(device().files().LocalStoragePath("Halvermoor")));
}

TEST_F(SisterEditionTest, SavesAGardenOnlyInTheDebugSlots) {
  Start();
  OpenMeadow();
  Hop();
  Wait(0.5);
  EXPECT_FALSE(store().HasSetData("level1Karvel"));
  EXPECT_FALSE(store().HasSetData("level1"));

  Do([] { SaveController::SaveGame2(); });
  EXPECT_TRUE(store().HasSetData("level1Karvel_debug"));

  // Back in the garden, nothing is restored until the debug slot is loaded.
  Quit();
  Start();
  OpenMeadow();
  EXPECT_EQ(meadow().stepNum, 1);
  Do([] { SaveController::LoadGame2(); });
  WaitUntil([&] { return LevelController::me->currentLevel && meadow().stepNum == 2; });
  EXPECT_EQ(meadow().haas->currentFrame(), 31);
}

}  // namespace
}  // namespace game
