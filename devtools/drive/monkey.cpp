/*
 * Plays at random for a stretch of the device clock's time. Monkey starts the game when it is not
 * running and lets frames pass until the next act is due; a Whim chooses the act and the pause and
 * works through the Player. One Random feeds all the choices, so an added or dropped draw changes
 * what follows for a given seed.
 */
#include "devtools/drive/monkey.h"

#include <array>

namespace drive {
namespace {

constexpr std::array<int, 5> kKeys{platform::kKeyEscape, platform::kKeySpace, platform::kKeyLeft,
                                   'A', '5'};
constexpr double kLongestPause = 1.5;

class Whim {
 public:
  Whim(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  void Act() {
    // One roll picks the act: 0.5% a restart, 1% a key, 3.5% a stroke, 15% a blind tap. The other
    // 80% try a drag, then a tap on a hotspot, and tap blindly if neither could be done.
    const double roll = random_.Next();
    if (roll < 0.005) {
      player_.Restart();
    } else if (roll < 0.015) {
      player_.Key(kKeys[Below(kKeys.size())]);
    } else if (roll < 0.05) {
      player_.Stroke(Anywhere(), Anywhere(), 0.3);
    } else if (roll < 0.2 || !(Drag() || Tap())) {
      player_.TapAt(Anywhere());
    }
  }

  // The product favours short pauses: draws of 0.5 and 0.5 give 0.375 s.
  double Pause() { return kLongestPause * random_.Next() * random_.Next(); }

 private:
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(random_.Next() * count); }
  Point Anywhere() { return {random_.Next() * Screen().width, random_.Next() * Screen().height}; }

  bool Tap() {
    // The gear is always live, and would keep the monkey in the menu for most of its time.
    const bool in_scene_only = random_.Next() < 0.85;
    std::vector<Point> points;
    for (DisplayObject* hotspot : LiveHotspots()) {
      if (in_scene_only && !SceneInView()->WouldTakeTap(*hotspot)) continue;
      if (const auto point = PointToTap(*hotspot)) points.push_back(*point);
    }
    if (points.empty()) return false;
    player_.TapAt(points[Below(points.size())]);
    return true;
  }

  // Drops an item on a random sibling, which is now and then the right one.
  bool Drag() {
    const std::vector<DisplayObject*> items = Draggables();
    if (items.empty() || random_.Next() < 0.3) return false;
    const DisplayObject& item = *items[Below(items.size())];
    const auto grip = PointToGrab(item);
    if (!grip) return false;
    const auto& siblings = item.parent()->children();
    player_.Stroke(*grip, siblings[Below(siblings.size())]->BoundsOnStage().center(), 0.3);
    return true;
  }

  Player& player_;
  platform::Random random_;
};

}  // namespace

void Monkey(Player& player, double seconds) {
  Session& session = player.session();
  const platform::Clock& clock = session.device().clock();
  const double end = clock.Milliseconds() + seconds * 1000;
  // The end time is mixed in so that stretches ending at different times do not share a seed.
  Whim whim(player, session.options().seed * 7919 + static_cast<std::uint64_t>(end));

  double next_act = 0;
  while (clock.Milliseconds() < end) {
    if (!session.running()) {
      player.Start();
    } else if (clock.Milliseconds() < next_act) {
      // Comes to a single frame, as 0.01 s is 0.6 of one and Wait rounds up.
      player.Wait(0.01);
    } else {
      whim.Act();
      next_act = clock.Milliseconds() + whim.Pause() * 1000;
    }
  }
  if (!session.running()) player.Start();
}

}  // namespace drive
