#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct DeviceFacts {
  // "WIN", "MAC", "LNX", "AND" or "IOS", a blank, then version numbers joined by commas.
  std::string runtimeVersion;
  std::string operatingSystem;
  std::string processor;
  std::string manufacturer;
  // As the game names languages: "en", "nl", "zh-CN", "zh-TW", ... Empty when unknown.
  std::string language;
  bool hasTouchScreen = false;
};

// The operating system around the game.
class System {
 public:
  virtual ~System() = default;

  virtual const DeviceFacts& facts() const = 0;
  virtual std::size_t MemoryInUse() const = 0;

  // In the browser or the store application. An empty address opens nothing.
  virtual void OpenAddress(const std::string& address) = 0;
  // In the file browser.
  virtual void OpenFolder(const std::string& path) = 0;

  virtual void KeepAwake(bool awake) = 0;
  // Hides the system bars and extends the picture into the cut-out. False where not supported.
  virtual bool EnterImmersiveMode() = 0;
  // Raises the exiting notice, after which the run ends.
  virtual void Exit() = 0;

  // One line of debug output.
  virtual void Trace(std::string_view line) = 0;
};

}  // namespace platform
