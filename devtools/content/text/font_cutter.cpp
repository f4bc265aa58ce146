/*
 * Cuts a font file down with HarfBuzz: the bytes become a blob, the blob a face, and a subset
 * input lists the characters and features to keep. The face that comes out is turned back into the
 * bytes of a font file. Each HarfBuzz object has an owner that destroys it, also when a throw
 * leaves the function midway.
 */
#include "devtools/content/text/font_cutter.h"

#include <hb-subset.h>

#include <memory>

#include "platform/error.h"

namespace content {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*destroy)(T*)) {
  return {object, destroy};
}

}  // namespace

platform::Bytes CutFont(platform::BytesView file, const std::set<char32_t>& characters,
                        std::string_view name) {
  // In read-only mode the blob refers to the caller's bytes, so `file` must stay alive until the
  // cut is done.
  const auto blob = Own(hb_blob_create(file.data(), static_cast<unsigned>(file.size()),
                                       HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                        hb_blob_destroy);
  const auto face = Own(hb_face_create(blob.get(), 0), hb_face_destroy);
  const auto input = Own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  if (!input) throw platform::Error("out of memory while cutting the font " + std::string(name));
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (const char32_t character : characters) hb_set_add(unicodes, character);
  // Every feature, not only those that shaping turns on by default: a language may ask for more.
  hb_set_t* features = hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
  // Inverting the emptied set makes it hold every tag.
  hb_set_clear(features);
  hb_set_invert(features);
  // Outlines are drawn as paths, which no hinting touches.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);

  const auto cut = Own(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
  if (!cut) throw platform::Error("the font " + std::string(name) + " cannot be cut down");
  const auto bytes = Own(hb_face_reference_blob(cut.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  // `data` belongs to the blob in `bytes`, which is destroyed on return.
  return {data, length};
}

}  // namespace content
