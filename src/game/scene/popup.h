#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/run.h"
#include "game/types.h"
#include "stage/display/clip.h"

namespace game {

class LevelFunctions;
class Popup;

using PopupReaction = Fitted<void(Popup&)>;

// A clip that a scene shows over itself. Its members are the protocol between the two.
class Popup : public Clip {
 public:
  using Clip::Clip;

  // Read by the scene.
  PopupReaction onPreOpenCallbackUser;
  PopupReaction onOpenCallbackUser;
  PopupReaction onCloseCallbackUser;
  bool canClickOut = true;
  bool closeOnClickAnywhere = false;
  double closeDelay = 0;
  bool noTweenDown = false;

  // Set by the scene. The popup's parent is the inner holder, which zooms.
  LevelFunctions* context = nullptr;
  std::string qualifiedName;  // stays when an opener gives the popup another instance name
  Weak<Clip> popupHolderHolder;
  Ref<DisplayObject> shade;
  Ref<Clip> closeButton;
  bool openedInMenu = false;
  double originX = 0;
  double originY = 0;
  Action redrawMask;
  Action closeButtonUpdatePosition;
  Action ClosePopupRef;
};

// Names a kind of popup and makes one.
struct PopupClass {
  // A drawn symbol without code of its own.
  PopupClass(const char* symbol) : PopupClass(std::string(symbol)) {}
  PopupClass(const std::string& symbol)
      : name(symbol), make([symbol] { return Make<Popup>(symbol); }) {}
  PopupClass(std::string qualified_name, std::function<Ref<Popup>()> maker)
      : name(std::move(qualified_name)), make(std::move(maker)) {}

  std::string name;
  std::function<Ref<Popup>()> make;
};

struct PopupOptions {
  PopupReaction onOpen;
  PopupReaction onClose;
  Fitted<bool(DisplayObject&)> isActiveCheck;  // of the hotspot that opens it
  bool drawOutline = true;                     // cut to a rounded rectangle
  bool fromMouse = true;                       // zoom out of the pointer, not the centre
};

enum class Closing { kAnimated, kInstant };

}  // namespace game
