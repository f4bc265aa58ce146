/*
 * Lays out a button for each entry of LanguageClass, in columns of six, and turns a click into a
 * change of language. CreateLanguageButton stacks a faint plate, a green mark and a label, and
 * files the mark in `marks_` under the language's code. SelectLanguageButton uses that map both to
 * turn away unknown codes and to fade the marks.
 */
#include "game/elements/menu/language_view.h"

#include "game/elements/menu_content.h"
#include "game/tools/callback_event.h"
#include "game/tools/language_class.h"
#include "game/tools/save_loader.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr int kPerColumn = 6;
constexpr Color kSelectedGreen = 0x557B24;

Ref<TextField> CreateLabel(const LanguageData& language) {
  const auto label = Make<TextField>();
  label->SetFormat({.font = LanguageClass::getFontForLanguage(language.shortName),
                    .size = 10,
                    .color = stage::kWhite,
                    .thickness = 100});
  label->SetText(language.longLocal);
  label->SetBoundsToInk();
  // Centres the letters themselves on the origin, whatever margins the font leaves around them.
  label->SetPosition(label->InkBounds().center() * -1);
  label->mouseEnabled = false;
  return label;
}

Ref<Shape> CreatePlate(double width, Color color, double alpha) {
  const auto plate = Make<Shape>();
  plate->FillRoundRect({-width / 2, -11, width, 22}, 7, color);
  plate->SetAlpha(alpha);
  return plate;
}

}  // namespace

LanguageView::LanguageView(stage::Stage& stage, MenuContent& content)
    : MenuView(stage, content, kLanguageView, "Menu_title_languages") {
  const auto buttons = Make<Container>();
  int index = 0;
  for (const LanguageData& language : LanguageClass::me->languageDataAr) {
    const Ref<Clip> button = CreateLanguageButton(language);
    // Fills downwards: index 7 gives column 1, row 1, and so the place (80, 30). The column has to
    // be read before `index++` moves on.
    const int column = index / kPerColumn;
    const int row = index++ % kPerColumn;
    button->SetPosition({column * 80.0, row * 30.0});
    buttons->AddChild(button);
  }
  HangCentered(*buttons, kBodyTop);
  AddChild(buttons);
}

Ref<Clip> LanguageView::CreateLanguageButton(const LanguageData& language) {
  const std::string& code = language.shortName;
  const Ref<TextField> label = CreateLabel(language);
  const double width = label->width() + 10;
  const Ref<Shape> mark = marks_[code] = CreatePlate(width, kSelectedGreen, /*alpha=*/0);
  mark->SetName("bgSelected");

  const auto button = Make<Clip>();
  button->SetName("language_" + code);
  button->AddChild(CreatePlate(width, stage::kWhite, /*alpha=*/0.2));
  button->AddChild(mark);
  button->AddChild(label);
  // `code` is captured as a copy, so the handler does not lean on the entry it came from.
  menu.OnClickButton(
      *button, [this, code] { SelectLanguageButton(code); }, kPermanent);
  return button;
}

void LanguageView::SelectLanguageButton(const std::string& language) {
  if (!marks_.contains(language)) return;
  for (const auto& [code, mark] : marks_) {
    // A second choice during a fade would otherwise leave two tweens pulling at one mark's alpha.
    tweens().KillOf(*mark);
    tweens().To(*mark, 0.4, {.alpha = code == language ? 1 : 0});
  }
  LanguageClass::me->changeLanguageByShort(language);
  SaveLoader::me->SetData("language", language);
  // Listeners come last, and so run after the switch.
  bus().ChangedLanguage.Execute(language);
}

}  // namespace game
