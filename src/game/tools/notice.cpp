/*
 * Puts a black screen with white text straight on the stage's root and refits it whenever the
 * stage is resized. A notice takes itself away on a click and then runs the caller's action, while
 * a stack screen has no such listener.
 */
#include "game/tools/notice.h"

#include "game/run.h"
#include "stage/display/container.h"
#include "stage/display/shape.h"
#include "stage/package/library.h"
#include "stage/text/fonts.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kTextWidthShare = 0.8;

class Screen : public Container {
 public:
  Screen(stage::Stage& stage, const std::string& text, stage::TextFormat format, double top)
      : Container(stage), top_(top), fitting_(stage.resized.Listen([this] { Fit(); })) {
    // A square of one unit, so that the scale set in Fit equals the size in stage units.
    backdrop_->FillRect({0, 0, 1, 1}, stage::kBlack);
    format.color = stage::kWhite;
    field_->SetFormat(std::move(format));
    field_->SetWordWrap(true);
    field_->SetText(text);
    AddChild(backdrop_);
    AddChild(field_);
    // Clicks on the text then count as clicks on the screen itself, where ShowNotice listens.
    mouseChildren = false;
    Fit();
  }

 private:
  void Fit() {
    const auto [width, height] = stage().size();
    backdrop_->SetScale(width, height);
    field_->SetWidth(width * kTextWidthShare);
    field_->SetHeight(height);
    // On a stage 1000 wide the text is 800 wide, with 100 left on either side.
    field_->SetPosition({width * (1 - kTextWidthShare) / 2, top_});
  }

  const Ref<Shape> backdrop_ = Make<Shape>();
  const Ref<TextField> field_ = Make<TextField>();
  double top_;
  // Declared last, so it is destroyed first and no resize can reach Fit once the fields are gone.
  Subscription fitting_;
};

}  // namespace

void RegisterPlainFont() { theStage().fonts().Register(theStage().library().GetFont("PlainFont")); }

void ShowNotice(const std::string& text, Action dismissed) {
  const double height = theStage().size().height;
  // A height of 1080 gives a text size of 33.75; below 480 the minimum of 15 applies.
  const stage::TextFormat format{
      .font = kPlainFont, .size = std::max(15.0, height / 32), .align = stage::Align::kCenter};
  const auto screen = Make<Screen>(text, format, height / 3);
  // Holds a plain reference, since a Ref kept in the screen's own listener would keep the screen
  // alive for good.
  const auto dismiss = [&screen = *screen, dismissed = std::move(dismissed)] {
    screen.RemoveFromParent();
    if (dismissed) dismissed();
  };
  screen->pointer().click.Listen(dismiss).Detach();
  theStage().root().AddChild(screen);
}

void ShowStackScreen(const std::string& stack_trace) {
  // An error may strike before LanguageClass has registered the game's fonts.
  const char* const font = theStage().fonts().Has("Mali Regular") ? "Mali Regular" : kPlainFont;
  const auto screen =
      Make<Screen>("\n" + stack_trace, stage::TextFormat{.font = font, .size = 15}, 20);
  theStage().root().AddChild(screen);
}

}  // namespace game
