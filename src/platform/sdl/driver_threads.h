#pragma once

namespace platform::sdl {

// Mesa's software driver, llvmpipe, draws with a thread on every core that the process may use, and
// draws a frame while the game makes the next. With every core taken, the game's thread waited
// behind its threads for a scheduler's slice, about 5 ms, in one frame of a hundred. So the driver
// gets one core fewer, unless LP_NUM_THREADS says otherwise. Call before OpenGL is started; other
// drivers ignore it.
void LeaveTheGameACore();

}  // namespace platform::sdl
