#pragma once

#include <memory>
#include <span>

#include "platform/platform.h"
#include "stage/base/types.h"

namespace stage {

class DisplayObject;
struct PictureData;

// Turns the display tree into pixels, and keeps the decoded pictures that this takes. A picture
// that cannot be decoded throws an Error that names it, once, and is then left out.
class Compositor {
 public:
  explicit Compositor(platform::Platform& platform);
  ~Compositor();

  // Call once for every display frame. Shows the tree in the window, unless it looks just as it did
  // the last time or the window has no renderer. Answers whether it drew.
  bool Present(const DisplayObject& root);
  // The next Present draws even an unchanged tree: the window was uncovered or resized.
  void Invalidate();

  // The tree at the window's size, drawn by another renderer.
  Image Screenshot(const DisplayObject& root, platform::Renderer& renderer);
  // Draws the object over the image, on the processor. `placement` stands in for its transform.
  void DrawInto(Image& image, const DisplayObject& object, const Matrix& placement);

  // Decodes the pictures in the background and hands them to the window's renderer, a few on each
  // frame. They must stay where they are for as long as anything is drawn.
  void Prepare(std::span<const PictureData> pictures);
  // Frees what was decoded of them. Whatever is drawn after all is decoded again.
  void Release(std::span<const PictureData> pictures);
  // Whether some pictures given to Prepare are still on their way.
  bool preparing() const;

  // Whether a changed frame whose pictures are not all decoded keeps the last one on the screen,
  // for a few frames, while the workers decode them; rather than decoding them itself.
  void WaitForPictures(bool wait);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace stage
