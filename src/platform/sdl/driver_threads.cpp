#include "platform/sdl/driver_threads.h"

#include <sched.h>

#include <cstdlib>
#include <string>

namespace platform::sdl {
namespace {

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

}  // namespace

void LeaveTheGameACore() {
  // With one or two cores, the driver's threads would lose more than the game gains.
  const int cores = UsableCores();
  if (cores <= 2) return;
  setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), /*overwrite=*/0);
}

}  // namespace platform::sdl
