#pragma once

#include <string>
#include <vector>

#include "game/elements/text_options.h"
#include "game/scene/popup.h"
#include "game/types.h"

namespace game {

class LevelFunctions;
class TextBubble;

// The speech bubbles of one scene.
class Bubbles {
 public:
  explicit Bubbles(LevelFunctions& scene) : scene_(scene) {}

  Ref<TextBubble> Create(Point at, std::string key, const BubbleOptions& options);
  // Does nothing for a bubble that is null or gone.
  void Remove(Ref<TextBubble> bubble, Closing closing);
  void RemoveLast() { Remove(last_.lock(), Closing::kAnimated); }

  // Oldest first. Copy the list before a walk that removes some.
  const std::vector<Ref<TextBubble>>& live() const { return live_; }

 private:
  void Place(const Ref<TextBubble>& bubble, Point at, Container* parent);

  LevelFunctions& scene_;
  std::vector<Ref<TextBubble>> live_;
  Weak<TextBubble> last_;
};

}  // namespace game
