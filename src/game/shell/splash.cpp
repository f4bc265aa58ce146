/*
 * Covers the display with a logo on a black backdrop, plays the jingle and fades the logo in. The
 * caller is told when the logo is in sight, and later asks the splash to leave. One frame
 * subscription serves both phases in turn, first to begin the fade-in and then to wait out the
 * least time.
 */
#include "game/shell/splash.h"

#include "game/run.h"
#include "game/settings.h"
#include "game/sound_class.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/save_loader.h"
#include "stage/display/clip.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"
#include "stage/package/library.h"

namespace game {
namespace {

constexpr double kLeastMilliseconds = 3000;
constexpr double kLogoShare = 0.3;

// Before the sound controller exists, and so on a channel of its own.
void PlayJingle() {
  if (!SaveLoader::me->GetFlag("soundEnabled", /*when_absent=*/true)) return;
  theStage().platform().audio().Play(theStage().library().GetSound(("introSound"_sound).name), 0.1,
                                     platform::Looping::kOnce);
}

}  // namespace

Splash::Splash(Action shown)
    : start_time_(theStage().Milliseconds()),
      holder_(Make<Container>()),
      backdrop_(Make<Shape>()),
      logo_(Make<Clip>("QVLogo")) {
  // One unit square, so that Layout can use the area's width and height directly as its scale.
  backdrop_->FillRect({0, 0, 1, 1}, stage::kBlack);
  logo_->SetAlpha(0);
  holder_->AddChild(backdrop_);
  holder_->AddChild(logo_);
  holder_->SetTakesPointer(false);
  theStage().root().AddChild(holder_);
  Layout();

  if (settings().MOBILE) {
    PlayJingle();
  } else {
    // The window takes its place long before the layers are first fitted to it.
    fitting_ += theStage().resized.Listen([this] { Layout(); });
    fitting_ += bus().scaledContent.Register([this] { Layout(); });
  }
  each_frame_ = theStage().OnEnterFrame([this, shown = std::move(shown), first = true]() mutable {
    // On desktop the first frame only plays the jingle and the second starts the fade. On a touch
    // device the jingle has been played already, so the first frame starts it.
    if (!settings().MOBILE && std::exchange(first, false)) return PlayJingle();
    each_frame_.Cancel();
    FadeIn(shown);
  });
}

void Splash::Leave(Action leaving) {
  // Adding the holder again brings it above whatever joined the root in the meantime.
  theStage().root().AddChild(holder_);
  each_frame_ = theStage().OnEnterFrame([this, leaving = std::move(leaving)] {
    // Counted from construction: a call at 1800 ms waits about 1200 ms more, and one after 3000 ms
    // goes ahead on the next frame.
    if (theStage().Milliseconds() - start_time_ <= kLeastMilliseconds) return;
    each_frame_.Cancel();
    FadeOut();
    leaving();
  });
}

void Splash::Layout() {
  const Rect area = settings().MOBILE ? settings().rectDevice : Helper::RectOf(theStage().size());
  const Rect logo = logo_->LocalBounds();
  logo_->SetPosition(area.center());
  // A logo of 400 by 200 in an area of 1284 by 845 gets 0.3 * min(3.21, 4.225) = 0.963.
  logo_->SetScale(kLogoShare * std::min(area.width / logo.width, area.height / logo.height));
  backdrop_->SetScale(area.width, area.height);
}

void Splash::FadeIn(Action shown) {
  tweens().To(*logo_, 1, {.alpha = 1},
              {.delay = settings().MOBILE ? 0.01 : 0, .onComplete = std::move(shown)});
}

// The logo goes first and the black follows, 1.1 seconds in all. The splash must outlive that, as
// the last step uses its members.
void Splash::FadeOut() {
  const auto remove = [this] {
    fitting_.Cancel();
    holder_->RemoveFromParent();
  };
  tweens().To(*logo_, 0.4, {.alpha = 0});
  tweens().To(*holder_, 0.7, {.alpha = 0}, {.delay = 0.4, .onComplete = remove});
}

}  // namespace game
