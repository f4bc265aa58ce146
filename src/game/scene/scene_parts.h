#pragma once

#include "game/level_functions.h"
#include "game/scene/animation_waits.h"
#include "game/scene/bubbles.h"
#include "game/scene/callback_queue.h"
#include "game/scene/clicks.h"
#include "game/scene/drags.h"
#include "game/scene/label_queries.h"
#include "game/scene/level_events.h"
#include "game/scene/popups.h"
#include "game/scene/registrar.h"
#include "game/scene/scene_timers.h"
#include "game/scene/secrets.h"
#include "game/scene/snowfall.h"

namespace game {

// The collaborators that do a scene's work. They live exactly as long as it does, and own all that
// its script has armed.
struct SceneParts {
  explicit SceneParts(LevelFunctions& owner) : scene(owner) {}

  LevelFunctions& scene;
  Registrar registrar;
  LevelEvents events{scene, registrar};
  AnimationWaits waits{scene, registrar};
  LabelQueries labels{scene};
  Clicks clicks{scene, registrar};
  Drags drags{scene, registrar};
  SceneTimers timers{scene, registrar};
  CallbackQueue queue{scene};
  Popups popups{scene, clicks};
  Bubbles bubbles{scene};
  Secrets secrets{scene};
  Snowfall snowfall{scene};
};

}  // namespace game
