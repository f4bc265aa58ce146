#pragma once

#include <memory>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform {

// Factors on what is drawn. Red, green and blue run from 0 to 2: below 1 darkens, above 1 lightens.
struct Tint {
  float red = 1, green = 1, blue = 1, alpha = 1;

  friend Tint operator*(Tint a, Tint b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
  }
  bool operator==(const Tint&) const = default;
};

enum class MaskMode { kInside, kOutside };

// An image that a renderer keeps ready. It must not outlive that renderer.
class Texture {
 public:
  virtual ~Texture() = default;
};

// Composites images. All coordinates are pixels of the frame.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::unique_ptr<Texture> Upload(const Image& image) = 0;
  // For an upload spread over several frames: a texture whose rows are then given a band at a time
  // by UploadRows. It must not be drawn before every row has been. A renderer that answers null
  // takes only whole images.
  virtual std::unique_ptr<Texture> Reserve(Size /*size*/) { return nullptr; }
  // Rows `first` to `first + count - 1` of an image as large as the reserved texture.
  virtual void UploadRows(Texture& /*texture*/, const Image& /*image*/, int /*first*/,
                          int /*count*/) {}

  // Starts from black.
  virtual void BeginFrame() = 0;
  // `placement` maps the unit square onto the frame. Without a texture the square is white.
  virtual void Draw(const Texture* texture, const Matrix& placement, Tint tint) = 0;

  // Confines drawing to the rectangle, within the one before. Calls nest.
  virtual void PushClip(const Rect& area) = 0;
  virtual void PopClip() = 0;

  // What is drawn between these two shows only inside, or only outside, the mask's alpha, and never
  // beyond `area`. Calls nest.
  virtual void BeginMasked(const Rect& area) = 0;
  virtual void EndMasked(const Texture* mask, const Matrix& placement, MaskMode mode) = 0;

  // Says that the frame's drawing calls are all in. A renderer may keep them until then.
  virtual void EndFrame() {}

  // What has been drawn since BeginFrame.
  virtual Image ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace platform
