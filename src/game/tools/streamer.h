#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/catalog.h"
#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

// Loads content packages by name and joins them with their code.
class Streamer : public Singleton<Streamer> {
 public:
  // Gets a message for the player, which names the package.
  using Failed = std::function<void(const std::string& message)>;

  explicit Streamer(Catalog catalog);

  // For a package that is loaded already, `done` runs at once.
  void StreamSWF(const std::string& name, Action done = {}, Failed failed = {});
  void StreamMultipleSWFS(const std::vector<std::string>& names, Action done, Failed failed);
  // Throws an Error when it cannot.
  void LoadNow(const std::string& name);

  // Empty unless the package of that name is loaded and has a scene.
  SceneClass FindScene(const std::string& name) const;

  // Decodes the pictures and sounds of a scene's package ahead of their use.
  void Prepare(const std::string& name);
  // Prepares it, and frees what was decoded for any other scene.
  void PrepareOnly(const std::string& name);
  void ReleaseScenes();
  // Frees the scene's package whole; streaming it again reads it anew.
  void Unload(const std::string& name);

 private:
  Catalog catalog_;
  std::set<std::string> prepared_;
};

}  // namespace game
