#pragma once

#include <optional>
#include <string>

#include "stage/display/display_object.h"
#include "stage/draw/vector_art.h"
#include "stage/text/text_format.h"
#include "stage/text/text_layout.h"

namespace stage {

struct TextSymbol;

// Which edge stays in place when the box follows the size of the text.
enum class AutoSize { kNone, kLeft, kCenter, kRight };

// Plain UTF-8 text in one format, sharp at any scale. Line feeds and carriage returns break lines.
// The box has its top left corner at the origin and a gutter of 2 units around the text. Text
// that does not fit overhangs it.
class TextField : public DisplayObject {
 public:
  explicit TextField(Stage& stage) : DisplayObject(stage) {}
  TextField(Stage& stage, const TextSymbol& symbol);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextFormat& format() const { return format_; }
  void SetFormat(TextFormat format);
  void SetWordWrap(bool wrap);
  // With word wrap only the height follows the text. Without it, keeping the centre or the right
  // edge in place changes x. Switched off, the box keeps the size it has.
  void SetAutoSize(AutoSize auto_size);
  // From now on its bounds are those of the letters. The box still wraps and aligns them.
  void SetBoundsToInk() { bounds_are_ink_ = true; }

  // These size the box; they do not scale the text.
  void SetWidth(double width) override;
  void SetHeight(double height) override;

  double textWidth() const;
  double textHeight() const;
  int lineCount() const;
  // In the field's coordinates. The index counts code points. Empty for a line break.
  Rect CharacterBounds(int index) const;
  // What the letters cover, in the field's coordinates.
  Rect InkBounds() const;

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;
  bool CanBeTarget() const override { return true; }

 private:
  const TextLayout& layout() const;
  // Tells the art what the new layout changes.
  void Redraw(const TextLayout& fresh) const;
  void PaintGlyphs(cairo_t* cairo, const Rect& area, std::size_t first) const;
  Rect Box() const;
  bool widthFollowsText() const { return auto_size_ != AutoSize::kNone && !word_wrap_; }
  // Runs a change that calls for a new layout, and keeps the anchored edge in place.
  void Change(const Action& change);

  std::string text_;
  TextFormat format_;
  bool word_wrap_ = false;
  bool bounds_are_ink_ = false;
  AutoSize auto_size_ = AutoSize::kNone;
  Rect box_{0, 0, 100, 100};  // as far as it does not follow the text

  // Made when first needed.
  mutable std::optional<TextLayout> layout_;
  mutable std::size_t fonts_at_layout_ = 0;
  mutable VectorArt art_{VectorArt::Kind::kLettering};
  // What the art's rasters show, once drawn.
  struct Painted {
    std::vector<TextLayout::Glyph> glyphs;
    TextFormat format;
  };
  mutable std::optional<Painted> painted_;
  mutable bool unpainted_ = false;  // the layout is newer than what the rasters show
};

}  // namespace stage
