/*
 * Shows one tile per garden, with a lock and, where the package has it, a picture that opens the
 * secret's popup. The found flags in SaveLoader decide what is seen: UpdateAchievements swaps lock
 * and picture by them, and UpdateBottomRow shows or hides the reset and prize buttons.
 * `secretIcons` runs parallel to the gardens, so an index means the same in the tiles, the popup
 * tables and the save keys. A reset clears the flags first and then brings both parts up to date.
 */
#include "game/elements/menu/secrets_view.h"

#include <algorithm>
#include <array>

#include "game/controllers/level_controller.h"
#include "game/elements/menu/resets.h"
#include "game/elements/menu_content.h"
#include "game/elements/still.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "stage/package/library.h"

namespace game {
namespace {

constexpr std::array kSecretPopups{
    "popuppadje",    "popupgezichtinzonnebloem", "popupvuurvliegje", "popuphop",
    "popupijsvogel", "popupduiveltje",           "popupkitten",      "popupdoodshoofdvlinder",
    "popupvleerkat"};

// Those of the sister edition's gardens, in its own shared package.
constexpr std::array kSecretPopupsKarvel{"popupgroenekat", "popupdraak", "popupmistletoe",
                                         "popupkatinkribbe", "popupsneeuwman"};

std::string SecretPopupOf(int index) {
  // An index past the end of the table throws, so each garden of an edition needs its entry.
  return settings().IsKarvel() ? kSecretPopupsKarvel.at(index) : kSecretPopups.at(index);
}

// Centred on the origin, and as large as a tile.
Ref<Still> CreatePictureOf(const std::string& popup) {
  const auto subject = Make<Clip>(popup);
  const Rect bounds = subject->LocalBounds();
  const auto picture = Make<Still>(subject, bounds);
  // Fits the popup within 200 by 170 and then shrinks it to tile size. A popup of 400 by 170 gets
  // 0.32 * min(0.5, 1) = 0.16.
  const double scale = 0.32 * std::min(200 / bounds.width, 170 / bounds.height);
  picture->SetScale(scale);
  picture->SetPosition(bounds.center() * -scale);
  return picture;
}

}  // namespace

SecretsView::SecretsView(stage::Stage& stage, MenuContent& content)
    : MenuView(stage, content, kAchievementsView, "Menu_title_secrets") {
  const Ref<Container> tiles =
      LayoutElements([this](int index) { return CreateSecretButton(index); });
  AddBottomRow(tiles->BoundsInParent().bottom() + 28);
  listening_ += bus().createdLevel.Register([&tiles = *tiles] {
    tiles.SetVisible(LevelController::me->currentLevelType == EditionLevelType());
  });
}

Ref<Clip> SecretsView::CreateSecretButton(int index) {
  const auto button = Make<Clip>();
  button->SetName("secretIcon" + std::to_string(index + 1));
  // This reference holds until the next tile is added, as the vector may then move its contents.
  Tile& tile = secretIcons.emplace_back(Tile{.lock = Make<Clip>("LockMC")});
  tile.lock->SetName("lock");
  tile.lock->SetScale(0.3);
  button->AddChild(tile.lock);

  const std::string popup = SecretPopupOf(index);
  // Without the symbol the tile keeps its lock, has no picture and opens nothing.
  if (!stage().library().HasSymbol(popup)) return button;
  tile.secretIcon = CreatePictureOf(popup);
  button->AddChildAt(tile.secretIcon, 0);

  // Refers to the picture itself rather than to `tile`, which may move. Its visibility doubles as
  // the found state.
  const auto can_open = [this, &picture = *tile.secretIcon] {
    return picture.visible() && !menu.IsPopupOpen();
  };
  const auto raise = [](Popup& secret) {
    RaiseAboveMenu(secret);
    secret.canClickOut = true;
  };
  menu.OpenPopupOnClickButton(*button, popup, {.onOpen = raise, .isActiveCheck = can_open});
  return button;
}

void SecretsView::AddBottomRow(double top) {
  reset_ = AddTextButton(*this, "Menu_reset");
  prize_ = AddTextButton(*this, "Menu_win_button");
  for (const auto& button : {reset_, prize_}) button->SetY(top + button->height() / 2);

  menu.GotoLinkOnClickButton(*prize_->inner, menu.GetPrizeFormLink());
  menu.OpenPromptOnClick(*reset_->inner, [this] {
    ForgetFoundSecrets();
    UpdateAchievements();
    UpdateBottomRow();
  });

  const Action update = [this] { UpdateBottomRow(); };
  // Also places the row for the first time; later translations change the widths it is placed by.
  FollowLanguage(update);
  listening_ += bus().FoundSecret.Register(update);
  listening_ += bus().OpenedMenu.Register(update);
}

void SecretsView::UpdateBottomRow() {
  reset_->SetVisible(FoundAny());
  prize_->SetVisible(FoundAll());
  const ButtonPair places(*reset_, *prize_);
  reset_->SetX(prize_->visible() ? places.left : 0);
  prize_->SetX(places.right);
}

void SecretsView::UpdateAchievements() {
  for (int index = 0; index < std::ssize(secretIcons); ++index) {
    const Tile& tile = secretIcons[index];
    // A tile without a picture keeps showing its lock even if its flag is set.
    if (!tile.secretIcon) continue;
    tile.secretIcon->SetVisible(IsFound(index));
    tile.lock->SetVisible(!IsFound(index));
  }
}

bool SecretsView::IsFound(int index) const {
  return SaveLoader::me->GetFlag(menu.GetSecretString() + std::to_string(index));
}

int SecretsView::CountFound() const {
  int found = 0;
  for (int index = 0; index < GardenCount(); ++index) found += IsFound(index);
  return found;
}

}  // namespace game
