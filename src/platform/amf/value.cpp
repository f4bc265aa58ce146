/*
 * Looks up named members and gives typed access to values. Members keeps its entries in the order
 * they came and searches them one by one. Value has two ways to be read: IsTruthy and ToNumber
 * accept any kind, while the As methods go through Require and throw on a wrong one.
 */
#include "platform/amf/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/error.h"

namespace platform::amf {
namespace {

// A null pointer means that the value holds another kind.
template <class Kind>
const Kind& Require(const Kind* found, const char* kind) {
  if (!found) throw Error(std::string("The stored value is not ") + kind);
  return *found;
}

}  // namespace

const Value& Members::Get(std::string_view name) const {
  // Gives an absent name something to refer to. A member stored as undefined looks the same; Has
  // tells the two apart.
  static const Value kUndefined;
  const auto entry = std::ranges::find(entries_, name, &Entry::first);
  return entry == entries_.end() ? kUndefined : entry->second;
}

bool Members::Has(std::string_view name) const {
  return std::ranges::find(entries_, name, &Entry::first) != entries_.end();
}

void Members::Set(std::string_view name, Value value) {
  const auto entry = std::ranges::find(entries_, name, &Entry::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(name, std::move(value));
  } else {
    // The entry keeps its place, so a rewrite does not change the order.
    entry->second = std::move(value);
  }
}

void Members::Assign(std::vector<Entry> entries) {
  entries_.clear();
  // Maps each name to its index, which spares a search per entry. A repeated name keeps its first
  // place and takes its last value: a=1, b=2, a=3 becomes a=3, b=2. The keys point into `entries`,
  // so names are copied from it and not moved.
  std::unordered_map<std::string_view, std::size_t> places;
  for (auto& [name, value] : entries) {
    const auto [place, is_new] = places.try_emplace(name, entries_.size());
    if (is_new) entries_.emplace_back(name, Value());
    entries_[place->second].second = std::move(value);
  }
}

// Order counts: the same members in another order are not equal.
bool Members::operator==(const Members&) const = default;
bool Array::operator==(const Array&) const = default;
bool Dictionary::operator==(const Dictionary&) const = default;
bool Value::operator==(const Value&) const = default;

bool Value::IsSet() const { return !If<Undefined>() && !If<Null>(); }

bool Value::IsTruthy() const {
  if (const auto* flag = If<bool>()) return *flag;
  if (const auto* whole = If<int>()) return *whole != 0;
  if (const auto* number = If<double>()) return *number != 0 && !std::isnan(*number);
  if (const auto* text = If<std::string>()) return !text->empty();
  // Lists and objects count as true even when they are empty.
  return IsSet();
}

std::optional<double> Value::ToNumber() const {
  if (const auto* whole = If<int>()) return *whole;
  // Infinity and NaN give no number here, though AsNumber lets them through.
  if (const auto* number = If<double>(); number && std::isfinite(*number)) return *number;
  return std::nullopt;
}

bool Value::AsBool() const { return Require(If<bool>(), "true or false"); }

int Value::AsInt() const {
  using Limits = std::numeric_limits<int>;
  const double number = AsNumber();
  // The check must come before the cast, which is undefined outside the range of int. 3.0 passes
  // as 3, while 3.5, NaN and infinity throw.
  if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
    throw Error("The stored value is not a whole number");
  }
  return static_cast<int>(number);
}

double Value::AsNumber() const {
  if (const auto* whole = If<int>()) return *whole;
  return Require(If<double>(), "a number");
}

const std::string& Value::AsText() const { return Require(If<std::string>(), "a text"); }
// Gives the items alone; an array's named members are not part of the list.
const std::vector<Value>& Value::AsList() const { return Require(If<Array>(), "a list").items; }
const Object& Value::AsObject() const { return Require(If<Object>(), "an object"); }

}  // namespace platform::amf
