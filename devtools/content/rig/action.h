#pragma once

#include <optional>
#include <utility>

#include "devtools/content/rig/posture.h"
#include "devtools/content/wave.h"

namespace content {

class Rig;

// Something that a rig does, over a time from 0 to 1.
class Action {
 public:
  enum class Kind { kRest, kCycle, kOnce };

  Action(const Node& definition, const Rig& rig);
  // A posture that is held: a rest of one frame.
  Action(Posture held, const Rig& rig);

  Kind kind() const { return kind_; }
  int frames() const { return frames_; }
  // The distance that one loop covers; 0 when it keeps time with the timeline.
  double stride() const { return stride_; }
  // The part of the time in which a glide takes place.
  const std::optional<std::pair<double, double>>& travel() const { return travel_; }

  // Solved. A loop goes on beyond 0 and 1; any other action stays at its ends.
  Posture At(double time) const;

 private:
  struct Key {
    double time;
    Posture posture;
  };
  struct PartWave {
    int part;
    double times;
    Wave wave;
  };

  void ReadKind(const Node& definition);
  void ReadKeys(const Node& definition, const Rig& rig);
  Posture Between(std::size_t key, double time) const;
  double Slope(std::size_t key, std::size_t part, int channel) const;
  double Tangent(std::size_t key, std::size_t part, int channel) const;

  const Skeleton* skeleton_;
  Kind kind_ = Kind::kRest;
  int frames_ = 1;
  double stride_ = 0;
  std::optional<std::pair<double, double>> travel_;
  bool linear_ = false;
  std::vector<Key> keys_;  // in order; those of a loop span exactly one round
  std::vector<PartWave> waves_;
};

}  // namespace content
