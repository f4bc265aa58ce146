#pragma once

#include <pugixml.hpp>
#include <string>

namespace content {

class Drawings;
class SvgFile;

// Markup that draws the element without any file: with what it inherits and all that it refers to.
// It changes only when the element's looks may have changed.
std::string Extract(const SvgFile& file, pugi::xml_node element, Drawings& drawings);

}  // namespace content
