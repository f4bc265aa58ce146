/*
 * Feeds raw SDL events through the queue and checks the game's input events that come out.
 * Coordinates are scaled from points to pixels, superfluous moves and unused buttons disappear,
 * and keys are turned into codes that do not depend on the keyboard's layout. SDL's dummy video
 * driver makes this work without a screen.
 */
#include <gmock/gmock.h>

#include "platform/sdl/handles.h"
#include "platform/sdl/sdl_events.h"
#include "tests/support/scoped_variable.h"

namespace platform::sdl {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::VariantWith;

// As for a window of 400 × 300 points on a screen of double density.
std::vector<Event> Translate(std::vector<SDL_Event> raw) {
  const support::ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
  const Subsystem video(SDL_INIT_VIDEO);
  // Goes through SDL's own queue, so the video subsystem must already be running.
  for (SDL_Event& event : raw) SDL_PushEvent(&event);
  // The mouse reports points, which are doubled: (2, 5) becomes (4, 10). Fingers report fractions
  // of the window: 0.5 × 800 and 0.25 × 600 give (400, 150).
  return TakeEvents({800, 600}, 2);
}

SDL_Event Move(int x) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 5}}; }
SDL_Event Press(Uint8 button) {
  return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 2, .y = 5}};
}
SDL_Event Key(SDL_Scancode place, SDL_Keycode symbol, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {place, symbol}}};
}

TEST(SdlEvents, PointersArriveInPixelsAndInOrder) {
  const SDL_Event lift{.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5, .y = 0.25}};
  // Move(1) vanishes because Move(2) follows directly, and the right button is ignored. Move(3)
  // stays apart, since merging it across the press would move the place of the click.
  EXPECT_THAT(
      Translate({Move(1), Move(2), Press(SDL_BUTTON_RIGHT), Press(SDL_BUTTON_LEFT), Move(3), lift}),
      ElementsAre(VariantWith<MouseInput>(FieldsAre(Phase::kMove, Point{4, 10})),
                  VariantWith<MouseInput>(FieldsAre(Phase::kPress, Point{4, 10})),
                  VariantWith<MouseInput>(FieldsAre(Phase::kMove, Point{6, 10})),
                  VariantWith<TouchInput>(FieldsAre(Phase::kRelease, Point{400, 150}, 7))));
}

TEST(SdlEvents, KeysWorkOnAFrenchKeyboardAndDoNotRepeat) {
  const auto pressed = [](int code) {
    return VariantWith<KeyInput>(FieldsAre(Phase::kPress, code));
  };
  // Letters go by their symbol, so the key at Q's place that types an a gives A. Digits go by
  // their place, as that row types other signs on a French keyboard.
  EXPECT_THAT(Translate({Key(SDL_SCANCODE_Q, SDLK_a), Key(SDL_SCANCODE_1, SDLK_AMPERSAND),
                         Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
                         Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, /*repeat=*/1)}),
              ElementsAre(pressed('A'), pressed('1'), pressed(kKeyEscape)));
}

}  // namespace
}  // namespace platform::sdl
