/*
 * Turns a PackageData into one run of bytes and back. Fields gives the stored members of a record
 * as a tuple of references; Put in Writer and Get in Reader go through those same tuples, with an
 * overload for each shape of value, down to numbers, counts and text. The bytes name no field or
 * type, so the order in the lists is the format itself. DecodeIndex checks the signature, reads
 * one PackageData and insists that nothing is left over.
 */
#include "stage/package/package_index.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace stage {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie");

// Change the number with any change to the fields below.
constexpr std::string_view kSignature = "Halvermoor package 1\n";
constexpr std::size_t kMostDecodedBytes = std::size_t{256} << 20;

// Lets one list serve both sides: Writer passes const records and Reader passes ones it can fill,
// and the references in the tuple follow suit.
template <class T, class Wanted>
concept Is = std::is_same_v<std::remove_const_t<T>, Wanted>;
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// What is stored of each record, in order. The writer and the reader share these lists.
auto Fields(Is<Size> auto& v) { return std::tie(v.width, v.height); }
auto Fields(Is<Rect> auto& v) { return std::tie(v.x, v.y, v.width, v.height); }
auto Fields(Is<Matrix> auto& v) { return std::tie(v.a, v.b, v.c, v.d, v.tx, v.ty); }
auto Fields(Is<Tint> auto& v) { return std::tie(v.red, v.green, v.blue, v.alpha); }
auto Fields(Is<Transform> auto& v) { return std::tie(v.x, v.y, v.scaleX, v.scaleY, v.rotation); }
auto Fields(Is<TextFormat> auto& v) {
  return std::tie(v.font, v.size, v.color, v.align, v.leading, v.thickness, v.language);
}
auto Fields(Is<HitMask> auto& v) { return std::tie(v.cells, v.bits); }
auto Fields(Is<PictureData> auto& v) { return std::tie(v.name, v.area, v.pixels, v.hitMask); }
auto Fields(Is<Stamp> auto& v) { return std::tie(v.picture, v.matrix, v.alpha); }
auto Fields(Is<GraphicSymbol> auto& v) { return std::tie(v.pages); }
auto Fields(Is<ButtonSymbol> auto& v) { return std::tie(v.area); }
auto Fields(Is<TextSymbol> auto& v) { return std::tie(v.box, v.format, v.wordWrap, v.text); }
auto Fields(Is<Cutout> auto& v) { return std::tie(v.shape, v.mode); }
auto Fields(Is<Placement> auto& v) { return std::tie(v.transform, v.tint, v.page); }
auto Fields(Is<Span> auto& v) {
  return std::tie(v.first, v.last, v.symbol, v.name, v.cutout, v.blur, v.placements);
}
auto Fields(Is<Label> auto& v) { return std::tie(v.name, v.frame); }
auto Fields(Is<Cue> auto& v) { return std::tie(v.frame, v.playFrom); }
auto Fields(Is<ClipSymbol> auto& v) {
  return std::tie(v.frames, v.labels, v.cues, v.layers, v.frame);
}
auto Fields(Is<SymbolData> auto& v) { return std::tie(v.name, v.body); }
auto Fields(Is<platform::Sound> auto& v) { return std::tie(v.name, v.seconds); }
auto Fields(Is<FontData> auto& v) { return std::tie(v.className, v.name, v.ascent, v.descent); }
auto Fields(Is<DocumentData> auto& v) { return std::tie(v.name, v.text); }
auto Fields(Is<PackageData> auto& v) {
  return std::tie(v.pictures, v.symbols, v.sounds, v.fonts, v.documents);
}

class Writer {
 public:
  platform::Bytes bytes{kSignature};

  template <class T>
  void Put(const T& value) {
    if constexpr (Scalar<T>) {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      // The comma fold puts the fields strictly from left to right, which is the order in which
      // Get takes them.
      std::apply([this](const auto&... fields) { (Put(fields), ...); }, Fields(value));
    }
  }
  // A count of four bytes, then the text itself: "cat" becomes 3, 0, 0, 0, 'c', 'a', 't'.
  void Put(const std::string& text) {
    Put(static_cast<std::uint32_t>(text.size()));
    bytes += text;
  }
  template <class T>
  void Put(const std::vector<T>& items) {
    Put(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items) Put(item);
  }
  template <class T>
  void Put(const std::optional<T>& value) {
    Put(value.has_value());
    if (value) Put(*value);
  }
  // The place of the held kind comes first, in one byte, so reordering the kinds of a variant
  // changes the format just as reordering fields does.
  template <class... Kinds>
  void Put(const std::variant<Kinds...>& value) {
    Put(static_cast<std::uint8_t>(value.index()));
    std::visit([this](const auto& held) { this->Put(held); }, value);
  }
};

class Reader {
 public:
  explicit Reader(platform::BytesView bytes) : rest_(bytes) {}

  bool atEnd() const { return rest_.empty(); }

  template <class T>
  void Get(T& value) {
    if constexpr (Scalar<T>) {
      std::memcpy(&value, Take(sizeof value).data(), sizeof value);
      if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw Error("its index holds a number that is not finite");
      }
    } else {
      std::apply([this](auto&... fields) { (Get(fields), ...); }, Fields(value));
    }
  }
  // Copied as it lies, a byte other than 0 or 1 would not make a valid bool, so anything but 0
  // counts as true.
  void Get(bool& value) { value = Next<std::uint8_t>() != 0; }
  void Get(std::string& text) { text = Take(NextCount(1)); }
  // The elements of this vector are proxies that no bool& can bind to, so the bits, stored as a
  // byte each, are taken in one go.
  void Get(std::vector<bool>& bits) {
    const platform::BytesView bytes = Take(NextCount(1));
    bits.assign(bytes.begin(), bytes.end());
  }
  template <class T>
  void Get(std::vector<T>& items) {
    items.resize(NextCount(sizeof(T)));
    for (T& item : items) Get(item);
  }
  template <class T>
  void Get(std::optional<T>& value) {
    if (Next<bool>()) value = Next<T>();
  }
  template <class... Kinds>
  void Get(std::variant<Kinds...>& value) {
    const std::size_t kind = Next<std::uint8_t>();
    if (kind >= sizeof...(Kinds)) throw Error("its index holds something of an unknown kind");
    // Counts through the kinds and reads only the one whose place matches. For kind 1 of three,
    // index goes through 0, 1 and 2, and only the second kind takes anything from the bytes.
    std::size_t index = 0;
    ((index++ == kind ? void(value = Next<Kinds>()) : void()), ...);
  }

  template <class T>
  T Next() {
    T value{};
    Get(value);
    return value;
  }

 private:
  // Of items that each take at least one byte here, and `item_size` bytes of memory.
  std::size_t NextCount(std::size_t item_size) {
    const std::size_t count = Next<std::uint32_t>();
    // A count of four billion in a short index fails here, before the caller makes room for the
    // items.
    RequireLeft(count);
    // Dividing keeps the product below from overflowing. A thousand items of 48 bytes take 48,000
    // from the budget, which the whole index shares and which is never given back.
    if (count > budget_ / item_size) throw Error("its index is too large");
    budget_ -= count * item_size;
    return count;
  }
  platform::BytesView Take(std::size_t count) {
    RequireLeft(count);
    const platform::BytesView taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  void RequireLeft(std::size_t count) const {
    if (count > rest_.size()) throw Error("its index ends too soon");
  }

  platform::BytesView rest_;
  std::size_t budget_ = kMostDecodedBytes;
};

}  // namespace

platform::Bytes EncodeIndex(const PackageData& data) {
  Writer writer;
  writer.Put(data);
  // This is a member and not a local variable, so without the move it would be copied.
  return std::move(writer.bytes);
}

PackageData DecodeIndex(platform::BytesView bytes) {
  if (!bytes.starts_with(kSignature)) throw Error("it is no package of this version of the game");
  Reader reader(bytes.substr(kSignature.size()));
  PackageData data = reader.Next<PackageData>();
  if (!reader.atEnd()) throw Error("its index goes on beyond its end");
  return data;
}

}  // namespace stage
