#pragma once

#include <vector>

#include "devtools/drive/session.h"
#include "devtools/drive/walkthrough.h"

namespace drive {

// Throws a Failure that names the first line that did not hold and tells what was found instead.
void Play(Session& session, const std::vector<Line>& walkthrough);

}  // namespace drive
