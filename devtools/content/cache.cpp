/*
 * Stores each made result in a file whose path spells the recipe, its version and the hash of the
 * inputs, so a change to any of them leads to another file.
 */
#include "devtools/content/cache.h"

#include <glib.h>

#include <memory>

#include "devtools/content/files.h"

namespace content {

platform::Bytes Cache::Get(const Recipe& recipe, platform::BytesView inputs,
                           const std::function<platform::Bytes()>& make) {
  const std::filesystem::path file =
      folder_ / recipe.name / (std::to_string(recipe.version) + "-" + HashOf(inputs));
  if (std::filesystem::exists(file)) return ReadFile(file);
  platform::Bytes made = make();
  // Threads that miss together may each make it; WriteFile's rename keeps every stored file whole.
  WriteFile(file, made);
  return made;
}

std::string HashOf(platform::BytesView bytes) {
  const std::unique_ptr<char, decltype(&g_free)> hash(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      g_free);
  return hash.get();
}

}  // namespace content
