#pragma once

#include <string>

#include "devtools/content/sound/mastering.h"
#include "devtools/content/sound/workbench.h"

// Conversions between sound files and samples.
namespace content {

Recording ReadRecording(const Workbench& bench, const std::string& file);
platform::Bytes EncodeOgg(const Workbench& bench, const Recording& recording);

}  // namespace content
