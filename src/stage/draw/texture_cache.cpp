/*
 * Keeps textures for the pictures and rasters that draw lists use. Load surveys a list for how
 * large it shows each picture, then decodes and uploads what is lacking; Submit replays the steps
 * with those textures, so the same list must have been loaded first. The survey's results also
 * steer ShareFor, by which others decode ahead and hand in textures through Put. The count of
 * loaded lists serves as the clock by which Trim finds the stalest picture.
 */
#include "stage/draw/texture_cache.h"

#include <algorithm>

#include "stage/draw/picture_decoder.h"
#include "stage/draw/picture_scale.h"
#include "stage/package/definitions.h"

namespace stage {
namespace {

const Source* SourceOf(const DrawStep& any) {
  if (const auto* draw = std::get_if<step::Draw>(&any)) return &draw->source;
  if (const auto* end = std::get_if<step::EndMasked>(&any)) return &end->mask;
  return nullptr;
}

// Only for steps to which SourceOf gives a source; for others std::get throws.
const Matrix& PlacementOf(const DrawStep& any) {
  if (const auto* draw = std::get_if<step::Draw>(&any)) return draw->placement;
  return std::get<step::EndMasked>(any).placement;
}

// The steps between two sizes are far wider than this.
constexpr double kShareSlack = 0.99;

double ShareOf(Size pixels, Size held) {
  return std::max(static_cast<double>(held.width) / pixels.width,
                  static_cast<double>(held.height) / pixels.height);
}

}  // namespace

void TextureCache::Load(const DrawList& list) {
  ++lists_loaded_;
  Survey(list);
  coarse_.clear();
  for (const DrawStep& any : list) {
    const Source* source = SourceOf(any);
    // With a null source get_if gives null, so clip steps fall through both lines.
    if (const auto* picture = std::get_if<const PictureData*>(source)) LoadPicture(**picture);
    if (const auto* raster = std::get_if<Raster>(source)) LoadRaster(*raster);
  }
}

std::vector<const PictureData*> TextureCache::Missing(const DrawList& list) {
  // Replaces the last survey, so ShareFor answers for this list from here on.
  Survey(list);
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

void TextureCache::Survey(const DrawList& list) {
  shown_.clear();
  double largest = 0;
  for (const DrawStep& any : list) {
    const Source* source = SourceOf(any);
    const auto* picture = source ? std::get_if<const PictureData*>(source) : nullptr;
    if (!picture) continue;
    const Matrix& placement = PlacementOf(any);
    double& shown = shown_[*picture];
    // A picture drawn several times counts at its largest.
    shown = std::max(shown, ShownShare((*picture)->pixels, placement));
    // The largest picture on show tells the scale of the frame: a backdrop, most of the time.
    if (const double covered = std::abs(placement.a * placement.d - placement.b * placement.c);
        kind_ == Kind::kStreamed && covered > largest && !(*picture)->area.empty()) {
      largest = covered;
      // A picture 480 units wide drawn 960 pixels wide gives 2. A list without pictures leaves the
      // earlier scale in place.
      units_to_pixels_ = std::hypot(placement.a, placement.b) / (*picture)->area.width;
    }
  }
}

double TextureCache::ShareFor(const PictureData& picture) const {
  const auto shown = shown_.find(&picture);
  double share = shown == shown_.end() ? 0 : shown->second;
  if (kind_ == Kind::kStreamed) {
    // At 2 pixels to the unit, a picture of 100 units and 400 pixels needs a share of 0.5. Until a
    // frame has set the scale, it is taken whole.
    share = std::max(share, units_to_pixels_ > 0
                                ? units_to_pixels_ * picture.area.width / picture.pixels.width
                                : 1.0);
  }
  return DecodeShare(share);
}

bool TextureCache::Has(const PictureData& picture, double share) const {
  const auto held = pictures_.find(&picture);
  // A picture held at 0.5 serves a share of 0.5 despite rounding, but not the next step, about
  // 0.59. The default share of 0 accepts any size held.
  return held != pictures_.end() && held->second.share >= kShareSlack * share;
}

void TextureCache::Put(const PictureData& picture, const Image& decoded) {
  Put(picture, renderer_.Upload(decoded), decoded.size);
}

void TextureCache::Put(const PictureData& picture, std::unique_ptr<platform::Texture> texture,
                       Size size) {
  Hold(picture, std::move(texture), ShareOf(picture.pixels, size), BytesOfPixels(size));
}

void TextureCache::Hold(const PictureData& picture, std::unique_ptr<platform::Texture> texture,
                        double share, std::size_t bytes) {
  // The old entry must go first: emplace would not replace it, and bytes_ would count both.
  Drop(picture);
  pictures_.emplace(&picture, PictureTexture{std::move(texture), share, bytes, lists_loaded_});
  bytes_ += bytes;
}

void TextureCache::Drop(const PictureData& picture) {
  if (const auto dropped = pictures_.extract(&picture)) bytes_ -= dropped.mapped().bytes;
}

void TextureCache::Trim() {
  std::erase_if(rasters_, [](const auto& entry) { return entry.second.raster.expired(); });
  // Rasters do not count towards the budget. With no pictures held bytes_ is 0, so min_element
  // always has something to find.
  while (bytes_ > budget_) {
    const auto stalest = std::ranges::min_element(
        pictures_, {}, [](const auto& entry) { return entry.second.lastUse; });
    // Stops even if still over budget, since all that remain were used by the latest list. An
    // on-demand cache may drop those too, and then needs a new Load before Submit.
    if (kind_ == Kind::kStreamed && stalest->second.lastUse == lists_loaded_) return;
    Drop(*stalest->first);
  }
}

void TextureCache::LoadPicture(const PictureData& picture) {
  const double share = ShareFor(picture);
  if (const auto held = pictures_.find(&picture); held != pictures_.end()) {
    held->second.lastUse = lists_loaded_;
    if (held->second.share >= kShareSlack * share) return;
    // Only a picture held too small gets here; one not held at all is decoded at once in either
    // kind of cache. On demand, the larger decode below replaces the held texture.
    if (kind_ == Kind::kStreamed) {
      if (std::ranges::find(coarse_, &picture) == coarse_.end()) coarse_.push_back(&picture);
      return;
    }
  }
  try {
    Put(picture, Decode(picture, share));
  } catch (const Error&) {
    // Held as if whole, so that it is not decoded again.
    const Image blank({1, 1});
    Hold(picture, renderer_.Upload(blank), 1, BytesOfPixels(blank.size));
    // This ends Load early, with the list's later sources perhaps not loaded, so Submit must wait
    // for a Load that succeeds.
    throw;
  }
}

void TextureCache::LoadRaster(const Raster& raster) {
  // An expired entry is new, or that of an earlier raster at the same address.
  RasterTexture& held = rasters_[raster.get()];
  // The weak reference lets the image go once its other owners do; Trim then frees the texture.
  if (held.raster.expired()) held = {renderer_.Upload(*raster), raster};
}

const platform::Texture* TextureCache::TextureOf(const Source& source) const {
  if (const auto* picture = std::get_if<const PictureData*>(&source)) {
    // Throws std::out_of_range if the picture was never loaded or has been dropped.
    return pictures_.at(*picture).texture.get();
  }
  if (const auto* raster = std::get_if<Raster>(&source)) {
    return rasters_.at(raster->get()).texture.get();
  }
  return nullptr;
}

}  // namespace stage
