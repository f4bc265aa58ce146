/*
 * Looks up display objects and works out where a finger could tap or grab them, reading the
 * display tree and the game's controllers afresh on each call. Lookups give raw pointers that the
 * game owns, so they should be used before it runs on. A tap point is sought in three steps: the
 * armed hotspots are collected, matched with the object by ancestry, and probed with the stage's
 * own hit test, so an object that is covered up yields no point.
 */
#include "devtools/drive/sight.h"

#include <algorithm>
#include <functional>

#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/miscLogic/start_screen.h"
#include "stage/input/pointer.h"

namespace drive {
namespace {

using game::Clip;
using game::Container;
using game::LevelFunctions;
using Test = std::function<bool(const DisplayObject&)>;

constexpr std::string_view kTextPrefix = "text:";
constexpr std::string_view kClassPrefix = "class:";

// Those whose popups lie on top come first.
std::vector<LevelFunctions*> Scenes() {
  // The menus and the scene may each be absent, hence the erasing of nulls. TopPopup takes the
  // first popup found in this order.
  std::vector<LevelFunctions*> scenes{game::MenuButtons::me, game::MenuContent::me, SceneInView()};
  std::erase(scenes, nullptr);
  return scenes;
}

// The object and all below it, the shallowest first.
std::vector<DisplayObject*> Below(DisplayObject& top) {
  std::vector<DisplayObject*> all{&top};
  // The list is its own queue, which gives the breadth-first order. It grows during the loop, so
  // it is walked by index: an iterator would not survive a reallocation.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (const auto* container = dynamic_cast<Container*>(all[i])) {
      for (const auto& child : container->children()) all.push_back(child.get());
    }
  }
  return all;
}

bool IsWithin(const DisplayObject& object, const DisplayObject& ancestor) {
  // An object counts as within itself.
  return &object == &ancestor || (object.parent() && IsWithin(*object.parent(), ancestor));
}

// In the top popup, then in the scene, then anywhere.
DisplayObject* Search(const std::function<DisplayObject*(DisplayObject&)>& pick) {
  // The places may overlap, as the root holds everything on the stage. Their order settles which
  // of several matches wins, so a button in the popup is preferred to its namesake in the scene.
  for (Container* place :
       std::initializer_list<Container*>{TopPopup(), SceneInView(), &game::theStage().root()}) {
    if (!place) continue;
    for (DisplayObject* object : Below(*place)) {
      if (DisplayObject* found = pick(*object)) return found;
    }
  }
  return nullptr;
}

DisplayObject* FindByText(const Session& session, std::string_view key) {
  for (const Session::Caption& caption : session.captions()) {
    // The lock lasts only for this turn of the loop. The raw pointer stays good after it because a
    // shown box is on the stage, whose tree holds it.
    const auto box = caption.box.lock();
    if (box && caption.key == key && IsShown(*box)) return box.get();
  }
  return nullptr;
}

DisplayObject* FindByClass(std::string_view name) {
  return Search([name](DisplayObject& object) -> DisplayObject* {
    const auto* clip = dynamic_cast<Clip*>(&object);
    const auto* popup = dynamic_cast<game::Popup*>(&object);
    const bool matches =
        (clip && clip->className() == name) || (popup && popup->qualifiedName == name);
    // A hidden match is passed over, so that the search can go on to a shown one of the same
    // class.
    return matches && IsShown(object) ? &object : nullptr;
  });
}

// A point of the object on the screen whose topmost hit passes the test, as central as there is.
std::optional<Point> PointOn(const DisplayObject& object, const Test& is_good_hit) {
  constexpr int kRings = 7;
  // Clipped first, so the probing centres on the part that is on the screen.
  const game::Rect area = object.BoundsOnStage().Intersection(Screen());
  if (area.empty()) return std::nullopt;
  // Seven rings around the centre make a grid of 15 by 15 points. In an area 150 wide the step is
  // 10, and the outermost columns lie 70 from the centre, 5 inside the edge.
  const Point step{area.width / (2 * kRings + 1), area.height / (2 * kRings + 1)};
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      // Visits only the rim of the ring, so no point is tried twice. In ring 2, rows -2 and 2 take
      // all five columns and the rows between take just -2 and 2. Ring 0 falls under the first
      // case, which keeps the step from being zero.
      for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
        const Point point = area.center() + Point{column * step.x, row * step.y};
        if (is_good_hit(game::theStage().pointer().TargetAt(point))) return point;
      }
    }
  }
  return std::nullopt;
}

std::string NamesOf(const std::vector<DisplayObject*>& objects) {
  std::vector<std::string> names;
  for (const DisplayObject* object : objects) {
    // Objects with such names are left out of the message, so "none" can also mean that there are
    // only unnamed ones.
    if (!object->name().starts_with("instance")) names.push_back(object->name());
  }
  return names.empty() ? "none" : Join(names, ", ");
}

}  // namespace

LevelFunctions* SceneInView() {
  if (!game::LevelController::me) return nullptr;
  // A level in play goes before the menu. Once there is a level controller, the menu controller is
  // taken to exist too.
  if (const auto& level = game::LevelController::me->currentLevel) return level.get();
  return game::MenuController::me->menuItem.get();
}

int GardenInPlay() {
  const auto* levels = game::LevelController::me;
  // A chapter card is a current level as well, but counts as no garden.
  const bool is_garden = levels && levels->currentLevel && !levels->IsChapterCardInPlay();
  return is_garden ? levels->currentLevelInt : 0;
}

game::Popup* TopPopup() {
  for (const LevelFunctions* scene : Scenes()) {
    if (game::Popup* popup = scene->GetTopPopup()) return popup;
  }
  return nullptr;
}

DisplayObject* Find(const Session& session, const std::string& name) {
  if (name.starts_with(kTextPrefix)) return FindByText(session, name.substr(kTextPrefix.size()));
  if (name.starts_with(kClassPrefix)) return FindByClass(name.substr(kClassPrefix.size()));
  // The name is tried on each container in turn, so a dotted path may begin at any depth. Unlike
  // the two prefixed forms, this one may answer a hidden object.
  return Search([&name](DisplayObject& object) {
    const auto* container = dynamic_cast<Container*>(&object);
    return container ? container->Find(name) : nullptr;
  });
}

bool IsShown(const DisplayObject& object) {
  // Every ancestor must be visible and the topmost one on the stage. Transparency is not looked
  // at.
  return object.visible() && (object.parent() ? IsShown(*object.parent()) : object.onStage());
}

std::vector<DisplayObject*> LiveHotspots() {
  std::vector<DisplayObject*> live;
  for (const LevelFunctions* scene : Scenes()) {
    for (const auto& hotspot : scene->ArmedHotspots()) {
      // Being armed is not enough: the scene can still refuse the tap at this moment.
      if (IsShown(*hotspot) && scene->WouldTakeTap(*hotspot)) live.push_back(hotspot.get());
    }
  }
  return live;
}

std::vector<DisplayObject*> Draggables() {
  std::vector<DisplayObject*> items;
  if (!SceneInView()) return items;
  for (const auto& item : SceneInView()->DraggableItems()) {
    if (IsShown(*item)) items.push_back(item.get());
  }
  return items;
}

std::optional<Point> PointToTap(const DisplayObject& object) {
  if (!IsShown(object)) return std::nullopt;
  // What is armed may be the object, a part of it, or a button that it is a part of.
  for (const DisplayObject* hotspot : LiveHotspots()) {
    const bool is_part = IsWithin(*hotspot, object);
    if (!is_part && !IsWithin(object, *hotspot)) continue;
    // The smaller of the two is probed: a hotspot inside the object, or else the object inside its
    // hotspot. Either way the hit must belong to the hotspot, since that is what acts on the tap.
    // When it is covered everywhere, the next hotspot gets its turn.
    const auto point = PointOn(is_part ? *hotspot : object, [hotspot](const DisplayObject& hit) {
      return IsWithin(hit, *hotspot);
    });
    if (point) return point;
  }
  return std::nullopt;
}

std::optional<Point> PointToGrab(const DisplayObject& object) {
  // Only the draggable item itself will do, not a part of it or a parent.
  if (std::ranges::count(Draggables(), &object) == 0) return std::nullopt;
  return PointOn(object, [&](const DisplayObject& hit) { return IsWithin(hit, object); });
}

game::Rect Screen() {
  const platform::Size size = game::theStage().size();
  return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

std::string DescribeView() {
  const LevelFunctions* scene = SceneInView();
  if (!scene) return "no scene yet";
  const game::Popup* popup = TopPopup();
  // Reads, for instance, "garden 3, step 2, locked, popup none; live hotspots: gate; draggable:
  // none".
  return "garden " + std::to_string(GardenInPlay()) + ", step " + std::to_string(scene->stepNum) +
         (LevelFunctions::cinematicBarsPresent ? ", locked" : "") + ", popup " +
         (popup ? popup->qualifiedName : "none") + "; live hotspots: " + NamesOf(LiveHotspots()) +
         "; draggable: " + NamesOf(Draggables());
}

}  // namespace drive
