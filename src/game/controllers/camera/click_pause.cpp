/*
 * Switches clicks off for a gesture and back on by a timer after it, with holding_ telling whether
 * they are still its own to return.
 */
#include "game/controllers/camera/click_pause.h"

#include "game/main.h"
#include "game/tools/callback_event.h"
#include "stage/motion/timers.h"

namespace game {
namespace {

constexpr double kAfterReleaseMilliseconds = 50;

}  // namespace

ClickPause::ClickPause()
    : listening_(bus().SetListenToClick.Register([this] { holding_ = false; })) {}

void ClickPause::Begin() {
  end_.Cancel();
  if (!Main::me->listenToClick) return;
  Main::me->SetListenToClick(false);
  // Set last, as a SetListenToClick event raised by the call above would clear it.
  holding_ = true;
}

void ClickPause::EndSoon() {
  end_ = theStage().timers().After(kAfterReleaseMilliseconds, [this] {
    if (holding_) Main::me->SetListenToClick(true);
  });
}

}  // namespace game
