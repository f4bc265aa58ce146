#include <cstdlib>

#include "platform/amf/amf.h"
#include "platform/error.h"
#include "tests/fuzz/fuzzer.h"

using namespace platform::amf;

std::vector<platform::Bytes> fuzz::Seeds() {
  Object slot;
  slot.className = "Slot";
  slot.Set("events", Array{{"tap", "tap", -300, 0.5, Null{}, Value()}});
  slot.Set("bytes", Opaque{.marker = 0x0c, .length = 2, .payload = "ab"});
  const platform::Bytes sealed_object_twice = "\x09\x05\x01\x0a\x13\x01\x03x\x03\x0a\x02";
  return {Encode(Dictionary{{{"level1", slot}, {2, slot}, {"debug", true}}}), sealed_object_twice};
}

// Any input is either refused with an Error, or is a value that survives being stored again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  Value value;
  try {
    value = Decode({data, size});
  } catch (const platform::Error&) {
    return 0;
  }
  // Compared as bytes, because NaN differs from itself.
  const platform::Bytes stored = Encode(value);
  if (Encode(Decode(stored)) != stored) std::abort();
  return 0;
}
