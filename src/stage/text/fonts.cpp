/*
 * Keeps the registered fonts in order of registration; that order decides which one the empty name
 * finds and which one stands in for a character the preferred font lacks.
 */
#include "stage/text/fonts.h"

#include "stage/package/definitions.h"
#include "stage/text/typeface.h"

namespace stage {

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

void Fonts::Register(const FontData& font) {
  // The Typeface is built before the list grows, so one that throws leaves the list unchanged.
  if (!Has(font.name)) faces_.push_back(std::make_unique<Typeface>(font));
}

bool Fonts::HasGlyph(std::string_view name, char32_t character) const {
  const Typeface* face = Find(name);
  return face && face->HasGlyph(character);
}

const Typeface* Fonts::Find(std::string_view name) const {
  for (const auto& face : faces_) {
    if (name.empty() || face->data().name == name) return face.get();
  }
  return nullptr;
}

const Typeface& Fonts::FaceFor(char32_t character, const Typeface& preferred) const {
  if (preferred.HasGlyph(character)) return preferred;
  for (const auto& face : faces_) {
    if (face->HasGlyph(character)) return *face;
  }
  return preferred;
}

}  // namespace stage
