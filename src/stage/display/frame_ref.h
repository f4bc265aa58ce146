#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace stage {

// A frame of a clip, by its number or by its label. The empty one stands for "no frame given".
struct FrameRef {
  FrameRef() = default;
  FrameRef(int frame) : number(frame) {}
  FrameRef(const char* name) : label(name) {}
  FrameRef(std::string_view name) : label(name) {}
  FrameRef(std::string name) : label(std::move(name)) {}

  bool empty() const { return number == 0 && label.empty(); }
  std::string ToString() const { return label.empty() ? std::to_string(number) : label; }

  int number = 0;
  std::string label;
};

}  // namespace stage
