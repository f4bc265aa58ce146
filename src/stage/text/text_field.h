#pragma once

#include <string>

#include "stage/display/display_object.h"
#include "stage/text/text_format.h"

namespace stage {

struct TextSymbol;

// Which edge stays in place when the box follows the size of the text.
enum class AutoSize { kNone, kLeft, kCenter, kRight };

// Plain UTF-8 text in one format, sharp at any scale. Line feeds and carriage returns break lines.
// The box has its top left corner at the origin and a gutter of 2 units around the text.
class TextField : public DisplayObject {
 public:
  explicit TextField(Stage& stage);
  TextField(Stage& stage, const TextSymbol& symbol);
  ~TextField() override;

  const std::string& text() const;
  void SetText(std::string text);
  const TextFormat& format() const;
  void SetFormat(TextFormat format);
  void SetWordWrap(bool wrap);
  // With word wrap only the height follows the text.
  void SetAutoSize(AutoSize auto_size);

  // These size the box; they do not scale the text.
  void SetWidth(double width) override;
  void SetHeight(double height) override;

  double textWidth() const;
  double textHeight() const;
  int lineCount() const;
  // In the field's coordinates. The index counts code points. Empty for a line break.
  Rect CharacterBounds(int index) const;
  // What the letters cover, in the field's coordinates.
  Rect InkBounds() const;

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;
};

}  // namespace stage
