/*
 * Declares the stage's display classes without defining them and brings them, with the stage's
 * basic types, into the game's namespace. Headers can thus name a Clip or TextField by reference,
 * while a source that uses its members must include the header that defines it.
 */
#pragma once

#include <string_view>

#include "stage/base/fitted.h"
#include "stage/base/subscription.h"
#include "stage/base/types.h"

namespace stage {
class Bitmap;
class Button;
class Clip;
class Container;
class DisplayObject;
class Shape;
class TextField;
struct FrameRef;
struct PointerEvent;
template <class T>
class Child;
}  // namespace stage

// The stage's vocabulary, which the whole game speaks.
namespace game {

using stage::Action;
using stage::Bitmap;
using stage::Button;
using stage::Child;
using stage::Clip;
using stage::Color;
using stage::Container;
using stage::DisplayObject;
using stage::Error;
using stage::Fitted;
using stage::FrameRef;
using stage::Matrix;
using stage::Point;
using stage::PointerEvent;
using stage::Rect;
using stage::Ref;
using stage::Shape;
using stage::Subscription;
using stage::Subscriptions;
using stage::TextField;
using stage::Weak;

}  // namespace game
