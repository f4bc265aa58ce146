#pragma once

#include <string>

#include "game/elements/text_options.h"
#include "game/elements/textbox.h"
#include "game/types.h"
#include "stage/display/child.h"
#include "stage/display/clip.h"

namespace game {

class LevelFunctions;
struct SceneTimer;

// A speech bubble: a tail from the speaker, who is at the origin, to a text box. It ignores the
// pointer. Scenes make and remove them: see LevelFunctions::CreateTextBubble.
class TextBubble : public Clip {
 public:
  TextBubble(stage::Stage& stage, LevelFunctions& scene, std::string key,
             const BubbleOptions& options);

  // Shows the tail of that frame and puts the box at its end.
  void SetTail(int frame = 1);
  // Moves tail and box that far away from the speaker.
  void Extra(double amount = 0);
  void FinishTailAnimation();
  // Shifts the bubble sideways until it overhangs the design area only a little.
  void StayWithinBounds();
  // Cancels its keep-alive timer.
  void Remove();

  const std::string text;  // the translation key
  const Child<Clip> tail{this, "tail"};
  const Child<DisplayObject> textboxPointer{this, "tail.textboxPointer"};
  Ref<Textbox> textbox;
  bool stayInBounds;

 private:
  void ArmLifetime(std::optional<double> seconds);
  void DetermineTextboxPosition();
  void DetermineDelayTextbox();
  void RevealTextbox();
  Clip* TailAnimation() const;
  Point TextboxPlace() const;

  LevelFunctions& owner;
  double extraAmount = 0;
  Ref<SceneTimer> dummyTimer;
  Subscription tail_watch_;
};

}  // namespace game
