/*
 * Gathers the code of the packages declared here into one catalog, built anew on each call. A
 * further package needs both a declaration and a push.
 */
#include "game/catalog.h"

namespace game {

// Each is defined beside the scene or the clips of its package.
PackageCode IntroCode();
PackageCode Level1Code();
PackageCode Level2Code();
PackageCode Level3Code();
PackageCode Level4Code();
PackageCode Level9Code();
PackageCode Level5Code();
PackageCode Level6Code();
PackageCode Level6SecretCode();
PackageCode Level7Code();
PackageCode Level8Code();

Catalog ShippedCatalog() {
  Catalog catalog;
  catalog.push_back(IntroCode());
  catalog.push_back(Level1Code());
  catalog.push_back(Level2Code());
  catalog.push_back(Level3Code());
  catalog.push_back(Level4Code());
  // The catalog keeps this order, in which Level9Code stands between Level4Code and Level5Code.
  catalog.push_back(Level9Code());
  catalog.push_back(Level5Code());
  catalog.push_back(Level6Code());
  catalog.push_back(Level6SecretCode());
  catalog.push_back(Level7Code());
  catalog.push_back(Level8Code());
  return catalog;
}

}  // namespace game
