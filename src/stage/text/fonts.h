#pragma once

#include <string_view>

namespace stage {

struct FontData;

// The only fonts that text is drawn in. Those of the system are never used.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // Makes the font available under its name. The data must outlive this object.
  void Register(const FontData& font);
  bool Has(std::string_view name) const;
  bool HasGlyph(std::string_view name, char32_t character) const;
};

}  // namespace stage
