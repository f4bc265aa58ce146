/*
 * Turns a clip's frame number into children. For each timeline layer, the span that covers the
 * frame says which symbol stands there and how it is placed. ShowFrame makes, links and places the
 * new children, and only then removes the old ones and announces both changes. A child's role_
 * keeps the span it was placed by; bounds, drawing and hit tests read it to tell timeline
 * children, which are cut to the frame, from those added by code.
 */
#include <algorithm>

#include "stage/display/button.h"
#include "stage/display/clip.h"
#include "stage/display/graphic.h"
#include "stage/draw/draw_context.h"
#include "stage/package/symbol.h"
#include "stage/stage.h"
#include "stage/text/text_field.h"

namespace stage {
namespace {

// Spans must be sorted and must not overlap. The search takes the first one that ends at or after
// the frame, then checks that it has begun: with spans 1 to 5 and 9 to 12, frame 7 finds the
// second, which starts too late, so the layer is empty.
const Span* SpanAt(const ClipSymbol::Layer& layer, int frame) {
  const auto span = std::ranges::lower_bound(layer, frame, {}, &Span::last);
  return span != layer.end() && span->first <= frame ? &*span : nullptr;
}

// A following span with the same symbol and name keeps the child, and with it whatever code has
// done to it.
bool ShowSameChild(const Span* a, const Span* b) {
  return a == b || (a && b && a->symbol == b->symbol && a->name == b->name);
}

}  // namespace

// The whole frame is built before anybody is told, because those told may move the clip again.
void Clip::ShowFrame() {
  std::vector<Ref<DisplayObject>> departures;
  std::vector<Ref<DisplayObject>> arrivals;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    const Span* const span = SpanAt(timeline_->layers[i], frame_);
    // One placement holds for the whole span, so nothing is left to do. With a placement per frame
    // the child must be placed again.
    if (span == layer.span && (!span || span->placements.size() == 1)) continue;

    // A child that code removed is not made again while the same symbol and name go on.
    if (!ShowSameChild(span, layer.span)) {
      if (layer.child) departures.push_back(RefTo(*layer.child));
      const Ref<DisplayObject> child = span ? MakeChild(*span) : nullptr;
      // layer.child still points to the old child, so DepthOfLayer can put the new one just above
      // it. It must not be overwritten before this.
      if (child) Link(child, DepthOfLayer(i));
      if (child && onStage()) arrivals.push_back(child);
      layer.child = child.get();
    }
    layer.span = span;
    if (layer.child) Place(*layer.child, *span);
  }

  for (const Ref<DisplayObject>& child : departures) {
    // An earlier callback may have moved the child elsewhere, and there it stays.
    if (child->parent_ == this) child->RemoveFromParent();
  }
  for (const Ref<DisplayObject>& child : arrivals) child->AnnounceArrival();
}

Ref<DisplayObject> Clip::MakeChild(const Span& span) const {
  const Symbol& symbol = symbol_->Sibling(span.symbol);
  const auto& body = symbol.data().body;
  Ref<DisplayObject> child;
  if (const auto* const graphic = std::get_if<GraphicSymbol>(&body)) {
    child = stage().Make<Graphic>(*graphic, symbol.pictures(), symbol.package());
  } else if (const auto* const button = std::get_if<ButtonSymbol>(&body)) {
    child = stage().Make<Button>(button->area);
  } else if (const auto* const text = std::get_if<TextSymbol>(&body)) {
    child = stage().Make<TextField>(*text);
  } else {
    child = stage().Make<Clip>(symbol);
  }
  if (!span.name.empty()) child->SetName(span.name);
  return child;
}

// Next to the nearest child that still stands where its own layer put it.
int Clip::DepthOfLayer(std::size_t layer) const {
  const auto in_place = [this](std::size_t i) {
    return layers_[i].child && !layers_[i].child->role_.reordered;
  };
  // Starts at the layer itself and goes down. With children A, X, C, where A is of layer 0, C of
  // layer 2 and X was added by code, a child for layer 1 gets index 1: above A, under X.
  for (std::size_t i = layer + 1; i-- > 0;) {
    if (!in_place(i)) continue;
    const bool topmost = layers_[i].child == children_.back().get();
    return topmost ? static_cast<int>(children_.size()) : IndexOf(*layers_[i].child) + 1;
  }
  if (children_.empty()) return 0;
  for (std::size_t i = layer + 1; i < layers_.size(); ++i) {
    if (in_place(i)) return IndexOf(*layers_[i].child);
  }
  return 0;
}

void Clip::Place(DisplayObject& child, const Span& span) const {
  // In a span that starts at frame 10 with a placement per frame, frame 12 reads placement 2.
  const Placement& placement =
      span.placements[span.placements.size() == 1 ? 0 : frame_ - span.first];
  Role& role = child.role_;
  // Compared with the previous span before role.span is overwritten. Filters set by code last
  // until the blur changes.
  if (span.blur != (role.span ? role.span->blur : 0)) {
    child.filters_.assign(span.blur > 0 ? 1 : 0, Blur{.width = span.blur});
  }
  role.span = &span;
  role.tint = {placement.tint.red, placement.tint.green, placement.tint.blue};
  // Written straight to the field, because SetTransform would set moved_by_code_ and end the
  // timeline's hold on the child.
  if (!child.moved_by_code_) child.transform_ = placement.transform;
  if (!child.faded_by_code_) child.alpha_ = placement.tint.alpha;
  if (std::holds_alternative<GraphicSymbol>(symbol_->Sibling(span.symbol).data().body)) {
    static_cast<Graphic&>(child).page_ = placement.page;
  } else if (auto* const held = placement.page > 0 ? dynamic_cast<Clip*>(&child) : nullptr) {
    held->StopAt(placement.page);
  }
  NoteChange();
}

// Asks about the whole span, so the answer is the same on each of its frames.
bool Clip::heldByTimeline() const {
  const Span* const span = role_.span;
  return span &&
         std::ranges::any_of(span->placements, [](const Placement& at) { return at.page > 0; });
}

void Clip::Unlink(DisplayObject& child) {
  // Layer::child is a plain pointer and would dangle once the child is gone.
  const auto layer = std::ranges::find(layers_, &child, &Layer::child);
  if (layer != layers_.end()) layer->child = nullptr;
  Container::Unlink(child);
}

Rect Clip::LocalBounds() const {
  if (!timeline_->frame) return Container::LocalBounds();
  Rect bounds = *timeline_->frame;
  for (const Ref<DisplayObject>& child : children_) {
    if (!child->role_.span) bounds = bounds.Union(child->BoundsInParent());
  }
  return bounds;
}

// Neighbours that came from the timeline share one cut to the frame.
void Clip::Draw(DrawContext& context) const {
  // With a frame set, children T, T, X, T, where X was added by code, make three runs and two
  // cuts.
  for (auto first = children_.begin(); first != children_.end();) {
    const bool from_timeline = (*first)->role_.span != nullptr;
    const auto end = std::find_if(first, children_.end(), [&](const Ref<DisplayObject>& child) {
      return (child->role_.span != nullptr) != from_timeline;
    });
    const auto draw_run = [&](DrawContext& into) {
      for (auto child = first; child != end; ++child) DrawChild(into, **child);
    };
    if (from_timeline && timeline_->frame) {
      context.Cut(*timeline_->frame, platform::MaskMode::kInside, draw_run);
    } else {
      draw_run(context);
    }
    first = end;
  }
}

void Clip::DrawChild(DrawContext& context, const DisplayObject& child) const {
  if (!child.shown()) return;
  const auto draw = [&child](DrawContext& into) { into.DrawChild(child, child.role_.tint); };
  const Span* const span = child.role_.span;
  if (!span || !span->cutout) return draw(context);

  const auto& [shape, mode] = *span->cutout;
  if (const Rect* const rect = std::get_if<Rect>(&shape)) {
    context.Cut(*rect, mode, draw);
  } else {
    context.Cut(symbol_->pictures()[std::get<int>(shape)], mode, draw);
  }
}

bool Clip::CutsAway(const DisplayObject& child, Point local) const {
  const Span* const span = child.role_.span;
  if (!span) return false;
  if (timeline_->frame && !timeline_->frame->Contains(local)) return true;
  if (!span->cutout) return false;

  const auto& [shape, mode] = *span->cutout;
  const Rect* const rect = std::get_if<Rect>(&shape);
  const bool inside = rect ? rect->Contains(local)
                           : PictureCovers(symbol_->pictures()[std::get<int>(shape)], local);
  // With kInside a point outside the shape is cut away; with the other mode, a point inside it.
  return inside != (mode == platform::MaskMode::kInside);
}

}  // namespace stage
