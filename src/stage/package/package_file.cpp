#include "stage/package/package_file.h"

#include "stage/package/package_index.h"
#include "stage/package/validation.h"
#include "stage/package/zip_archive.h"

// A package is a zip archive: the entry "index", and one entry for each picture, sound and font.
namespace stage {
namespace {

constexpr char kIndexEntry[] = "index";
constexpr std::size_t kMostUnpackedBytes = std::size_t{256} << 20;

// Calls `visit` with the name and the bytes of each entry but the index.
void ForEachFile(auto& data, const auto& visit) {
  for (std::size_t i = 0; i < data.pictures.size(); ++i) {
    visit("pictures/" + std::to_string(i) + ".webp", data.pictures[i].webp);
  }
  for (std::size_t i = 0; i < data.sounds.size(); ++i) {
    visit("sounds/" + std::to_string(i) + ".ogg", data.sounds[i].ogg);
  }
  for (std::size_t i = 0; i < data.fonts.size(); ++i) {
    visit("fonts/" + std::to_string(i) + ".ttf", data.fonts[i].file);
  }
}

}  // namespace

platform::Bytes WritePackage(const PackageData& data) {
  const platform::Bytes index = EncodeIndex(data);
  std::vector<ZipEntry> entries{{kIndexEntry, index, ZipEntry::Method::kDeflate}};
  ForEachFile(data, [&](const std::string& name, const platform::Bytes& bytes) {
    entries.push_back({name, bytes});
  });
  return WriteZip(entries);
}

PackageData ReadPackage(platform::BytesView bytes, std::string_view name) {
  try {
    ZipReader archive(bytes, kMostUnpackedBytes);
    PackageData data = DecodeIndex(archive.Read(kIndexEntry));
    Validate(data);
    ForEachFile(
        data, [&](const std::string& entry, platform::Bytes& file) { file = archive.Read(entry); });
    return data;
  } catch (const Error& error) {
    throw Error(std::string(name) + ": " + error.what());
  }
}

}  // namespace stage
