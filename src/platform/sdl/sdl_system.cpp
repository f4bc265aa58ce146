/*
 * Describes the machine and passes the game's requests on to the desktop. The facts are gathered
 * once, in the constructor, and do not change afterwards, while memory use is read afresh at each
 * call.
 */
#include "platform/sdl/sdl_system.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "platform/posix/user_settings.h"

namespace platform::sdl {
namespace {

// Only direct devices count, where the finger touches the picture itself; a touchpad does not.
bool HasTouchScreen() {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

// Version 2.3.4 becomes "LNX 2,3,4,0": SDL has three numbers, so the fourth is fixed.
std::string RuntimeVersion() {
  SDL_version version;
  SDL_GetVersion(&version);
  return "LNX " + std::to_string(version.major) + "," + std::to_string(version.minor) + "," +
         std::to_string(version.patch) + ",0";
}

}  // namespace

SdlSystem::SdlSystem() {
  utsname kernel{};
  uname(&kernel);
  facts_ = {.runtimeVersion = RuntimeVersion(),
            .operatingSystem = std::string(kernel.sysname) + " " + kernel.release,
            .processor = kernel.machine,
            .manufacturer = std::string("SDL ") + SDL_GetPlatform(),
            .language = posix::UserLanguage(),
            .hasTouchScreen = HasTouchScreen()};
}

// The first number is read only to reach the second. 1000 resident pages of 4096 bytes give
// 4,096,000; if the file cannot be read, the result is 0.
std::size_t SdlSystem::MemoryInUse() const {
  std::size_t mapped_pages = 0;
  std::size_t resident_pages = 0;
  std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

// SDL starts xdg-open with the address as its one argument, so no shell ever reads it.
void SdlSystem::OpenAddress(const std::string& address) {
  if (!address.empty() && SDL_OpenURL(address.c_str()) != 0) {
    Trace("Cannot open " + address + ": " + SDL_GetError());
  }
}

void SdlSystem::KeepAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// Returns at once; the quit event waits in SDL's queue until events are next taken.
void SdlSystem::Exit() {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

void SdlSystem::Trace(std::string_view line) { std::cout << line << std::endl; }

}  // namespace platform::sdl
