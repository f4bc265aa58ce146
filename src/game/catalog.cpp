#include "game/catalog.h"

namespace game {

// Each is defined beside the scene or the clips of its package.
PackageCode IntroCode();

Catalog ShippedCatalog() {
  Catalog catalog;
  catalog.push_back(IntroCode());
  return catalog;
}

}  // namespace game
