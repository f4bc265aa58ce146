#include "game/elements/menu/levels_view.h"

#include "game/controllers/level_controller.h"
#include "game/elements/fader.h"
#include "game/elements/menu/reset_row.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/settings.h"
#include "game/tools/save_loader.h"
#include "game/tools/textfield_handler.h"
#include "game/tools/zeph_helper.h"
#include "stage/display/shape.h"
#include "stage/text/even_lines.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

// The menu is fitted to the screen by this view's bounds. The margin keeps it off the bottom edge,
// and on desktops off the buttons there.
Ref<Shape> CreateBottomMargin(double top) {
  const auto margin = Make<Shape>();
  margin->FillRect({0, top, 1, settings().MOBILE ? 18.0 : 42.0}, stage::kBlack);
  margin->Hide();
  return margin;
}

}  // namespace

LevelsView::LevelsView(stage::Stage& stage, MenuContent& content)
    : MenuView(stage, content, kLevelsView, "Menu_title_levels") {
  const Ref<Container> tiles = LayoutElements(
      [this](int index) { return levelIcons.emplace_back(CreateLevelButton(index + 1)); });
  // Only now, so that the tiles are placed by the names' full boxes in every language.
  for (const Ref<Clip>& icon : levelIcons) EvenOutName(icon->Get<TextField>("levelText"));
  reset_row_ = Make<ResetRow>(*this);
  reset_row_->SetY(tiles->BoundsInParent().bottom() + 10 + reset_row_->height() / 2);
  AddChild(reset_row_);
  AddChild(CreateBottomMargin(reset_row_->BoundsInParent().bottom()));
}

Ref<Clip> LevelsView::CreateLevelButton(int position) {
  const auto icon = Make<Clip>("LevelIcon");
  icon->SetName("levelIcon" + std::to_string(position));
  icon->SetScale(0.3);

  TextField& description = icon->Get<TextField>("levelText");
  description.mouseEnabled = false;
  TextfieldHandler::SetTextfieldTranslation(description,
                                            "Menu_levelDescription" + std::to_string(position));

  // The sister edition's thumbnails follow this game's.
  const int skipped = settings().IsKarvel() ? std::ssize(LevelController::levelOrderBase) : 0;
  icon->GetClip("img.src.imgHolder").StopAt(skipped + position);
  ZephHelper::CleanUp(*icon);
  menu.OnClickButton(
      icon->GetClip("img.src"), [this, position] { Choose(position); }, kPermanent);
  return icon;
}

// Centred under its tile, in lines of even length.
void LevelsView::EvenOutName(TextField& name) {
  FollowLanguage([&name, middle = name.x() + name.width() / 2, widest = name.width()] {
    stage::EvenOutLines(name, widest);
    name.SetX(middle - name.width() / 2);
  });
}

void LevelsView::Choose(int position) {
  const LevelController& levels = *LevelController::me;
  // A start screen may have a position too: the first, once the game has been completed.
  if (levels.currentLevel && levels.currentLevelInt == position &&
      levels.currentLevelType == EditionLevelType()) {
    return MenuButtons::me->TweenOut();
  }
  Fader::me->FadeUp([this, position] {
    menu.Hide();
    MenuButtons::me->TweenOut();
    LevelController::me->StreamAndGotoLevel(position, EditionLevelType(),
                                            [] { Fader::me->FadeDown(); });
  });
}

void LevelsView::OnOpen() {
  reset_row_->OnOpen();
  UpdateLevels();
}

void LevelsView::UpdateLevels() {
  const int reached =
      SaveLoader::me->GetInt(settings().IsKarvel() ? "completedLevelsKarvel" : "completedLevels");
  int position = 0;
  for (const auto& icon : levelIcons) {
    const bool unlocked = ++position <= reached;
    icon->SetTakesPointer(unlocked);
    icon->Get("lock").SetVisible(!unlocked);
    icon->GetClip("img.src.imgHolder.img").StopAt(unlocked ? 2 : 1);
  }
}

}  // namespace game
