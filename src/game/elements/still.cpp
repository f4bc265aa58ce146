/*
 * Draws its subject into an image once and then shows that image, painting again only when the
 * scale no longer suits it. A change in the subject alone does not cause a new painting.
 */
#include "game/elements/still.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "stage/draw/draw_context.h"
#include "stage/draw/snapshot.h"

namespace game {
namespace {

// Pixels to spare, so that it need not be drawn again as it swells under the pointer.
constexpr double kHeadroom = 1.25;
constexpr std::uint32_t kOpaque = 0xFF000000;

// Rounds up and gives at least 1, so even an empty length makes a valid image size.
int Pixels(double length) { return std::max(1, static_cast<int>(std::ceil(length))); }

}  // namespace

Still::Still(stage::Stage& stage, Ref<DisplayObject> subject, const Rect& area, Options options)
    : DisplayObject(stage), subject_(std::move(subject)), area_(area), options_(options) {}

void Still::Draw(stage::DrawContext& context) const {
  if (!Suits(context.scale())) Paint(options_.pixelsPerUnit.value_or(kHeadroom * context.scale()));
  context.DrawRaster(image_, area_);
}

// An area 100 wide painted at scale 1 gets 125 pixels. It serves up to scale 1.25, and down to
// about 0.63, below which it has more than twice the pixels needed.
bool Still::Suits(double scale) const {
  if (!image_) return false;
  if (options_.pixelsPerUnit) return true;
  const int needed = Pixels(area_.width * scale);
  return needed <= image_->size.width && image_->size.width <= 2 * needed;
}

void Still::Paint(double pixels_per_unit) const {
  stage::Image image(
      {Pixels(area_.width * pixels_per_unit), Pixels(area_.height * pixels_per_unit)},
      options_.ground ? kOpaque | *options_.ground : 0);
  DrawInto(image, *subject_,
           Matrix::Scaling(image.size.width / area_.width, image.size.height / area_.height) *
               Matrix::Translation(area_.topLeft() * -1));
  image_ = std::make_shared<const stage::Image>(std::move(image));
}

}  // namespace game
