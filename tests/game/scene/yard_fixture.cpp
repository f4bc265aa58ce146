/*
 * Builds the small garden that scene tests play in and gives them the means to act in it. The
 * clips are drawn into a package, their frame scripts are attached by class name, and the yard
 * hands every step above 0 to the script of the test. Begin has to store that script before the
 * garden opens, because the yard receives its copy when it is made. After that, InYard runs code
 * inside the scene, and the notes record what was set off.
 */
#include "tests/game/scene/yard_fixture.h"

#include <algorithm>
#include <utility>

#include "game/lf.h"
#include "stage/package/package_file.h"

namespace game {
namespace {

using support::PackageBuilder;

// The names of the children have to match those that the members of Yard ask for. Only the length
// of the cat varies; its labels stay on the same frames.
void DrawYard(PackageBuilder& package, int cat_frames = 40) {
  const int box = package.Box({-30, -40, 60, 80});
  const int button = package.Button({-30, -30, 60, 60});
  const int plain = package.Clip("plain", {.children = {{box}}});
  const int cat =
      package.Clip("cat", {.frames = cat_frames,
                           .labels = {{"walk", 2}, {"jump", 11}, {"spin", 21}, {"back", 26}},
                           .children = {{box}, {plain, "tail", {}, 1, 10}}});
  const int lamp = package.Clip("lamp", {.frames = 3, .children = {{box}}});
  package.Clip("YardMC", {.children = {{cat, "cat", {100, 700}},
                                       {lamp, "lamp", {200, 700}},
                                       {plain, "knob", {300, 700}},
                                       {plain, "target", {1000, 500}},
                                       {plain, "item", {300, 400}},
                                       {package.Clip("grass", {.frames = 30})},
                                       {package.Clip("bee", {.frames = 7})},
                                       {button, "a", {100, 100}},
                                       {button, "b", {300, 100}},
                                       {button, "c", {600, 100}}}});
  package.Clip("popupNote",
               {.frames = 10,
                .cues = {{1}, {10}},
                .children = {{package.Box({0, 0, 400, 300})}, {button, "knop", {100, 100}}}});
  package.Clip("popupBanner", {.children = {{package.Box({0, 0, 1300, 200})}}});
  for (const char* sound : {"tune", "purr"}) package.Sound(sound);
}

// Frames count from 1 and follow the labels drawn above: 25 sends "spin" back to its start, and 30
// returns to the resting frame. A frame listed twice, such as 20, both stops and sends.
std::vector<ClipClass> YardClasses() {
  return {{"cat",
           {{1, Stop()},
            {10, Stop()},
            {15, Send("meow")},
            {20, Stop()},
            {20, Send("landed")},
            {25, PlayFrom("spin")},
            {30, StopAt(1)}}},
          {"lamp", {{1, Stop()}, {2, Stop()}, {2, Send("switch")}, {3, Stop()}}}};
}

}  // namespace

void Yard::Start() {
  CustomFunctions::Start();
  PlayMusic({"tune"});
  // Comes last, so the test's script meets a scene whose own start is done.
  SetStep(1);
}

void Yard::SetStep(int number) {
  CustomFunctions::SetStep(number);
  // Begin may leave the script empty, and calling an empty std::function would throw.
  if (script_ && number > 0) script_(*this, number);
}

void Yard::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("count", count);
  field("flag", flag);
  field("order", order);
}

YardTest::YardTest() {
  // The lambda reads script_ when a yard is made, not here in the constructor, where it is still
  // empty. A restart gets a fresh copy of the same script.
  const auto make = [this] { return std::make_shared<Yard>(script_); };
  DrawYard(AddPackage({GardenName(1), make, YardClasses()}));
}

void YardTest::RedrawYard(int cat_frames) {
  PackageBuilder package;
  DrawYard(package, cat_frames);
  // Replaces the whole package file, which is why everything is drawn again and not just the cat.
  device().files().Write(PackagePath(GardenName(1)), stage::WritePackage(package.Build()));
}

void YardTest::Begin(Yard::Script script) {
  script_ = std::move(script);
  StartInGarden(1);
  RunFrames(1);
}

void YardTest::InYard(const std::function<void(Yard&)>& code) {
  Do([&] {
    Yard& scene = yard();
    code(scene);
    // Announces the finished reaction with the scene that was fetched before the code ran.
    bus().ExecutedCallback.Execute(scene);
  });
}

Action YardTest::Note(std::string what) {
  // The action writes to this fixture, so it must not outlive it. A blank goes before every note
  // but the first.
  return [this, what = std::move(what)] { notes_ += (notes_.empty() ? "" : " ") + what; };
}

std::string YardTest::Notes() { return std::exchange(notes_, {}); }

void YardTest::Carry(const DisplayObject& item, Point to) {
  Press(item.BoundsOnStage().center());
  MoveTo(to);
  // The item gets two frames to follow the pointer before it is let go.
  RunFrames(2);
  Release(to);
}

bool YardTest::Traced(std::string_view text) {
  return std::ranges::any_of(device().system().traces,
                             [&](const std::string& line) { return line.starts_with(text); });
}

}  // namespace game
