#pragma once

#include <array>
#include <string>
#include <vector>

#include "devtools/content/picture/drawing.h"
#include "stage/base/types.h"

namespace content {

inline constexpr int kNoPart = -1;

// How one part of a rig stands.
struct Joint {
  // The numbers, which melt from one posture into another. A joint is described twice: by its turn,
  // and by where that leaves it in the rig. kHold says which of the two leads, from 0 to 1.
  enum Channel {
    kTurn,
    kX,
    kY,
    kScaleX,
    kScaleY,
    kAlpha,
    kReachX,
    kReachY,
    kLie,
    kHold,
    kChannels
  };

  std::array<double, kChannels> values = {0, 0, 0, 1, 1, 1};
  const Drawing* drawing = nullptr;
  int above = kNoPart;
  int bend = 1;

  double& operator[](Channel channel) { return values[channel]; }
  double operator[](Channel channel) const { return values[channel]; }
};

// A joint for each part.
using Posture = std::vector<Joint>;

// The pictures and the order are those of `from`.
Posture Mix(Posture from, const Posture& to, double share);

struct Part {
  std::string name;
  int parent = kNoPart;
  bool ground = false;
  Colours colours;
};

// How the parts of a rig hang together.
struct Skeleton {
  std::vector<Part> parts;  // back to front
  std::vector<int> parents_first;

  // Turns the limbs that reach for something, and makes both descriptions of each joint agree.
  Posture Solve(Posture posture) const;
  // From the coordinates of each part to those of the rig.
  std::vector<stage::Matrix> Matrices(const Posture& posture) const;
  // The parts from back to front.
  std::vector<int> Order(const Posture& posture) const;
};

}  // namespace content
