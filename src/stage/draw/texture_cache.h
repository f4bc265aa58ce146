#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"
#include "stage/draw/draw_list.h"

namespace stage {

// The textures of one renderer. No copy of a picture's pixels is kept beside its texture. Each
// picture is decoded at the share of its pixels that the lists show (see picture_scale.h), and
// again larger when a list shows more of it.
class TextureCache {
 public:
  enum class Kind {
    // Drawn from as needed: it decodes what a list lacks at once, and Trim keeps to the budget.
    kOnDemand,
    // The window's, fed ahead by a preloader: a picture that a list shows larger than it is held is
    // drawn as it is until the preloader brings it larger; what the last list needed always stays;
    // and pictures that no list has shown yet are decoded at the scale of the frames.
    kStreamed,
  };

  // `budget` is the number of bytes that pictures may take once the cache is trimmed.
  TextureCache(platform::Renderer& renderer, std::size_t budget, Kind kind = Kind::kOnDemand)
      : renderer_(renderer), budget_(budget), kind_(kind) {}

  // Decodes and uploads what the list needs. A damaged picture throws, and is blank from then on.
  void Load(const DrawList& list);
  // Draws a loaded list, with this cache's renderer or one that can use its textures.
  void Submit(const DrawList& list, platform::Renderer& target) const;

  // Whether the picture is held at least at that share of its pixels.
  bool Has(const PictureData& picture, double share = 0) const;
  // The pictures of the list that Load would have to decode.
  std::vector<const PictureData*> Missing(const DrawList& list);
  // Those that the last list showed larger than they are held.
  const std::vector<const PictureData*>& coarse() const { return coarse_; }
  // The share of its pixels at which the picture is to be decoded now.
  double ShareFor(const PictureData& picture) const;

  void Put(const PictureData& picture, const Image& decoded);
  // A texture of that many bytes, filled otherwise by this cache's renderer.
  void Put(const PictureData& picture, std::unique_ptr<platform::Texture> texture, Size size);
  platform::Renderer& renderer() const { return renderer_; }
  void Drop(const PictureData& picture);

  // Frees the textures of rasters that are gone and, while over budget, those of the pictures that
  // were used longest ago.
  void Trim();

 private:
  struct PictureTexture {
    std::unique_ptr<platform::Texture> texture;
    double share;
    std::size_t bytes;
    std::uint64_t lastUse;
  };
  struct RasterTexture {
    std::unique_ptr<platform::Texture> texture;
    Weak<const Image> raster;
  };

  // Notes what share of each picture the list shows.
  void Survey(const DrawList& list);
  void Hold(const PictureData& picture, std::unique_ptr<platform::Texture> texture, double share,
            std::size_t bytes);
  void LoadPicture(const PictureData& picture);
  void LoadRaster(const Raster& raster);
  const platform::Texture* TextureOf(const Source& source) const;

  platform::Renderer& renderer_;
  std::size_t budget_;
  Kind kind_;
  std::size_t bytes_ = 0;
  std::uint64_t lists_loaded_ = 0;
  std::unordered_map<const PictureData*, PictureTexture> pictures_;
  std::unordered_map<const Image*, RasterTexture> rasters_;
  std::unordered_map<const PictureData*, double> shown_;  // by the last list surveyed
  std::vector<const PictureData*> coarse_;
  double units_to_pixels_ = 0;  // of the frames, once one has shown a picture
};

}  // namespace stage
