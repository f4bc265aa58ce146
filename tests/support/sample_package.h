/*
 * Builds a small package in memory for tests. The box, button and text come first, since the clip
 * places them by the numbers that their calls return; sounds and fonts go straight into the
 * package's data.
 */
#pragma once

#include "tests/support/package_builder.h"

namespace support {

// Something of every kind that a package holds. Its last symbol is the clip "garden".
inline stage::PackageData SamplePackage() {
  PackageBuilder package;
  const int box = package.Box({-1, -2, 30, 40});
  const int knob = package.Button({0, 0, 8, 9});
  // The text names its font "hand", which matches the name of the font entry added below, not its
  // class name "Hand".
  const int sign = package.Text({.box = {80, 20}, .format = {.font = "hand"}, .text = "Miaow"});
  package.Clip("garden",
               {.frames = 3,
                .labels = {{"start", 1}, {"end", 3}},
                .cues = {{1}, {3, 2}},
                .children = {{.symbol = box, .step = {1, 2}, .cutout = stage::Cutout{0}},
                             {.symbol = knob, .name = "knop", .last = 1},
                             {.symbol = sign, .first = 2, .onPreviousLayer = true, .blur = 2}},
                .frame = stage::Rect{0, 0, 50, 60}});
  package.data.sounds.push_back({"purr", 1.5, "samples"});
  package.data.fonts.push_back({.className = "Hand", .name = "hand", .file = "glyphs"});
  package.Document("notes", "<notes/>");
  return package.Build();
}

}  // namespace support
