/*
 * Carries out the renderer's calls with Cairo on an image in memory, where a texture is an image
 * too. Draw clips to the quad that the placement makes of the unit square, then paints colour or
 * texels into it. PushClip and BeginMasked save Cairo's state for PopClip and EndMasked to
 * restore, so these calls must come in pairs and nest.
 */
#include "stage/draw/cairo_renderer.h"

#include <algorithm>
#include <utility>

#include "stage/draw/canvas.h"
#include "stage/draw/pixel.h"

namespace stage {
namespace {

struct CairoTexture : platform::Texture {
  explicit CairoTexture(Image pixels) : image(std::move(pixels)) {}
  Image image;
};

// Works on a copy, so the texture keeps its colours. The tint's alpha is left to the painting.
Image Tinted(Image image, Tint tint) {
  for (std::uint32_t& pixel : image.pixels) {
    const auto [blue, green, red, alpha] = Unpack(pixel);
    // Cairo expects colours already multiplied by alpha, so none may exceed it: 0.4 at alpha 0.5
    // under a tint of 2 stops at 0.5 rather than 0.8.
    pixel = Pack({std::min(blue * tint.blue, alpha), std::min(green * tint.green, alpha),
                  std::min(red * tint.red, alpha), alpha});
  }
  return image;
}

void ClipToQuad(cairo_t* cairo, const Matrix& placement) {
  // On an empty path the first cairo_line_to merely sets the starting point. cairo_clip closes the
  // outline and clears the path for the next quad.
  for (const Point corner : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    const Point at = placement.Map(corner);
    cairo_line_to(cairo, at.x, at.y);
  }
  cairo_clip(cairo);
}

void PaintImage(cairo_t* cairo, const Image& image, const Matrix& placement, double alpha) {
  // A Cairo pattern matrix leads from the canvas to the texels, hence the inverse: first back to
  // the unit square, then up to the image's size.
  const Matrix m = Matrix::Scaling(image.size.width, image.size.height) * placement.Inverse();
  const cairo_matrix_t to_texels{m.a, m.b, m.c, m.d, m.tx, m.ty};
  // Texels passed for each pixel of the canvas, along the axis where they are more. An image 200
  // wide shown 100 wide gives 2.
  const double shrinkage = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // Beyond this lies a mere sliver, whose matrix would put Cairo in its error state for good.
  constexpr double kMostShrinkage = 4096;
  if (!m.invertible() || shrinkage > kMostShrinkage) return;

  const Surface surface = SurfaceOver(image);
  cairo_set_source_surface(cairo, surface.get(), 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cairo);
  cairo_pattern_set_matrix(pattern, &to_texels);
  // Repeats the outermost texels, so that the filter does not blend the quad's rim with
  // transparency.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // Up to here the bilinear filter skips next to no texels, and it is many times faster.
  constexpr double kBilinearShrinkage = 2.4;
  cairo_pattern_set_filter(
      pattern, shrinkage <= kBilinearShrinkage ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cairo, alpha);
}

}  // namespace

CairoRenderer::CairoRenderer(Image canvas) : canvas_(std::make_unique<Canvas>(std::move(canvas))) {
  // As on a graphics card, quads have hard edges, so that neighbours meet without a seam.
  cairo_set_antialias(canvas_->cairo(), CAIRO_ANTIALIAS_NONE);
}

CairoRenderer::~CairoRenderer() = default;

std::unique_ptr<platform::Texture> CairoRenderer::Upload(const Image& image) {
  return std::make_unique<CairoTexture>(image);
}

std::unique_ptr<platform::Texture> CairoRenderer::Reserve(Size size) {
  return std::make_unique<CairoTexture>(Image(size));
}

void CairoRenderer::UploadRows(platform::Texture& texture, const Image& image, int first,
                               int count) {
  const auto row = [&](int y) {
    return image.pixels.begin() + std::ptrdiff_t{y} * image.size.width;
  };
  // The rows land at the offset they have in the image, so the texture must be as wide as it. With
  // a width of 100, two rows from row 3 on fill pixels 300 to 499.
  std::copy(row(first), row(first + count),
            static_cast<CairoTexture&>(texture).image.pixels.begin() + (row(first) - row(0)));
}

void CairoRenderer::BeginFrame() {
  cairo_set_source_rgb(canvas_->cairo(), 0, 0, 0);
  cairo_paint(canvas_->cairo());
}

void CairoRenderer::Draw(const platform::Texture* texture, const Matrix& placement, Tint tint) {
  cairo_t* cairo = canvas_->cairo();
  cairo_save(cairo);
  ClipToQuad(cairo, placement);
  if (!texture) {
    SetColor(cairo, tint);
    cairo_paint(cairo);
  } else if (const Image& image = static_cast<const CairoTexture*>(texture)->image;
             tint == Tint{.alpha = tint.alpha}) {
    // A tint of alpha alone needs no recoloured copy of the image.
    PaintImage(cairo, image, placement, tint.alpha);
  } else {
    PaintImage(cairo, Tinted(image, tint), placement, tint.alpha);
  }
  cairo_restore(cairo);
}

void CairoRenderer::PushClip(const Rect& area) {
  cairo_save(canvas_->cairo());
  AddRectangle(canvas_->cairo(), area);
  cairo_clip(canvas_->cairo());
}

void CairoRenderer::PopClip() { cairo_restore(canvas_->cairo()); }

void CairoRenderer::BeginMasked(const Rect& area) {
  PushClip(area);
  cairo_push_group(canvas_->cairo());
}

void CairoRenderer::EndMasked(const platform::Texture* mask, const Matrix& placement,
                              platform::MaskMode mode) {
  cairo_t* cairo = canvas_->cairo();
  // The mask gets a layer of its own above the content's, and then becomes the source that cuts
  // the content.
  cairo_push_group(cairo);
  Draw(mask, placement, {});
  cairo_pop_group_to_source(cairo);
  cairo_set_operator(cairo, mode == platform::MaskMode::kInside ? CAIRO_OPERATOR_DEST_IN
                                                                : CAIRO_OPERATOR_DEST_OUT);
  // Paints the whole clip and not just the mask's quad, so that kInside also erases the content
  // beyond the quad.
  cairo_paint(cairo);

  // Popping the content's group also brings back the operator from before BeginMasked, so the
  // result goes over the canvas in the usual way.
  cairo_pop_group_to_source(cairo);
  cairo_paint(cairo);
  PopClip();
}

Image CairoRenderer::ReadPixels() { return canvas_->image(); }

Image CairoRenderer::TakePixels() && { return std::move(*canvas_).TakeImage(); }

}  // namespace stage
