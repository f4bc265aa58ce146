/*
 * Packs and unpacks zip archives in memory with libzip. WriteZip adds the entries to an archive
 * over an empty source, closes it, which is when the entries are read and packed, and reads the
 * result back from that source. ZipReader opens the caller's bytes and unpacks one entry at a
 * time. Input is borrowed and not copied, so it has to outlive the archive that uses it.
 */
#include "stage/package/zip_archive.h"

#include <zip.h>

#include <array>

#include "platform/error.h"

namespace stage {
namespace {

using platform::Bytes;
using platform::Error;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;  // 1 January 1980
constexpr zip_uint32_t kDeflateLevel = 4;

Source SourceOf(platform::BytesView bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw Error("there is no memory for the archive");
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (!archive) throw Error("it is no archive, or not the whole of one");
  zip_source_keep(source.get());  // the archive has taken over the caller's reference
  return archive;
}

void AddEntry(zip_t* archive, const ZipEntry& entry) {
  const Source source = SourceOf(entry.bytes);
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), 0);
  // Once added, the source belongs to the archive as well, so a second reference is needed for the
  // one that `source` frees. After a failure it is still ours alone.
  if (index >= 0) zip_source_keep(source.get());
  const bool deflate = entry.method == ZipEntry::Method::kDeflate;
  // With the time of writing in its place, the same entries would give different bytes on each
  // run.
  if (index < 0 || zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) != 0 ||
      zip_set_file_compression(archive, index, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                               deflate ? kDeflateLevel : 0) != 0) {
    throw Error(entry.name + ": " + zip_strerror(archive));
  }
}

// Grows with what is really there: the sizes that an archive claims are not trusted.
template <class ReadSome>
Bytes ReadAll(const std::string& name, std::size_t most, ReadSome read_some) {
  Bytes bytes;
  std::array<char, 1 << 16> chunk;
  while (const zip_int64_t count = read_some(chunk.data(), chunk.size())) {
    if (count < 0) throw Error(name + " is damaged");
    // Tested before the chunk is added, so the result never exceeds `most`. With a limit of
    // 100,000, one full chunk of 65,536 passes and a second one throws.
    if (bytes.size() + count > most) throw Error(name + " is too large");
    bytes.append(chunk.data(), count);
  }
  bytes.shrink_to_fit();
  return bytes;
}

}  // namespace

Bytes WriteZip(const std::vector<ZipEntry>& entries) {
  const Source target = SourceOf({});
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry);
  // A failed close leaves the archive in place, so its error can be read and zip_discard still
  // frees it.
  if (zip_close(archive.get()) != 0) throw Error(zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // closing has freed it

  if (zip_source_open(target.get()) != 0) throw Error("the archive cannot be read back");
  return ReadAll("the archive", Bytes().max_size(), [&](char* into, std::size_t size) {
    return zip_source_read(target.get(), into, size);
  });
}

ZipReader::ZipReader(platform::BytesView bytes, std::size_t budget)
    : archive_(Open(SourceOf(bytes), ZIP_RDONLY)), budget_(budget) {}

Bytes ZipReader::Read(const std::string& name) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
  if (!file) throw Error(name + ": " + zip_strerror(archive_.get()));
  Bytes bytes = ReadAll(name, budget_, [&](char* into, std::size_t size) {
    return zip_fread(file.get(), into, size);
  });
  // All entries draw on one budget: after 200 of 256 MiB, the next may unpack to 56 at most.
  budget_ -= bytes.size();
  return bytes;
}

}  // namespace stage
