#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/display/frame_ref.h"
#include "stage/package/definitions.h"

namespace content {

// What a contact sheet is to show.
struct SheetRequest {
  std::string package;
  std::string symbol;
  std::filesystem::path out = "sheet.png";
  std::vector<std::string> labels;
  std::vector<std::pair<int, int>> ranges;  // first and last frame
  std::optional<int> count;
  std::string in;
  std::vector<std::pair<std::string, stage::FrameRef>> settings;  // by path
  std::optional<stage::Rect> view;
  bool hotspots = false;

  // From the words after `sheet` on the command line.
  static SheetRequest Parse(const std::vector<std::string>& words);
};

// Frames that are shown side by side and cropped alike.
using Row = std::vector<int>;

std::vector<Row> PickRows(const SheetRequest& request, const stage::ClipSymbol& clip);

}  // namespace content
