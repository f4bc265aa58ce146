#include "stage/draw/picture_decoder.h"

#include <webp/decode.h>

#include <bit>

#include "stage/draw/picture_scale.h"
#include "stage/package/definitions.h"

namespace stage {

Image Decode(const PictureData& picture, double share) {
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

  // libwebp scales while it decodes, with no full-size copy on the way.
  Image image(ScaledSize(size, share));
  if (image.size != size) {
    config.options.use_scaling = 1;
    config.options.scaled_width = image.size.width;
    config.options.scaled_height = image.size.height;
  }
  config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {.rgba = reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                          .stride = static_cast<int>(BytesOfPixels({image.size.width, 1})),
                          .size = BytesOfPixels(image.size)};
  if (WebPDecode(data, picture.webp.size(), &config) != VP8_STATUS_OK) throw damaged();
  return image;
}

}  // namespace stage
