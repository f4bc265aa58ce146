/*
 * Finds the hero through a chain of guesses at its name, and gives the screen position of the
 * first that succeeds. FindCat tries a fixed path in one level, then the scene's children, then a
 * walk through its clips, then numbered names. When all fail the result is nullopt, and the first
 * tap zooms about the middle of the screen instead.
 */
#include "game/controllers/camera/cat_finder.h"

#include <string_view>

#include "game/tools/helper.h"
#include "stage/display/clip.h"

namespace game {
namespace {

bool NameContains(const DisplayObject& object, std::string_view text) {
  return object.name().find(text) != std::string::npos;
}

// The child of that very name, or else the first clip whose name contains it.
const DisplayObject* FindChild(const Clip& scene, std::string_view name) {
  if (const DisplayObject* exact = scene.Find(name)) return exact;
  for (const auto& child : scene.children()) {
    if (dynamic_cast<Clip*>(child.get()) && NameContains(*child, name)) return child.get();
  }
  return nullptr;
}

const DisplayObject* FindAnywhere(Clip& scene) {
  const DisplayObject* last = nullptr;
  Helper::FunctionForMeAndAllMCChildren(scene, [&last](Clip& clip) {
    if (NameContains(clip, "kat")) last = &clip;
    return last == &clip;
  });
  return last;
}

const DisplayObject* FindCat(Clip& scene) {
  if (scene.name() == "level9") {
    if (const auto* in_tree = scene.Find("boom.zwaaiendeboom.katinboom")) return in_tree;
  }
  // The order matters: "kat" also takes a child clip named katbijsloot, or any other with kat in
  // its name, before "Zeph" is tried.
  for (const std::string_view name : {"kat", "Zeph", "katbijsloot"}) {
    if (const auto* child = FindChild(scene, name)) return child;
  }
  if (const auto* nested = FindAnywhere(scene)) return nested;
  // A child clip such as kat3 was already caught by the search for "kat".
  for (char digit = '0'; digit <= '9'; ++digit) {
    if (const auto* numbered = scene.Find(std::string("kat") + digit)) return numbered;
  }
  return nullptr;
}

}  // namespace

std::optional<Point> FindCatPosition(Clip& scene) {
  const DisplayObject* const cat = FindCat(scene);
  if (!cat) return std::nullopt;
  return cat->BoundsOnStage().topLeft();
}

}  // namespace game
