/*
 * Starts the game on a touch device: it prepares the screen, builds the two controllers, adds Main
 * and waits for Main's event to finish the setup. From then on it passes taps to the bus and
 * follows the app in and out of the foreground. Apart from that, it waits for the outro popup to
 * ask for a review, unless the save says this was done.
 */
#include "game/shell/main_air.h"

#include "game/controllers/mobile_controller.h"
#include "game/controllers/screen_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/save_loader.h"
#include "stage/motion/timers.h"

namespace game {
namespace {

constexpr double kReviewDelayMilliseconds = 2000;

bool IsOutro(const Popup& popup) {
  return popup.qualifiedName == "elements::CreditsOutroPopup" ||
         popup.qualifiedName == "elements::CreditsOutroPopupKarvel";
}

bool TryRatingRequest() {
  platform::Rating& rating = theStage().platform().rating();
  return rating.IsSupported() && rating.IsReviewSupported() && rating.RequestReview();
}

// In the background the screen may sleep and the sound is muted.
void SetActive(bool active) {
  theStage().platform().system().KeepAwake(active);
  SoundController::me->SetGlobalVolume(active ? 1 : 0);
}

}  // namespace

MainAir::MainAir() {
  platform::Platform& device = theStage().platform();
  device.system().EnterImmersiveMode();
  settings().rectDevice = Helper::RectOf(device.window().screenSize());
  // The layers are placed once, so the window has to have that size even if full screen is refused.
  device.window().Place(settings().rectDevice);
  device.window().SetFullscreen(true);
  // Set before the controllers and Main are built, as code elsewhere branches on it while
  // constructing.
  settings().MOBILE = true;

  mobile_ = std::make_unique<MobileController>();
  screen_ = std::make_unique<ScreenController>();
  // Registered before Main is added, so that the event can't be missed.
  listening_ += bus().InitedMain.Register([this] { Init(); });
  theStage().root().AddChild(Make<Main>());

  device.rating().Configure(settings().edition().store.googlePlayId,
                            settings().addresses.iosStoreId);
  device.rating().ReportLaunch();
  if (!SaveLoader::me->GetFlag("shownRating")) ArmReviewRequest();
}

// Defined here because the header only declares the controllers, and unique_ptr needs the full
// types to destroy them.
MainAir::~MainAir() = default;

void MainAir::Init() {
  // Has to come first: the same group then takes the listeners below, which a later cancel would
  // drop.
  listening_.Cancel();
  mobile_->Init();
  screen_->Init();
  MenuButtons::me->ApplyMobileSettings();

  listening_ += theStage().root().pointer().click.Listen(
      [](const PointerEvent& click) { bus().didTap.Execute(click.position); });
  listening_ += theStage().activated.Listen([] { SetActive(true); });
  listening_ += theStage().deactivated.Listen([] { SetActive(false); });
}

// Once, whether or not the store then shows its review.
void MainAir::ArmReviewRequest() {
  awaiting_outro_ = bus().openedPopup.Register([this](const Popup& popup) {
    if (!IsOutro(popup)) return;
    // One outro is enough; opening it again within the delay must not start a second timer.
    awaiting_outro_.Cancel();
    review_timer_ = theStage().timers().After(kReviewDelayMilliseconds, [] {
      TryRatingRequest();
      // Saved only when the timer fires, so a game closed within those two seconds will wait for
      // the outro again at the next launch.
      SaveLoader::me->SetData("shownRating", true);
    });
  });
}

}  // namespace game
