#pragma once

#include "game/scene/scoped_value.h"
#include "game/types.h"

namespace game {

class LevelFunctions;

// A copy of a clip, off the display, to try its frame scripts on. For as long as it exists, the
// level events that it sends reach nobody.
class ClipProbe {
 public:
  ClipProbe(LevelFunctions& scene, const Clip& original);
  ~ClipProbe();

  Clip& operator*() const { return *copy_; }
  Clip* operator->() const { return copy_.get(); }

 private:
  ScopedValue<bool> muted_;
  Ref<Clip> copy_;
};

}  // namespace game
