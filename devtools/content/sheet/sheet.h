/*
 * Declares the drawing of a baked subject as one contact sheet.
 */
#pragma once

#include "devtools/content/sheet/subject.h"

namespace content {

stage::Image DrawSheet(const Subject& subject, const SheetRequest& request);

}  // namespace content
