#pragma once

#include <unordered_map>
#include <vector>

#include "stage/display/filter.h"
#include "stage/draw/draw_list.h"

namespace stage {

class DisplayObject;
class TextureCache;

// Draws lists into rasters, and keeps each for as long as it is asked for unchanged.
class Flattener {
 public:
  struct Order {
    DrawList list;
    Size size;
    std::vector<Filter> filters;
    double resolution = 1;  // pixels to one unit of the filters

    bool operator==(const Order&) const = default;
  };

  // The textures are those of a CairoRenderer.
  explicit Flattener(TextureCache& textures) : textures_(textures) {}

  // The subject only tells the rasters apart.
  Raster Flatten(const DisplayObject* subject, Order order);
  // Forgets the rasters that were not asked for since the last sweep.
  void Sweep();

 private:
  struct Kept {
    Order order;
    Raster raster;
    bool wanted = false;
  };

  TextureCache& textures_;
  std::unordered_map<const DisplayObject*, Kept> kept_;
};

}  // namespace stage
