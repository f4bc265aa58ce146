/*
 * Resolves references to SVG elements, and keeps the opened files and the extracted drawings for
 * later requests. Get splits the reference, Find looks for the element and extracts its markup,
 * and Open finds the file. Extract calls Open in turn for files that the markup refers to, so
 * FilesOpened lists these as well.
 */
#include "devtools/content/picture/drawings.h"

#include "devtools/content/picture/extract.h"
#include "devtools/content/picture/svg_file.h"
#include "devtools/content/source/sources.h"

namespace content {

Drawings::Drawings(const Sources& sources) : sources_(sources) {}
// Defined here because destroying the `files_` pointers needs the complete SvgFile, which the
// header merely declares.
Drawings::~Drawings() = default;

const Drawing& Drawings::Get(const Node& reference) {
  if (!NamesPicture(reference)) reference.Fail("name a picture here, as in garden#house");
  const std::string& text = reference.Text();
  const std::string file = text.substr(0, text.find('#'));
  const std::string id = text.substr(file.size() + 1);
  const Drawing* drawing = Find(file, id, reference);
  if (!drawing) reference.Fail(file + ".svg has no element with the id `" + id + "`");
  return *drawing;
}

const Drawing* Drawings::Find(const Node& file, const std::string& id) {
  return Find(file.Text(), id, file);
}

const Drawing* Drawings::Find(const std::string& file, const std::string& id,
                              const Node& named_by) {
  const std::string file_name = file.ends_with(".svg") ? file : file + ".svg";
  const SvgFile* svg = Open(file_name, named_by.file());
  if (!svg) named_by.Fail("there is no " + file_name + " here, in the package or in the root");
  // The key holds the path that was found, so `garden` and `garden.svg` lead to the same drawing.
  const std::string name = svg->path().string() + "#" + id;
  if (const auto known = drawings_.find(name); known != drawings_.end()) return &known->second;

  const pugi::xml_node element = svg->Find(id);
  if (!element) return nullptr;
  Drawing drawing{name, Extract(*svg, element, *this)};
  // The mark counts on the element itself or on any ancestor.
  for (pugi::xml_node node = element; node; node = node.parent()) {
    if (node.attribute("data-finish").value() == std::string_view("none")) drawing.painted = false;
  }
  // Map entries stay in place when others are added, so the pointer remains valid.
  return &(drawings_[name] = std::move(drawing));
}

const SvgFile* Drawings::Open(const std::string& name, const std::filesystem::path& named_in) {
  const std::optional<std::filesystem::path> path = sources_.FindFile(name, named_in);
  if (!path) return nullptr;
  std::unique_ptr<SvgFile>& file = files_[*path];
  if (!file) file = std::make_unique<SvgFile>(*path);
  return file.get();
}

std::vector<std::filesystem::path> Drawings::FilesOpened() const {
  std::vector<std::filesystem::path> paths;
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

bool NamesPicture(const Node& reference) { return reference.Text().find('#') != std::string::npos; }

}  // namespace content
