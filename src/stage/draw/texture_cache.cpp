#include "stage/draw/texture_cache.h"

#include <algorithm>

#include "stage/draw/picture_decoder.h"

namespace stage {
namespace {

const Source* SourceOf(const DrawStep& any) {
  if (const auto* draw = std::get_if<step::Draw>(&any)) return &draw->source;
  if (const auto* end = std::get_if<step::EndMasked>(&any)) return &end->mask;
  return nullptr;
}

}  // namespace

void TextureCache::Load(const DrawList& list) {
  ++lists_loaded_;
  for (const DrawStep& any : list) {
    const Source* source = SourceOf(any);
    if (const auto* picture = std::get_if<const PictureData*>(source)) LoadPicture(**picture);
    if (const auto* raster = std::get_if<Raster>(source)) LoadRaster(*raster);
  }
}

std::vector<const PictureData*> TextureCache::Missing(const DrawList& list) const {
  std::vector<const PictureData*> missing;
  for (const DrawStep& any : list) {
    const Source* source = SourceOf(any);
    const auto* picture = source ? std::get_if<const PictureData*>(source) : nullptr;
    if (picture && !Has(**picture) && std::ranges::find(missing, *picture) == missing.end()) {
      missing.push_back(*picture);
    }
  }
  return missing;
}

void TextureCache::Submit(const DrawList& list, platform::Renderer& target) const {
  for (const DrawStep& any : list) {
    if (const auto* draw = std::get_if<step::Draw>(&any)) {
      target.Draw(TextureOf(draw->source), draw->placement, draw->tint);
    } else if (const auto* clip = std::get_if<step::PushClip>(&any)) {
      target.PushClip(clip->area);
    } else if (const auto* begin = std::get_if<step::BeginMasked>(&any)) {
      target.BeginMasked(begin->area);
    } else if (const auto* end = std::get_if<step::EndMasked>(&any)) {
      target.EndMasked(TextureOf(end->mask), end->placement, end->mode);
    } else {
      target.PopClip();
    }
  }
}

void TextureCache::Put(const PictureData& picture, const Image& decoded) {
  Put(picture, renderer_.Upload(decoded), BytesOfPixels(decoded.size));
}

void TextureCache::Put(const PictureData& picture, std::unique_ptr<platform::Texture> texture,
                       std::size_t bytes) {
  Drop(picture);
  pictures_.emplace(&picture, PictureTexture{std::move(texture), bytes, lists_loaded_});
  bytes_ += bytes;
}

void TextureCache::Drop(const PictureData& picture) {
  if (const auto dropped = pictures_.extract(&picture)) bytes_ -= dropped.mapped().bytes;
}

void TextureCache::Trim() {
  std::erase_if(rasters_, [](const auto& entry) { return entry.second.raster.expired(); });
  while (bytes_ > budget_) {
    const auto stalest = std::ranges::min_element(
        pictures_, {}, [](const auto& entry) { return entry.second.lastUse; });
    if (stalest->second.lastUse == lists_loaded_) return;
    Drop(*stalest->first);
  }
}

void TextureCache::LoadPicture(const PictureData& picture) {
  if (const auto held = pictures_.find(&picture); held != pictures_.end()) {
    held->second.lastUse = lists_loaded_;
    return;
  }
  try {
    Put(picture, Decode(picture));
  } catch (const Error&) {
    Put(picture, Image({1, 1}));
    throw;
  }
}

void TextureCache::LoadRaster(const Raster& raster) {
  // An expired entry is new, or that of an earlier raster at the same address.
  RasterTexture& held = rasters_[raster.get()];
  if (held.raster.expired()) held = {renderer_.Upload(*raster), raster};
}

const platform::Texture* TextureCache::TextureOf(const Source& source) const {
  if (const auto* picture = std::get_if<const PictureData*>(&source)) {
    return pictures_.at(*picture).texture.get();
  }
  if (const auto* raster = std::get_if<Raster>(&source)) {
    return rasters_.at(raster->get()).texture.get();
  }
  return nullptr;
}

}  // namespace stage
