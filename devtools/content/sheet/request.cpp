/*
 * Reads the command line into a request, and later turns the request into rows of frames once the
 * clip is known. Parse goes through the words and hands each option with a value to ReadOption.
 * PickRows gathers ranges from frames, labels or the whole clip, checks them, and thins each out
 * to a row.
 */
#include "devtools/content/sheet/request.h"

#include <sstream>

#include "devtools/content/source/node.h"

namespace content {
namespace {

using Range = std::pair<int, int>;

std::vector<Node> Split(const Node& word, char separator) {
  std::vector<Node> pieces;
  std::istringstream text(word.Text());
  for (std::string piece; std::getline(text, piece, separator);)
    pieces.push_back(word.Saying(piece));
  // An empty text gives no pieces at all, while a separator at the very end adds none: `a,` is
  // just `a`.
  if (pieces.empty()) word.Fail("the value is missing");
  return pieces;
}

void ReadOption(const std::string& option, const Node& value, SheetRequest& request) {
  if (option == "--out") {
    request.out = value.Text();
  } else if (option == "--in") {
    request.in = value.Text();
  } else if (option == "--count") {
    request.count = std::max(value.Whole(), 1);
  } else if (option == "--label") {
    // Labels, frames and settings add up when their option is repeated; the other options keep the
    // last value.
    for (const Node& label : Split(value, ',')) request.labels.push_back(label.Text());
  } else if (option == "--frames") {
    for (const Node& range : Split(value, ',')) {
      // A single number is both ends of its range: `5` becomes 5 to 5, and `3-8` becomes 3 to 8.
      const std::vector<Node> ends = Split(range, '-');
      request.ranges.emplace_back(ends.front().Whole(), ends.back().Whole());
    }
  } else if (option == "--set") {
    const std::vector<Node> sides = Split(value, '=');
    if (sides.size() != 2) value.Fail("write PATH=FRAME");
    request.settings.emplace_back(
        sides[0].Text(), sides[1].IsNumber() ? stage::FrameRef(sides[1].Whole()) : sides[1].Text());
  } else if (option == "--view") {
    const std::vector<Node> box = Split(value, ',');
    if (box.size() != 4) value.Fail("write X,Y,W,H");
    request.view = {box[0].Number(), box[1].Number(), box[2].Positive(), box[3].Positive()};
  } else {
    value.Fail("there is no such option; see docs/content.md");
  }
}

Range RangeFrom(int first, const stage::ClipSymbol& clip) {
  // The labels must be sorted by frame. With labels on 1 and 10 in a clip of 25 frames, 1 gives 1
  // to 9 and 10 gives 10 to 25.
  const auto next = std::ranges::upper_bound(clip.labels, first, {}, &stage::Label::frame);
  return {first, next == clip.labels.end() ? clip.frames : next->frame - 1};
}

Range RangeOfLabel(const std::string& name, const stage::ClipSymbol& clip) {
  std::vector<std::string> names;
  for (const stage::Label& label : clip.labels) {
    if (label.name == name) return RangeFrom(label.frame, clip);
    names.push_back(label.name);
  }
  FailAt("--label", 0, "`" + name + "` is not among: " + Listed(names));
}

Row Spread(Range range, int count) {
  const int span = range.second - range.first;
  // No more cells than frames, so none is shown twice.
  count = std::min(count, span + 1);
  Row row;
  // Both ends are included and the steps round down: three out of 1 to 10 are 1, 5 and 10. A count
  // of one never reaches the division by zero.
  for (int i = 0; i < count; ++i) row.push_back(range.first + (i ? span * i / (count - 1) : 0));
  return row;
}

}  // namespace

SheetRequest SheetRequest::Parse(const std::vector<std::string>& words) {
  if (words.size() < 2) FailAt("sheet", 0, "name a package and a symbol");
  SheetRequest request{words[0], words[1]};
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string& option = words[i];
    if (option == "--hotspots") {
      request.hotspots = true;
    } else {
      if (++i == words.size()) FailAt(option, 0, "the value is missing");
      ReadOption(option, Node::Word(words[i], option), request);
    }
  }
  return request;
}

std::vector<Row> PickRows(const SheetRequest& request, const stage::ClipSymbol& clip) {
  constexpr std::size_t kFewRows = 4;
  std::vector<Range> ranges = request.ranges;
  for (const std::string& label : request.labels) ranges.push_back(RangeOfLabel(label, clip));
  if (ranges.empty()) {
    // Frames before the first label get a range too: a lone label on 5 in 20 frames gives 1 to 4
    // and 5 to 20.
    for (int first = 1; first <= clip.frames; first = ranges.back().second + 1) {
      ranges.push_back(RangeFrom(first, clip));
    }
  }
  std::vector<Row> rows;
  bool after_single = false;
  for (const Range& range : ranges) {
    if (range.first < 1 || range.second < range.first || range.second > clip.frames) {
      FailAt("--frames", 0, "the frames run from 1 to " + std::to_string(clip.frames));
    }
    const bool single = range.first == range.second;
    // Neighbouring single frames share a row: `3,7,10-20` makes one row of 3 and 7, and another
    // for the range.
    if (single && after_single) {
      rows.back().push_back(range.first);
    } else {
      rows.push_back(Spread(range, request.count.value_or(ranges.size() <= kFewRows ? 12 : 6)));
    }
    after_single = single;
  }
  return rows;
}

}  // namespace content
