#pragma once

#include <string>
#include <string_view>

#include "game/tools/singleton.h"
#include "game/types.h"
#include "platform/amf/value.h"

namespace game {

// All that outlasts a run, as one dictionary of named values that every save writes whole.
class SaveLoader : public Singleton<SaveLoader> {
 public:
  using Value = platform::amf::Value;
  enum class Medium { kFile, kLocalStorage };
  enum class Saving { kNow, kLater };

  // Loads the store. One that is damaged is set aside; one that is unreadable is left alone.
  SaveLoader(const std::string& save_name, Medium medium);

  // Where the store's file, the error log, error saves and the debug marker lie. Ends in a slash.
  const std::string& saveFolder() const { return save_folder_; }
  bool HasDebugMarker() const;

  // Undefined when absent. The reference is good until the next write.
  const Value& GetData(std::string_view key) const { return data_.Get(key); }
  bool HasSetData(std::string_view key) const { return GetData(key).IsSet(); }
  bool HasData() const { return !data_.entries().empty(); }
  // These read a value of the wrong type as an absent one. A number serves as a flag.
  bool GetFlag(std::string_view key, bool when_absent = false) const;
  int GetInt(std::string_view key) const;
  std::string GetText(std::string_view key) const;

  void SetData(std::string_view key, Value value, Saving saving = Saving::kNow);
  // A save that fails is tried again after one second and after two.
  void Save();
  void Clear();

 private:
  void Load();
  void SetDamagedFileAside();
  bool TryToWrite(platform::BytesView bytes);
  bool TryToSave();

  std::string save_folder_;
  std::string path_;
  platform::amf::Object data_;
  bool may_write_ = true;
  Subscriptions retries_;
};

}  // namespace game
