/*
 * Keeps the savegame as one object in memory and writes it whole to a single file. The constructor
 * loads it, the getters answer from memory, and SetData saves at once only when told to. A file
 * that cannot be read blocks all writing for the life of this object, whereas one that can be read
 * but not decoded is renamed and an empty store takes its place. Failed writes are reported as
 * false, and Save then tries again on timers.
 */
#include "game/tools/save_loader.h"

#include <limits>

#include "game/run.h"
#include "platform/amf/amf.h"
#include "stage/motion/timers.h"

namespace game {
namespace {

namespace amf = platform::amf;

platform::Files& files() { return theStage().platform().files(); }

std::string WithoutSpaces(std::string name) {
  std::erase(name, ' ');
  return name;
}

// The encoding has two forms for a dictionary. Throws an Error when the bytes hold neither.
amf::Object DecodeStore(platform::BytesView bytes) {
  // Clear and the first Load write an empty file, so no bytes means an empty store and not a
  // damaged one.
  if (bytes.empty()) return {};
  const amf::Value value = amf::Decode(bytes);
  if (!value.IsSet() || value == amf::Value(false)) return {};
  const auto* const dictionary = value.If<amf::Dictionary>();
  if (!dictionary) return value.AsObject();
  amf::Object store;
  for (const auto& [key, entry] : dictionary->entries) store.Set(key.AsText(), entry);
  return store;
}

}  // namespace

// path_ is built from save_folder_, which therefore has to be declared before it.
SaveLoader::SaveLoader(const std::string& save_name, Medium medium)
    : Singleton(this),
      save_folder_(files().PathOf(platform::Folder::kDocuments) + "/Quillvane/" + save_name + "/"),
      path_(medium == Medium::kFile ? save_folder_ + "saveGame.sav"
                                    : files().LocalStoragePath(WithoutSpaces(save_name))) {
  // This also catches a damaged file that could not be renamed, so that it is not overwritten
  // either.
  try {
    Load();
  } catch (const Error& error) {
    // The player's progress may still be in that file.
    may_write_ = false;
    trace("Nothing will be saved: " + std::string(error.what()));
  }
}

bool SaveLoader::HasDebugMarker() const {
  try {
    return files().Exists(save_folder_ + "debug");
  } catch (const Error&) {
    return false;
  }
}

bool SaveLoader::GetFlag(std::string_view key, bool when_absent) const {
  const Value& value = GetData(key);
  // Both tests ask whether a value is there, not what it is: a stored false or 0 gives false even
  // when when_absent is true.
  return value.If<bool>() || value.ToNumber() ? value.IsTruthy() : when_absent;
}

int SaveLoader::GetInt(std::string_view key) const {
  const double number = GetData(key).ToNumber().value_or(0);
  // Converting a double that int cannot hold is undefined, so 3e9 gives 0, as does NaN, which
  // fails the comparison. Fractions are cut off: 3.9 gives 3.
  return std::abs(number) < std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

std::string SaveLoader::GetText(std::string_view key) const {
  const auto* const text = GetData(key).If<std::string>();
  return text ? *text : "";
}

void SaveLoader::SetData(std::string_view key, Value value, Saving saving) {
  data_.Set(key, std::move(value));
  if (saving == Saving::kNow) Save();
}

void SaveLoader::Save() {
  if (TryToSave()) return;
  // Both timers run even if the first succeeds. Each encodes the data as it is by then, so later
  // changes are included, and a failure there starts no further attempts.
  for (const double milliseconds : {1000, 2000}) {
    retries_ += theStage().timers().After(milliseconds, [this] { TryToSave(); });
  }
}

void SaveLoader::Clear() {
  data_ = {};
  // Should the empty file fail, Save writes an encoded empty object instead, with its retries.
  // Both load as an empty store.
  if (!TryToWrite("")) Save();
}

void SaveLoader::Load() {
  const std::optional<platform::Bytes> bytes = files().Read(path_);
  if (!bytes) {
    TryToWrite("");
    return;
  }
  try {
    data_ = DecodeStore(*bytes);
  } catch (const Error& error) {
    trace(path_ + " is damaged: " + error.what());
    // An error from the renaming leaves Load and reaches the constructor, which then forbids
    // writing.
    SetDamagedFileAside();
  }
}

void SaveLoader::SetDamagedFileAside() {
  std::string aside = path_ + ".damaged";
  // Finds the first free name, ".damaged", then ".damaged2", ".damaged3" and so on, so that
  // earlier damaged files are kept.
  for (int number = 2; files().Exists(aside); ++number) {
    aside = path_ + ".damaged" + std::to_string(number);
  }
  files().Rename(path_, aside);
}

bool SaveLoader::TryToSave() { return TryToWrite(amf::Encode(data_)); }

bool SaveLoader::TryToWrite(platform::BytesView bytes) {
  if (!may_write_) return false;
  try {
    files().Replace(path_, bytes);
    return true;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace game
