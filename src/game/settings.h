#pragma once

#include <string>

#include "game/types.h"

namespace game {

inline constexpr double BUILD_ID = 1.07;

// The design area, in units.
inline constexpr double WIDTH = 1284;
inline constexpr double HEIGHT = 845;
inline constexpr Rect rectGame{0, 0, WIDTH, HEIGHT};

struct StorePages {
  std::string steam;
  std::string gog;
  std::string itch;
  std::string appStore;
  std::string googlePlay;    // the details page, to which the link adds the id
  std::string googlePlayId;  // the application's id on Android
};

struct EditionAddresses {
  StorePages store;
  std::string chatInvite;
  std::string prizeForm;
  std::string walkthroughVideo;
  std::string translationHost;  // without scheme or path
};

// An empty address opens nothing and makes no request.
struct Addresses {
  EditionAddresses base;
  EditionAddresses karvel;
  std::string authorInstagram;
  std::string authorFacebook;
  std::string authorWebsite;
  std::string studioInstagram;
  std::string studioFacebook;
  std::string studioVk;
  std::string studioTwitter;
  std::string studioWebsite;
  std::string supportEmail;
  std::string iosStoreId;
};

// What the build chose, and the state that the whole game shares.
struct Settings {
  std::string SPECIAL_BUILD;   // "Karvel" for the sister edition
  bool TORVE_VERSION = false;  // the author's build, without which the next two start off
  bool DEBUG = false;
  bool SKIP_MENU = false;
  int START_LEVEL = 2;  // the play position that SKIP_MENU opens
  bool CUSTOM_PLAYBACK = true;
  int PLAYBACK_FRAMERATE = 20;
  bool SHINES_ENABLED = false;
  bool SOUND_ENABLED = true;
  bool MUSIC_ENABLED = true;
  bool FULLSCREEN = false;
  bool STEAM = false;
  bool GOG = false;
  bool TRANSITIONS = true;
  Addresses addresses;

  bool MOBILE = false;
  Rect rectDevice;      // the window or screen, in pixels
  Rect scaledGameRect;  // the design area fitted to it

  // Set while a saved garden is being restored.
  bool loadingGame = false;
  bool preventNextStepHack = false;

  bool IsKarvel() const { return SPECIAL_BUILD == "Karvel"; }
  const EditionAddresses& edition() const { return IsKarvel() ? addresses.karvel : addresses.base; }
};

// As the options in cmake/Settings.cmake have them.
Settings BuildSettings();

}  // namespace game
