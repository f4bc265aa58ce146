#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/types.h"
#include "platform/amf/value.h"

// Angles are degrees, clockwise on the screen, with 0 along +x.
namespace game::Helper {

inline constexpr Point zeroPoint{};

// "WIN", "MAC", "LNX", "AND" or "IOS"
std::string getOS();
bool IsOnMobile();
inline bool IsOnPC() { return !IsOnMobile(); }
// A touch device whose screen measures at least 3.5 by 5 inches. Any other is a phone.
bool IsTablet();

enum class Limit { kNone, kToRange };

int sign(double value);
double radians(double degrees);
double lerp(double min, double max, double multi, Limit limit = Limit::kNone);
double range(double inMin, double inMax, double outMin, double outMax, double in,
             Limit limit = Limit::kNone);

inline double distancePoints(Point a, Point b) { return (a - b).Length(); }
// Of p1, seen from p2.
double directionPoints(Point p1, Point p2);
// An offset that points against the direction.
Point getEndPoint(double dir, double dist);
// A share of 1 gives pt1, and 0 gives pt2.
inline Point interpolatePoints(Point pt1, Point pt2, double p) { return pt1 * p + pt2 * (1 - p); }
// Between -180 and 180.
double angleDifference(double angle0, double angle1);

// No rectangle lies in an equal one: right and bottom edges do not belong to it.
bool rectInRect(const Rect& rectCheck, const Rect& rectContains);
inline Point CenterOfRect(const Rect& rect) { return rect.center(); }
inline Rect RectOf(platform::Size size) { return {0, 0, 1.0 * size.width, 1.0 * size.height}; }
enum class Fit { kShowAll, kNoBorder };
// Scaled evenly, to lie within the target or to cover it, and centred on it.
Rect FitRect(const Rect& rect, const Rect& target, Fit fit);

// From 0 to amount - 1.
int rand(int amount);
template <class T>
T choose(const std::vector<T>& choices) {
  return choices.at(rand(static_cast<int>(choices.size())));
}
template <class T, class... More>
T choose(T first, More... more) {
  return choose(std::vector<T>{first, more...});
}

// Cannot be cancelled.
void SetTimer(double seconds, Action callback);

// The folder ends in a slash. A write that fails throws, and leaves the old file whole.
void saveToFile(const std::string& folder, const std::string& file_name,
                const platform::amf::Value& object);

// Walks the clips. An answer of true leaves that clip's inside and its later siblings unvisited.
void FunctionForMeAndAllMCChildren(Clip& mc, const std::function<bool(Clip&)>& func);
// Walks all objects. An answer of false leaves that object's inside unvisited.
void FunctionForMeAndAllDOChildren(Container& mc, const std::function<bool(DisplayObject&)>& func);

// Whether a script would read the text as a number: "", " 3 " and "0x1f" are numbers.
bool IsNumber(std::string_view text);
// Of every word.
std::string FirstLetterUpperCase(std::string_view text);

}  // namespace game::Helper
