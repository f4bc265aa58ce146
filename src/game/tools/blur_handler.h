#pragma once

namespace game {

// Keeps the blurred clips of the fifth garden from being cached, on devices that draw those badly.
class BlurHandler {};

}  // namespace game
