#include "stage/draw/picture_decoder.h"

#include <webp/decode.h>

#include <bit>

#include "stage/package/definitions.h"

namespace stage {

Image Decode(const PictureData& picture) {
  const auto damaged = [&] { return Error("The picture " + picture.name + " is damaged"); };
  const auto* data = reinterpret_cast<const std::uint8_t*>(picture.webp.data());

  // The package's size has been checked; the one in the data has not.
  Size size;
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) ||
      !WebPGetInfo(data, picture.webp.size(), &size.width, &size.height) ||
      size != picture.pixels) {
    throw damaged();
  }

  Image image(size);
  config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {.rgba = reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                          .stride = static_cast<int>(BytesOfPixels({size.width, 1})),
                          .size = BytesOfPixels(size)};
  if (WebPDecode(data, picture.webp.size(), &config) != VP8_STATUS_OK) throw damaged();
  return image;
}

}  // namespace stage
