/*
 * Chooses a debug action by the number of fingers that are down. Two speed the game up if both are
 * in the strip along the right edge, three toggle the overlay, and four complete the scene in
 * play.
 */
#include "game/controllers/debug/touch_shortcuts.h"

#include <algorithm>

#include "game/controllers/debug_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/playback_controller.h"
#include "game/level_functions.h"
#include "game/settings.h"

namespace game::TouchShortcuts {
namespace {

constexpr double kRightStripPixels = 400;
constexpr int kFastForward = 25;

bool AllInRightStrip(const std::map<int, Point>& fingers) {
  return std::ranges::all_of(fingers, [](const auto& finger) {
    // On a device 1000 pixels wide, each finger must be at x = 600 or beyond.
    return finger.second.x >= settings().rectDevice.width - kRightStripPixels;
  });
}

}  // namespace

void Press(const std::map<int, Point>& fingers) {
  // The counts are matched exactly, so a finger added to two or three moves on to the next case.
  if (fingers.size() == 2 && AllInRightStrip(fingers)) {
    PlaybackController::me->SetSpeedFactor(kFastForward);
  } else if (fingers.size() == 3) {
    DebugController::ToggleVisiblity();
  } else if (const auto scene = LevelController::me->currentLevel; scene && fingers.size() == 4) {
    scene->CompletedLevel();
  }
}

// Setting the factor also resets the playback's rate, which the opening sequence has changed.
void ReleaseAll() {
  if (PlaybackController::me->GetSpeedFactor() != 1) PlaybackController::me->SetSpeedFactor(1);
}

}  // namespace game::TouchShortcuts
