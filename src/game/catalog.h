#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/types.h"
#include "stage/package/clip_class.h"

namespace game {

class LevelFunctions;

using SceneClass = std::function<Ref<LevelFunctions>()>;

template <class Scene>
SceneClass SceneClassOf() {
  return [] { return std::make_shared<Scene>(); };
}

// The code that belongs to a content package.
struct PackageCode {
  std::string name;  // of the package, and of its scene class if it has one
  SceneClass scene;
  std::vector<stage::ClipClass> clipClasses;
};

// The code of every package that the game ships. Tests run on catalogs of their own.
using Catalog = std::vector<PackageCode>;
Catalog ShippedCatalog();

}  // namespace game
