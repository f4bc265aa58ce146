#pragma once

#include "platform/bytes.h"
#include "stage/base/types.h"

namespace stage {

class DisplayObject;

// Draws the object over the image. Its own transform is ignored: `placement` maps its coordinates
// to pixels.
void DrawInto(Image& image, const DisplayObject& object, const Matrix& placement = {});

// The smallest rectangle around the pixels that are not fully transparent.
Rect InkedBounds(const Image& image);

platform::Bytes EncodePng(const Image& image);

}  // namespace stage
