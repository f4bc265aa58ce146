#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace stage {

struct FontData;
class Typeface;

// The only fonts that text is drawn in. Those of the system are never used.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // Makes the font available under its name, unless that is taken. The data must outlive this
  // object. Throws an Error that names the font when its file is damaged.
  void Register(const FontData& font);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool HasGlyph(std::string_view name, char32_t character) const;
  std::size_t count() const { return faces_.size(); }

  // Null when there is none. The empty name finds the first one registered.
  const Typeface* Find(std::string_view name) const;
  // The preferred font, unless it lacks the character and another has it.
  const Typeface& FaceFor(char32_t character, const Typeface& preferred) const;

 private:
  std::vector<std::unique_ptr<Typeface>> faces_;
};

}  // namespace stage
