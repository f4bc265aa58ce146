#pragma once

#include <map>
#include <string>

#include "devtools/drive/session.h"

namespace drive {

// Watches every shown text of a run, and fails it when one stays clipped by its box, off the
// screen, off the picture of its popup or over another text of the same sheet for a second of
// play, or shows a key that has a text. Shorter troubles are those of texts on their way in or out.
// A key shown for want of its text fails the run at once.
class TextCheck {
 public:
  explicit TextCheck(Session& session);

 private:
  void Look();

  Session& session_;
  game::Subscriptions watching_;
  long frames_ = 0;
  std::map<std::string, long> troubles_;  // since which frame each has been seen
};

}  // namespace drive
