#pragma once

#include <string>

#include "devtools/drive/session.h"
#include "devtools/drive/walkthrough.h"

namespace drive {

struct Verdict {
  bool holds = false;
  std::string found;
};

// Throws a Failure when the words are no condition.
Verdict Check(Session& session, Words condition);

// A number, true, false or else a text, as `store` writes it.
platform::amf::Value ValueIn(Words words);

}  // namespace drive
