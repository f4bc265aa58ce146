#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/base/types.h"
#include "stage/text/text_format.h"

using cairo_t = struct _cairo;

namespace stage {

class Fonts;
class Typeface;

// A text broken into lines and set in glyphs, with its top left corner at the origin.
struct TextLayout {
  struct Glyph {
    const Typeface* face;
    unsigned id;
    Point at;
    Rect ink;
    bool operator==(const Glyph&) const = default;
  };

  std::vector<Glyph> glyphs;
  std::vector<Rect> characterBoxes;  // one for each code point
  int lineCount = 1;
  double width = 0;  // of the longest line, before justification
  double height = 0;
  Rect ink;
};

struct TextColumn {
  std::optional<double> width;  // within which lines are aligned; nothing: that of the longest
  bool wraps = false;
};

// Empty when the format's font is not registered.
TextLayout LayOut(std::string_view text, const TextFormat& format, TextColumn column,
                  const Fonts& fonts);

// Paints the glyphs that touch the area, from the glyph `first` on, each over those before.
void Paint(const TextLayout& layout, const TextFormat& format, const Rect& area, cairo_t* cairo,
           std::size_t first = 0);
// What painting the glyphs from `first` on may touch.
Rect PaintedArea(const TextLayout& layout, const TextFormat& format, std::size_t first);

}  // namespace stage
