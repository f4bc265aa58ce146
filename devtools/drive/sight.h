#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/drive/session.h"
#include "game/level_functions.h"

// What a player can see of the running game. Nothing here changes it.
namespace drive {

using game::DisplayObject;
using game::Point;

// The garden or chapter card, else the start screen; null during the splash.
game::LevelFunctions* SceneInView();
// 0 when no garden is in play.
int GardenInPlay();
game::Popup* TopPopup();

// By instance name or dotted path, `text:KEY` or `class:CLASS`. Null when there is none.
DisplayObject* Find(const Session& session, const std::string& name);
bool IsShown(const DisplayObject& object);

// What would act on a tap now, were it under the finger.
std::vector<DisplayObject*> LiveHotspots();
std::vector<DisplayObject*> Draggables();

// Where on the screen a tap on the object would be taken, or it could be picked up.
std::optional<Point> PointToTap(const DisplayObject& object);
std::optional<Point> PointToGrab(const DisplayObject& object);

game::Rect Screen();
// One line on where the game stands, for a failure's message.
std::string DescribeView();

}  // namespace drive
