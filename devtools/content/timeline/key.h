#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/content/rig/rig.h"
#include "devtools/content/wave.h"
#include "stage/motion/easing.h"
#include "stage/package/definitions.h"

namespace content {

class SymbolBaker;

// Where a layer puts what it shows.
struct Stance {
  stage::Point at;
  stage::Point pivot;
  stage::Point scale{1, 1};
  double turn = 0;
  bool flip = false;
};

struct Look {
  double alpha = 1;
  double brightness = 1;
  stage::Color tint = stage::kWhite;
  double blur = 0;
};

// What a key does not hand on to the next.
struct Once {
  stage::ease::Curve move;  // empty: no glide
  double arc = 0;
  std::vector<stage::Point> via;
  bool steer = false;
  int blend = 4;
  std::optional<double> phase;
  std::optional<double> speed;
  bool names_action = false;
  bool names_pose = false;
};

// All that holds for a layer from one frame on, with its names looked up.
struct Key {
  int frame = 1;

  // At most one of these three is set.
  const Drawing* drawing = nullptr;
  const Rig* rig = nullptr;
  std::optional<int> symbol;

  const Action* action = nullptr;
  Pose pose;
  std::string name;
  Colours colours;
  Stance stance;
  Look look;
  std::optional<stage::Cutout> cutout;
  const Node* on = nullptr;
  std::optional<Wave> wave;
  double wave_frames = 1;
  int wave_start = 1;
  Once once;

  bool shows() const { return drawing || rig || symbol; }
};

// The keys of a layer, in order; at least one.
std::vector<Key> ReadKeys(const Node& layer, int frames, SymbolBaker& baker);

// Reads a frame number of a timeline of that length.
int FrameWithin(const Node& number, int frames);

}  // namespace content
