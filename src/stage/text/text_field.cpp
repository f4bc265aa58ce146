/*
 * Holds a text, its format and its box, and lays the text out only when a measure, bounds or
 * drawing calls for it. Setters that affect the layout go through Change, which drops it and moves
 * x to hold the anchored edge. layout() builds it again, and Redraw tells the art whether to start
 * over or paint only added glyphs. Draw records in painted_ what the rasters show.
 */
#include "stage/text/text_field.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "stage/package/definitions.h"
#include "stage/stage.h"
#include "stage/text/fonts.h"

namespace stage {
namespace {

constexpr double kGutter = 2;

// From the layout's coordinates to the field's.
Rect InField(const Rect& rect) {
  // An empty rectangle is not shifted, so the bounds of a line break still equal Rect{}.
  return rect == Rect{} ? rect : Rect{rect.x + kGutter, rect.y + kGutter, rect.width, rect.height};
}

// A length in the parent, in the field's own units.
double Unscaled(double length, double scale) {
  return scale == 0 ? length : length / std::abs(scale);
}

}  // namespace

TextField::TextField(Stage& stage, const TextSymbol& symbol)
    : DisplayObject(stage),
      text_(symbol.text),
      format_(symbol.format),
      word_wrap_(symbol.wordWrap),
      box_(Rect::FromEdges(0, 0, symbol.box.width, symbol.box.height)) {}

void TextField::SetText(std::string text) {
  if (text != text_) Change([&] { text_ = std::move(text); });
}

void TextField::SetFormat(TextFormat format) {
  if (format != format_) Change([&] { format_ = std::move(format); });
}

void TextField::SetWordWrap(bool wrap) {
  Change([&] {
    // Taken before the flag changes, because Box() depends on it: a width that followed the text
    // becomes the fixed one.
    box_ = Box();
    word_wrap_ = wrap;
  });
}

void TextField::SetAutoSize(AutoSize auto_size) {
  Change([&] {
    box_ = Box();
    auto_size_ = auto_size;
  });
}

void TextField::SetWidth(double width) {
  Change([&] { box_.width = Unscaled(width, scaleX()); });
}

// The layout does not depend on the height, so it stays valid and Change is not needed.
void TextField::SetHeight(double height) { box_.height = Unscaled(height, scaleY()); }

double TextField::textWidth() const { return layout().width; }
double TextField::textHeight() const { return layout().height; }
int TextField::lineCount() const { return layout().lineCount; }
Rect TextField::InkBounds() const { return InField(layout().ink); }

Rect TextField::CharacterBounds(int index) const {
  const std::vector<Rect>& boxes = layout().characterBoxes;
  return index >= 0 && index < std::ssize(boxes) ? InField(boxes[index]) : Rect{};
}

Rect TextField::LocalBounds() const { return bounds_are_ink_ ? InkBounds() : Box(); }

Rect TextField::Box() const {
  Rect box = box_;
  if (widthFollowsText()) box.width = textWidth() + 2 * kGutter;
  if (auto_size_ != AutoSize::kNone) box.height = textHeight() + 2 * kGutter;
  return box;
}

void TextField::Draw(DrawContext& context) const {
  art_.Draw(context, InkBounds(),
            [this](cairo_t* cairo, const Rect& area) { PaintGlyphs(cairo, area, 0); });
  // While an overlay is pending, painted_ keeps describing the older glyphs, so the next
  // comparison still starts from those.
  if (unpainted_ && !art_.overlayPending()) {
    painted_ = Painted{layout().glyphs, format_};
    unpainted_ = false;
  }
}

void TextField::PaintGlyphs(cairo_t* cairo, const Rect& area, std::size_t first) const {
  cairo_translate(cairo, kGutter, kGutter);
  Paint(layout(), format_, {area.x - kGutter, area.y - kGutter, area.width, area.height}, cairo,
        first);
}

// A text that grows by its end, as one shown a letter at a time, keeps the glyphs that it had: only
// those added are painted, over the rasters that show the others.
void TextField::Redraw(const TextLayout& fresh) const {
  const std::size_t kept = painted_ ? painted_->glyphs.size() : 0;
  // Glyphs compare by position too: a letter added to a centred line in a fixed box shifts the
  // others, and everything is painted anew.
  if (kept == 0 || painted_->format != format_ || fresh.glyphs.size() < kept ||
      !std::equal(painted_->glyphs.begin(), painted_->glyphs.end(), fresh.glyphs.begin())) {
    return art_.Discard();
  }
  art_.Overlay(InField(PaintedArea(fresh, format_, kept)),
               [this, kept](cairo_t* cairo, const Rect& area) { PaintGlyphs(cairo, area, kept); });
}

bool TextField::Covers(Point local) const { return LocalBounds().Contains(local); }

const TextLayout& TextField::layout() const {
  const Fonts& fonts = stage().fonts();
  // A new font may supply a face or characters that were missing. Fonts are only added, so their
  // count reveals a change.
  if (!layout_ || fonts_at_layout_ != fonts.count()) {
    TextColumn column{.wraps = word_wrap_};
    if (!widthFollowsText()) column.width = box_.width - 2 * kGutter;
    TextLayout fresh = LayOut(text_, format_, column, fonts);
    Redraw(fresh);
    layout_ = std::move(fresh);
    unpainted_ = true;
    fonts_at_layout_ = fonts.count();
  }
  return *layout_;
}

void TextField::Change(const Action& change) {
  const auto anchored = [this] { return widthFollowsText() && auto_size_ != AutoSize::kLeft; };
  const std::optional<double> width_before = anchored() ? std::optional(Box().width) : std::nullopt;
  change();
  layout_.reset();
  if (!anchored()) return;
  // A centred box that shrinks from 64 to 44 moves right by 10 at scale 1, a right-anchored one by
  // 20; growth makes the shrinkage negative and moves it left. If nothing was anchored before,
  // box_ holds the old width, stored by the setter.
  const double shrinkage = width_before.value_or(box_.width) - Box().width;
  SetX(x() + shrinkage * scaleX() * (auto_size_ == AutoSize::kCenter ? 0.5 : 1));
}

}  // namespace stage
