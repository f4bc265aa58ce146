/*
 * Holds the views of the menu, fits them to the space below the gear, and slides from one to
 * another. Start creates the views and lists them from left to right, and SetToView uses that
 * order to choose the side to which each hidden view moves. On opening, OnOpen must run before
 * DropInLevels: the first hides the views and refreshes them, the second brings the levels view
 * down from above. The levels view sets the scale for the others, so it has to exist before
 * setScale runs.
 */
#include "game/elements/menu_content.h"

#include <algorithm>

#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/elements/menu/help_view.h"
#include "game/elements/menu/info_view.h"
#include "game/elements/menu/language_view.h"
#include "game/elements/menu/levels_view.h"
#include "game/elements/menu/links.h"
#include "game/elements/menu/secrets_view.h"
#include "game/elements/menu_buttons.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/save_loader.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kAside = 200;  // how far from the middle the other views wait
constexpr double kCrossFadeSeconds = 0.45;
constexpr double kSlideSeconds = 0.9;
constexpr double kEntranceDelay = 0.05;

void SlideTo(MenuView& view, double x, double delay = 0) {
  tweens().To(view, kSlideSeconds, {.x = x}, {.ease = stage::ease::PowerOut(3), .delay = delay});
}

void SlideIn(MenuView& view) {
  view.Show();
  tweens().To(view, kCrossFadeSeconds, {.alpha = 1},
              {.ease = stage::ease::Linear, .delay = kEntranceDelay});
  SlideTo(view, 0, kEntranceDelay);
}

// The view is hidden when its fade ends after 0.45 seconds, halfway through the slide.
void SlideOut(MenuView& view, double x) {
  tweens().To(view, kCrossFadeSeconds, {.alpha = 0},
              {.ease = stage::ease::Linear, .onComplete = [&view] { view.Hide(); }});
  SlideTo(view, x);
}

}  // namespace

MenuContent::MenuContent() : Singleton(this), bg(Make<Shape>()), holder(Make<Container>()) {
  // If buttonClicked already has a listener, none is added, so that a click gets no second
  // reaction from here.
  if (!bus().buttonClicked.hasListeners()) {
    listening_ += bus().buttonClicked.Register([](std::string_view name) {
      if (name == kReviewButton) OpenLink(GetStoreLinkOfSpecialBuild(StorePage::kReview));
    });
  }
  listening_ += bus().scaledContent.Register([this] { setScale(); });
  // The gallery can show the kitten over any scene, and its events go to the scene in play.
  listening_ += bus().preCreatedLevel.Register(
      [](LevelFunctions& scene) { scene.PlaySoundOnEvent("Kitten_miauw", "kittenmauw"_sound); });
}

template <class View>
Ref<View> MenuContent::AddView() {
  const auto view = Make<View>(*this);
  holder->AddChild(view);
  return view;
}

void MenuContent::Start() {
  CustomFunctions::Start();
  // A unit square, so that setScale can give the screen's width and height directly as its scale.
  bg->FillRect({0, 0, 1, 1}, stage::kBlack);
  AddChild(bg);
  AddChild(holder);

  const auto help = AddView<HelpView>();
  const auto language = AddView<LanguageView>();
  levelsHolder = AddView<LevelsView>();
  achievementsHolder = AddView<SecretsView>();
  // Left to right for SetToView, unlike the order of the children above, which decides what is
  // drawn on top.
  holders = {levelsHolder, achievementsHolder, help, language, AddView<InfoView>()};

  listening_ += bus().DebugLevelsUnlock.Register([this] { UpdateLevels(); });
  listening_ += bus().DebugGameReset.Register([this] { UpdateLevels(); });
  listening_ += bus().DebugGameReset.Register([this] { UpdateAchievements(); });
  // The prefix from GetSecretString depends on the type of the current level, which may differ in
  // the new one.
  listening_ += bus().createdLevel.Register([this] { UpdateAchievements(); });

  language->SelectLanguageButton(SaveLoader::me->GetText("language"));
  setScale();
}

Rect MenuContent::FreeArea() const {
  Rect screen = settings().rectDevice;
  const double top = MenuButtons::me->GetBottomButton() - 10 / parent()->scaleY();
  screen = Rect::FromEdges(screen.x, top, screen.right(), screen.bottom());

  Rect area = parent()->ToStage().Inverse().Map(screen);
  const bool tablet = Helper::IsTablet();
  // The margin is a share of the shorter side. Off tablets the area then moves down by the same
  // amount, which doubles the margin at the top and uses up the one at the bottom: an area of 1000
  // by 600 has an inset of 24, so 48 stay free above and 0 below.
  const double inset = std::min(area.width, area.height) * (tablet ? 0.12 : 0.04);
  area = area.Inflated(-inset);
  if (!tablet) area.y += inset;
  return area;
}

void MenuContent::setScale() {
  const Rect area = FreeArea();
  // With no room left the last scale stays, rather than one of zero or less.
  if (area.empty()) return;
  const Rect levels = levelsHolder->LocalBounds();
  const Rect fit = Helper::FitRect(levels, area, Helper::Fit::kShowAll);
  // The content's origin is the middle of the top edge, so the views are centred at x = 0. Levels
  // 800 wide that fit into 600 give a scale of 0.75.
  SetPosition({fit.center().x, fit.y});
  SetScale(fit.width / levels.width);

  // Needs the position and scale just set, as the screen is mapped into the content's own
  // coordinates. The backdrop starts one unit higher and is one unit taller, so its bottom edge
  // stays where the screen ends.
  const Rect screen = ToStage().Inverse().Map(settings().rectDevice);
  bg->SetPosition({screen.x, screen.y - 1});
  bg->SetScale(screen.width, screen.height + 1);
}

void MenuContent::OnOpen() {
  currentView = kLevelsView;
  bg->SetAlpha(MenuController::me->IsActive() ? 1 : 0.9);
  for (const auto& view : holders) {
    view->Hide();
    view->SetAlpha(0);
  }
  levelsHolder->OnOpen();
  UpdateAchievements();
  if (!settings().MOBILE) setScale();
  isOpen = true;
}

void MenuContent::DropInLevels() {
  // SetToView shows the levels view and reports the switch. Its slides are then killed in favour
  // of the drop; the Hide calls lost with them are not missed, since OnOpen has already hidden the
  // other views.
  SetToView(kLevelsView);
  for (const auto& view : holders) {
    tweens().KillOf(*view);
    view->SetPosition({kAside, 0});
  }
  levelsHolder->SetPosition({0, -20});
  tweens().To(*levelsHolder, 0.55, {.y = 0, .alpha = 1});
}

void MenuContent::OnClose() {
  isOpen = false;
  // This runs longer than the 0.4 second fade of the content, so the view is still rising when it
  // disappears.
  tweens().To(ViewNamed(currentView), 1.64, {.y = -40});
}

void MenuContent::SetToView(std::string_view type) {
  MenuView& target = ViewNamed(type);
  currentView = type;
  // Views before the target go left, those after it right. For "help", levels and achievements go
  // to -200, language and info to 200.
  double aside = -kAside;
  for (const auto& view : holders) {
    // This also drops the Hide of an unfinished SlideOut, which would otherwise make a view vanish
    // just after its return.
    tweens().KillOf(*view);
    if (view.get() == &target) {
      // Its drop may have been cut short.
      view->SetY(0);
      SlideIn(*view);
      aside = kAside;
    } else {
      SlideOut(*view, aside);
    }
  }
  bus().SwitchedMenuView.Execute(type);
}

MenuView& MenuContent::ViewNamed(std::string_view type) const {
  return holder->Get<MenuView>(MenuView::HolderName(type));
}

void MenuContent::UpdateLevels() { levelsHolder->UpdateLevels(); }
void MenuContent::UpdateAchievements() { achievementsHolder->UpdateAchievements(); }

std::string MenuContent::GetSecretString() const {
  return LevelController::me->currentLevelType == kKarvel ? "secretKarvel_" : "secret_";
}

bool MenuContent::FoundAllAchievements() const { return achievementsHolder->FoundAll(); }
bool MenuContent::HasAnyAchievement() const { return achievementsHolder->FoundAny(); }
std::string MenuContent::GetPrizeFormLink() const { return settings().edition().prizeForm; }

}  // namespace game
