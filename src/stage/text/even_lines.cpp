#include "stage/text/even_lines.h"

namespace stage {
namespace {

constexpr int kTrials = 12;  // halvings of the width: a tenth of a unit in four hundred

}  // namespace

void EvenOutLines(TextField& field, double widest) {
  field.SetWidth(widest);
  const int lines = field.lineCount();
  if (lines < 2) return;
  double fits = widest;
  double too_narrow = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const double width = (fits + too_narrow) / 2;
    field.SetWidth(width);
    if (field.lineCount() <= lines) {
      fits = width;
    } else {
      too_narrow = width;
    }
  }
  field.SetWidth(fits);
}

}  // namespace stage
