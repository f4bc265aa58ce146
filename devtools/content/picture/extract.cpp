/*
 * Turns one SVG element into markup that stands alone. The Extractor builds a new document: a top
 * group with a `defs`, then groups for the ancestors' inherited attributes, then the copied
 * element. References met on the way lead to Include, which copies the target into `defs` under a
 * new id, and the first use of a file makes PrefixOf add its style sheets. Ids and class prefixes
 * are numbered in the order in which they are met, so edits elsewhere in a file leave them alone.
 */
#include "devtools/content/picture/extract.h"

#include <algorithm>
#include <sstream>

#include "devtools/content/picture/drawings.h"
#include "devtools/content/picture/svg_file.h"

namespace content {
namespace {

using pugi::xml_attribute;
using pugi::xml_node;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::count(names, name) > 0;
}

bool IsInherited(std::string_view attribute) {
  // The prefixes take in whole families, such as `fill-rule` and `stroke-width`. An ancestor's
  // `transform` or `opacity` is not handed down.
  return attribute.starts_with("fill") || attribute.starts_with("stroke") ||
         attribute.starts_with("font") ||
         IsOneOf(attribute, {"color", "class", "style", "paint-order", "text-anchor", "clip-rule"});
}

bool Paints(xml_node shape, const char* paint) {
  // The nearest element that states the paint decides. When none does, SVG fills a shape and does
  // not stroke it.
  for (xml_node node = shape; node; node = node.parent()) {
    if (const xml_attribute given = node.attribute(paint)) {
      return given.value() != std::string_view("none");
    }
  }
  return paint == std::string_view("fill");
}

// The renderer spends a whole canvas on every `opacity`. For a shape with one paint, that paint's
// own opacity looks the same and costs nothing.
void MoveOpacityToPaint(xml_node copy, xml_node original) {
  const xml_attribute opacity = copy.attribute("opacity");
  if (!opacity || (Paints(original, "fill") && Paints(original, "stroke")) ||
      !IsOneOf(copy.name(), {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"})) {
    return;
  }
  // A sheet or style could set paints that Paints does not see, and a paint opacity given further
  // out would be overridden. The walk follows `original`, because a copy in `defs` lacks its old
  // ancestors.
  for (xml_node node = original; node; node = node.parent()) {
    for (const char* other : {"fill-opacity", "stroke-opacity", "class", "style"}) {
      if (node.attribute(other)) return;
    }
  }
  copy.append_attribute("fill-opacity") = opacity.value();
  copy.append_attribute("stroke-opacity") = opacity.value();
  copy.remove_attribute(opacity);
}

// Files may use the same class names, so each file's get a prefix of their own.
std::string PrefixClasses(const std::string& names, const std::string& prefix) {
  std::istringstream words(names);
  std::string prefixed;
  for (std::string word; words >> word;) prefixed += prefix + word + " ";
  return prefixed;
}

std::string PrefixSelectors(std::string_view css, const std::string& prefix) {
  std::string prefixed;
  bool in_rule = false;
  for (const char c : css) {
    prefixed += c;
    if (c == '{' || c == '}') in_rule = c == '{';
    // Inside braces a dot may belong to a number: `.cat{opacity:.5}` becomes
    // `.f0-cat{opacity:.5}`.
    if (c == '.' && !in_rule) prefixed += prefix;
  }
  return prefixed;
}

class Extractor {
 public:
  explicit Extractor(Drawings& drawings) : drawings_(drawings) {}

  std::string Run(const SvgFile& file, xml_node element) {
    xml_node top = document_.append_child("g");
    defs_ = top.append_child("defs");
    xml_node copy = Copy(file, element, Ancestors(file, element.parent(), top));
    // A symbol or clipPath draws nothing by itself; as a plain group its children show.
    if (IsOneOf(copy.name(), {"symbol", "svg", "clipPath"})) copy.set_name("g");
    std::ostringstream markup;
    document_.print(markup, "", pugi::format_raw);
    return std::move(markup).str();
  }

 private:
  // Groups that hand down what the ancestors would. Answers the innermost.
  xml_node Ancestors(const SvgFile& file, xml_node ancestor, xml_node top) {
    if (ancestor.type() != pugi::node_element) return top;
    const bool is_root = ancestor.parent().type() != pugi::node_element;
    // The recursion reaches the root first, so the groups nest from the outside in and a nearer
    // ancestor's attribute wins. The root's own attributes go on `top`.
    xml_node group = is_root ? top : Ancestors(file, ancestor.parent(), top).append_child("g");
    for (const xml_attribute attribute : ancestor.attributes()) {
      if (IsInherited(attribute.name())) CopyAttribute(file, ancestor, attribute, group);
    }
    return group;
  }

  xml_node Copy(const SvgFile& file, xml_node original, xml_node parent) {
    if (original.type() != pugi::node_element) return parent.append_copy(original);
    // Needed even without a class, as a sheet may also select by element name.
    PrefixOf(file);
    xml_node copy = parent.append_child(original.name());
    for (const xml_attribute attribute : original.attributes()) {
      CopyAttribute(file, original, attribute, copy);
    }
    MoveOpacityToPaint(copy, original);
    for (const xml_node child : original.children()) {
      // Sheets come in through PrefixOf, and what lies in `defs` through Include, when something
      // refers to it.
      if (!IsOneOf(child.name(), {"style", "defs"})) Copy(file, child, copy);
    }
    return copy;
  }

  void CopyAttribute(const SvgFile& file, xml_node owner, xml_attribute attribute, xml_node copy) {
    std::string name = attribute.name();
    std::string value = attribute.value();
    // Old ids could clash between files. Include gives new ones to the copies that are referred
    // to.
    if (name == "id" || name.starts_with("xmlns")) return;
    if (name == "href" || name == "xlink:href") {
      name = "href";
      value = Include(file, owner, value);
    } else if (name == "class") {
      value = PrefixClasses(value, PrefixOf(file));
    } else {
      value = IncludeUrls(file, owner, value);
    }
    // Both `href` and `xlink:href` end up as `href`, so an element with both fails here.
    if (copy.attribute(name.c_str())) file.Fail(owner, "`" + name + "` is given twice");
    copy.append_attribute(name.c_str()) = value.c_str();
  }

  std::string IncludeUrls(const SvgFile& file, xml_node owner, std::string text) {
    constexpr std::string_view kOpening = "url(";
    for (std::size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
      at += kOpening.size();
      const std::size_t length = text.find(')', at) - at;
      std::string target = text.substr(at, length);
      std::erase_if(target, [](char c) { return c == '"' || c == '\'' || c == ' '; });
      // For the first target, `url('#shade')` becomes `url(#e0)`.
      text.replace(at, length, Include(file, owner, target));
    }
    return text;
  }

  // Copies what `file.svg#id` or `#id` refers to, and answers the reference to the copy.
  std::string Include(const SvgFile& from, xml_node owner, const std::string& reference) {
    const std::size_t hash = reference.find('#');
    if (hash == reference.npos) from.Fail(owner, "`" + reference + "` should end in #id");
    const std::string name = reference.substr(0, hash);
    const SvgFile* file = name.empty() ? &from : drawings_.Open(name, from.path());
    if (!file) from.Fail(owner, "there is no " + name + " here, in the package or in the root");
    const xml_node target = file->Find(reference.substr(hash + 1));
    if (!target) from.Fail(owner, "there is no element `" + reference + "`");

    // The id is entered before the target is copied. A target that refers back to itself then gets
    // the known id instead of being copied without end.
    const auto [entry, is_new] = ids_.emplace(target, "e" + std::to_string(ids_.size()));
    if (is_new) Copy(*file, target, defs_).append_attribute("id") = entry->second.c_str();
    return "#" + entry->second;
  }

  // The first use of a file brings in its style sheets.
  const std::string& PrefixOf(const SvgFile& file) {
    // Entered before the sheets are read, since a url() in them can copy an element of this file,
    // which calls PrefixOf again.
    const auto [entry, is_new] =
        prefixes_.emplace(&file, "f" + std::to_string(prefixes_.size()) + "-");
    if (!is_new) return entry->second;
    for (const xml_node style : file.styles()) {
      const std::string css =
          IncludeUrls(file, style, PrefixSelectors(style.text().get(), entry->second));
      defs_.append_child("style").text() = css.c_str();
    }
    return entry->second;
  }

  Drawings& drawings_;
  pugi::xml_document document_;
  xml_node defs_;
  std::map<xml_node, std::string> ids_;
  std::map<const SvgFile*, std::string> prefixes_;
};

}  // namespace

std::string Extract(const SvgFile& file, xml_node element, Drawings& drawings) {
  return Extractor(drawings).Run(file, element);
}

}  // namespace content
