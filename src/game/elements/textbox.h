#pragma once

#include <optional>

#include "game/elements/text_options.h"
#include "game/types.h"
#include "stage/display/clip.h"

namespace game {

// A text on a background that fits around it, centred on the origin. It ignores the pointer unless
// it is made as a button.
class Textbox : public Clip {
 public:
  // Starts empty: fill `textField`, then call Rebuild.
  Textbox(stage::Stage& stage, const TextboxOptions& options);

  // Fits the background to the text as it is now.
  void Rebuild();

  const Ref<TextField> textField;
  const Ref<Clip> textBoxBg;
  const Ref<Clip> textAndBgHolder;

  Action RebuildDoneCallback;
  std::optional<double> ForcedHeight;  // of the background
  Point off;                           // from its bubble's tail marker
  Weak<Clip> holder;                   // of a button

 private:
  void FitBackgroundAroundRect(const Rect& text, double margin);
  void DrawPlainBackground();

  const int backgroundFrame;
  const double widthLimit;
  const bool evenLines;
  // Such a box is one line high, whatever its text, so that a row of buttons is even.
  const bool textAsBitmap;
  const Rect tfDimensions;  // the text field as drawn, for which the background was drawn
  const Ref<Shape> shape;
};

}  // namespace game
