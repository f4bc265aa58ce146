#pragma once

#include <optional>

#include "devtools/drive/sight.h"

// What a player sees of the camera of a touch device.
namespace drive {

// In a move of its own. Never on a desktop.
bool IsCameraBusy();
// Relative to the scale that just covers the screen, to two decimals.
double ZoomInView();

// Where the camera means to show the design area, in pixels. Only on a touch device.
Point CameraTarget();

// A hotspot that needs only a pan to take a tap.
bool IsLiveOffScreen(const DisplayObject& object);
// How far to move the picture to bring the object well into view. Nothing when it is there or on
// its way there, and when the camera would not follow a finger.
std::optional<Point> WayToPan(const DisplayObject& object);
// Where a finger that is to go that way can come down without pressing anything.
Point FreeSpot(Point way);

}  // namespace drive
