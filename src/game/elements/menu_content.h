#pragma once

#include <string>

#include "game/custom_functions.h"
#include "game/tools/singleton.h"

namespace game {

// The menu's panel and its views.
class MenuContent : public CustomFunctions, public Singleton<MenuContent> {
 public:
  MenuContent();

  // What the store keys of secrets begin with.
  std::string GetSecretString() const;
  bool FoundAllAchievements() const;
  std::string GetPrizeFormLink() const;

  bool isOpen = false;

 private:
  Subscriptions listening_;
};

}  // namespace game
