/*
 * Builds the credits page in one pass: the panel of makers, then buttons set under it at a running
 * height `y`. The sister edition gets a paragraph above and a store link below, while the review
 * button appears in builds that are neither that edition nor for Steam.
 */
#include "game/elements/menu/info_view.h"

#include "game/elements/credits_roll_popup.h"
#include "game/elements/menu/links.h"
#include "game/elements/menu_content.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/textfield_handler.h"

namespace game {
namespace {

constexpr double kBlockTop = 38;

}  // namespace

InfoView::InfoView(stage::Stage& stage, MenuContent& content)
    : MenuView(stage, content, kInfoView, "Menu_title_credits") {
  const bool sister = settings().IsKarvel();
  if (sister) AddParagraph("info_karvel");
  const Ref<Clip> block = AddCreditsBlock();
  block->SetY(kBlockTop + (sister ? 76 : 0));
  // Leaves out the 76 by which the sister edition's block is lowered; the extra 50 and 80 on its
  // buttons make up for that.
  double y = kBlockTop + block->height() + 40;

  if (!sister && !settings().STEAM) {
    const Ref<TextboxButton> review = AddButtonUnder(y, "Menu_review");
    menu.OnClickButton(*review->inner, AskForReview, kPermanent);
    y += review->height() + 12;
  }
  menu.OpenPopupOnClickButton(*AddButtonUnder(y + (sister ? 50 : 0), "Menu_moreCredits")->inner,
                              CreditsRollPopup::Class(), {.onOpen = RaiseAboveMenu});
  if (sister) {
    menu.GotoLinkOnClickButton(*AddButtonUnder(y + 80, "download_zeph")->inner, GetStoreLink());
  }
}

Ref<Clip> InfoView::AddCreditsBlock() {
  const auto block = Make<Clip>("PopupInfo");
  TextfieldHandler::BindKeysWithin(*block);
  listening_ += ArmSocialLinks(menu, *block, /*scale_offset=*/0.06);
  AddChild(block);
  return block;
}

Ref<TextboxButton> InfoView::AddButtonUnder(double top, const std::string& key) {
  const Ref<TextboxButton> button = AddTextButton(*this, key);
  // The button's origin is at its middle, so half its height brings the upper edge to `top`.
  button->SetY(top + button->height() / 2);
  return button;
}

}  // namespace game
