#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "game/custom_functions.h"
#include "game/settings.h"
#include "tests/support/game_fixture.h"

namespace game {

// A small garden whose script each test brings along.
//
// `cat` rests on frame 1 and has a child `tail` up to frame 10. Its animations are
//   "walk"  2 to 10, stops            "jump" 11 to 20, sends "meow" at 15, stops and sends "landed"
//   "spin" 21 to 25, loops            "back" 26 to 30, stops at frame 1
// `lamp` stops on each of its three frames, and sends "switch" on the second.
// Two unnamed clips above `item` loop through 30 and 7 frames.
class Yard : public CustomFunctions {
 public:
  using Script = std::function<void(Yard&, int step)>;

  explicit Yard(Script script) : CustomFunctions("YardMC"), script_(std::move(script)) {}

  void Start() override;
  void SetStep(int number) override;
  void ListSavedFields(SavedFields& field) override;

  const Child<Button> a{this, "a"}, b{this, "b"}, c{this, "c"};
  const Child<Clip> cat{this, "cat"}, lamp{this, "lamp"}, knob{this, "knob"};
  const Child<Clip> item{this, "item"}, target{this, "target"};

  int count = 0;
  bool flag = false;
  std::vector<std::string> order;

 private:
  Script script_;
};

// The yard is the first garden. The popup "popupNote" measures 400 by 300, holds the button `knop`,
// and plays from frame 2 to 10.
class YardTest : public support::GameFixture {
 protected:
  YardTest();

  void Begin(Yard::Script script = {});
  Yard& yard() { return scene<Yard>(); }
  // As an update of the game might: the next start finds the cat with that many frames.
  void RedrawYard(int cat_frames);
  // Runs the code as a reaction of the yard would be run.
  void InYard(const std::function<void(Yard&)>& code);

  Action Note(std::string what);
  // All that was noted since the last call, joined by blanks.
  std::string Notes();
  void Carry(const DisplayObject& item, Point to);
  bool Traced(std::string_view text);

  static constexpr Point kOutsidePopups{20, 20};

 private:
  Yard::Script script_;
  std::string notes_;
};

}  // namespace game
