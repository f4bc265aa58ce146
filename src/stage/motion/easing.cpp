/*
 * Computes the easing curves, several of them by turning another around: 1 - f(1 - t) makes an Out
 * curve from an In curve.
 */
#include "stage/motion/easing.h"

#include <cmath>

namespace stage::ease {

double Linear(double t) { return t; }
double QuadIn(double t) { return t * t; }
double QuadOut(double t) { return 1 - QuadIn(1 - t); }
double QuadInOut(double t) { return t < 0.5 ? 2 * QuadIn(t) : 1 - 2 * QuadIn(1 - t); }
double SineInOut(double t) { return (1 - std::cos(M_PI * t)) / 2; }

double ElasticOut(double t) {
  constexpr double kPeriod = 0.3;
  // The decaying swing never quite dies out, so the end is set to exactly 1.
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * M_PI * t / kPeriod);
}

double BounceOut(double t) {
  // One fall and three hops, each half as long as the one before, under the same gravity.
  const double time = t * 2.75;
  // `top` is the time of the hop's peak and `half` half its length. The first hop touches 1 at
  // times 1 and 2, and dips to 0.75 at 1.5.
  const auto hop = [time](double top, double half) {
    return 1 - QuadIn(half) + QuadIn(time - top);
  };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5, 0.5);
  if (time < 2.5) return hop(2.25, 0.25);
  return hop(2.625, 0.125);
}

Curve PowerOut(int power) {
  return [power](double t) { return 1 - std::pow(1 - t, power + 1); };
}

Curve BackIn(double overshoot) {
  // Negative while t is below overshoot / (overshoot + 1), which is the pull backwards before the
  // start.
  return [overshoot](double t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

Curve BackOut(double overshoot) {
  return [in = BackIn(overshoot)](double t) { return 1 - in(1 - t); };
}

}  // namespace stage::ease
