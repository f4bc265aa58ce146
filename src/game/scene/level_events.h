#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/scene/registrar.h"

namespace game {

// The reactions of a scene to the events that frame scripts send: one for each name.
class LevelEvents {
 public:
  LevelEvents(LevelFunctions& scene, Registrar& registrar) : scene_(scene), registrar_(registrar) {}

  void OnEvent(const std::string& name, const Action& callback, Repeat repeat);
  void RemoveEvent(std::string_view name);
  void RemoveAllEvents();
  void SentEvent(std::string_view name);

 private:
  LevelFunctions& scene_;
  Registrar& registrar_;
  std::map<std::string, Ref<Reaction>, std::less<>> listenTo_;
};

}  // namespace game
