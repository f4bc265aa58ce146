/*
 * Stands in for a device's system services. Its answers come from public fields that can be set
 * beforehand, and the requests it gets are noted in other fields to be read afterwards. Leaving
 * the game is also passed on, as an event added to a list that belongs to someone else.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/event.h"
#include "platform/system.h"

namespace platform::headless {

class RecordedSystem final : public System {
 public:
  // `events` is kept by reference, so the list must outlive this object.
  RecordedSystem(DeviceFacts facts, std::vector<Event>& events)
      : facts_(std::move(facts)), events_(events) {}

  // Its answers.
  bool supportsImmersiveMode = false;
  std::size_t memoryInUse = 64 << 20;

  // What it was told.
  std::vector<std::string> openedAddresses;
  std::vector<std::string> openedFolders;
  std::deque<std::string> traces;  // the latest kTraceLimit
  bool keptAwake = false;
  bool exited = false;
  int immersiveRequests = 0;

  bool HasTraced(std::string_view part) const {
    return std::ranges::any_of(traces, [&](auto& line) { return line.find(part) != line.npos; });
  }

  const DeviceFacts& facts() const override { return facts_; }
  std::size_t MemoryInUse() const override { return memoryInUse; }
  void OpenAddress(const std::string& address) override {
    if (!address.empty()) openedAddresses.push_back(address);
  }
  void OpenFolder(const std::string& path) override { openedFolders.push_back(path); }
  void KeepAwake(bool awake) override { keptAwake = awake; }
  // Counts the request even when the answer is no.
  bool EnterImmersiveMode() override {
    ++immersiveRequests;
    return supportsImmersiveMode;
  }
  // The exchange lets the first call alone add kExiting; later calls find `exited` already true.
  void Exit() override {
    if (!std::exchange(exited, true)) events_.emplace_back(Notice::kExiting);
  }
  void Trace(std::string_view line) override {
    traces.emplace_back(line);
    // The 2,001st line pushes out the oldest, and HasTraced searches only what is left.
    if (traces.size() > kTraceLimit) traces.pop_front();
  }

 private:
  static constexpr std::size_t kTraceLimit = 2000;

  DeviceFacts facts_;
  std::vector<Event>& events_;
};

}  // namespace platform::headless
