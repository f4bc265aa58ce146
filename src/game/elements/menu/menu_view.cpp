/*
 * Supplies what the menu's pages share: a hidden container with a title, helpers that add
 * lettering, buttons and garden tiles, and the upkeep needed when the language changes.
 * LayoutElements asks the derived view for each tile, places it on the grid and then hangs the
 * whole group under the title. Layout that depends on the language goes through FollowLanguage,
 * whose subscriptions live in `listening_` and end with the view.
 */
#include "game/elements/menu/menu_view.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/elements/menu_content.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/textfield_handler.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kParagraphWidth = 330;

Ref<TextField> CreateLettering(const std::string& key, double size, stage::Align align) {
  const auto field = Make<TextField>();
  field->SetFormat({.size = size, .color = stage::kWhite, .align = align});
  field->mouseEnabled = false;
  TextfieldHandler::SetTextfieldTranslation(*field, key);
  return field;
}

Point PlaceOfTile(int index) {
  const bool sister = settings().IsKarvel();
  const int columns = settings().MOBILE && !sister ? 5 : 3;
  const double spacing = sister ? 72 : 70;
  const int row = index / columns;
  // The second row is shifted by half a tile. In the sister edition index 4 falls in row 1, column
  // 1, so x is 1.5 * 72 = 108 and y is 80.
  const bool staggered = row == 1 && (settings().MOBILE || sister);
  return {(index % columns + (staggered ? 0.5 : 0)) * spacing, row * 80.0};
}

// Of the box alone, so that neither a pop nor the pointer's feedback counts.
double RestingWidth(const TextboxButton& button) {
  return button.inner->textAndBgHolder->width() * MenuView::kButtonScale;
}

}  // namespace

MenuView::MenuView(stage::Stage& stage, MenuContent& content, std::string_view view,
                   const std::string& title)
    : Container(stage), menu(content) {
  SetName(HolderName(view));
  Hide();
  AddChild(CreateCaption(title, /*size=*/12, /*width=*/300));
}

std::string_view MenuView::EditionLevelType() { return settings().IsKarvel() ? kKarvel : kBase; }

int MenuView::GardenCount() {
  return settings().IsKarvel() ? std::ssize(LevelController::levelOrderKarvel)
                               : std::ssize(LevelController::levelOrderBase);
}

Ref<TextField> MenuView::CreateCaption(const std::string& key, double size, double width) {
  const Ref<TextField> caption = CreateLettering(key, size, stage::Align::kCenter);
  caption->SetWidth(width);
  caption->SetX(-width / 2);
  return caption;
}

Ref<TextField> MenuView::AddParagraph(const std::string& key) {
  const Ref<TextField> paragraph = CreateLettering(key, /*size=*/9, stage::Align::kJustify);
  paragraph->SetWordWrap(true);
  paragraph->SetWidth(kParagraphWidth);
  paragraph->SetAutoSize(stage::AutoSize::kLeft);
  AddChild(paragraph);
  FollowLanguage([&field = *paragraph] {
    TextfieldHandler::SetAiryFontForTextfield(field);
    field.SetPosition({-kParagraphWidth / 2, 30});
  });
  return paragraph;
}

Ref<TextboxButton> MenuView::AddTextButton(Container& parent, const std::string& key) {
  const Ref<TextboxButton> button = menu.CreateTextBoxButton(key);
  button->inner->SetName(key);
  button->SetScale(kButtonScale);
  parent.AddChild(button);
  return button;
}

Ref<Container> MenuView::LayoutElements(const std::function<Ref<Clip>(int)>& make_tile) {
  const auto tiles = Make<Container>();
  for (int index = 0; index < GardenCount(); ++index) {
    const Ref<Clip> tile = make_tile(index);
    tile->SetPosition(PlaceOfTile(index));
    tiles->AddChild(tile);
  }
  HangCentered(*tiles, kBodyTop);
  AddChild(tiles);
  return tiles;
}

void MenuView::HangCentered(Container& container, double y) {
  // Works from the contents' bounds, so the children must be in place first. Bounds from x -10 to
  // 90 with their top at -20, hung at y 50, give the position (-40, 70).
  const Rect bounds = container.LocalBounds();
  container.SetPosition({-bounds.center().x, y - bounds.y});
}

void MenuView::FollowLanguage(const Action& layout) {
  // Whatever the action captures by reference must last as long as this view's `listening_`.
  layout();
  listening_ += bus().ChangedLanguage.Register(layout);
}

void MenuView::RaiseAboveMenu(Popup& popup) {
  layers().uiFill->AddChild(popup.shade);
  layers().uiShowAll2->AddChild(popup.popupHolderHolder.lock());
}

ButtonPair::ButtonPair(const TextboxButton& left_button, const TextboxButton& right_button) {
  // Each button is moved by half of the other's width plus half the gap, which centres the pair as
  // a whole. Widths of 60 and 40 give -25 and 35: the buttons span -55 to 5 and 15 to 55.
  constexpr double kGap = 10;
  left = -(RestingWidth(right_button) + kGap) / 2;
  right = (RestingWidth(left_button) + kGap) / 2;
}

}  // namespace game
