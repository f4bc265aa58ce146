#include "devtools/drive/player.h"

#include <algorithm>
#include <cmath>

#include "devtools/drive/failure.h"
#include "devtools/drive/panning.h"
#include "game/elements/fader.h"
#include "game/main.h"
#include "stage/input/pointer.h"

namespace drive {
namespace {

using platform::Phase;

constexpr int kFramesPerSecond = 60;
constexpr int kPatienceFrames = 180 * kFramesPerSecond;
constexpr int kCarryFrames = kFramesPerSecond;
constexpr int kRestFrames = kFramesPerSecond / 2;
constexpr double kSplashFadeSeconds = 1.2;
constexpr double kPanSeconds = 0.1;
constexpr int kPinchFrames = kFramesPerSecond / 2;

bool ScreenDarkens() {
  const game::Fader* const fader = game::Fader::me;
  return fader && fader->IsInTransition() && fader->targetAlpha() == 1;
}

int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond)); }

Point OnScreen(Point point) {
  const game::Rect screen = Screen().Inflated(-1);
  return {std::clamp(point.x, screen.x, screen.right()),
          std::clamp(point.y, screen.y, screen.bottom())};
}

}  // namespace

void Player::Start() {
  session_.Launch();
  WaitUntil([] { return Verdict{game::Main::me->gameStarted, "the splash"}; });
  Wait(kSplashFadeSeconds);
}

void Player::PressPlay(int garden) {
  Tap("text:Menu_play");
  WaitUntil([garden] {
    return Verdict{GardenInPlay() == garden && game::Fader::me->targetAlpha() < 1,
                   "that it did not open"};
  });
}

void Player::Restart() {
  pannedFrom_.clear();
  const int garden = session_.running() ? GardenInPlay() : 0;
  Start();
  if (garden != 0) PressPlay(garden);
}

bool Player::Tick() {
  session_.RunFrame();
  ++frames_;
  return ResumeIfSaved();
}

// A save made while the screen fades to black is tried once it is black, or before the next input:
// the fade may be the game's way out, which a restart would undo, and once the game has left there
// is nothing to resume.
bool Player::ResumeIfSaved() {
  if (restarting_ || !session_.options().resume) return false;
  resumeDue_ |= session_.TakeNewSave();
  if (!resumeDue_ || ScreenDarkens()) return false;
  resumeDue_ = false;
  if (!session_.running() || session_.device().system().exited) return false;
  const Session::Seen seen = session_.seen;
  const long frames = frames_;
  restarting_ = true;
  Restart();
  restarting_ = false;
  session_.seen = seen;
  frames_ = frames;
  return true;
}

void Player::TrySaveBeforeInput() {
  while (resumeDue_ && session_.running()) Tick();
}

void Player::Wait(double seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) Tick();
}

void Player::WaitUntil(const std::function<Verdict()>& look) {
  const long deadline = frames_ + kPatienceFrames;
  for (Verdict verdict = look(); !verdict.holds; verdict = look()) {
    if (frames_ >= deadline) throw Failure("gave up waiting; found " + verdict.found);
    Tick();
  }
}

void Player::Touch(Phase phase, Point point) {
  if (session_.options().touch) {
    session_.device().Inject(platform::TouchInput{phase, point, 0});
    return;
  }
  if (phase == Phase::kPress) session_.device().Inject(platform::MouseInput{Phase::kMove, point});
  session_.device().Inject(platform::MouseInput{phase, point});
}

// Press and release arrive together, so the game stands as it stood when the point was picked.
void Player::TapAt(Point point) {
  Touch(Phase::kPress, point);
  Touch(Phase::kRelease, point);
  Tick();
}

void Player::Stroke(Point from, Point to, double seconds) {
  const int frames = FramesIn(seconds);
  Touch(Phase::kPress, from);
  for (int frame = 1; frame <= frames; ++frame) {
    if (Tick() || !session_.running()) return;
    Touch(Phase::kMove, from + (to - from) * (static_cast<double>(frame) / frames));
  }
  Touch(Phase::kRelease, to);
  Tick();
}

void Player::Key(int code) {
  session_.device().Inject(platform::KeyInput{Phase::kPress, code});
  session_.device().Inject(platform::KeyInput{Phase::kRelease, code});
  Tick();
}

void Player::Tap(const std::string& name) { TapAt(WaitToReach(name, PointToTap)); }

Point Player::WaitToReach(const std::string& name,
                          std::optional<Point> (*point_on)(const DisplayObject&)) {
  std::optional<Point> point;
  pannedFrom_.clear();
  WaitUntil([&] {
    const DisplayObject* object = Find(session_, name);
    if (!object) return Verdict{false, "nothing of that name"};
    point = point_on(*object);
    if (!point && PanTowards(*object)) return Verdict{false, "it off the screen"};
    return Verdict{point.has_value(), IsShown(*object) ? "it idle or covered" : "it hidden"};
  });
  return *point;
}

// Until a pan no longer gets the camera anywhere: when it leaves the camera where it stood, or
// brings it back to where an earlier one set off (the shortest pan may overshoot a short way). From
// then on it waits for the object where it is.
bool Player::PanTowards(const DisplayObject& object) {
  const std::optional<Point> way = session_.options().touch ? WayToPan(object) : std::nullopt;
  if (!way) return false;
  const Point from = CameraTarget();
  const auto stood_there = [from](Point earlier) { return (from - earlier).Length() < 1; };
  if (std::ranges::any_of(pannedFrom_, stood_there)) return false;
  pannedFrom_.push_back(from);
  Pan(*way);
  return true;
}

void Player::Pan(Point way) {
  const Point from = FreeSpot(way);
  Stroke(from, OnScreen(from + way), kPanSeconds);
}

void Player::Pinch(double factor) {
  const Point middle = Screen().center();
  const Point reach{Screen().height / 4 / std::max(factor, 1.0), 0};
  const auto fingers = [&](Phase phase, double spread) {
    session_.device().Inject(platform::TouchInput{phase, middle - reach * spread, 0});
    session_.device().Inject(platform::TouchInput{phase, middle + reach * spread, 1});
    Tick();
  };
  fingers(Phase::kPress, 1);
  for (int frame = 1; frame <= kPinchFrames; ++frame) {
    fingers(Phase::kMove, std::lerp(1, factor, static_cast<double>(frame) / kPinchFrames));
  }
  fingers(Phase::kRelease, factor);
}

void Player::Drag(const std::string& name, const std::string& target) {
  while (!TryDrag(name, target)) continue;
}

// False when a restart has interrupted it.
bool Player::TryDrag(const std::string& name, const std::string& target) {
  WaitToReach(name, PointToGrab);
  // The camera is about to bring the target into view.
  WaitUntil([] { return Verdict{!IsCameraBusy(), "the camera moving"}; });
  Point finger = WaitToReach(name, PointToGrab);
  const DisplayObject* destination = Find(session_, target);
  if (!destination) throw Failure("found nothing named " + target);

  // The way is kept in the coordinates of the item's parent, because the camera may move meanwhile.
  const game::Weak<DisplayObject> held = Find(session_, name)->weak_from_this();
  const auto item = [&]() -> DisplayObject& {
    if (held.expired() || !held.lock()->parent()) throw Failure(name + " left while it was held");
    return *held.lock();
  };
  const Point from = item().BoundsInParent().center();
  const Point to = destination->BoundsIn(*item().parent()).center();

  Touch(Phase::kPress, finger);
  for (int frame = 1; frame <= kCarryFrames + kRestFrames; ++frame) {
    if (Tick()) return false;
    const double share = std::min(1.0, static_cast<double>(frame) / kCarryFrames);
    const Point wanted = item().parent()->LocalToGlobal(from + (to - from) * share);
    finger = OnScreen(finger + wanted - item().BoundsOnStage().center());
    Touch(Phase::kMove, finger);
  }
  Touch(Phase::kRelease, finger);

  // The drop has not counted until the item has flown into its target.
  for (int frame = 0; frame < kCarryFrames; ++frame) {
    session_.RunFrame();
    ++frames_;
    const bool landing = !held.expired() && IsShown(*held.lock()) && !PointToGrab(item());
    if (ResumeIfSaved()) return !landing;
    if (!landing) break;
  }
  return true;
}

void Player::Close() {
  game::Weak<DisplayObject> popup;
  std::optional<Point> point;
  WaitUntil([&] {
    game::Popup* top = TopPopup();
    if (!top) return Verdict{false, "no popup"};
    popup = top->weak_from_this();
    point = PointToTap(*top->closeButton);
    const Point beside{1, Screen().center().y};
    if (!point && top->context->PressWouldClosePopup(beside)) point = beside;
    return Verdict{point.has_value(), "no way to close it"};
  });
  TapAt(*point);
  WaitUntil([&] { return Verdict{popup.expired() || !popup.lock()->onStage(), "it still there"}; });
}

}  // namespace drive
