#pragma once

#include <set>
#include <string>

#include "devtools/content/sheet/subject.h"
#include "platform/headless/headless_platform.h"
#include "stage/display/clip.h"
#include "stage/stage.h"

namespace content {

// Plays a subject on a stage without a screen. The clips within it run as they would in the game;
// those around it stand still.
class Player {
 public:
  Player(const Subject& subject, const SheetRequest& request);

  // Starts afresh on frame 1.
  void Rewind();
  void PlayTo(int frame);

  stage::Clip& subject() const { return *subject_; }
  stage::Clip& setting() const { return *setting_; }

 private:
  stage::Clip* Reveal(stage::Clip& clip) const;
  void StopAround(stage::Clip& clip) const;

  const SheetRequest& request_;
  std::string subject_name_;
  std::string setting_name_;
  std::set<std::string> leads_;  // the subject, and the symbols that show it at any depth
  platform::headless::HeadlessPlatform platform_;
  stage::Stage stage_{platform_};
  stage::Ref<stage::Clip> setting_;
  stage::Ref<stage::Clip> subject_;
};

}  // namespace content
