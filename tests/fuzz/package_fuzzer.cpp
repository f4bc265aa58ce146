#include <cstdint>
#include <cstdlib>

#include "stage/package/package_file.h"
#include "stage/package/package_index.h"
#include "stage/package/validation.h"
#include "tests/fuzz/fuzzer.h"
#include "tests/support/sample_package.h"

namespace {

using platform::Bytes;

stage::PackageData Read(platform::BytesView bytes) {
  if (bytes.starts_with("PK")) return stage::ReadPackage(bytes, "fuzzed");
  // Hardly any change to a whole file gets past its checksums, so bare indexes are tried as well.
  stage::PackageData data = stage::DecodeIndex(bytes);
  stage::Validate(data);
  return data;
}

}  // namespace

std::vector<Bytes> fuzz::Seeds() {
  const stage::PackageData sample = support::SamplePackage();
  return {stage::WritePackage(sample), stage::EncodeIndex(sample)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes index;
  try {
    index = stage::EncodeIndex(Read({reinterpret_cast<const char*>(data), size}));
  } catch (const platform::Error&) {
    return 0;
  }
  // What was accepted once is accepted again, unchanged.
  if (stage::EncodeIndex(Read(index)) != index) std::abort();
  return 0;
}
