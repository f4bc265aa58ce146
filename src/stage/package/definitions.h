#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/bytes.h"
#include "stage/base/transform.h"
#include "stage/base/types.h"
#include "stage/text/text_format.h"

// What a package holds: plain data, never changed once loaded. Pictures and symbols refer to each
// other by their index in the package. Frames count from 1.
namespace stage {

// Which cells of a picture are drawn on, so that a hit test needs no decoded pixels.
struct HitMask {
  Size cells;              // spread evenly over the picture's area
  std::vector<bool> bits;  // row by row
};

struct PictureData {
  std::string name;  // its source, for messages
  Rect area;         // what the pixels cover, in units
  Size pixels;
  HitMask hitMask;
  platform::Bytes webp;
};

// One picture, put down somewhere.
struct Stamp {
  int picture = 0;
  Matrix matrix;
  float alpha = 1;

  bool operator==(const Stamp&) const = default;
};

// Stills, of which the timeline shows one: a lone picture, or the poses of a rig.
struct GraphicSymbol {
  using Page = std::vector<Stamp>;  // back to front
  std::vector<Page> pages;
};

struct ButtonSymbol {
  Rect area;
};

struct TextSymbol {
  Size box;
  TextFormat format;
  bool wordWrap = false;
  std::string text;
};

// Cuts a layer to, or out of, a shape that lies in the coordinates of the layer's clip.
struct Cutout {
  std::variant<Rect, int> shape;  // a rectangle, or a picture
  platform::MaskMode mode = platform::MaskMode::kInside;

  bool operator==(const Cutout&) const = default;
};

// How a child stands on one frame.
struct Placement {
  Transform transform;
  Tint tint;
  // Of a graphic. For a clip it is the frame on which the timeline holds it; 0 leaves it to itself.
  int page = 0;

  bool operator==(const Placement&) const = default;
};

// A run of frames on which a layer shows one symbol. Spans that touch and have the same symbol and
// name are the same child.
struct Span {
  int first = 1;
  int last = 1;
  int symbol = 0;
  std::string name;  // empty: the child gets an automatic one
  std::optional<Cutout> cutout;
  double blur = 0;
  std::vector<Placement> placements;  // one for each frame, or one for all
};

struct Label {
  std::string name;
  int frame = 1;
};

// The stop or loop of a clip that needs no class for it. It acts as that frame's script.
struct Cue {
  int frame = 1;
  std::optional<int> playFrom;  // nothing: stop
};

struct ClipSymbol {
  using Layer = std::vector<Span>;  // in frame order, not overlapping

  int frames = 1;
  std::vector<Label> labels;  // in frame order
  std::vector<Cue> cues;
  std::vector<Layer> layers;  // back to front
  // The layers are cut to it, and count as just this rectangle in the clip's bounds.
  std::optional<Rect> frame;
};

struct SymbolData {
  std::string name;  // empty when nothing asks for it by name
  std::variant<ClipSymbol, GraphicSymbol, ButtonSymbol, TextSymbol> body;
};

struct FontData {
  std::string className;  // what the game registers it by
  std::string name;       // what text formats call it
  double ascent = 1;      // in ems; these two replace the font file's own
  double descent = 0;
  platform::Bytes file;
};

// A text that comes with a package, such as the translation table.
struct DocumentData {
  std::string name;
  std::string text;
};

struct PackageData {
  std::vector<PictureData> pictures;
  std::vector<SymbolData> symbols;  // a clip shows only symbols before it, so never itself
  std::vector<platform::Sound> sounds;
  std::vector<FontData> fonts;
  std::vector<DocumentData> documents;
};

}  // namespace stage
