/*
 * Shows the full credits as translated columns that move up a little in each display frame. Open
 * finishes the zoom, lays out the text, sets the starting height and then subscribes to presses,
 * resizes and frames. Scroll asks for the popup to close once the credits have left the top of the
 * screen. Close ends those subscriptions before it fades the popup out. Positions depend on the
 * popup's current transform, so the zoom must be settled before anything is placed.
 */
#include "game/elements/credits_roll_popup.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/elements/menu_content.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/language_class.h"
#include "game/tools/textfield_handler.h"
#include "stage/motion/tweens.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kHurry = 8;
// The one key whose text is no heading. It may take any number of lines.
constexpr std::string_view kRunningText = "credits_helped";

// Counts code points by skipping UTF-8 continuation bytes, which have the form 10xxxxxx. An "é" is
// two bytes but counts as one. Byte counts would put headings too far along in any text with
// accents.
int CountCharacters(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

PopupClass CreditsRollPopup::Class() {
  return {"elements::CreditsRollPopup", [] { return Make<CreditsRollPopup>(); }};
}

CreditsRollPopup::CreditsRollPopup(stage::Stage& stage)
    : Popup(stage, "PopupCredits"), credits(RefTo(GetClip("credits"))) {
  canClickOut = false;
  onOpenCallbackUser = [this] { Open(); };
  onCloseCallbackUser = [this] { Close(); };
}

void CreditsRollPopup::Open() {
  const bool from_menu = MenuContent::me->isOpen;
  // Jumps the zoom to its end. Screen() maps through the current transform, so a zoom halfway
  // through would give wrong positions below.
  for (const auto& zoom : tweens().Of(*parent())) zoom->SetProgress(1);
  // The outline's shape is not to show once it no longer serves as a mask.
  if (const Ref<DisplayObject> outline = parent()->mask()) outline->Hide();
  parent()->SetMask(nullptr);
  tweens().KillOf(*shade);
  tweens().To(*shade, from_menu ? 0.8 : 1.5, {.alpha = from_menu ? 1 : 0.85});

  layers().uiTop->AddChild(closeButton);
  PlaceCloseButton();
  if (!from_menu) context->CanClosePopup(false);

  credits->GetClip("logo").StopAt(settings().IsKarvel() ? 2 : 1);
  LayOutColumns();
  // From the menu the credits start at half the screen's bottom coordinate, so that they are in
  // view sooner. Otherwise they start 6 units below the edge.
  credits->SetY(from_menu ? Screen().bottom() / 2 : Screen().bottom() + 6);
  credits->SetAlpha(0);
  tweens().To(*credits, 2.5, {.alpha = 1}, {.ease = stage::ease::QuadIn, .delay = 0.3});
  Listen();
}

void CreditsRollPopup::LayOutColumns() {
  TextField& left = credits->Get<TextField>("left");
  TextField& center = credits->Get<TextField>("center");
  TextField& right = credits->Get<TextField>("right");
  for (TextField* column : {&left, &center, &right}) {
    column->mouseEnabled = false;
    column->SetAutoSize(stage::AutoSize::kCenter);
    TextfieldHandler::SetAiryFontForTextfield(*column);
  }

  const double height_as_drawn = center.height();
  Translate(center);
  const double growth = center.height() - height_as_drawn;
  for (TextField* side : {&left, &right}) {
    // The side columns follow the change in height of the centre one: if that grows from 400 to
    // 460, both move down 60. The shift comes before Translate, because AddHeading reads the
    // column's position and does not follow later moves.
    side->SetY(side->y() + growth);
    Translate(*side);
  }
  credits->Get("qvLogo").SetY(center.BoundsInParent().bottom() + 11);
}

// Rebuilds the column line by line. A line that is no key is kept, the running text is replaced by
// its translation, and any other key becomes spaces with a separate heading field laid over them.
void CreditsRollPopup::Translate(TextField& column) {
  std::string drawn = column.text();
  // std::getline splits at '\n' only, so carriage returns are turned into line feeds first.
  std::ranges::replace(drawn, '\r', '\n');
  std::istringstream lines(drawn);

  std::string text;
  std::vector<std::pair<int, std::string>> headings;  // each with the index of its place
  for (std::string line; std::getline(lines, line); text += line + '\n') {
    if (!TextfieldHandler::IsKey(line)) continue;
    const bool heading = line != kRunningText;
    line = LanguageClass::me->GetTranslation(line);
    if (!heading) continue;
    // The column keeps a blank stretch as long as the heading that lies over it.
    const int length = CountCharacters(line);
    // The line is not yet part of the text, so the count so far is the index of its first
    // character. After "Hi\n" the place is 3, and a heading of five characters leaves five spaces
    // there.
    headings.emplace_back(CountCharacters(text), std::exchange(line, std::string(length, ' ')));
  }
  // The loop ends each line with '\n', even a last line that had none: "a\nb" becomes "a\nb\n",
  // and the extra one is dropped here. An empty column has nothing to drop, and pop_back on an
  // empty string is undefined.
  if (!drawn.empty() && !drawn.ends_with('\n')) text.pop_back();

  // The text must be set before the headings are added, since they measure their places in it.
  column.SetText(std::move(text));
  for (auto& [at, heading] : headings) AddHeading(column, at, std::move(heading));
}

void CreditsRollPopup::AddHeading(const TextField& column, int at, std::string text) {
  stage::TextFormat format = column.format();
  format.size = 25;
  format.thickness = 160;
  const auto heading = Make<TextField>();
  heading->SetFormat(std::move(format));
  heading->SetText(std::move(text));
  heading->SetWidth(column.width());
  heading->mouseEnabled = false;
  const double line_top = column.y() + column.CharacterBounds(at).y;
  heading->SetPosition({column.x(), line_top + heading->CharacterBounds(0).y + 22});
  // The heading joins the credits and not the column, so it scrolls and fades along with them.
  credits->AddChild(heading);
}

void CreditsRollPopup::Listen() {
  stage::PointerSignals& anywhere = stage().root().pointer();
  listening_ += anywhere.press.Listen([this](const PointerEvent& press) {
    if (closeButton->visible() && closeButton->BoundsOnStage().Contains(press.position)) return;
    // From 1.6 to 12.8 units a frame, until the release sets it back.
    scrollSpeed = kHurry * defScrollSpeed;
  });
  listening_ += anywhere.release.Listen([this] { scrollSpeed = defScrollSpeed; });
  listening_ += bus().scaledContent.Register([this] { PlaceCloseButton(); });
  listening_ += stage().OnEnterFrame([this] { Scroll(); });
}

void CreditsRollPopup::Scroll() {
  PlaceCloseButton();
  credits->SetY(credits->y() - scrollSpeed);
  // A message over the roll is not the roll's to close.
  if (credits->BoundsInParent().bottom() < Screen().y && context->GetTopPopup() == this) {
    // While another popup is on top this is skipped, but the test is made again each frame, so the
    // roll closes once that popup is gone.
    ClosePopupRef();
  }
}

void CreditsRollPopup::PlaceCloseButton() {
  closeButton->SetPosition(layers().uiTop->GlobalToLocal({settings().rectDevice.width - 100, 100}));
}

Rect CreditsRollPopup::Screen() const { return ToStage().Inverse().Map(settings().rectDevice); }

// It fades where it stands, and does not shrink as other popups do.
void CreditsRollPopup::Close() {
  // Ends the frame updates first; otherwise Scroll would move the credits on during the fade and
  // could ask to close again.
  listening_.Cancel();
  tweens().KillOf(*parent());
  tweens().KillOf(*shade);
  tweens().To(*shade, 0.5, {.alpha = 0});
  tweens().To(*this, 0.4, {.alpha = 0});
}

}  // namespace game
