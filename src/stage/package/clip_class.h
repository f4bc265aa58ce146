#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "stage/display/frame_ref.h"

namespace stage {

class Clip;

// What a clip does on entering a frame.
struct FrameScript {
  std::function<void(Clip&)> run;
  // Where it sends the clip, if anywhere, so that the build can check that the place exists.
  FrameRef target;
};

FrameScript Stop();
FrameScript StopAt(FrameRef frame);
FrameScript PlayFrom(FrameRef frame);

// Packages hold no code. A clip's behaviour is a table like this one, bound by name to its symbol:
//
//   {"tak_25", {{1, Stop()}, {3, Send("kraakgeluid")}, {19, PlayFrom(1)}, {28, Stop()}}}
//
// Rows of the same frame run in their order.
struct ClipClass {
  struct Row {
    Row(int at, FrameScript does, std::source_location where = std::source_location::current())
        : frame(at), script(std::move(does)), source(where) {}

    int frame;
    FrameScript script;
    std::source_location source;
  };

  std::string name;
  std::vector<Row> rows;
};

}  // namespace stage
