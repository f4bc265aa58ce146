/*
 * Copies the fields that a scene lists into an AMF object by name, and back again. Both directions
 * go through ListSavedFields with a FieldVisitor, which hands each field in its own type to a
 * lambda; overloads of Encode and Decode then do the conversion. Assigning writes straight into
 * the scene and judges the result afterwards, so an Error can leave the scene partly or wholly
 * overwritten.
 */
#include "game/controllers/saving/scene_fields.h"

#include <cmath>
#include <set>

#include "game/level_functions.h"

namespace game {
namespace {

namespace amf = platform::amf;

// Leaves a script room to count on and to multiply.
constexpr int kLargestWholeNumber = 500'000'000;

template <class T>
amf::Value Encode(const T& field) {
  return field;
}

// Chosen over the general template for vectors, being the more specialized; each element becomes a
// Value of its own.
template <class T>
amf::Value Encode(const std::vector<T>& field) {
  return amf::Array{.items = {field.begin(), field.end()}};
}

void Decode(const amf::Value& value, bool& field) { field = value.AsBool(); }
void Decode(const amf::Value& value, double& field) { field = value.AsNumber(); }
void Decode(const amf::Value& value, std::string& field) { field = value.AsText(); }

// The range is checked on the double, before AsInt narrows it. At the limit a script can still
// multiply by 4: 2,000,000,000 fits in a 32-bit int.
void Decode(const amf::Value& value, int& field) {
  if (std::abs(value.AsNumber()) > kLargestWholeNumber) throw Error("a saved number is absurd");
  field = value.AsInt();
}

template <class T>
void Decode(const amf::Value& value, std::vector<T>& field) {
  field.clear();
  // Each item goes through the overload for its type, so the numbers in a list of int meet the
  // same limit.
  for (const amf::Value& item : value.AsList()) Decode(item, field.emplace_back());
}

// Shows every field, whatever its type, to one generic function.
template <class Visit>
class FieldVisitor final : public SavedFields {
 public:
  // Virtual functions cannot be templates, so there is one override for each type, and all of them
  // forward to the same generic callable.
  explicit FieldVisitor(Visit visit) : visit_(visit) {}

  void operator()(std::string_view name, bool& field) override { visit_(name, field); }
  void operator()(std::string_view name, int& field) override { visit_(name, field); }
  void operator()(std::string_view name, double& field) override { visit_(name, field); }
  void operator()(std::string_view name, std::string& field) override { visit_(name, field); }
  void operator()(std::string_view name, std::vector<int>& field) override { visit_(name, field); }
  void operator()(std::string_view name, std::vector<std::string>& field) override {
    visit_(name, field);
  }

 private:
  Visit visit_;
};

}  // namespace

amf::Object FieldsOf(LevelFunctions& scene) {
  amf::Object values;
  FieldVisitor reader([&](std::string_view name, auto& field) { values.Set(name, Encode(field)); });
  scene.ListSavedFields(reader);
  return values;
}

void AssignFields(LevelFunctions& scene, const amf::Object& values) {
  // Taken before the write, which may replace levelNum if the scene lists it; the check below
  // compares the two.
  const int position = scene.levelNum;
  std::set<std::string> known;
  FieldVisitor writer([&](std::string_view name, auto& field) {
    known.emplace(name);
    if (values.Has(name)) Decode(values.Get(name), field);
  });
  scene.ListSavedFields(writer);

  // A field that the garden has dropped since the save.
  for (const auto& [name, value] : values.entries()) {
    if (!known.contains(name)) trace("THE GARDEN HAS NO FIELD " + name);
  }
  if (scene.levelNum != position || scene.isMenu) throw Error("the slot is another scene's");
  if (!scene.listenToEvents || scene.preventExecuteCallback) {
    throw Error("the saved garden would react to nothing");
  }
}

}  // namespace game
