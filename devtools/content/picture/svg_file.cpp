/*
 * Loads an SVG file and indexes its elements by id, along with its style elements. The text is
 * kept beside the parsed document, because errors turn an offset into a line by counting the line
 * breaks before it.
 */
#include "devtools/content/picture/svg_file.h"

#include <algorithm>

#include "devtools/content/files.h"
#include "devtools/content/source/node.h"

namespace content {

// `path_` is declared before `text_` and so is set first; the file is read through it, as `path`
// has been moved from.
SvgFile::SvgFile(std::filesystem::path path) : path_(std::move(path)), text_(ReadFile(path_)) {
  const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
  if (!parsed) {
    FailAt(path_, LineAt(parsed.offset), std::string("this is not XML: ") + parsed.description());
  }
  Index(document_.document_element());
}

void SvgFile::Index(pugi::xml_node element) {
  // Duplicate ids are kept, so they fail only when Find is asked for one. Elements with equal ids
  // stay in document order.
  if (const pugi::xml_attribute id = element.attribute("id")) by_id_.emplace(id.value(), element);
  if (element.name() == std::string_view("style")) styles_.push_back(element);
  for (const pugi::xml_node child : element.children()) Index(child);
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
  const auto [first, end] = by_id_.equal_range(id);
  if (first == end) return {};
  if (const auto second = std::next(first); second != end) {
    Fail(second->second, "the id `" + id + "` is already used on line " +
                             std::to_string(LineAt(first->second.offset_debug())));
  }
  return first->second;
}

void SvgFile::Fail(pugi::xml_node element, const std::string& message) const {
  FailAt(path_, LineAt(element.offset_debug()), message);
}

int SvgFile::LineAt(std::ptrdiff_t offset) const {
  return 1 + static_cast<int>(std::ranges::count(std::string_view(text_).substr(0, offset), '\n'));
}

}  // namespace content
