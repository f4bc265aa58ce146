#pragma once

namespace game {

// Gives the window its first size and place, well within the screen.
void PlaceWindow();

// Fits the layers to the window, with the design area letterboxed.
void scaleContent();

}  // namespace game
