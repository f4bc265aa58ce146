/*
 * Writes packages to bytes and reads them back, whole or after one deliberate fault. Tests of
 * damage take a fresh sample, encode it with WritePackage, and cut it, alter a byte or spoil a
 * field before ReadPackage sees it. A refusal has to arrive as an Error, which for a damaged file
 * starts with the name handed to ReadPackage.
 */
#include "stage/package/package_file.h"

#include <limits>

#include "stage/package/package_index.h"
#include "stage/package/zip_archive.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/sample_package.h"

namespace stage {
namespace {

using platform::Bytes;
using support::SamplePackage;

// The last symbol has to be a clip, or std::get throws. The reference lets the faults below edit
// the package in place.
ClipSymbol& Garden(PackageData& data) { return std::get<ClipSymbol>(data.symbols.back().body); }
Span& FirstSpan(PackageData& data) { return Garden(data).layers[0][0]; }

// The callable owns its bytes, so it can be made from a temporary and run later by a matcher.
auto Reading(Bytes bytes) {
  return [bytes = std::move(bytes)] { ReadPackage(bytes, "sample.pack"); };
}

TEST(PackageFileTest, ReadsBackWhatWasWritten) {
  PackageData written = SamplePackage();
  PackageData read = ReadPackage(WritePackage(written), "sample.pack");
  EXPECT_EQ(read.pictures[0].webp, written.pictures[0].webp);
  EXPECT_EQ(read.pictures[0].hitMask.bits, written.pictures[0].hitMask.bits);
  EXPECT_EQ(FirstSpan(read).placements, FirstSpan(written).placements);
  EXPECT_EQ(FirstSpan(read).cutout, FirstSpan(written).cutout);
  EXPECT_EQ(Garden(read).frame, Garden(written).frame);
  EXPECT_EQ(read.sounds[0].ogg, "samples");
  EXPECT_EQ(read.fonts[0].file, "glyphs");
  EXPECT_EQ(WritePackage(read), WritePackage(written));
}

TEST(PackageFileTest, EveryTruncatedFileOrIndexIsRefused) {
  const Bytes file = WritePackage(SamplePackage());
  for (std::size_t size = 0; size < file.size(); ++size) {
    ASSERT_THAT(Reading(file.substr(0, size)), FailsWith("sample.pack: ")) << size;
  }
  const Bytes index = EncodeIndex(SamplePackage());
  for (std::size_t size = 0; size < index.size(); ++size) {
    ASSERT_THROW(DecodeIndex(index.substr(0, size)), Error) << size;
  }
}

TEST(PackageFileTest, AScrambledByteIsRefusedOrChangesNothing) {
  const Bytes file = WritePackage(SamplePackage());
  for (std::size_t i = 0; i < file.size(); ++i) {
    Bytes scrambled = file;
    scrambled[i] ^= 0x5A;
    try {
      // A successful read passes only if writing the result gives the original bytes, which means
      // that the altered byte carried no content.
      ASSERT_EQ(WritePackage(ReadPackage(scrambled, "sample.pack")), file) << i;
    } catch (const Error& error) {
      ASSERT_THAT(error.what(), testing::StartsWith("sample.pack: ")) << i;
    }
  }
}

TEST(PackageFileTest, RefusesDataThatTheStageCouldNotTrust) {
  const std::pair<const char*, void (*)(PackageData&)> faults[] = {
      {"hit mask", [](PackageData& data) { data.pictures[0].hitMask.cells.width = 2; }},
      {"impossible size",
       [](PackageData& data) {
         data.pictures[0].pixels = {16000, 16000};
       }},
      {"picture that is not there", [](PackageData& data) { data.pictures.clear(); }},
      {"number of frames", [](PackageData& data) { Garden(data).frames = 0; }},
      {"label outside", [](PackageData& data) { Garden(data).labels[1].frame = 4; }},
      {"loop outside", [](PackageData& data) { Garden(data).cues[1].playFrom = 0; }},
      {"overlap", [](PackageData& data) { Garden(data).layers[1][1].first = 1; }},
      {"come before it", [](PackageData& data) { FirstSpan(data).symbol = 3; }},
      {"placements", [](PackageData& data) { FirstSpan(data).placements.pop_back(); }},
      {"page", [](PackageData& data) { FirstSpan(data).placements[2].page = 1; }},
      {"cutout", [](PackageData& data) { FirstSpan(data).cutout->shape = -1; }},
      {"not finite",
       [](PackageData& data) { FirstSpan(data).blur = std::numeric_limits<double>::infinity(); }},
  };
  for (const auto& [words, spoil] : faults) {
    PackageData data = SamplePackage();
    spoil(data);
    // Writing happens before the matcher runs the callable, so the refusal has to come from
    // ReadPackage.
    EXPECT_THAT(Reading(WritePackage(data)), FailsWith(words));
  }
}

TEST(PackageFileTest, RefusesSmallFilesThatWouldGrowWithoutBounds) {
  // Each level shows the clip before it several times. Depth 40 with 2 copies stores only 41 clips
  // but asks for 2^40 of the innermost; depth 100 with 1 copy is a plain chain, which tests depth
  // alone. The data is taken without Build, so that Validate does not run ahead of the reader.
  const auto nested = [](int depth, std::size_t copies) {
    support::PackageBuilder package;
    int inner = package.Clip("");
    for (int i = 0; i < depth; ++i) {
      inner = package.Clip("", {.children = std::vector(copies, support::Shown{inner})});
    }
    return WritePackage(package.data);
  };
  EXPECT_THAT(Reading(nested(40, 2)), FailsWith("too many objects"));
  EXPECT_THAT(Reading(nested(100, 1)), FailsWith("too deeply"));

  const Bytes zeros(3000, '\0');
  const Bytes archive = WriteZip({{"zeros", zeros, ZipEntry::Method::kDeflate}});
  // The limit adds up over reads: the first 3000 bytes fit into 5000, but the same entry again
  // would make 6000.
  ZipReader reader(archive, 5000);
  EXPECT_EQ(reader.Read("zeros"), zeros);
  EXPECT_THAT([&] { reader.Read("zeros"); }, FailsWith("too large"));
}

}  // namespace
}  // namespace stage
