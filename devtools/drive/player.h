#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/drive/conditions.h"
#include "devtools/drive/session.h"
#include "devtools/drive/sight.h"

namespace drive {

// Does what a person does with the game, and only by pointer, finger and keys.
class Player {
 public:
  explicit Player(Session& session) : session_(session) {}

  Session& session() { return session_; }

  // Starts the game and waits until the splash has gone.
  void Start();
  // From the start screen into the garden that was last in play.
  void PressPlay(int garden);
  // Quits without warning, starts again and returns to the garden in play.
  void Restart();

  void Tap(const std::string& name);
  void Drag(const std::string& name, const std::string& target);
  void Close();
  void Key(int code);
  void TapAt(Point point);
  void Stroke(Point from, Point to, double seconds);
  // Moves the picture by that many pixels; spreads two fingers about the middle by that factor.
  void Pan(Point way);
  void Pinch(double factor);

  // Restarts for a save that waits for the screen to darken, unless the game leaves meanwhile.
  void TrySaveBeforeInput();
  void Wait(double seconds);
  // Throws a Failure with what was last found, when it has not held within three minutes.
  void WaitUntil(const std::function<Verdict()>& look);

 private:
  // Lets one display frame pass. True when the game was then restarted to try a new save.
  bool Tick();
  bool ResumeIfSaved();
  void Touch(platform::Phase phase, Point point);

  Point WaitToReach(const std::string& name,
                    std::optional<Point> (*point_on)(const DisplayObject&));
  bool PanTowards(const DisplayObject& object);
  bool TryDrag(const std::string& name, const std::string& target);

  Session& session_;
  long frames_ = 0;  // of the player's own time, in which restarts to try a save do not count
  bool restarting_ = false;
  bool resumeDue_ = false;         // a new save waits while the screen darkens
  std::vector<Point> pannedFrom_;  // where the camera stood before each pan of the current wait
};

}  // namespace drive
