/*
 * Reads colour maps and puts the colours in place of the var() calls in a drawing's markup.
 */
#include "devtools/content/picture/drawing.h"

#include "devtools/content/source/node.h"

namespace content {

Colours ReadColours(const Node& map) {
  Colours colours;
  if (map.IsNone()) return colours;
  for (const Node& entry : map.Entries()) {
    // Colours are pasted into markup as they are, where these characters could end an attribute or
    // open a tag.
    if (entry.Text().find_first_of("<>&\"") != std::string::npos) entry.Fail("this is no colour");
    colours[entry.key()] = entry.Text();
  }
  return colours;
}

Colours Combined(const Colours& under, Colours over) {
  // insert() skips keys that are already there, so `over` wins.
  over.insert(under.begin(), under.end());
  return over;
}

Drawing Coloured(Drawing drawing, const Colours& colours) {
  constexpr std::string_view kOpening = "var(--";
  std::string& text = drawing.markup;
  // From the back, so that a var() in another's default is gone before that one is read.
  for (std::size_t at = text.rfind(kOpening); at != text.npos; at = text.rfind(kOpening, at)) {
    const std::size_t name_at = at + kOpening.size();
    std::size_t end = name_at;
    // Counting brackets keeps the one in a default such as rgb(1, 2, 3) from ending the var().
    // Afterwards `end` is just past the closing bracket. For `var(--coat, #e8994a)`, `inside` is
    // `coat, #e8994a`, `name` is `coat` and `default_at` is 6.
    for (int open = 1; open > 0 && end < text.size(); ++end) {
      open += (text[end] == '(') - (text[end] == ')');
    }
    const std::string inside = text.substr(name_at, end - 1 - name_at);
    const std::string name = inside.substr(0, inside.find_first_of(", "));
    const std::size_t default_at = inside.find_first_not_of(", ", name.size());
    const auto given = colours.find(name);
    if (given == colours.end() && default_at == inside.npos) {
      FailAt(drawing.name, 0, "give the colour a default, as in var(--" + name + ", #e8994a)");
    }
    text.replace(at, end - at, given != colours.end() ? given->second : inside.substr(default_at));
  }
  return drawing;
}

}  // namespace content
