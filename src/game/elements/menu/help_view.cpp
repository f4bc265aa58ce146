/*
 * Builds the menu's help page: instructions, and below them a captioned row of two link buttons
 * with icons. The constructor creates the parts, and Layout places them from their measured sizes.
 * Those sizes change with the translated text, so Layout is handed to FollowLanguage.
 */
#include "game/elements/menu/help_view.h"

#include <utility>

#include "game/controllers/level_controller.h"
#include "game/elements/menu/links.h"
#include "game/elements/menu_content.h"
#include "game/settings.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kGap = 12;
constexpr char kIcon[] = "icon";

void PlaceIcon(TextboxButton& button) {
  DisplayObject& icon = button.inner->Get(kIcon);
  // Puts the icon left of the text: a background 200 wide and an icon 40 wide give -100 - 20 - 12
  // = -132.
  icon.SetX(-button.inner->textBoxBg->width() / 2 - icon.width() / 2 - kGap);
}

}  // namespace

HelpView::HelpView(stage::Stage& stage, MenuContent& content)
    : MenuView(stage, content, kHelpView, "Menu_title_instructions"),
      instructions_(AddParagraph("Menu_instructions")),
      block_(Make<Container>()),
      row_(Make<Container>()) {
  AddChild(block_);
  block_->AddChild(CreateCaption("Menu_title_walkthrough", /*size=*/10, WIDTH));
  block_->AddChild(row_);

  // These buttons are wide, and would swell into each other.
  menu.scaleOffsetButton = 0.36 * menu.scaleOffsetButtonDef;
  walkthrough_ = AddLinkButton("Menu_title_walkthrough_button", "YoutubeIcon", [] {
    // The level is read at the click, not when the page is built, so the link suits the level then
    // current.
    OpenLink(GetWalkthroughLinkForLevel(LevelController::me->currentLevelInt));
  });
  chat_ =
      AddLinkButton("Menu_title_discord_button", "DiscordIcon", [] { OpenLink(GetDiscordLink()); });
  // The offset belongs to the shared menu, so it is put back for buttons made later.
  menu.scaleOffsetButton = menu.scaleOffsetButtonDef;

  FollowLanguage([this] { Layout(); });
}

Ref<TextboxButton> HelpView::AddLinkButton(const std::string& key, std::string_view icon,
                                           Action open) {
  const Ref<TextboxButton> button = AddTextButton(*row_, key);
  const auto picture = Make<Clip>(icon);
  picture->SetName(kIcon);
  picture->SetScale(1.7);
  button->inner->AddChild(picture);
  menu.OnClickButton(*button->inner, std::move(open), kPermanent);
  return button;
}

void HelpView::Layout() {
  block_->SetY(instructions_->BoundsInParent().bottom() + 18);
  PlaceIcon(*walkthrough_);
  PlaceIcon(*chat_);
  // Moves the button by the distance its left edge is off. With the neighbour ending at 150 and
  // this one starting at 100, it shifts by 150 + 12 - 100 = 62. The icons are placed first because
  // they widen the bounds measured here.
  chat_->SetX(chat_->x() + walkthrough_->BoundsInParent().right() + kGap -
              chat_->BoundsInParent().x);
  HangCentered(*row_, 28);
}

}  // namespace game
