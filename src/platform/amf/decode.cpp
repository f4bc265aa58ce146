/*
 * Reads AMF 3 bytes into a tree of values with one cursor that moves forward. ReadValue checks
 * depth and memory, ReadMarked picks the kind by its marker, and containers call ReadValue again
 * for what they hold. Texts, traits and referable values each have a table, numbered in order of
 * first appearance, into which later references point. A reference to a value sends the cursor
 * back to that value's bytes for a while. Any damage throws, which ends the whole read.
 */
#include <bit>
#include <deque>

#include "platform/amf/amf.h"
#include "platform/amf/format.h"
#include "platform/error.h"

namespace platform::amf {
namespace {

// References let a few bytes stand for a huge tree, so the memory that a value may take is bounded.
constexpr std::size_t kBaseBudget = 16 << 20;
// An input of 1,000 bytes may take 16,777,216 + 128,000 bytes of memory.
constexpr std::size_t kBudgetPerByte = 128;

class Decoder {
 public:
  // The tables hold views into these bytes, so the bytes must outlive the decoder.
  explicit Decoder(BytesView bytes)
      : bytes_(bytes), budget_(kBaseBudget + kBudgetPerByte * bytes.size()) {}

  Value Run() && {
    Value value = ReadValue();
    if (position_ != bytes_.size()) Fail("more follows the value");
    return value;
  }

 private:
  using Entries = std::vector<Members::Entry>;

  // The sealed names are listed once here; each object then gives just their values, in the same
  // order.
  struct Traits {
    std::string_view className;
    std::vector<std::string_view> sealedNames;
    bool dynamic;
  };

  // A value that later ones may refer to. A reference is resolved by reading its bytes again, so
  // that nothing is copied for the many values that no one refers to.
  struct Referent {
    // Where the marker stands, so that a second reading finds the kind as well.
    std::size_t position;
    bool complete = false;
  };

  Value ReadValue() {
    if (++depth_ > kMaxDepth) Fail("it is nested too deeply");
    // Charged for values read again too, which is what stops references from multiplying without
    // end.
    Spend(sizeof(Value));
    Value value = ReadMarked();
    --depth_;
    return value;
  }

  Value ReadMarked() {
    const std::size_t start = position_;
    const auto marker = Marker{ReadByte()};
    switch (marker) {
      case Marker::kUndefined:
        return {};
      case Marker::kNull:
        return Null{};
      case Marker::kFalse:
      case Marker::kTrue:
        return marker == Marker::kTrue;
      case Marker::kInteger:
        return ReadInteger();
      case Marker::kDouble:
        return ReadDouble();
      case Marker::kString:
        return Keep(ReadText());
      default:
        // Any byte can become a Marker, so those beyond the last known kind are refused here. The
        // kinds that remain all start with a header and can be referred to.
        if (marker > Marker::kDictionary) Fail("the type is unknown");
        return ReadReferable(marker, start);
    }
  }

  Value ReadReferable(Marker marker, std::size_t start) {
    const std::uint32_t header = ReadU29();
    if (!(header & kInline)) return Reread(Look(referents_, header >> 1));
    // A value read again has its place in the table already. Another entry would shift the numbers
    // of all that follow.
    if (rereading_) return ReadBody(marker, header);

    // Entered before its body is read, because an outer value is numbered before those inside it.
    // The deque keeps this reference valid while the body adds more entries.
    Referent& referent = referents_.emplace_back(Referent{start});
    Value value = ReadBody(marker, header);
    referent.complete = true;
    return value;
  }

  Value Reread(const Referent& referent) {
    // An incomplete referent is still being read further up the call stack, so following it would
    // never end.
    if (!referent.complete) Fail("a value contains itself");
    const std::size_t resume_at = std::exchange(position_, referent.position);
    // Readings nest, so the former state is restored and not simply cleared.
    const bool was_rereading = std::exchange(rereading_, true);
    Value value = ReadMarked();
    position_ = resume_at;
    rereading_ = was_rereading;
    return value;
  }

  Value ReadBody(Marker marker, std::uint32_t header) {
    const std::uint32_t length = header >> 1;
    switch (marker) {
      case Marker::kObject:
        return ReadObject(header);
      case Marker::kArray: {
        Members named;
        // The named members precede the items in the bytes, so they must be read first.
        named.Assign(ReadNamed({}));
        return Array{ReadItems(length), std::move(named)};
      }
      case Marker::kObjectVector:
        ReadByte();  // whether its length is fixed
        ReadText();  // the class of its items
        return Array{ReadItems(length)};
      case Marker::kDictionary:
        return ReadDictionary(length);
      default:
        // The payload stays undecoded. Marker and length are kept with it so that the encoder can
        // write the same header again.
        return Opaque{static_cast<std::uint8_t>(marker), length,
                      Keep(Take(PayloadSize(marker, length)))};
    }
  }

  static std::size_t PayloadSize(Marker marker, std::size_t length) {
    if (marker == Marker::kDate) return 8;
    // The extra byte precedes the items: three integers take 1 + 4 * 3 = 13 bytes.
    if (marker == Marker::kIntVector || marker == Marker::kUintVector) return 1 + 4 * length;
    return marker == Marker::kDoubleVector ? 1 + 8 * length : length;
  }

  Object ReadObject(std::uint32_t header) {
    // A header of 5, binary 101, is an inline object whose traits are entry 5 >> 2 = 1 of the
    // table.
    const Traits traits = header & kInlineTraits ? ReadTraits(header) : Look(traits_, header >> 2);
    Entries entries;
    for (std::string_view name : traits.sealedNames) entries.emplace_back(Keep(name), ReadValue());
    if (traits.dynamic) entries = ReadNamed(std::move(entries));

    Object object;
    object.className = Keep(traits.className);
    object.Assign(std::move(entries));
    return object;
  }

  Traits ReadTraits(std::uint32_t header) {
    if (header & kExternalizable) Fail("an object is in a format of its own");
    Traits traits{.className = ReadText(), .dynamic = (header & kDynamic) != 0};
    // The count stands above four flag bits: a header of 43, binary 101011, means dynamic traits
    // with two sealed names.
    for (std::uint32_t left = header >> 4; left > 0; --left) {
      if (traits.sealedNames.emplace_back(ReadText()).empty()) Fail("a member has no name");
    }
    if (!rereading_) traits_.push_back(traits);
    return traits;
  }

  Entries ReadNamed(Entries entries) {
    // An empty name ends the list.
    for (auto name = ReadText(); !name.empty(); name = ReadText()) {
      entries.emplace_back(Keep(name), ReadValue());
    }
    return entries;
  }

  std::vector<Value> ReadItems(std::uint32_t count) {
    // No space is reserved for `count`, which may be false. Each item takes at least one byte, so
    // a false count runs into the end of the input.
    std::vector<Value> items;
    while (items.size() < count) items.push_back(ReadValue());
    return items;
  }

  Dictionary ReadDictionary(std::uint32_t count) {
    ReadByte();  // whether its keys are weak
    Dictionary dictionary;
    while (dictionary.entries.size() < count) {
      // Read in a statement of its own, because the order in which arguments are evaluated is not
      // fixed.
      Value key = ReadValue();
      dictionary.entries.emplace_back(std::move(key), ReadValue());
    }
    return dictionary;
  }

  std::string_view ReadText() {
    const std::uint32_t header = ReadU29();
    if (!(header & kInline)) return Look(texts_, header >> 1);
    const std::string_view text = Take(header >> 1);
    // Empty texts get no number, here as in the encoder; otherwise later references would be off
    // by one.
    if (!text.empty() && !rereading_) texts_.push_back(text);
    return text;
  }

  int ReadInteger() {
    const int bits = static_cast<int>(ReadU29());
    // The upper half of the range stands for negative numbers: 536,870,911 - 536,870,912 = -1.
    return bits < kU29Range / 2 ? bits : bits - kU29Range;
  }

  double ReadDouble() {
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : Take(8)) bits = bits << 8 | byte;
    return std::bit_cast<double>(bits);
  }

  // Bytes 0x81 0x00 give 1 << 7 | 0 = 128. A fourth byte adds all its eight bits, which makes 3 *
  // 7 + 8 = 29.
  std::uint32_t ReadU29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t byte = ReadByte();
      number = number << 7 | (byte & 0x7f);
      if (!(byte & 0x80)) return number;
    }
    return number << 8 | ReadByte();
  }

  std::uint8_t ReadByte() { return Take(1).front(); }

  BytesView Take(std::size_t count) {
    // The position never passes the end, so the subtraction cannot wrap, whereas adding a huge
    // count to the position could.
    if (count > bytes_.size() - position_) Fail("it ends too soon");
    return bytes_.substr(std::exchange(position_, position_ + count), count);
  }

  template <class Entry>
  const Entry& Look(const std::deque<Entry>& table, std::size_t index) const {
    if (index >= table.size()) Fail("a reference leads nowhere");
    return table[index];
  }

  std::string Keep(std::string_view text) {
    // Paid for before the copy is made.
    Spend(text.size());
    return std::string(text);
  }

  void Spend(std::size_t memory) {
    if (memory > budget_) Fail("it expands to far more than its size");
    budget_ -= memory;
  }

  [[noreturn]] void Fail(const char* problem) const {
    throw Error("Bad AMF value at byte " + std::to_string(position_) + ": " + problem);
  }

  BytesView bytes_;
  std::size_t budget_;
  std::size_t position_ = 0;
  int depth_ = 0;
  bool rereading_ = false;
  std::deque<std::string_view> texts_;
  std::deque<Traits> traits_;
  std::deque<Referent> referents_;
};

}  // namespace

Value Decode(BytesView bytes) { return Decoder(bytes).Run(); }

}  // namespace platform::amf
