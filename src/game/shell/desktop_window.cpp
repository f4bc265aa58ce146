/*
 * Sizes the desktop window once from the screen, and fits the layers to it whenever asked. The fit
 * is stored in the settings before the event goes out, so listeners find both the values and the
 * layers up to date.
 */
#include "game/shell/desktop_window.h"

#include "game/controllers/graphics_controller.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"

namespace game {
namespace {

constexpr double kMargin = 150;
constexpr double kTitleBar = 30;
constexpr double kLift = 25;

}  // namespace

void PlaceWindow() {
  platform::Window& window = theStage().platform().window();
  settings().rectDevice = Helper::RectOf(window.size());

  const Rect screen = Helper::RectOf(window.screenSize());
  const Rect room = Helper::FitRect(rectGame, screen, Helper::Fit::kShowAll).Inflated(-kMargin);
  // A room 780 high leaves 750 below the title bar, which gives a width of 750 * 1284 / 845, about
  // 1140. A screen too small for the margins gives no positive width, and the window stays as it
  // is.
  const double width = (room.height - kTitleBar) * WIDTH / HEIGHT;
  if (width > 0) window.Place({room.center().x - width / 2, room.y - kLift, width, room.height});
}

void scaleContent() {
  const Rect window = Helper::RectOf(theStage().size());
  if (window.empty()) return;
  const Rect fit = Helper::FitRect(rectGame, window, Helper::Fit::kShowAll);
  settings().rectDevice = window;
  settings().scaledGameRect = fit;

  for (const auto& layer : {layers().game, layers().uiShowAll2, layers().debug}) {
    PlaceOn(*layer, fit);
  }
  // Undoes the placement of its parent, so that what it holds is measured in the window's pixels.
  layers().uiShowAll->SetPosition(layers().game->GlobalToLocal(Helper::zeroPoint));
  // With a fit 642 wide the parent is scaled by 0.5, and 2 cancels that.
  layers().uiShowAll->SetScale(WIDTH / fit.width);
  // The larger ratio covers the whole window, where the fit uses the smaller.
  layers().uiFill->SetScale(std::max(window.width / WIDTH, window.height / HEIGHT));
  bus().scaledContent.Execute();
}

}  // namespace game
