/*
 * Shows the start screen and plays the opening on its houses clip. Start ties the events in kLines
 * to what Zeph says; Play then sets the houses' timeline going, and the frame scripts from
 * IntroCode send those events as it passes them. The end of that timeline, the skip button and a
 * Play pressed after the opening meet in Leave, where passedIntro decides between CompletedLevel
 * and the saved garden. Event names must match between kLines, Start and IntroCode. Remove gives
 * back what the scene changed on the shared layers: the mask, the height and the skip button.
 */
#include <algorithm>

#include "game/catalog.h"
#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/controllers/playback_controller.h"
#include "game/elements/textbox_button.h"
#include "game/lf.h"
#include "game/miscLogic/start_screen.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr int kWaitingRate = 20;
constexpr int kOpeningRate = 32;
constexpr int kCatWaits = 210;

// Backgrounds of text boxes.
constexpr int kPlain = 1;
constexpr int kShout = 4;
constexpr int kRound = 5;

// What Zeph says in the opening. Touch devices pan the houses and desktops the whole view, so he is
// at another height on each.
struct Line {
  enum Carrier { kHouses, kScreen };

  const char* event;
  const char* key;
  Point onTouch;
  Point onDesktop;
  // Chosen to fit the frames in IntroCode: at 32 frames per second, 1.5 seconds are 48 frames, so
  // the line of frame 466 is gone by about 514, before the next at 522.
  double seconds;
  int background;
  // A bubble on kHouses hangs from textBoxPos and moves with the houses; one on kScreen is given
  // no parent here.
  Carrier carrier;
};

constexpr Line kLines[] = {
    {"catOnRoof", "Intro_threeRoofs", {775, 630}, {775, 735}, 6, kPlain, Line::kHouses},
    {"catAttackedByBird", "Intro_birds", {775, 398}, {775, 735}, 3, kPlain, Line::kHouses},
    {"catAttackedByBird2", "Intro_away", {627, 485}, {627, 800}, 1.5, kShout, Line::kHouses},
    {"catRunsAway", "Intro_getRid", {700, 380}, {700, 695}, 2, kPlain, Line::kScreen},
};

// Without CUSTOM_PLAYBACK the rate stays as it is, and the durations counted in frames depend on
// the usual one.
void SetPlaybackRate(int per_second) {
  if (settings().CUSTOM_PLAYBACK) PlaybackController::me->SetFps(per_second);
}

void GotoSavedGarden() {
  LevelController& levels = *LevelController::me;
  // The stored number is forced into the range of gardens: with 12 of them, 0 becomes 1 and 15
  // becomes 12. levelOrder must not be empty, as std::clamp needs an upper bound that is not below
  // the lower.
  const int saved = SaveLoader::me->GetInt(levels.GetCurrentLevelString());
  levels.StreamAndGotoLevel(std::clamp<int>(saved, 1, levels.levelOrder.size()),
                            levels.currentLevelType);
}

// The start screen. Play runs the opening, or once that is passed leads to the saved garden.
class Intro : public StartScreen {
 public:
  Intro() : StartScreen("IntroMC") {}

  void Start() override {
    StartScreen::Start();
    if (settings().MOBILE) LiftMask();
    SetName("menuStart");
    // Both heights are noted before any tween can move the clips; PassIntro returns to them.
    title_y_ = startContainer->y();
    houses_y_ = voorstehuisjes->y();
    FitSky();
    listening_ += bus().scaledContent.Register([this] { FitSky(); });
    AddPlayButton();
    AddSkipButton();
    SetPlaybackRate(kWaitingRate);
    GotoAndStop(kat, kCatWaits);
    // The handlers keep a reference to their line, which holds because kLines has static storage.
    for (const Line& line : kLines) OnEvent(line.event, [this, &line] { Say(line); });
    PlayMusic("merel"_sound);
    SetMusicVolume(0.3);
    PlaySoundOnEvent("ekster", "ekster"_sound, 0.25);
    PlaySoundOnEvent("katmauw", "katmauw2"_sound);
    // Permanent, because Play serves twice: first for the opening, later for the saved garden. The
    // condition names frame 1 of the houses, where PassIntro puts them back.
    OnClickButton(
        *play_->inner, [this] { PressPlay(); }, kPermanent, AtFrame(voorstehuisjes, 1));
  }

  void Enter() override {
    StartScreen::Enter();
    // PressPlay leaves the button at alpha 0, so it must be made visible again on return. Until
    // Start has run, play_ is null.
    if (play_) play_->SetAlpha(1);
  }

  void Exit() override { SetPlaybackRate(settings().PLAYBACK_FRAMERATE); }

  void CompletedLevel() override {
    // The end of the timeline and the skip button both arrive here, so the opening counts as
    // passed whichever way it ended. The base class comes last, after the scene has been tidied.
    RemoveLastTextBox();
    PassIntro();
    LevelController::me->Clear();
    StartScreen::CompletedLevel();
  }

  void PassIntro() override {
    // A second call changes nothing. The first needs Start to have run, as it reaches into skip_.
    if (passedIntro) return;
    // The fade begun in StartOpening may still be running and would overwrite the values set
    // below.
    tweens().KillOf(*startContainer);
    startContainer->SetY(title_y_);
    startContainer->SetAlpha(1);
    startContainer->Show();
    passedIntro = true;
    RemoveClick(*skip_->inner);
    skip_->Hide();
    voorstehuisjes->SetY(houses_y_);
    GotoAndStop(voorstehuisjes, 1);
    kat->Hide();
    // This ends the pan on touch devices. On desktops it is contentHolder that pans, and Remove
    // ends that.
    tweens().KillOf(*voorstehuisjes);
  }

  void Remove() override {
    listening_.Cancel();
    // Null unless LiftMask has run, which happens on touch devices.
    if (lifted_mask_) {
      lifted_mask_->Show();
      layers().contentHolder->SetMask(lifted_mask_);
    }
    tweens().KillOf(*layers().contentHolder);
    // On touch devices the camera has already framed the next scene.
    if (!settings().MOBILE) layers().contentHolder->SetY(0);
    // The skip button is a child of the popups layer and not of this scene, so it has to be taken
    // off separately.
    skip_->RemoveFromParent();
    StartScreen::Remove();
  }

 private:
  // The picture then fills the screen, whatever its shape.
  void LiftMask() {
    // Kept so that Remove can put the same mask back.
    lifted_mask_ = layers().contentHolder->mask();
    lifted_mask_->Hide();
    layers().contentHolder->SetMask(nullptr);
  }

  void FitSky() {
    const Container& holder = *layers().contentHolder;
    // The device's width in the holder's own units. Taking the difference of two converted points
    // cancels the holder's offset: at scale 2 and offset 50, a width of 1000 gives 475 - (-25) =
    // 500. LocalBounds leaves out the sky's own scale, so fitting again does not add up.
    const double device_width =
        holder.GlobalToLocal({settings().rectDevice.width, 0}).x - holder.GlobalToLocal({}).x;
    lucht->SetScale(device_width / lucht->LocalBounds().width);
  }

  void AddPlayButton() {
    play_ = CreateTextBoxButton("Menu_play", {.backgroundFrame = kRound, .textSize = 8});
    play_->SetPosition({WIDTH / 2, HEIGHT / 2 - 58});
    AddChild(play_);
  }

  void AddSkipButton() {
    Container& popups = *layers().popups;
    skip_ = CreateTextBoxButton("Menu_skip");
    // A distance in global units, which the next line converts into the layer's. With a button 50
    // high and a layer at scale 2, it is (50 + 70) / 2 * 2 = 120; if the layer has no offset, that
    // is y = 60 within it.
    const double below_top = (skip_->height() + 70) / 2 * popups.scaleY();
    skip_->SetPosition({WIDTH / 2, popups.GlobalToLocal({0, below_top}).y});
    skip_->Hide();
    popups.AddChild(skip_);
  }

  void Say(const Line& line) {
    CreateTextBubble(settings().MOBILE ? line.onTouch : line.onDesktop, line.key,
                     {.secondsToExist = line.seconds,
                      .backgroundFrame = line.background,
                      .parent = line.carrier == Line::kHouses ? &*textBoxPos : nullptr});
  }

  void PressPlay() {
    tweens().To(*play_, 0.5, {.y = play_->y() - 30, .alpha = 0});
    if (passedIntro) {
      Leave();
    } else {
      StartOpening();
    }
  }

  void StartOpening() {
    // From frame 2 to the stop on 666 are 664 frames, or 20.75 seconds at this rate.
    SetPlaybackRate(kOpeningRate);
    tweens().To(*startContainer, 0.8, {.y = title_y_ - 50, .alpha = 0});
    katKnop->Hide();
    PanDown();
    // Frame 1 carries a Stop, so the run begins on the frame after it.
    GotoAndPlay(voorstehuisjes, 2);
    OfferSkip();
    OnReachedEndOfAnimation(voorstehuisjes, [this] { Leave(); });
    bus().MobileEvent.Execute("menuStart_startIntro", nullptr);
  }

  void PanDown() {
    const stage::TweenOptions options{.ease = stage::ease::QuadInOut, .onComplete = [] {
                                        bus().MobileEvent.Execute("menuStart_tweenedDown", nullptr);
                                      }};
    const auto pan = settings().MOBILE
                         ? tweens().To(*voorstehuisjes, 6, {.y = 371.5}, options)
                         : tweens().To(*layers().contentHolder, 6, {.y = -332}, options);
    // The handlers hold the pan itself, so that an open menu halts it where it is. They last until
    // Remove cancels listening_.
    listening_ += bus().OpenedMenu.Register([pan] { pan->Pause(); });
    listening_ += bus().ClosedMenu.Register([pan] { pan->Resume(); });
  }

  void OfferSkip() {
    // The place set by AddSkipButton is read before the button is lifted by 50, since the tween
    // must end there. Alpha is 0 from the start, which keeps the button unseen during the delay.
    const double resting_y = skip_->y();
    skip_->Show();
    skip_->SetAlpha(0);
    skip_->SetY(resting_y - 50);
    tweens().To(*skip_, 1, {.y = resting_y, .alpha = 1}, {.delay = 0.6});
    OnClickButton(*skip_->inner, [this] { Leave(); });
  }

  void Leave() {
    MenuController::me->ToggleMenuTranstion(WhileAlive([this] {
      // Read when the transition runs this callback, not when Leave is called.
      if (passedIntro) {
        GotoSavedGarden();
      } else {
        CompletedLevel();
      }
    }));
  }

  Child<Clip> lucht{this, "lucht"};
  Child<Clip> startContainer{this, "startContainer"};
  Child<Clip> voorstehuisjes{this, "voorstehuisjes"};
  Child<Clip> kat{this, "voorstehuisjes.kat"};
  Child<Clip> textBoxPos{this, "voorstehuisjes.textBoxPos"};
  Child<Button> katKnop{this, "katKnop"};

  bool passedIntro = false;
  double title_y_ = 0;
  double houses_y_ = 0;
  Ref<TextboxButton> play_;
  Ref<TextboxButton> skip_;
  Ref<DisplayObject> lifted_mask_;
  Subscriptions listening_;
};

}  // namespace

// The frame numbers are the timing of the opening. For instance, the line sent on frame 50 stays
// for 6 seconds, 192 frames at the opening's rate, and so ends near frame 242, ahead of the next
// on 272. Frame 466 sends two events, one for a sound and one for a line. The Stop on 666 is where
// the wait set in StartOpening finds its end.
PackageCode IntroCode() {
  // clang-format off
  const ClipClass houses{"voorstehuisjes_3", {
      {1, Stop()},
      {50, Send("catOnRoof")},
      {201, Send("ekster")}, {272, Send("catAttackedByBird")}, {283, Send("ekster")},
      {416, Send("ekster")}, {466, Send("katmauw")}, {466, Send("catAttackedByBird2")},
      {522, Send("catRunsAway")},
      {666, Stop()},
  }};
  // clang-format on
  return {"miscLogic.Intro", SceneClassOf<Intro>(), {houses}};
}

}  // namespace game
