/*
 * Draws a contact sheet in two passes over the same frames. The first plays each row to measure
 * its view, from which the zoom and the places of the cells follow; the second plays the rows
 * again and draws each cell as an image of its own, which is then mounted on the sheet with its
 * caption. One player serves both passes, and steps back to an earlier frame by starting afresh.
 */
#include "devtools/content/sheet/sheet.h"

#include "devtools/content/picture/raster.h"
#include "devtools/content/sheet/layout.h"
#include "devtools/content/sheet/player.h"
#include "stage/display/button.h"
#include "stage/draw/canvas.h"
#include "stage/draw/snapshot.h"

namespace content {
namespace {

using stage::Matrix;
using stage::Point;
using stage::Rect;

constexpr std::uint32_t kMount = 0xFF2B2B30;
constexpr std::uint32_t kGround = 0xFFA9B2B4;
constexpr stage::Tint kInk{1, 1, 1};
constexpr stage::Tint kHotspot{1, 0, 0.6f};
constexpr stage::Tint kAxes{0, 0, 0, 0.18f};

void Write(cairo_t* cairo, const std::string& text, Point baseline, stage::Tint backing) {
  cairo_set_font_size(cairo, 12);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, text.c_str(), &extents);
  stage::SetColor(cairo, backing);
  stage::AddRectangle(cairo, {baseline.x, baseline.y - 11, extents.x_advance + 4, 14});
  cairo_fill(cairo);
  stage::SetColor(cairo, kInk);
  cairo_move_to(cairo, baseline.x + 2, baseline.y);
  cairo_show_text(cairo, text.c_str());
  // Showing text leaves a current point behind it, which must not get into the next path.
  cairo_new_path(cairo);
}

void OutlineHotspots(cairo_t* cairo, const stage::Container& container, const Matrix& to_cell) {
  for (const stage::Ref<stage::DisplayObject>& child : container.children()) {
    // Containers are tested first, so a child that is both container and button would be searched,
    // not outlined.
    if (const auto* inner = dynamic_cast<const stage::Container*>(child.get())) {
      OutlineHotspots(cairo, *inner, to_cell);
    } else if (dynamic_cast<const stage::Button*>(child.get())) {
      // Mapped to pixels here rather than by cairo, so that lines and names keep their size at any
      // zoom.
      const Rect area = to_cell.Map(child->BoundsOnStage());
      stage::SetColor(cairo, kHotspot);
      cairo_set_line_width(cairo, 1.5);
      stage::AddRectangle(cairo, area);
      cairo_stroke(cairo);
      Write(cairo, child->name(), {area.x, area.y + 11}, kHotspot * stage::Tint{.alpha = 0.7f});
    }
  }
}

Rect ViewOf(const Row& row, Player& player, const SheetRequest& request, bool alone) {
  if (request.view) return *request.view;
  Rect bounds;
  for (const int frame : row) {
    player.PlayTo(frame);
    // The union over the row gives its cells one common crop, so that movement shows from cell to
    // cell.
    bounds = bounds.Union((alone ? player.setting() : player.subject()).BoundsOnStage());
  }
  // What covers the whole design area is cropped to it, without a margin.
  if (bounds.Intersection(kDesignArea) == kDesignArea) return kDesignArea;
  const double margin = request.in.empty() ? 6 : 50;
  return bounds.Inflated(margin);
}

double LargestZoom(const std::vector<Layout::Strip>& strips, const SheetRequest& request) {
  // Starts at 1, so that empty views do not divide by zero.
  double widest = 1;
  for (const Layout::Strip& strip : strips) {
    widest = std::max({widest, strip.view.width, strip.view.height});
  }
  // This is only the upper limit for the layout. If the design were 600 wide, a longest side of
  // 300 would allow 2, and one of 100 would be cut from 6 to 3.
  return std::clamp(kDesignArea.width / widest, 1.0, request.view ? 4.0 : 3.0);
}

stage::Image DrawCell(const Player& player, const Subject& subject, const SheetRequest& request,
                      const Rect& cell, const Matrix& to_cell) {
  stage::Canvas ground(
      stage::Image({static_cast<int>(cell.width), static_cast<int>(cell.height)}, kGround));
  if (subject.drawn_around_origin) {
    stage::SetColor(ground.cairo(), kAxes);
    // The origin lands on (tx, ty) in the cell. Rounding down puts each line on one whole row or
    // column of pixels. The axes are drawn before the clip and so lie under it.
    stage::AddRectangle(ground.cairo(), {0, std::floor(to_cell.ty), cell.width, 1});
    stage::AddRectangle(ground.cairo(), {std::floor(to_cell.tx), 0, 1, cell.height});
    cairo_fill(ground.cairo());
  }
  stage::Image image = std::move(ground).TakeImage();
  stage::DrawInto(image, player.setting(), to_cell);
  stage::Canvas marked(std::move(image));
  if (request.hotspots) OutlineHotspots(marked.cairo(), player.setting(), to_cell);
  return std::move(marked).TakeImage();
}

void Mount(cairo_t* sheet, const stage::Image& image, const Rect& cell, const stage::Clip& clip) {
  // Cairo keeps its own reference to the surface, so the temporary one may go, but the image must
  // last until the fill.
  cairo_set_source_surface(sheet, stage::SurfaceOver(image).get(), cell.x, cell.y);
  stage::AddRectangle(sheet, cell);
  cairo_fill(sheet);
  cairo_save(sheet);
  stage::AddRectangle(sheet, {cell.x, cell.bottom(), cell.width, Layout::kCaptionHeight});
  // Keeps a long label out of the next cell; the restore below lifts the clip again.
  cairo_clip(sheet);
  Write(sheet, std::to_string(clip.currentFrame()) + " " + std::string(clip.currentLabel()),
        {cell.x, cell.bottom() + 12}, {.alpha = 0});
  cairo_restore(sheet);
}

}  // namespace

stage::Image DrawSheet(const Subject& subject, const SheetRequest& request) {
  const std::vector<Row> rows = PickRows(request, subject.clip());
  // A lone frame is framed by its whole setting instead of by the subject.
  const bool alone = rows.size() == 1 && rows[0].size() == 1;
  Player player(subject, request);
  std::vector<Layout::Strip> strips;
  for (const Row& row : rows) {
    strips.push_back({ViewOf(row, player, request, alone), static_cast<int>(row.size())});
  }
  const Layout layout = Layout::Of(strips, LargestZoom(strips, request));

  stage::Canvas sheet(stage::Image(layout.size, kMount));
  // Cells lie in the order of the strips, one for each frame, so the loops below must keep that
  // order.
  auto cell = layout.cells.begin();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Moves first, then scales: with a view from (10, 20) and a zoom of 2, the point (15, 30)
    // lands on (10, 20).
    const Matrix to_cell = Matrix::Scaling(layout.zoom, layout.zoom) *
                           Matrix::Translation(strips[row].view.topLeft() * -1);
    for (const int frame : rows[row]) {
      player.PlayTo(frame);
      Mount(sheet.cairo(), DrawCell(player, subject, request, *cell, to_cell), *cell,
            player.subject());
      ++cell;
    }
  }
  return std::move(sheet).TakeImage();
}

}  // namespace content
