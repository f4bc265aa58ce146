#pragma once

#include <cstdint>

// What the encoder and the decoder agree on.
namespace platform::amf {

enum class Marker : std::uint8_t {
  kUndefined,
  kNull,
  kFalse,
  kTrue,
  kInteger,
  kDouble,
  kString,
  kXmlDocument,
  kDate,
  kArray,
  kObject,
  kXml,
  kByteArray,
  kIntVector,
  kUintVector,
  kDoubleVector,
  kObjectVector,
  kDictionary,
};

// The low bits of a header. Where one is clear, the bits above it are an index into a table.
constexpr std::uint32_t kInline = 1;
constexpr std::uint32_t kInlineTraits = 2;
// Only with inline traits, whose number of sealed members stands above these.
constexpr std::uint32_t kExternalizable = 4;
constexpr std::uint32_t kDynamic = 8;

// Headers and integers have 29 bits.
constexpr int kU29Range = 1 << 29;

constexpr int kMaxDepth = 64;

}  // namespace platform::amf
