#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"
#include "stage/draw/draw_list.h"

namespace stage {

// The textures of one renderer. No copy of a picture's pixels is kept beside its texture.
class TextureCache {
 public:
  // `budget` is the number of bytes that pictures may take once the cache is trimmed.
  TextureCache(platform::Renderer& renderer, std::size_t budget)
      : renderer_(renderer), budget_(budget) {}

  // Decodes and uploads what the list needs. A damaged picture throws, and is blank from then on.
  void Load(const DrawList& list);
  // Draws a loaded list, with this cache's renderer or one that can use its textures.
  void Submit(const DrawList& list, platform::Renderer& target) const;

  bool Has(const PictureData& picture) const { return pictures_.contains(&picture); }
  // The pictures of the list that Load would have to decode.
  std::vector<const PictureData*> Missing(const DrawList& list) const;
  void Put(const PictureData& picture, const Image& decoded);
  // A texture of that many bytes, filled otherwise by this cache's renderer.
  void Put(const PictureData& picture, std::unique_ptr<platform::Texture> texture,
           std::size_t bytes);
  platform::Renderer& renderer() const { return renderer_; }
  void Drop(const PictureData& picture);

  // Frees the textures of rasters that are gone and, while over budget, those of the pictures that
  // were used longest ago. What the last list needed always stays.
  void Trim();

 private:
  struct PictureTexture {
    std::unique_ptr<platform::Texture> texture;
    std::size_t bytes;
    std::uint64_t lastUse;
  };
  struct RasterTexture {
    std::unique_ptr<platform::Texture> texture;
    Weak<const Image> raster;
  };

  void LoadPicture(const PictureData& picture);
  void LoadRaster(const Raster& raster);
  const platform::Texture* TextureOf(const Source& source) const;

  platform::Renderer& renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t lists_loaded_ = 0;
  std::unordered_map<const PictureData*, PictureTexture> pictures_;
  std::unordered_map<const Image*, RasterTexture> rasters_;
};

}  // namespace stage
