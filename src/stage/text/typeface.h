#pragma once

#include <hb.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/types.h"

using cairo_t = struct _cairo;

namespace stage {

struct FontData;

// One font file, read in place. All measures are in ems, with y downwards.
class Typeface {
 public:
  struct Glyph {
    unsigned id;
    std::size_t character;  // the index of the first one that it stands for
    Point offset;
    double advance;
  };

  // Throws an Error that names the font when its file is none.
  explicit Typeface(const FontData& data);

  const FontData& data() const { return data_; }
  bool HasGlyph(char32_t character) const;

  // Left to right.
  std::vector<Glyph> Shape(std::u32string_view text, const std::string& language) const;
  Rect InkOf(unsigned glyph) const;
  // Adds the glyph's outline to the path, with its origin at `at` and `size` units to the em.
  void Trace(unsigned glyph, Point at, double size, cairo_t* cairo) const;

 private:
  const FontData& data_;
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font_;
  double em_;  // in the font's own units
};

}  // namespace stage
