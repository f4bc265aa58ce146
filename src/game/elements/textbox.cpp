/*
 * Fits a background around a text and centres the two on the box's origin, which lets TextBubble
 * place it by its middle. The constructor stacks background, drawn shape and text; Rebuild then
 * measures the text's ink, sizes the background, and calls RebuildDoneCallback last, when the
 * final size can be read.
 */
#include "game/elements/textbox.h"

#include "game/clip_values.h"
#include "game/run.h"
#include "stage/display/shape.h"
#include "stage/text/even_lines.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr int kPlainFrame = 1;
constexpr int kRoundFrame = 5;
constexpr int kSizeAsDrawn = 10;
constexpr double kDefaultWidth = 1000;
constexpr double kMarginInEms = 0.9;

// The height of a small letter, which is the same whatever a text says.
double GetStaticHeightFor(const stage::TextFormat& format) {
  const auto sample = Make<TextField>();
  sample->SetFormat(format);
  sample->SetText("e");
  return sample->InkBounds().height;
}

}  // namespace

Textbox::Textbox(stage::Stage& stage, const TextboxOptions& options)
    : Clip(stage, "TextboxMC"),
      textField(RefTo(Get<TextField>("textField"))),
      textBoxBg(RefTo(GetClip("textBoxBg"))),
      textAndBgHolder(Make<Clip>()),
      backgroundFrame(options.backgroundFrame),
      widthLimit(options.widthLimit.value_or(kDefaultWidth)),
      evenLines(options.evenLines),
      textAsBitmap(options.textAsBitmap),
      tfDimensions(textField->LocalBounds()),
      shape(Make<Shape>()) {
  // By now tfDimensions holds the field's size as drawn, taken before the width and the ink bounds
  // below change it. FitBackgroundAroundRect depends on that.
  SetTakesPointer(false);
  if (options.textSize != kSizeAsDrawn) {
    stage::TextFormat format = textField->format();
    format.size = 2 * options.textSize;
    textField->SetFormat(format);
  }
  textField->SetWidth(widthLimit);
  // Only the letters count: the field's empty box must not widen the bounds or take presses.
  textField->SetBoundsToInk();
  textField->mouseEnabled = false;

  ValuesOf(*textBoxBg).ignoreCustomPlayback = true;
  textBoxBg->StopAt(backgroundFrame);
  // The plain frame is hidden but still sized, since DrawPlainBackground takes its area from it.
  textBoxBg->SetVisible(backgroundFrame != kPlainFrame);

  textAndBgHolder->AddChild(textBoxBg);
  textAndBgHolder->AddChild(shape);
  textAndBgHolder->AddChild(textField);
  AddChild(textAndBgHolder);
}

void Textbox::Rebuild() {
  // Comes first, because new line breaks change the ink measured below.
  if (evenLines) stage::EvenOutLines(*textField, widthLimit);
  const double margin = kMarginInEms * textField->format().size;
  const Rect ink = textField->InkBounds();
  // The height then depends on the font and not on the text: a size of 20 gives a margin of 18,
  // and an "e" 10 high makes the box 46 high.
  if (textAsBitmap) ForcedHeight = GetStaticHeightFor(textField->format()) + 2 * margin;

  FitBackgroundAroundRect(ink, margin);
  if (ForcedHeight) textBoxBg->SetHeight(*ForcedHeight);
  if (backgroundFrame == kPlainFrame) DrawPlainBackground();
  const Point center = textBoxBg->BoundsInParent().center();
  if (backgroundFrame == kRoundFrame) {
    // Equal height and width make the background round. The new height can move its middle, so the
    // next line brings it back to the old centre.
    textBoxBg->SetHeight(textBoxBg->width());
    textBoxBg->SetPosition(center - textBoxBg->BoundsInParent().center());
  }

  // Centres the ink and not the field, whose empty space would push the letters aside.
  textField->SetPosition(center - ink.center());
  textAndBgHolder->SetPosition(center * -1);
  if (RebuildDoneCallback) RebuildDoneCallback();
}

void Textbox::FitBackgroundAroundRect(const Rect& text, double margin) {
  const Rect around = text.Inflated(margin);
  textBoxBg->SetTransform(
      {.scaleX = around.width / tfDimensions.width, .scaleY = around.height / tfDimensions.height});
}

void Textbox::DrawPlainBackground() {
  const Rect area = textBoxBg->BoundsInParent();
  // Larger boxes get rounder corners.
  const double corner = 25 + 10 * area.width * area.height / (410 * 130);
  // Rebuild can run again, and the former shape must not show behind a smaller one.
  shape->Clear();
  shape->FillRoundRect(area, corner, stage::kWhite);
}

}  // namespace game
