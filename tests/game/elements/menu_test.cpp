/*
 * Taps through the shipped menu as a player would and checks links, locks, resets, layout and
 * drawing. Build and device options are mostly set before the start, and stored progress decides
 * which tiles and buttons appear. Addresses are plain words from the fixture, so an expected link
 * shows at once which address was chosen and what was added to it. The last suite repeats the
 * layout checks on several screens and in each language.
 */
#include "game/elements/menu/links.h"
#include "game/main.h"
#include "game/tools/helper.h"
#include "game/tools/language_class.h"
#include "stage/text/text_field.h"
#include "tests/game/elements/menu_fixture.h"

namespace game {
namespace {

using platform::Size;

// Stems of object names: "levels" gives levelsButton and levelsHolder.
constexpr const char* kViews[] = {"levels", "achievements", "help", "language", "info"};

struct Storefront {
  const char* system;
  // Counts on a desktop but gives way to the phone's own store: WIN with it opens gog, AND with it
  // still opens play.
  bool gog;
  const char* link;
};

class MenuInStore : public MenuTest, public testing::WithParamInterface<Storefront> {};

TEST_P(MenuInStore, TheReviewButtonOpensIt) {
  deviceOptions.system = GetParam().system;
  buildSettings.GOG = GetParam().gog;
  Start();
  OpenView("info");
  EXPECT_EQ(LinkOf("Menu_review"), GetParam().link);
}

// The system becomes the end of the test's name, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(, MenuInStore,
                         testing::Values(Storefront{"LNX", false, "itch"},
                                         Storefront{"WIN", true, "gog"},
                                         Storefront{"AND", true, "play?id=app"},
                                         Storefront{"IOS", false, "apple?action=write-review"}),
                         [](const auto& each) { return each.param.system; });

TEST_F(MenuTest, OnAndroidTheDetailsPageGetsTheIdOnce) {
  deviceOptions.system = "AND";
  Start();
  // The id is added with "?", or with "&" if the page already has a query: play?hl=nl and app give
  // play?hl=nl&id=app. An empty id adds nothing, and an empty page stays empty.
  const struct {
    const char* page;
    const char* id;
    const char* link;
  } cases[] = {{"play", "app", "play?id=app"},
               {"play?hl=nl", "app", "play?hl=nl&id=app"},
               {"play?id=app", "", "play?id=app"},
               {"", "app", ""}};
  for (const auto& [page, id, link] : cases) {
    // Changes the running game's settings, since the link is worked out anew at each call.
    settings().addresses.base.store.googlePlay = page;
    settings().addresses.base.store.googlePlayId = id;
    EXPECT_EQ(GetStoreLink(), link) << page << " " << id;
  }
  EXPECT_EQ(GetStoreLinkKarvel(StorePage::kReview), "sister-play?id=sister-app");
}

TEST_F(MenuTest, ASteamBuildAsksForNoReview) {
  // With both flags set Steam wins, so the store link is steam and not gog.
  buildSettings.STEAM = buildSettings.GOG = true;
  Start();
  OpenView("info");
  EXPECT_FALSE(Shown("Menu_review"));
  EXPECT_EQ(GetStoreLink(), "steam");
}

TEST_F(MenuTest, AnAddressThatIsNotSetGetsNoQueryAndOpensNothing) {
  buildSettings.addresses = {};
  deviceOptions.system = "IOS";
  Start();
  OpenView("info");
  // On IOS a review link gets ?action=write-review added. Without an address that query must not
  // be opened by itself.
  EXPECT_EQ(LinkOf("Menu_review"), "");
  OpenView("help");
  EXPECT_EQ(LinkOf("Menu_title_walkthrough_button"), "");
}

TEST_F(MenuTest, EachLinkOfTheInfoViewOpensItsPageAndOneFollowsTheLanguage) {
  Start();
  OpenView("info");
  const std::pair<const char*, const char*> links[] = {{"buttonTorveInsta", "author-photos"},
                                                       {"buttonTorveFb", "author-friends"},
                                                       {"buttonTorveWebsite", "author-site"},
                                                       {"buttonQVInsta", "studio-photos"},
                                                       {"buttonQVTwitter", "studio-news"},
                                                       {"buttonQVWebsite", "studio-site"},
                                                       {"buttonDiscord", "chat"}};
  // LinkOf empties the device's list of opened addresses, so a comparison sees the links of its
  // own tap alone.
  for (const auto& [button, link] : links) EXPECT_EQ(LinkOf(button), link);

  // Ukrainian comes after Russian to show that the link also changes back.
  for (const auto& [language, link] :
       {std::pair{"language_ru", "studio-russian"}, {"language_uk", "studio-friends"}}) {
    OpenView("language");
    TapOn(language);
    OpenView("info");
    EXPECT_EQ(LinkOf("buttonQVFb"), link);
  }
}

TEST_F(MenuTest, TheWalkthroughStartsAtTheGardenInPlay) {
  Start();
  OpenView("help");
  EXPECT_EQ(LinkOf("Menu_title_walkthrough_button"), "video?t=0");
  OpenGarden(3);
  // The help view is still open from before, and its button must now give the time for garden 3.
  EXPECT_EQ(LinkOf("Menu_title_walkthrough_button"), "video?t=274");
  EXPECT_EQ(LinkOf("Menu_title_discord_button"), "chat");
}

TEST_F(MenuTest, TheSisterEditionHasItsOwnGardensAndLinks) {
  UseSisterEdition();
  Start();
  // The two counts differ on purpose. Going by 5, garden 3 would be open; the sister edition's own
  // count of 2 opens garden 2 and leaves 3 locked.
  store().SetData("completedLevels", 5);
  store().SetData("completedLevelsKarvel", 2);
  OpenView("levels");
  EXPECT_FALSE(Shown("levelIcon2.lock"));
  EXPECT_TRUE(Shown("levelIcon3.lock"));
  EXPECT_FALSE(Shown("levelIcon6"));
  EXPECT_EQ(dynamic_cast<Clip&>(*Shown("levelIcon5.img.src.imgHolder")).currentFrame(), 14);

  OpenView("help");
  EXPECT_EQ(LinkOf("Menu_title_discord_button"), "sister-chat");
  EXPECT_EQ(GetWalkthroughLinkForLevel(3), "sister-video?t=186");
  // This edition has five gardens, so the sixth has no time of its own and the link falls back to
  // the start.
  EXPECT_EQ(GetWalkthroughLinkForLevel(6), "sister-video?t=0");
  EXPECT_EQ(GetStoreLinkOfSpecialBuild(), "sister-itch");
  EXPECT_EQ(menu().GetPrizeFormLink(), "sister-prize");

  OpenView("info");
  EXPECT_FALSE(Shown("Menu_review"));
  // Leads to the base game's store page, hence no "sister-" in front.
  EXPECT_EQ(LinkOf("download_zeph"), "itch");
  TapOn("Menu_moreCredits");
  EXPECT_EQ(menu().GetTopPopup()->GetClip("credits.logo").currentFrame(), 2);
}

TEST_F(MenuTest, ThePrizeIsOfferedOnlyForAllSecrets) {
  // Eight of the nine secrets. Garden 9 adds the last one below while the view is open, and the
  // prize button has to appear without reopening it.
  for (int index = 0; index < 8; ++index) Store("secret_" + std::to_string(index), true);
  StartInGarden(9);
  OpenView("achievements");
  EXPECT_FALSE(Shown("Menu_win_button"));

  Do([&] { scene<Garden>().FoundSecret(); });
  EXPECT_EQ(LinkOf("Menu_win_button"), "prize");
  EXPECT_FALSE(Shown("Menu_reset")->HitTestObject(*Shown("Menu_win_button")));
}

// A locked tile takes no pointer, and so neither swells nor opens anything.
TEST_F(MenuTest, OnlyAFoundTileAnswersThePointer) {
  Store("secret_0", true);
  Store("secret_2", true);
  StartInGarden(1);
  OpenView("achievements");
  // Icons count from 1 and stored secrets from 0: secret_0 and secret_2 belong to icons 1 and 3,
  // so icon 2 is locked.
  const DisplayObject& locked = *Shown("secretIcon2");
  const DisplayObject& found = *Shown("secretIcon3");
  // Compares with the tile's own scale at rest, then moves the pointer away so that the next tile
  // is measured without it.
  const auto swells = [&](const DisplayObject& tile) {
    const double at_rest = tile.scaleX();
    MoveTo(tile.BoundsOnStage().center());
    Wait(0.3);
    const double ratio = tile.scaleX() / at_rest;
    MoveTo({5, 5});
    Wait(0.3);
    return ratio > 1.05;
  };
  EXPECT_FALSE(swells(locked));
  EXPECT_TRUE(swells(found));
  TapOn("secretIcon2");
  EXPECT_FALSE(menu().IsPopupOpen());
  TapOn("secretIcon3");
  EXPECT_TRUE(menu().IsPopupOpen());
}

TEST_F(MenuTest, ForgettingTheSecretsRestartsOnlyAGardenWhoseSecretWasFound) {
  const auto forget = [&](const std::string& secret) {
    store().SetData(secret, true);
    TapOn("settingsButton");
    OpenView("achievements");
    TapOn("Menu_reset");
    TapOn("butYes");
    EXPECT_FALSE(store().GetFlag(secret));
    TapOn("settingsButton");
  };
  StartInGarden(3);
  // Keeps the old garden alive, so a new one cannot get the same address and the comparisons below
  // are reliable.
  const Ref<LevelFunctions> before = LevelController::me->currentLevel;
  // secret_1 belongs to garden 2, so garden 3 must go on undisturbed. secret_2 is its own and
  // restarts it.
  forget("secret_1");
  EXPECT_EQ(&scene(), before.get());
  forget("secret_2");
  EXPECT_NE(&scene(), before.get());

  // The start screen after the game's end has position 1, and is no garden.
  Do([] { Main::me->CompletedGame(); });
  // By its number secret_0 would match position 1, but no garden may be started from here.
  forget("secret_0");
  EXPECT_FALSE(LevelController::me->currentLevel);
}

TEST_F(MenuTest, TheFirstGardenCanBeChosenAfterTheGameIsCompleted) {
  StartInGarden(9);
  Do([&] { scene().CompletedLevel(); });
  OpenView("levels");
  TapOn("levelIcon1.img.src");
  EXPECT_EQ(scene().levelNum, 1);
  EXPECT_FALSE(menu().isOpen);
}

TEST_F(MenuTest, TheResetsFoldInOnAPressElsewhereButNotUnderAPrompt) {
  StartInGarden(1);
  OpenView("levels");
  // Shown asks for visible() and not for alpha, so the choice is found before Menu_reset has
  // unfolded it.
  const DisplayObject& choice = *Shown("Menu_resetAll")->parent();
  TapOn("Menu_reset");
  TapOn("Menu_resetAll");
  // The first press outside closes the prompt and must leave the choice unfolded. The second, with
  // no prompt open, folds it in.
  Tap({20, 400});
  Wait(1);
  EXPECT_FALSE(menu().IsPopupOpen());
  EXPECT_EQ(choice.alpha(), 1);
  Tap({20, 400});
  Wait(1);
  EXPECT_EQ(choice.alpha(), 0);
}

TEST_F(MenuTest, ClosingItWhileItOpensLeavesNoButtonBehind) {
  StartInGarden(1);
  // Tap and not TapOn, which would wait 1.2 s and let the menu finish opening.
  Tap(*Shown("settingsButton"));
  EXPECT_FALSE(Main::me->canPanAndZoom);
  Do([] { bus().CompletedLevel.Execute(1, kBase); });
  // Gives steps left over from the opening time to show their buttons again, if they were not
  // cancelled.
  Wait(2);
  EXPECT_TRUE(Main::me->canPanAndZoom);
  for (const char* name : {"infoButton", "soundButton", "exitButton", "levelsHolder"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
}

// Draws nothing and counts the frames presented, which tells whether the game still redraws.
class FrameCounter : public platform::Renderer {
 public:
  std::unique_ptr<platform::Texture> Upload(const stage::Image&) override {
    return std::make_unique<platform::Texture>();
  }
  void BeginFrame() override {}
  void Draw(const platform::Texture*, const Matrix&, stage::Tint) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void BeginMasked(const Rect&) override {}
  void EndMasked(const platform::Texture*, const Matrix&, platform::MaskMode) override {}
  stage::Image ReadPixels() override { return {}; }
  void Present() override { ++frames; }

  int frames = 0;
};

TEST_F(MenuTest, NoViewIsDrawnAgainOnceItStandsStill) {
  // With full progress the views show their unlocked tiles, so an animation that never ends on one
  // of them would be noticed.
  Store("completedLevels", 10);
  for (int index = 0; index < 9; ++index) Store("secret_" + std::to_string(index), true);
  StartInGarden(1);
  FrameCounter screen;
  device().window().Attach(&screen);
  for (const char* view : kViews) {
    OpenView(view);
    // Reads the count and sets it to zero. Opening a view must draw, but the three seconds after
    // it must not add a single frame.
    EXPECT_GT(std::exchange(screen.frames, 0), 0);
    Wait(3);
    EXPECT_EQ(screen.frames, 0) << view;
  }
  // The window holds a pointer to the local screen, so the game has to end before that goes out of
  // scope.
  Quit();
}

// What a view shows: its letters, not their boxes, and nothing that is hidden.
Rect InkOf(const DisplayObject& object) {
  // An empty Rect has to add nothing to a union, or hidden children would stretch the ink.
  if (!object.visible()) return {};
  if (const auto* field = dynamic_cast<const TextField*>(&object)) {
    // InkBounds is in the field's own coordinates, and the ink of different objects can be joined
    // only on the stage.
    return field->ToStage().Map(field->InkBounds());
  }
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container) return object.BoundsOnStage();
  Rect ink;
  for (const auto& child : container->children()) ink = ink.Union(InkOf(*child));
  return ink;
}

struct Screen {
  Size size;
  double dotsPerInch;  // 0: a desktop
  // Distance of the settings button's origin from both the right and the top edge.
  double gearMargin;
};

class MenuOnScreen : public MenuTest, public testing::WithParamInterface<Screen> {
 protected:
  MenuOnScreen() {
    deviceOptions.window = GetParam().size;
    // A desktop needs no more than its window size; the touch setup is for the other screens.
    if (GetParam().dotsPerInch == 0) return;
    UseTouchDevice(GetParam().size);
    deviceOptions.dotsPerInch = GetParam().dotsPerInch;
  }

  void ExpectViewsClearOfEdgesAndButtons() {
    for (const std::string view : kViews) {
      OpenView(view);
      const Rect ink = InkOf(*Shown(view + "Holder"));
      EXPECT_TRUE(Helper::rectInRect(ink, settings().rectDevice)) << view;
      // A button that is not shown cannot be in the way, so Shown is asked first, which also
      // avoids using null.
      for (const char* button : {"helpButton", "exitButton"}) {
        EXPECT_FALSE(Shown(button) && Shown(button)->BoundsOnStage().Intersects(ink)) << view;
      }
    }
  }

  // Each stays centred under its own tile, and above the next row.
  void ExpectDescriptionsToFit() {
    OpenView("levels");
    for (int position = 1; position <= 9; ++position) {
      const auto& text =
          dynamic_cast<TextField&>(*Shown("levelIcon" + std::to_string(position) + ".levelText"));
      EXPECT_LE(text.lineCount(), 2) << text.text();
      // x is relative to the tile, whose middle is 0, so a text 120 wide has to start at -60.
      EXPECT_NEAR(text.x() + text.width() / 2, 0, 1e-6) << text.text();
    }
  }
};

TEST_P(MenuOnScreen, EveryViewFitsInEveryLanguage) {
  Store("secret_0", true);
  StartInGarden(1);
  const Point gear = Shown("settingsButton")->LocalToGlobal({});
  EXPECT_NEAR(gear.x, GetParam().size.width - GetParam().gearMargin, 0.01);
  EXPECT_NEAR(gear.y, GetParam().gearMargin, 0.01);

  for (const LanguageData& language : Languages()) {
    SCOPED_TRACE(language.longName);
    OpenView("language");
    TapOn("language_" + language.shortName);
    // Stops here if the language did not change, as the checks below would measure the former one
    // again.
    ASSERT_EQ(LanguageClass::me->getLanguageShort(), language.shortName);
    ExpectViewsClearOfEdgesAndButtons();
    ExpectDescriptionsToFit();
  }
}

// The desktops expect 35 at either size. On touch screens the margin does not go by density alone:
// 264 dots per inch gives 87.5, but 400 gives 80.21. Widths name the tests and so must differ.
INSTANTIATE_TEST_SUITE_P(, MenuOnScreen,
                         testing::Values(Screen{{800, 600}, 0, 35}, Screen{{1920, 1080}, 0, 35},
                                         Screen{{2400, 1080}, 400, 80.21},
                                         Screen{{2048, 1536}, 264, 87.5}),
                         [](const auto& each) { return std::to_string(each.param.size.width); });

}  // namespace
}  // namespace game
