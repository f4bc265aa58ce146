/*
 * Renders a draw list with Cairo, runs the filters over the result in order, and keeps the raster
 * by subject until a sweep finds it unasked for.
 */
#include "stage/draw/flattener.h"

#include <utility>

#include "stage/draw/cairo_renderer.h"
#include "stage/draw/filters.h"
#include "stage/draw/texture_cache.h"

namespace stage {

Raster Flattener::Flatten(const DisplayObject* subject, Order order) {
  Kept& kept = kept_[subject];
  kept.wanted = true;
  if (kept.raster && kept.order == order) return kept.raster;

  CairoRenderer renderer(order.size);
  textures_.Load(order.list);
  textures_.Submit(order.list, renderer);
  Image image = std::move(renderer).TakePixels();
  for (const Filter& filter : order.filters) Apply(filter, order.resolution, image);

  // Stored last, so that a throw while drawing leaves the earlier order and raster matched.
  kept.order = std::move(order);
  kept.raster = std::make_shared<const Image>(std::move(image));
  return kept.raster;
}

void Flattener::Sweep() {
  // A raster outlives the first sweep after its last use and goes at the second.
  std::erase_if(kept_, [](const auto& entry) { return !entry.second.wanted; });
  for (auto& [subject, kept] : kept_) kept.wanted = false;
}

}  // namespace stage
