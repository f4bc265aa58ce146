/*
 * Loads a font from memory with HarfBuzz, turns text into placed glyphs and hands their outlines
 * to a Cairo path. The constructor builds the font, and the glyph ids that Shape returns are what
 * InkOf and Trace take. HarfBuzz counts in font units with y upwards, so results are divided by
 * em_ and their y is negated on the way out. The font goes on reading the bytes of the FontData,
 * so that object must outlive the Typeface and keep its file unchanged.
 */
#include "stage/text/typeface.h"

#include <cairo.h>

#include "stage/package/definitions.h"

namespace stage {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*destroy)(T*)) {
  return {object, destroy};
}

hb_font_t* CreateFont(const FontData& data) {
  const auto blob = Own(hb_blob_create(data.file.data(), static_cast<unsigned>(data.file.size()),
                                       HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                        hb_blob_destroy);
  // Face and font hold references of their own to what they are made from, so the local owners may
  // let go on return.
  const auto face = Own(hb_face_create(blob.get(), 0), hb_face_destroy);
  // For bytes that it cannot read, HarfBuzz gives an empty face and no error.
  if (hb_face_get_glyph_count(face.get()) == 0) {
    throw Error("The font " + data.className + " is damaged");
  }
  return hb_font_create(face.get());
}

cairo_t* AsCairo(void* data) { return static_cast<cairo_t*>(data); }

// Hands outlines on to the Cairo context given as its data.
auto MakePen() {
  auto pen = Own(hb_draw_funcs_create(), hb_draw_funcs_destroy);
  hb_draw_funcs_set_move_to_func(
      pen.get(),
      [](auto*, void* data, auto*, float x, float y, void*) { cairo_move_to(AsCairo(data), x, y); },
      nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(
      pen.get(),
      [](auto*, void* data, auto*, float x, float y, void*) { cairo_line_to(AsCairo(data), x, y); },
      nullptr, nullptr);
  // Quadratic curves arrive here too: HarfBuzz turns them into cubic ones when no callback for
  // them is set.
  hb_draw_funcs_set_cubic_to_func(
      pen.get(),
      [](auto*, void* data, auto*, float x1, float y1, float x2, float y2, float x, float y,
         void*) { cairo_curve_to(AsCairo(data), x1, y1, x2, y2, x, y); },
      nullptr, nullptr);
  hb_draw_funcs_set_close_path_func(
      pen.get(), [](auto*, void* data, auto*, void*) { cairo_close_path(AsCairo(data)); }, nullptr,
      nullptr);
  return pen;
}

}  // namespace

Typeface::Typeface(const FontData& data)
    : data_(data),
      font_(CreateFont(data), hb_font_destroy),
      em_(hb_face_get_upem(hb_font_get_face(font_.get()))) {}

bool Typeface::HasGlyph(char32_t character) const {
  hb_codepoint_t glyph;
  return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text,
                                             const std::string& language) const {
  const auto buffer = Own(hb_buffer_create(), hb_buffer_destroy);
  const std::vector<hb_codepoint_t> characters(text.begin(), text.end());
  const auto length = static_cast<int>(characters.size());
  // Numbers the characters from 0 as clusters, which come back as the index in Glyph::character.
  hb_buffer_add_codepoints(buffer.get(), characters.data(), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left unset, it would be taken from the system.
  hb_buffer_set_language(buffer.get(),
                         hb_language_from_string(language.empty() ? "en" : language.c_str(), -1));
  // Fills in just what is still unset, here the script, so it must follow the direction and the
  // language.
  hb_buffer_guess_segment_properties(buffer.get());
  // Every letter needs a box of its own.
  const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                  HB_FEATURE_GLOBAL_END};
  hb_shape(font_.get(), buffer.get(), &no_ligatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* place = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<Glyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({info[i].codepoint,
                      info[i].cluster,
                      {place[i].x_offset / em_, -place[i].y_offset / em_},
                      place[i].x_advance / em_});
  }
  return glyphs;
}

// HarfBuzz measures down from the top edge with a negative height: at 1000 units to the em, a
// y_bearing of 700 and a height of -700 become a y of -0.7 and a height of 0.7.
Rect Typeface::InkOf(unsigned glyph) const {
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(font_.get(), glyph, &ink);
  return {ink.x_bearing / em_, -ink.y_bearing / em_, ink.width / em_, -ink.height / em_};
}

void Typeface::Trace(unsigned glyph, Point at, double size, cairo_t* cairo) const {
  static const auto pen = MakePen();
  // Cairo transforms points as they are added and does not count the path as saved state, so the
  // outline outlasts the restore while the translation and the scale do not.
  cairo_save(cairo);
  cairo_translate(cairo, at.x, at.y);
  cairo_scale(cairo, size / em_, -size / em_);
  hb_font_get_glyph_shape(font_.get(), glyph, pen.get(), cairo);
  cairo_restore(cairo);
}

}  // namespace stage
