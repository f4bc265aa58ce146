#pragma once

#include "game/run.h"
#include "game/types.h"
#include "stage/display/container.h"

namespace game {

// The fixed tree of display layers, lowest first, reached as `layers().popups->AddChild(...)`.
struct GraphicsController {
  // Until then the layers exist, and can be placed, off the display.
  void HangUnder(Container& main);

  const Ref<Container> game = Make<Container>();           // all that is placed in design units
  const Ref<Container> contentHolder = Make<Container>();  // the world, which the camera moves
  const Ref<Container> level = Make<Container>();          // the scene in play
  const Ref<Container> menu = Make<Container>();           // the start screen
  const Ref<Container> bars = Make<Container>();
  const Ref<Container> fadePopup = Make<Container>();
  const Ref<Container> popups = Make<Container>();
  const Ref<Container> uiShowAll = Make<Container>();  // the menu's content
  const Ref<Container> effects = Make<Container>();

  const Ref<Container> ui = Make<Container>();          // the menu's buttons, in pixels
  const Ref<Container> uiFill = Make<Container>();      // the shades behind prompts
  const Ref<Container> uiShowAll2 = Make<Container>();  // prompts
  const Ref<Container> uiTop = Make<Container>();
  const Ref<Container> debug = Make<Container>();
  const Ref<Container> fade = Make<Container>();
};

// Moves and scales a layer so that its design area covers the rectangle, a fit of that area.
void PlaceOn(Container& layer, const Rect& fit);

}  // namespace game
