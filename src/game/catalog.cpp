#include "game/catalog.h"

namespace game {

// Each is defined beside the scene or the clips of its package.
PackageCode IntroCode();
PackageCode Level1Code();
PackageCode Level7Code();

Catalog ShippedCatalog() {
  Catalog catalog;
  catalog.push_back(IntroCode());
  catalog.push_back(Level1Code());
  catalog.push_back(Level7Code());
  return catalog;
}

}  // namespace game
