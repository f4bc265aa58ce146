#include "devtools/content/text/fonts.h"

#include "devtools/content/files.h"
#include "devtools/content/source/node.h"

namespace content {
namespace {

platform::Bytes ReadFontFile(const Node& name, const Workshop& workshop) {
  for (const std::filesystem::path& folder : workshop.font_folders) {
    const auto found = FilesBelow(folder, "/" + name.Text());
    if (!found.empty()) return ReadFile(found.front());
  }
  name.Fail("the font " + name.Text() + " is not installed; run scripts/install");
}

}  // namespace

std::vector<stage::FontData> ReadFonts(const std::filesystem::path& folder,
                                       const Workshop& workshop) {
  std::vector<stage::FontData> fonts;
  for (const std::filesystem::path& file : FilesBelow(folder, "/fonts.yaml")) {
    const Node document = Node::Load(file);
    for (const Node& font : document.Entries()) {
      font.Allow({"name", "file", "ascent", "descent"});
      fonts.push_back({font.key(), font.Get("name").Text(), font.Get("ascent").Positive(),
                       font.Get("descent").Number(), ReadFontFile(font.Get("file"), workshop)});
    }
  }
  return fonts;
}

}  // namespace content
