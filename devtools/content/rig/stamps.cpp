/*
 * Turns a posed rig into a page of pictures. Matrices and order come from the skeleton for that
 * posture, and colours are combined from rig, caller and part. Numbers are rounded last, so that
 * tiny differences do not make new pages.
 */
#include "devtools/content/rig/stamps.h"

namespace content {
namespace {

using stage::Matrix;

// To less than the eye can see, so that equal pages are found equal and pack well.
double Rounded(double value, double steps) { return std::round(value * steps) / steps + 0.0; }

Matrix Rounded(const Matrix& m) {
  constexpr double kFine = 2048;
  constexpr double kCoarse = 32;
  return {Rounded(m.a, kFine), Rounded(m.b, kFine),    Rounded(m.c, kFine),
          Rounded(m.d, kFine), Rounded(m.tx, kCoarse), Rounded(m.ty, kCoarse)};
}

}  // namespace

Page StampRig(const Rig& rig, const Posture& posture, const Colours& colours,
              PackageBuilder& package, const Matrix& to_ground) {
  const Skeleton& skeleton = rig.skeleton();
  const std::vector<Matrix> matrices = skeleton.Matrices(posture);
  const Matrix sizing = Matrix::Scaling(rig.size(), rig.size());
  const Colours worn = Combined(rig.colours(), colours);
  Page page;
  for (const int index : skeleton.Order(posture)) {
    double alpha = 1;
    // Fading a part fades what hangs from it. Each factor is clamped first: 1.5 under a parent of
    // 0.5 gives 0.5, not 0.75.
    for (int up = index; up != kNoPart; up = skeleton.parts[up].parent) {
      alpha *= std::clamp(posture[up][Joint::kAlpha], 0.0, 1.0);
    }
    if (!posture[index].drawing || alpha == 0) continue;
    const Part& part = skeleton.parts[index];
    // The rightmost matrix acts first: the part's own, then the rig's size, then the ground.
    page.push_back({package.Picture(*posture[index].drawing, Combined(worn, part.colours)),
                    Rounded((part.ground ? to_ground : Matrix{}) * sizing * matrices[index]),
                    static_cast<float>(Rounded(alpha, 256))});
  }
  return page;
}

}  // namespace content
