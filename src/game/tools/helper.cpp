/*
 * Stateless helpers: device checks, angle and range arithmetic, rectangle fitting, random numbers,
 * timers, walks over the display tree and tests on text. The device checks rest on the runtime's
 * version string and the screen's measures. Both tree walks share one stack-based loop and differ
 * in what their visitors put on the stack. Angles travel as degrees and become radians just for
 * the trigonometric calls.
 */
#include "game/tools/helper.h"

#include <cctype>
#include <charconv>
#include <numbers>

#include "game/run.h"
#include "game/settings.h"
#include "platform/amf/amf.h"
#include "stage/display/clip.h"
#include "stage/motion/timers.h"

namespace game::Helper {
namespace {

const std::string& RuntimeVersion() {
  return theStage().platform().system().facts().runtimeVersion;
}

// Visits the children of each container on a stack; `visit` says which to stack in their turn.
template <class Node, class Visit>
void Walk(Node& top, Visit visit) {
  std::vector<Ref<Node>> stack{stage::RefTo(top)};
  while (!stack.empty()) {
    // A copy, so that a visitor may add or remove children without upsetting the loop. Siblings
    // are visited in order, but the last one stacked is opened first: with children A and B, the
    // inside of B comes before that of A.
    const std::vector children = stack.back()->children();
    stack.pop_back();
    visit(children, stack);
  }
}

}  // namespace

std::string getOS() { return RuntimeVersion().substr(0, 3); }

bool IsOnMobile() {
  // A version string that names none of the three counts as mobile, an empty one included.
  for (const char* desktop : {"WIN", "MAC", "LNX"}) {
    if (RuntimeVersion().find(desktop) != std::string::npos) return false;
  }
  return true;
}

bool IsTablet() {
  if (!settings().MOBILE) return false;
  const platform::Window& window = theStage().platform().window();
  const platform::Size screen = window.screenSize();
  const double dots = std::trunc(window.dotsPerInch());
  // Taking the shorter and the longer side makes the answer independent of how the device is held.
  // At 264 dots per inch the sides must reach 924 and 1320, so 1536 by 2048 is a tablet.
  return std::min(screen.width, screen.height) >= 3.5 * dots &&
         std::max(screen.width, screen.height) >= 5 * dots;
}

int sign(double value) { return (value > 0) - (value < 0); }

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double lerp(double min, double max, double multi, Limit limit) {
  // Without the limit a share outside 0 to 1 runs past the ends: from 10 to 20, a share of 1.5
  // gives 25, and 20 with the limit.
  return min + (limit == Limit::kToRange ? std::clamp(multi, 0.0, 1.0) : multi) * (max - min);
}

double range(double inMin, double inMax, double outMin, double outMax, double in, Limit limit) {
  // inMin and inMax must differ, as their difference is the divisor. The input range may run
  // backwards: 2.5 between 10 and 0 is a share of 0.75.
  return lerp(outMin, outMax, (in - inMin) / (inMax - inMin), limit);
}

double directionPoints(Point p1, Point p2) {
  return std::atan2(p1.y - p2.y, p1.x - p2.x) * 180 / std::numbers::pi;
}

Point getEndPoint(double dir, double dist) {
  // The minus makes this the counterpart of directionPoints. For p1 at (0, 0) and p2 at (10, 0)
  // the direction is 180, and a distance of 10 then leads from p1 to p2.
  return Point{std::cos(radians(dir)), std::sin(radians(dir))} * -dist;
}

double angleDifference(double angle0, double angle1) {
  const double rest = std::fmod(angle0 - angle1, 360);
  // Takes the shorter way round: 350 and 10 differ by 340, which becomes -20. Exactly half a turn
  // changes its sign, from 180 to -180.
  return std::abs(rest) >= 180 ? rest - sign(rest) * 360 : rest;
}

bool rectInRect(const Rect& rectCheck, const Rect& rectContains) {
  return rectContains.Contains(rectCheck.topLeft()) &&
         rectContains.Contains({rectCheck.right(), rectCheck.bottom()});
}

// Neither side of rect may be zero, and its position plays no part. Fitting 100 by 50 to a target
// of 200 by 200 at the origin, kShowAll scales by 2 and gives 200 by 100 at (0, 50); kNoBorder
// scales by 4 and gives 400 by 200 at (-100, 0).
Rect FitRect(const Rect& rect, const Rect& target, Fit fit) {
  const double across = target.width / rect.width;
  const double down = target.height / rect.height;
  const double scale = fit == Fit::kShowAll ? std::min(across, down) : std::max(across, down);
  const double width = rect.width * scale;
  const double height = rect.height * scale;
  return {target.center().x - width / 2, target.center().y - height / 2, width, height};
}

int rand(int amount) { return static_cast<int>(theStage().platform().random().Next() * amount); }

void SetTimer(double seconds, Action callback) {
  theStage().timers().After(seconds * 1000, std::move(callback)).Detach();
}

void saveToFile(const std::string& folder, const std::string& file_name,
                const platform::amf::Value& object) {
  theStage().platform().files().Replace(folder + file_name, platform::amf::Encode(object));
}

void FunctionForMeAndAllMCChildren(Clip& mc, const std::function<bool(Clip&)>& func) {
  // The answer for the top clip is ignored, so its children are visited in any case.
  func(mc);
  Walk(mc, [&](const auto& children, auto& stack) {
    for (const auto& child : children) {
      const auto clip = std::dynamic_pointer_cast<Clip>(child);
      if (!clip) continue;
      // Leaves this container only. Siblings stacked before this clip still have their insides
      // walked.
      if (func(*clip)) return;
      stack.push_back(clip);
    }
  });
}

void FunctionForMeAndAllDOChildren(Container& mc, const std::function<bool(DisplayObject&)>& func) {
  func(mc);
  Walk(mc, [&](const auto& children, auto& stack) {
    for (const auto& child : children) {
      if (!func(*child)) continue;
      if (auto container = std::dynamic_pointer_cast<Container>(child)) stack.push_back(container);
    }
  });
}

bool IsNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return true;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

  if (text.starts_with("0x") || text.starts_with("0X")) {
    return text.size() > 2 && text.find_first_not_of("0123456789abcdefABCDEF", 2) == text.npos;
  }
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  if (text == "Infinity") return true;
  // from_chars would also take "inf", "nan" and a second minus sign, so the first character must
  // be a digit or a point. This also turns down a lone sign.
  if (text.find_first_of(".0123456789") != 0) return false;
  double value;
  // The number must use up the whole text: "3px" stops after the 3 and fails. One too large for a
  // double, such as "1e999", still counts.
  return std::from_chars(text.data(), text.data() + text.size(), value).ptr ==
         text.data() + text.size();
}

std::string FirstLetterUpperCase(std::string_view text) {
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (i == 0 || result[i - 1] == ' ') {
      // The cast matters for bytes above 127, which could otherwise reach toupper as negative
      // values, where its behaviour is undefined.
      result[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[i])));
    }
  }
  return result;
}

}  // namespace game::Helper
