#pragma once

#include <functional>

#include "stage/base/types.h"
#include "stage/draw/draw_list.h"

namespace stage {

class DisplayObject;
class Flattener;

// Where an object draws itself: it adds to a draw list, in the object's own coordinates, and leaves
// out what falls outside the view. It is a light value, made afresh for each child.
class DrawContext {
 public:
  using Content = std::function<void(DrawContext&)>;

  // `view` is the part of the frame that can be seen, in pixels.
  DrawContext(DrawList& list, Flattener& flattener, const Matrix& to_frame, const Rect& view);

  // With the child's own transform, alpha, mask and filters, and `tint` on top of those. A hidden
  // child draws nothing. Leaving out a child that serves as a mask is up to the caller.
  void DrawChild(const DisplayObject& child, Tint tint = {});
  // In this context's coordinates, with only its mask and filters.
  void DrawObject(const DisplayObject& object);

  // Over the picture's area, moved by the matrix.
  void DrawPicture(const PictureData& picture, const Matrix& matrix = {}, float alpha = 1);
  void DrawRaster(Raster raster, const Rect& area);
  void FillRect(const Rect& area, Color color);

  // What `content` draws shows only inside, or only outside, the shape.
  void Cut(const Rect& shape, platform::MaskMode mode, const Content& content);
  void Cut(const PictureData& shape, platform::MaskMode mode, const Content& content);

  // Pixels of the frame to one unit of the object.
  double scale() const;
  // The part of the object's plane that can be seen.
  Rect visibleArea() const;

 private:
  void DrawFiltered(const DisplayObject& object);
  void DrawMasked(const DisplayObject& object);
  // What the object draws by itself; the second with the corner of `pixels` as its origin.
  DrawList ListOf(const DisplayObject& object, const Matrix& to_pixels, const Rect& view) const;
  DrawList ListWithin(const DisplayObject& object, const Matrix& to_pixels,
                      const Rect& pixels) const;
  void Add(Source source, const Matrix& placement, Tint tint);
  void CutBy(Source shape, const Matrix& placement, platform::MaskMode mode,
             const Content& content);
  bool JoinMasked(std::size_t opening, const Rect& area, const step::EndMasked& end);

  DrawList* list_;
  Flattener* flattener_;
  Matrix to_frame_;
  Rect view_;
  Tint tint_;
  // Where the content of the cut around this context begins: a cut of its own joins none before.
  std::size_t first_step_ = 0;
};

}  // namespace stage
