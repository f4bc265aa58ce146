/*
 * Sets text in glyphs: Shape splits it into runs of one font and gives the characters their glyphs
 * and advances, BreakLines cuts them into lines, Justify widens wrapped lines where asked, and
 * SetLine places glyphs and character boxes. These steps share one Sorts vector with an entry per
 * code point in text order, so the indices in Line and characterBoxes refer to the same
 * characters. Paint and PaintedArea work from the finished layout and need the format it was made
 * with.
 */
#include "stage/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "stage/draw/canvas.h"
#include "stage/draw/draw_list.h"
#include "stage/package/definitions.h"
#include "stage/text/characters.h"
#include "stage/text/fonts.h"
#include "stage/text/typeface.h"

namespace stage {
namespace {

// A character with its glyphs, placed relative to its own start on the baseline.
struct Sort : Character {
  std::vector<TextLayout::Glyph> glyphs;
  double advance = 0;
};
using Sorts = std::vector<Sort>;

struct Line {
  std::size_t begin = 0;
  std::size_t inkEnd = 0;  // after it come only spaces and the line break
  std::size_t end = 0;
  double width = 0;
  bool wrapped = false;
};

// By how much thickness widens a stroke.
double ExtraWeight(const TextFormat& format) {
  // Size 50 at thickness 100 gives 50 * 0.04 * 100 / 200 = 1 unit of stroke, half of it outside
  // the outline.
  constexpr double kEmsAtMost = 0.04;
  return format.size * kEmsAtMost * format.thickness / 200;
}

void ShapeRun(Sorts& sorts, std::size_t begin, std::size_t end, const Typeface& face,
              const TextFormat& format) {
  std::u32string run;
  for (std::size_t i = begin; i < end; ++i) run += sorts[i].code == U'\t' ? U' ' : sorts[i].code;
  // Glyph measures come in ems, so the size scales them. Several glyphs of one character follow
  // each other along its growing advance; one without ink, such as a space's, is not stored but
  // still adds its advance.
  for (const Typeface::Glyph& glyph : face.Shape(run, format.language)) {
    Sort& sort = sorts[begin + glyph.character];
    const Point at = Point{sort.advance, 0} + glyph.offset * format.size;
    const Matrix to_line = Matrix::Translation(at) * Matrix::Scaling(format.size, format.size);
    const Rect ink = to_line.Map(face.InkOf(glyph.id));
    if (!ink.empty()) sort.glyphs.push_back({&face, glyph.id, at, ink});
    sort.advance += glyph.advance * format.size;
  }
}

Sorts Shape(std::string_view text, const TextFormat& format, const Typeface& preferred,
            const Fonts& fonts) {
  Sorts sorts;
  for (const Character& character : Analyse(text, format.language)) sorts.push_back({character});
  for (std::size_t begin = 0, end = 1; begin < sorts.size(); begin = end++) {
    if (sorts[begin].isLineBreak()) continue;
    const Typeface& face = fonts.FaceFor(sorts[begin].code, preferred);
    // A mark stays in the run of its letter even if another font would be chosen for it, so that
    // both are shaped together.
    const auto continues_run = [&](const Sort& next) {
      return !next.isLineBreak() &&
             (!next.startsLetter || &fonts.FaceFor(next.code, preferred) == &face);
    };
    while (end < sorts.size() && continues_run(sorts[end])) ++end;
    ShapeRun(sorts, begin, end, face, format);
  }
  return sorts;
}

// As much as fits from `begin` on. A word that is too long for any line is broken where it must be.
Line TakeLine(const Sorts& sorts, std::size_t begin, double limit) {
  Line line{begin, begin, begin};
  std::optional<Line> at_last_opportunity;
  for (double pen = 0; line.end < sorts.size(); ++line.end) {
    const Sort& sort = sorts[line.end];
    if (sort.isLineBreak()) {
      // A carriage return and the line feed after it are one letter.
      do ++line.end;
      while (line.end < sorts.size() && !sorts[line.end].startsLetter);
      break;
    }
    pen += sort.advance;
    // Spaces move the pen but not inkEnd or width, so they may hang over the edge and do not force
    // a break themselves.
    if (sort.isSpace) continue;
    // No break comes before the first inked character of a line, so each call makes progress and
    // BreakLines ends even with a limit of 0.
    if (line.inkEnd > begin && sort.startsLetter) {
      if (sort.mayStartLine) at_last_opportunity = line;
      // With advances of 10 and a limit of 45, "ab cd" overflows at d (50): the line goes back to
      // the opportunity before c, with width 20 and end 3. Without an opportunity it ends right
      // here, inside the word.
      if (pen > limit) {
        line = at_last_opportunity.value_or(line);
        line.wrapped = true;
        break;
      }
    }
    line.inkEnd = line.end + 1;
    line.width = pen;
  }
  return line;
}

std::vector<Line> BreakLines(const Sorts& sorts, TextColumn column) {
  // A column made as wide as its text must hold that text, whatever the rounding.
  constexpr double kSlack = 0.001;
  const double limit = column.wraps && column.width ? *column.width + kSlack
                                                    : std::numeric_limits<double>::infinity();
  std::vector<Line> lines{TakeLine(sorts, 0, limit)};
  const auto goes_on = [&](const Line& line) {
    // "a\n" gives two lines: the final break opens an empty one, whose end equals its begin, and
    // that stops the loop.
    return line.end < sorts.size() || (line.end > line.begin && sorts.back().isLineBreak());
  };
  while (goes_on(lines.back())) lines.push_back(TakeLine(sorts, lines.back().end, limit));
  return lines;
}

// Widens the places where the line could have been broken: spaces, or the gaps between ideographs.
void Justify(Sorts& sorts, const Line& line, double room) {
  // A gap is the character before a possible break. If one of them is a space, only spaces widen:
  // 12 units over 3 gaps add 4 to each. Without gaps the line stays as it is.
  std::vector<Sort*> gaps;
  for (std::size_t i = line.begin + 1; i < line.inkEnd; ++i) {
    if (sorts[i].mayStartLine) gaps.push_back(&sorts[i - 1]);
  }
  if (std::ranges::any_of(gaps, &Sort::isSpace)) {
    std::erase_if(gaps, [](const Sort* gap) { return !gap->isSpace; });
  }
  for (Sort* gap : gaps) gap->advance += room / static_cast<double>(gaps.size());
}

double Indent(Align align, double room) {
  if (align == Align::kCenter) return room / 2;
  return align == Align::kRight ? room : 0;
}

// `box` gives the line's left edge, top and height.
void SetLine(const Sorts& sorts, const Line& line, Rect box, double ascent, TextLayout& layout) {
  for (std::size_t i = line.begin; i < line.end; ++i, box.x += box.width) {
    box.width = sorts[i].advance;
    // A line break gets an empty box rather than none, so that indices keep counting code points.
    layout.characterBoxes.push_back(sorts[i].isLineBreak() ? Rect{} : box);
    const Matrix to_layout = Matrix::Translation({box.x, box.y + ascent});
    for (const TextLayout::Glyph& glyph : sorts[i].glyphs) {
      layout.glyphs.push_back(
          {glyph.face, glyph.id, to_layout.Map(glyph.at), to_layout.Map(glyph.ink)});
      layout.ink = layout.ink.Union(layout.glyphs.back().ink);
    }
  }
}

}  // namespace

TextLayout LayOut(std::string_view text, const TextFormat& format, TextColumn column,
                  const Fonts& fonts) {
  TextLayout layout;
  const Typeface* face = fonts.Find(format.font);
  if (!face) return layout;

  Sorts sorts = Shape(text, format, *face, fonts);
  const std::vector<Line> lines = BreakLines(sorts, column);
  layout.lineCount = static_cast<int>(lines.size());
  layout.width = std::ranges::max(lines, {}, &Line::width).width;

  const double ascent = face->data().ascent * format.size;
  const double line_height = ascent + face->data().descent * format.size;
  double top = 0;
  for (const Line& line : lines) {
    // Negative when an unwrapped line is wider than its column: 100 in 96 gives -4, and a centred
    // line starts at -2, overhanging both sides.
    const double room = column.width.value_or(layout.width) - line.width;
    if (format.align == Align::kJustify && line.wrapped) Justify(sorts, line, room);
    SetLine(sorts, line, {Indent(format.align, room), top, 0, line_height}, ascent, layout);
    // Leading counts only between lines: two of height 15 with leading 3 give 33.
    layout.height = top + line_height;
    top += line_height + format.leading;
  }
  if (!layout.ink.empty()) layout.ink = layout.ink.Inflated(std::max(0.0, ExtraWeight(format) / 2));
  return layout;
}

void Paint(const TextLayout& layout, const TextFormat& format, const Rect& area, cairo_t* cairo,
           std::size_t first) {
  const double weight = ExtraWeight(format);
  // A glyph's own ink box leaves out the stroke, so the area is widened to catch glyphs whose
  // stroke alone reaches into it.
  const Rect reach = area.Inflated(std::abs(weight));
  SetColor(cairo, TintOf(format.color));
  cairo_set_line_width(cairo, weight);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  for (std::size_t i = first; i < layout.glyphs.size(); ++i) {
    const TextLayout::Glyph& glyph = layout.glyphs[i];
    if (!glyph.ink.Intersects(reach)) continue;
    glyph.face->Trace(glyph.id, glyph.at, format.size, cairo);
    if (weight > 0) cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
  }
}

Rect PaintedArea(const TextLayout& layout, const TextFormat& format, std::size_t first) {
  Rect area;
  for (std::size_t i = first; i < layout.glyphs.size(); ++i) {
    area = area.Union(layout.glyphs[i].ink);
  }
  return area.empty() ? area : area.Inflated(std::abs(ExtraWeight(format)));
}

}  // namespace stage
