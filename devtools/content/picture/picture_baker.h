#pragma once

#include "devtools/content/cache.h"
#include "devtools/content/picture/drawing.h"
#include "stage/package/definitions.h"

namespace content {

// How large a picture gets to be seen.
struct Magnification {
  double scale = 0;   // by the timelines that show it
  double detail = 1;  // by code, on top of that
};

// The drawing must be Coloured.
stage::PictureData BakePicture(const Drawing& drawing, Magnification shown, Cache& cache);

}  // namespace content
