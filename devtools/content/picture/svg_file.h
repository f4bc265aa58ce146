#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace content {

// A parsed SVG source.
class SvgFile {
 public:
  explicit SvgFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  // A null node when no element has that id. Throws when two have.
  pugi::xml_node Find(const std::string& id) const;
  const std::vector<pugi::xml_node>& styles() const { return styles_; }

  [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

 private:
  void Index(pugi::xml_node element);
  int LineAt(std::ptrdiff_t offset) const;

  std::filesystem::path path_;
  std::string text_;
  pugi::xml_document document_;
  std::multimap<std::string, pugi::xml_node> by_id_;
  std::vector<pugi::xml_node> styles_;
};

}  // namespace content
