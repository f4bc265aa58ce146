#pragma once

#include <map>
#include <memory>
#include <string>

#include "devtools/drive/session.h"
#include "stage/text/text_field.h"

namespace drive {

// Watches every shown text of a run, and fails it when one is clipped by its box, runs out of the
// background of its text box or button, off the screen or off the picture of its popup, lies over
// another text of the same sheet, or shows a key that has a text: at once when the texts concerned
// are at rest, else once it has lasted a second of play. Troubles of texts on their way in or out
// pass. A key shown for want of its text fails the run at once.
class TextCheck {
 public:
  explicit TextCheck(Session& session);

 private:
  // How a text looked, and since which frame it has looked so.
  struct Appearance {
    std::weak_ptr<const stage::TextField> field;
    game::Rect ink;
    double alpha = 0;
    std::string text;
    long since = 0;
  };

  void LookAtAll();
  // Whether the text has neither moved nor faded nor changed a while.
  bool AtRest(const stage::TextField& field, const game::Rect& ink, double alpha,
              std::map<const stage::TextField*, Appearance>& looks) const;

  Session& session_;
  game::Subscriptions watching_;
  long frames_ = 0;
  std::map<std::string, long> troubles_;  // since which frame each has been seen
  std::map<const stage::TextField*, Appearance> looks_;
};

}  // namespace drive
