/*
 * Appends a tree of values to one buffer as AMF 3. WriteValue picks the Write overload for each
 * kind, and containers call it again for what they hold. The tables number texts and class names
 * in the order they are first written, which is how the decoder counts them. Arrays, objects and
 * dictionaries are written out in full each time, never as references.
 */
#include <bit>
#include <unordered_map>

#include "platform/amf/amf.h"
#include "platform/amf/format.h"
#include "platform/error.h"

namespace platform::amf {
namespace {

// Writes every object as a dynamic one. Repeated texts and traits become references.
class Encoder {
 public:
  Bytes Run(const Value& value) && {
    WriteValue(value);
    return std::move(bytes_);
  }

 private:
  // The keys point into the value being written.
  using Table = std::unordered_map<std::string_view, std::size_t>;

  void WriteValue(const Value& value) {
    // The decoder has the same limit, so no nesting is written that it would refuse.
    if (++depth_ > kMaxDepth) throw Error("The value is nested too deeply to be stored");
    std::visit([this](const auto& kind) { Write(kind); }, value.variant());
    --depth_;
  }

  void Write(Marker marker) { WriteByte(static_cast<std::uint8_t>(marker)); }
  void Write(Undefined) { Write(Marker::kUndefined); }
  void Write(Null) { Write(Marker::kNull); }
  void Write(bool flag) { Write(flag ? Marker::kTrue : Marker::kFalse); }

  void Write(int number) {
    // Integers have 29 bits with the sign, from -268,435,456 to 268,435,455. One outside, such as
    // 300,000,000, goes out as a double.
    if (number < -kU29Range / 2 || number >= kU29Range / 2) return Write(double(number));
    Write(Marker::kInteger);
    // The mask turns -1 into 536,870,911, which the decoder turns back.
    WriteU29(number & (kU29Range - 1));
  }

  void Write(double number) {
    Write(Marker::kDouble);
    const auto bits = std::bit_cast<std::uint64_t>(number);
    for (int shift = 56; shift >= 0; shift -= 8) WriteByte(bits >> shift);
  }

  void Write(const std::string& text) {
    Write(Marker::kString);
    WriteText(text);
  }

  void Write(const Array& array) {
    Write(Marker::kArray);
    WriteLength(array.items.size());
    WriteMembers(array.named);
    for (const Value& item : array.items) WriteValue(item);
  }

  void Write(const Object& object) {
    Write(Marker::kObject);
    // With no sealed names, the class name alone tells traits apart. The size is taken before the
    // insertion, so it is the new entry's index.
    const auto [known, is_new] = traits_.try_emplace(object.className, traits_.size());
    if (is_new) {
      WriteU29(kDynamic | kInlineTraits | kInline);
      WriteText(object.className);
    } else {
      // Entry 2 gives 2 << 2 | 1 = 9; the clear second bit marks a reference.
      WriteU29(known->second << 2 | kInline);
    }
    WriteMembers(object);
  }

  void Write(const Dictionary& dictionary) {
    Write(Marker::kDictionary);
    WriteLength(dictionary.entries.size());
    WriteByte(0);  // its keys are not weak
    for (const auto& [key, value] : dictionary.entries) {
      WriteValue(key);
      WriteValue(value);
    }
  }

  // Marker, length and payload go back as they were read.
  void Write(const Opaque& opaque) {
    WriteByte(opaque.marker);
    WriteLength(opaque.length);
    bytes_ += opaque.payload;
  }

  // The empty name ends the list.
  void WriteMembers(const Members& members) {
    for (const auto& [name, value] : members.entries()) {
      // Written out, it would end the list early and turn the rest into nonsense.
      if (name.empty()) throw Error("A member without a name cannot be stored");
      WriteText(name);
      WriteValue(value);
    }
    WriteText("");
  }

  void WriteText(std::string_view text) {
    // The empty text is always written inline and never numbered, as the decoder expects.
    if (!text.empty()) {
      const auto [known, is_new] = texts_.try_emplace(text, texts_.size());
      if (!is_new) return WriteU29(known->second << 1);
    }
    WriteLength(text.size());
    bytes_ += text;
  }

  void WriteLength(std::size_t length) { WriteU29(length << 1 | kInline); }

  // Up to three bytes of seven bits and a sign that more follows; a fourth byte has eight bits.
  void WriteU29(std::size_t number) {
    if (number >= kU29Range) throw Error("The value is too large to be stored");
    // 128 needs two bytes, 0x81 and 0x00, and its leading zero groups are skipped. From 2,097,152
    // on, all four bytes are written, even if the first group is zero, since only a fourth byte
    // carries eight bits.
    const int last_bits = number < 1 << 21 ? 7 : 8;
    for (int shift = last_bits + 14; shift >= last_bits; shift -= 7) {
      if (last_bits == 8 || number >> shift) WriteByte(number >> shift | 0x80);
    }
    WriteByte(number & ((1 << last_bits) - 1));
  }

  void WriteByte(std::uint64_t low_bits) { bytes_.push_back(static_cast<char>(low_bits)); }

  Bytes bytes_;
  Table texts_;
  Table traits_;
  int depth_ = 0;
};

}  // namespace

Bytes Encode(const Value& value) { return Encoder().Run(value); }

}  // namespace platform::amf
