#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "stage/display/button.h"
#include "stage/display/clip.h"
#include "stage/package/library.h"
#include "stage/stage.h"
#include "tests/support/package_builder.h"

namespace stage {

using Log = std::vector<std::string>;

// A stage on a headless platform, a package to fill, and a log of what happened.
class StageFixture : public testing::Test {
 protected:
  void Load(std::vector<ClipClass> classes = {}) {
    stage.library().Bind("test", std::move(classes));
    stage.library().Add("test", package.Build());
  }

  template <class T, class... Args>
  Ref<T> Add(Container& parent, Args&&... args) {
    const Ref<T> object = stage.Make<T>(std::forward<Args>(args)...);
    parent.AddChild(object);
    return object;
  }
  Ref<Clip> Show(std::string_view symbol) { return Add<Clip>(stage.root(), symbol); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) stage.RunFrame();
  }
  void Send(const platform::Event& event) {
    device.Inject(event);
    stage.RunFrame();
  }

  Action Note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  FrameScript Say(std::string entry) {
    return {.run = [this, entry](Clip&) { log.push_back(entry); }};
  }
  Log TakeLog() { return std::exchange(log, {}); }

  Log log;
  support::PackageBuilder package;
  platform::headless::HeadlessPlatform device;
  Stage stage{device};
};

// Matches a callable that throws an Error with these words in its message.
inline auto FailsWith(const std::string& words) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(words));
}

// The children's names, lowest first.
inline Log NamesIn(const Container& container) {
  Log names;
  for (const Ref<DisplayObject>& child : container.children()) names.push_back(child->name());
  return names;
}

}  // namespace stage
