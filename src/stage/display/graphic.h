#pragma once

#include <span>
#include <utility>

#include "stage/display/display_object.h"
#include "stage/package/definitions.h"

namespace stage {

// Baked pictures: the page of a graphic symbol that its parent's timeline has turned to.
class Graphic : public DisplayObject {
 public:
  // `pictures` are those of the symbol's package, which `package` keeps alive.
  Graphic(Stage& stage, const GraphicSymbol& symbol, std::span<const PictureData> pictures,
          Ref<const void> package)
      : DisplayObject(stage), symbol_(symbol), pictures_(pictures), package_(std::move(package)) {}

  int page() const { return page_; }

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;

 private:
  friend class Clip;

  const GraphicSymbol& symbol_;
  std::span<const PictureData> pictures_;
  Ref<const void> package_;
  int page_ = 0;
};

// Whether the picture has ink at the point, which is in units.
bool PictureCovers(const PictureData& picture, Point point);

}  // namespace stage
