#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/custom_functions.h"
#include "game/tools/singleton.h"

namespace game {

class LevelsView;
class MenuView;
class SecretsView;

inline constexpr std::string_view kLevelsView = "levels";
inline constexpr std::string_view kAchievementsView = "achievements";
inline constexpr std::string_view kHelpView = "help";
inline constexpr std::string_view kLanguageView = "language";
inline constexpr std::string_view kInfoView = "info";

// The body of the menu: a backdrop and five views, of which one shows. It is a scene of its own, so
// its buttons and popups do not depend on the scene in play.
class MenuContent : public CustomFunctions, public Singleton<MenuContent> {
 public:
  MenuContent();

  void Start() override;

  // The menu buttons call these three as they open and close the menu.
  void OnOpen();
  void DropInLevels();
  void OnClose();

  void SetToView(std::string_view type);

  // Show what the store says is reached, and found.
  void UpdateLevels();
  void UpdateAchievements();

  // What the store keys of secrets begin with.
  std::string GetSecretString() const;
  bool FoundAllAchievements() const;
  bool HasAnyAchievement() const;
  std::string GetPrizeFormLink() const;

  bool isOpen = false;
  std::string currentView;

 private:
  template <class View>
  Ref<View> AddView();
  MenuView& ViewNamed(std::string_view type) const;

  // Fits the levels view, and with it all others, to the screen.
  void setScale();
  Rect FreeArea() const;

  const Ref<Shape> bg;
  const Ref<Container> holder;
  Ref<LevelsView> levelsHolder;
  Ref<SecretsView> achievementsHolder;
  std::vector<Ref<MenuView>> holders;  // from left to right, as their buttons stand
  Subscriptions listening_;
};

}  // namespace game
