#pragma once

#include <map>
#include <string>

namespace content {

class Node;

// A picture before it is baked: the SVG elements that it needs, and no others.
struct Drawing {
  std::string name;  // "content/cast/cat.svg#head"
  std::string markup;
  bool painted = true;  // gets the finish
};

// Replacements for the var(--NAME) colours of drawings.
using Colours = std::map<std::string, std::string>;

Colours ReadColours(const Node& map);
// Both sets; where they differ, `over` holds.
Colours Combined(const Colours& under, Colours over);
// The drawing with a plain colour for every var().
Drawing Coloured(Drawing drawing, const Colours& colours);

}  // namespace content
