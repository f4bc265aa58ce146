#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/bytes.h"

namespace platform::amf {

class Value;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

// Named values, in the order in which they were first set.
class Members {
 public:
  using Entry = std::pair<std::string, Value>;

  // Undefined when absent.
  const Value& Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  void Set(std::string_view name, Value value);
  // As a Set for each entry on an empty object, but in linear time.
  void Assign(std::vector<Entry> entries);

  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const Members&) const;

 private:
  std::vector<Entry> entries_;
};

struct Object : Members {
  std::string className;
  bool operator==(const Object&) const = default;
};

struct Array {
  std::vector<Value> items;
  Members named;
  bool operator==(const Array&) const;
};

struct Dictionary {
  std::vector<std::pair<Value, Value>> entries;
  bool operator==(const Dictionary&) const;
};

// A date, XML text, byte array or number vector: of no use to the game, but written back as read.
struct Opaque {
  std::uint8_t marker = 0;
  std::uint32_t length = 0;
  Bytes payload;
  bool operator==(const Opaque&) const = default;
};

// A tree of plain data. The To... operations read leniently; the As... operations throw an Error
// when the value is of another kind.
class Value {
 public:
  using Variant = std::variant<Undefined, Null, bool, int, double, std::string, Array, Object,
                               Dictionary, Opaque>;

  Value() = default;
  Value(Null value) : variant_(value) {}
  Value(bool value) : variant_(value) {}
  Value(int value) : variant_(value) {}
  Value(double value) : variant_(value) {}
  Value(const char* value) : variant_(std::string(value)) {}
  Value(std::string value) : variant_(std::move(value)) {}
  Value(Array value) : variant_(std::move(value)) {}
  Value(Object value) : variant_(std::move(value)) {}
  Value(Dictionary value) : variant_(std::move(value)) {}
  Value(Opaque value) : variant_(std::move(value)) {}

  const Variant& variant() const { return variant_; }
  template <class Kind>
  const Kind* If() const {
    return std::get_if<Kind>(&variant_);
  }
  bool operator==(const Value&) const;

  // Neither undefined nor null.
  bool IsSet() const;
  // Set, and not false, 0, NaN or the empty text.
  bool IsTruthy() const;
  // Nothing unless it is a finite number.
  std::optional<double> ToNumber() const;

  bool AsBool() const;
  int AsInt() const;  // also from a double that is whole and in range
  double AsNumber() const;
  const std::string& AsText() const;
  const std::vector<Value>& AsList() const;
  const Object& AsObject() const;

 private:
  Variant variant_;
};

}  // namespace platform::amf
