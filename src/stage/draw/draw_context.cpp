/*
 * Turns display objects into steps of a draw list, placed in pixels of the frame. DrawChild puts a
 * child's transform and tint into a copy of the context, and DrawObject picks the way: through
 * DrawMasked if there is a mask, then through DrawFiltered, which calls the object's own Draw or
 * has it flattened. Filtered objects and masks of several steps are first listed by themselves,
 * then made into a raster. Cuts write their content to the list first and put the opening step in
 * front of it afterwards.
 */
#include "stage/draw/draw_context.h"

#include <utility>

#include "stage/display/display_object.h"
#include "stage/draw/filters.h"
#include "stage/draw/flattener.h"
#include "stage/draw/resolution.h"
#include "stage/package/definitions.h"

namespace stage {
namespace {

using platform::MaskMode;

constexpr Rect kUnitSquare{0, 0, 1, 1};

// Maps the unit square onto the area.
Matrix Onto(const Rect& area) { return {area.width, 0, 0, area.height, area.x, area.y}; }

// Rounds outwards, so that no pixel touched in part is lost: 1.5 to 59.2 becomes 1 to 60.
Rect WholePixels(const Rect& area) {
  return Rect::FromEdges(std::floor(area.x), std::floor(area.y), std::ceil(area.right()),
                         std::ceil(area.bottom()));
}

Size SizeOf(const Rect& pixels) {
  return {static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
}

// What the steps from `first` on draw over.
Rect Extent(const DrawList& list, std::size_t first = 0) {
  Rect extent;
  for (std::size_t i = first; i < list.size(); ++i) {
    if (const auto* draw = std::get_if<step::Draw>(&list[i])) {
      extent = extent.Union(draw->placement.Map(kUnitSquare));
    }
  }
  return extent;
}

// The BeginMasked step that the EndMasked step at `end` closes.
std::size_t OpeningOf(const DrawList& list, std::size_t end) {
  int depth = 0;
  // Walks back from the closing step, which itself raises the depth to 1. In Begin, Begin, End,
  // End the last step leads to the first. Nothing stops the walk at the front, so the list must be
  // balanced.
  for (std::size_t i = end;; --i) {
    if (std::holds_alternative<step::EndMasked>(list[i])) ++depth;
    if (std::holds_alternative<step::BeginMasked>(list[i]) && --depth == 0) return i;
  }
}

}  // namespace

DrawContext::DrawContext(DrawList& list, Flattener& flattener, const Matrix& to_frame,
                         const Rect& view)
    : list_(&list), flattener_(&flattener), to_frame_(to_frame), view_(view) {}

void DrawContext::DrawChild(const DisplayObject& child, Tint tint) {
  if (!child.visible()) return;
  // A copy, so that the next sibling starts again from the parent's values.
  DrawContext inner = *this;
  inner.tint_ = tint_ * tint;
  // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25. One above 1 counts as 1.
  inner.tint_.alpha *= static_cast<float>(std::min(child.alpha(), 1.0));
  inner.to_frame_ = to_frame_ * child.transform().ToMatrix();
  // Skips the whole subtree when nothing of it could show. It also ensures the inverse that
  // visibleArea and DrawFiltered take.
  if (inner.tint_.alpha > 0 && inner.to_frame_.invertible()) inner.DrawObject(child);
}

void DrawContext::DrawObject(const DisplayObject& object) {
  if (object.mask()) {
    DrawMasked(object);
  } else {
    DrawFiltered(object);
  }
}

void DrawContext::DrawPicture(const PictureData& picture, const Matrix& matrix, float alpha) {
  Add(&picture, matrix * Onto(picture.area), {.alpha = alpha});
}

void DrawContext::DrawRaster(Raster raster, const Rect& area) {
  Add(std::move(raster), Onto(area), {});
}

void DrawContext::FillRect(const Rect& area, Color color) {
  Add(Solid{}, Onto(area), TintOf(color));
}

void DrawContext::Cut(const Rect& shape, MaskMode mode, const Content& content) {
  CutBy(Solid{}, to_frame_ * Onto(shape), mode, content);
}

void DrawContext::Cut(const PictureData& shape, MaskMode mode, const Content& content) {
  CutBy(&shape, to_frame_ * Onto(shape.area), mode, content);
}

double DrawContext::scale() const {
  // The longer of the two unit vectors once mapped, so an object stretched 3 by 1 answers 3 and
  // gets pixels enough for its wide side.
  return std::max(std::hypot(to_frame_.a, to_frame_.b), std::hypot(to_frame_.c, to_frame_.d));
}

Rect DrawContext::visibleArea() const { return to_frame_.Inverse().Map(view_); }

// The object is flattened in its own coordinates, so that moving or fading it costs nothing.
void DrawContext::DrawFiltered(const DisplayObject& object) {
  const std::vector<Filter>& filters = object.filters();
  if (filters.empty()) return object.Draw(*this);

  const double reach = Reach(filters);
  const Rect bounds = object.LocalBounds().Inflated(reach);
  const double resolution =
      std::min({ResolutionFor(scale()), FinestResolution(bounds), FinestUsefulResolution(filters)});
  const Matrix to_pixels = Matrix::Scaling(resolution, resolution);

  // Its bounds do not tell what it covers: children may be hidden, and text may overhang its box.
  constexpr double kMostOverhang = 1024;
  // Stands in for view_, so that the listed steps stay the same while the object moves across the
  // frame. Bounds from 0 to 100 at resolution 2 give a room from -1024 to 1224.
  const Rect room = to_pixels.Map(bounds).Inflated(kMostOverhang);
  // This first listing only measures. The one that is flattened is made below, once the corner of
  // its pixels is known.
  const Rect covered = Extent(ListOf(object, to_pixels, room)).Intersection(room);
  // With a reach of 4 at resolution 2, the covered area grows by 9 pixels on each side before it
  // is rounded outwards.
  const Rect pixels = WholePixels(covered.Inflated(reach * resolution + 1));
  const Rect area = to_pixels.Inverse().Map(pixels);
  // `area` includes the filters' reach, so an object just outside the view still shows what its
  // filters spread into it.
  if (covered.empty() || !to_frame_.Map(area).Intersects(view_)) return;
  DrawRaster(flattener_->Flatten(&object, {ListWithin(object, to_pixels, pixels), SizeOf(pixels),
                                           filters, resolution}),
             area);
}

void DrawContext::DrawMasked(const DisplayObject& object) {
  const DisplayObject& mask = *object.mask();
  // The mask may hang elsewhere in the tree, so its coordinates go up to the stage and down into
  // the object's. With the object at x = 100 and the mask at 130, the mask lies 30 to the right.
  // The way on to the frame is this context's, which need not be the stage's.
  const Matrix mask_to_frame = to_frame_ * object.ToStage().Inverse() * mask.ToStage();
  // Not DrawObject, which would find the mask again and come back here without end.
  const Content content = [&object](DrawContext& inside) { inside.DrawFiltered(object); };

  const DrawList shape = ListOf(mask, mask_to_frame, view_);
  // An empty mask lets nothing through, so the object is not drawn either.
  if (shape.empty()) return;
  if (shape.size() == 1) {
    // A lone step is bound to be a Draw, since clips and masks come in pairs around at least one
    // other step.
    const auto& quad = std::get<step::Draw>(shape.front());
    return CutBy(quad.source, quad.placement, MaskMode::kInside, content);
  }

  // A renderer masks with one texture, so a mask of several pieces is flattened first.
  const Rect pixels = WholePixels(Extent(shape).Intersection(view_));
  if (pixels.empty()) return;
  CutBy(flattener_->Flatten(&mask, {ListWithin(mask, mask_to_frame, pixels), SizeOf(pixels)}),
        Onto(pixels), MaskMode::kInside, content);
}

DrawList DrawContext::ListOf(const DisplayObject& object, const Matrix& to_pixels,
                             const Rect& view) const {
  DrawList list;
  // Starts with a plain tint and an empty list, so nothing of the surrounding context gets in.
  // Draw is called directly, which leaves out the object's own mask and filters but not its
  // children's.
  DrawContext alone(list, *flattener_, to_pixels, view);
  object.Draw(alone);
  return list;
}

DrawList DrawContext::ListWithin(const DisplayObject& object, const Matrix& to_pixels,
                                 const Rect& pixels) const {
  // The shift is applied last, in pixels: with a corner at (100, 50), the point (130, 70) comes to
  // (30, 20).
  return ListOf(object, Matrix::Translation(pixels.topLeft() * -1) * to_pixels,
                {0, 0, pixels.width, pixels.height});
}

void DrawContext::Add(Source source, const Matrix& placement, Tint tint) {
  const Matrix in_frame = to_frame_ * placement;
  // An area without width or height has no inverse either, and ends here.
  if (tint.alpha <= 0 || !in_frame.invertible()) return;
  if (!in_frame.Map(kUnitSquare).Intersects(view_)) return;
  list_->push_back(step::Draw{std::move(source), in_frame, tint_ * tint});
}

void DrawContext::CutBy(Source shape, const Matrix& placement, MaskMode mode,
                        const Content& content) {
  const Rect shape_area = placement.Map(kUnitSquare);
  DrawContext inner = *this;
  // Inside a shape the content need not reach past the shape's bounds. Outside one it shows all
  // around, so the view stays whole.
  if (mode == MaskMode::kInside) inner.view_ = view_.Intersection(shape_area);
  if (inner.view_.empty()) return;

  // The opening step depends on what the content turns out to cover.
  const std::size_t opening = list_->size();
  inner.first_step_ = opening;
  content(inner);
  // Content that drew nothing leaves no steps behind, so an empty pair never arises.
  if (list_->size() == opening) return;
  const Rect area = Extent(*list_, opening).Intersection(inner.view_);
  // Content that stays clear of the shape loses nothing to it, and its steps stand as they are.
  if (mode == MaskMode::kOutside && !area.Intersects(shape_area)) return;

  // Without b and c the quad is parallel to the axes, and a clip gives the same result without a
  // layer. A rectangle turned by 90 degrees has them, and takes the masked way.
  const bool upright_rectangle =
      std::holds_alternative<Solid>(shape) && placement.b == 0 && placement.c == 0;
  if (mode == MaskMode::kInside && upright_rectangle) {
    // inner.view_ is already the shape's bounds cut to the view.
    list_->insert(list_->begin() + opening, step::PushClip{inner.view_});
    list_->push_back(step::PopClip{});
  } else if (step::EndMasked end{std::move(shape), placement, mode};
             !JoinMasked(opening, area, end)) {
    list_->insert(list_->begin() + opening, step::BeginMasked{WholePixels(area)});
    list_->push_back(std::move(end));
  }
}

// Siblings cut by one shape, as the layers under a mask are, go through the renderer as one masked
// group: each masked group costs a layer of its own, and the driver waits twice for each.
bool DrawContext::JoinMasked(std::size_t opening, const Rect& area, const step::EndMasked& end) {
  // At first_step_ itself the step before belongs to what surrounds this content, not to a
  // sibling.
  if (end.mode != MaskMode::kInside || opening <= first_step_) return false;
  const auto* before = std::get_if<step::EndMasked>(&(*list_)[opening - 1]);
  // Source, placement and mode must all agree. Rasters are compared by address, so equal pixels in
  // two rasters do not count.
  if (!before || *before != end) return false;
  auto& group = std::get<step::BeginMasked>((*list_)[OpeningOf(*list_, opening - 1)]);
  group.area = group.area.Union(WholePixels(area));
  // The content already stands behind the old closing step, so moving that step to the end takes
  // it in: Begin, A, End, B becomes Begin, A, B, End.
  list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(opening - 1));
  list_->push_back(end);
  return true;
}

}  // namespace stage
