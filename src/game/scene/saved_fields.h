#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A scene lists its saved fields once, by calling this with each; that one list both saves and
// restores them.
class SavedFields {
 public:
  virtual void operator()(std::string_view name, bool& field) = 0;
  virtual void operator()(std::string_view name, int& field) = 0;
  virtual void operator()(std::string_view name, double& field) = 0;
  virtual void operator()(std::string_view name, std::string& field) = 0;
  virtual void operator()(std::string_view name, std::vector<int>& field) = 0;
  virtual void operator()(std::string_view name, std::vector<std::string>& field) = 0;

 protected:
  ~SavedFields() = default;
};

}  // namespace game
