#pragma once

#include "platform/system.h"

namespace platform::sdl {

// Made after the window, because only then does SDL know of touch screens.
class SdlSystem final : public System {
 public:
  SdlSystem();

  const DeviceFacts& facts() const override { return facts_; }
  std::size_t MemoryInUse() const override;
  void OpenAddress(const std::string& address) override;
  void OpenFolder(const std::string& path) override { OpenAddress(path); }
  void KeepAwake(bool awake) override;
  bool EnterImmersiveMode() override { return false; }
  void Exit() override;
  void Trace(std::string_view line) override;

 private:
  DeviceFacts facts_;
};

}  // namespace platform::sdl
