/*
 * Counts taps in a corner of the screen while the menu is open, and at the seventh creates the
 * debug controller and stores a flag that makes Init do so in later runs.
 */
#include "game/controllers/debug/debug_switch.h"

#include "game/elements/menu_content.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

constexpr int kTaps = 7;
constexpr double kCornerPixels = 120;

bool IsInCorner(Point at) {
  const Rect device = settings().rectDevice;
  // On a device of 1920 by 1080 pixels this means x above 1800 and y above 960.
  return at.x > device.width - kCornerPixels && at.y > device.height - kCornerPixels;
}

}  // namespace

void DebugSwitch::Init() {
  if (settings().DEBUG) return;
  if (SaveLoader::me->GetFlag("debug")) return SwitchOn();
  counting_ = bus().didTap.Register([this](Point at) { CountTap(at); });
}

void DebugSwitch::CountTap(Point at) {
  if (!MenuContent::me->isOpen) return;
  // A tap elsewhere starts the count again, while taps with the menu closed leave it unchanged.
  debugPressesInCorner = IsInCorner(at) ? debugPressesInCorner + 1 : 0;
  if (debugPressesInCorner < kTaps) return;
  counting_.Cancel();
  SaveLoader::me->SetData("debug", true);
  SwitchOn();
  DebugController::ToggleVisiblity();
}

void DebugSwitch::SwitchOn() {
  settings().DEBUG = true;
  debug_.emplace();
}

}  // namespace game
