#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/content/picture/drawing.h"

namespace content {

class Sources;
class SvgFile;

// Finds the pictures that sources name. What it answers lives as long as it does.
class Drawings {
 public:
  explicit Drawings(const Sources& sources);
  ~Drawings();

  // For a reference such as `garden#house`.
  const Drawing& Get(const Node& reference);
  // For the file that `file` names, without its extension. Null when it lacks the id.
  const Drawing* Find(const Node& file, const std::string& id);

  // Null when there is no such file.
  const SvgFile* Open(const std::string& name, const std::filesystem::path& named_in);
  std::vector<std::filesystem::path> FilesOpened() const;

 private:
  const Drawing* Find(const std::string& file, const std::string& id, const Node& named_by);

  const Sources& sources_;
  std::map<std::filesystem::path, std::unique_ptr<SvgFile>> files_;
  std::map<std::string, Drawing> drawings_;
};

// Whether the reference names a picture, as opposed to a symbol.
bool NamesPicture(const Node& reference);

}  // namespace content
