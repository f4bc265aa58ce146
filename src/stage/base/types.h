/*
 * Gives the stage short names for the platform's basic types and for shared pointers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/error.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/renderer.h"

namespace stage {

using platform::Error;
using platform::Image;
using platform::Matrix;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::Tint;

template <class T>
using Ref = std::shared_ptr<T>;
// Does not keep the object alive; lock it before use and expect null once the object is gone.
template <class T>
using Weak = std::weak_ptr<T>;

// 0xRRGGBB
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

}  // namespace stage
