#pragma once

#include <functional>

// Curves from the elapsed share of a motion's time to the share of its way.
namespace stage::ease {

using Curve = std::function<double(double)>;

double Linear(double t);
double QuadIn(double t);
double QuadOut(double t);
double QuadInOut(double t);
double SineInOut(double t);
double ElasticOut(double t);
double BounceOut(double t);

// 1 − (1 − t)^(power + 1): power 1 is QuadOut, 3 is quartic, 4 is quintic.
Curve PowerOut(int power);

inline constexpr double kUsualOvershoot = 1.70158;
Curve BackIn(double overshoot = kUsualOvershoot);
Curve BackOut(double overshoot = kUsualOvershoot);

}  // namespace stage::ease
