#pragma once

#include <string>
#include <string_view>

#include "game/tools/bus_event.h"
#include "game/types.h"

namespace game {

class CustomFunctions;
class LevelFunctions;
class Popup;
class TextBubble;
class Textbox;
struct Registration;

// The whole vocabulary of the event bus, reached as `bus().createdLevel.Register(...)`.
struct CallbackEvent {
  BusEvent<> InitedMain;

  // A garden, a chapter card or the start screen: before and after it joins its layer.
  BusEvent<LevelFunctions&> preCreatedLevel;
  BusEvent<LevelFunctions&> createdLevel;
  BusEvent<LevelFunctions&> preDestroyedLevel;
  BusEvent<> destroyedLevel;
  BusEvent<int /*position*/, std::string_view /*level type*/> CompletedLevel;
  BusEvent<int /*position*/> preGotoLevel;

  BusEvent<LevelFunctions&> preOpenPopup;
  BusEvent<Popup&, LevelFunctions&> openedPopup;
  BusEvent<Popup&, LevelFunctions&> closedPopup;

  BusEvent<double /*target alpha*/, double /*seconds*/> overlayFadeStart;
  BusEvent<> restartGame;
  BusEvent<> exitGame;
  BusEvent<bool /*the start screen is visible*/> MenuToggled;

  BusEvent<DisplayObject& /*hotspot*/> clickedSomething;
  BusEvent<Clip& /*item*/, DisplayObject& /*target*/> StartOnDragTo;
  BusEvent<Clip& /*item*/, DisplayObject& /*target*/> EndOnDragTo;
  BusEvent<Point /*on the stage*/> didTap;

  BusEvent<TextBubble&> MadeTextbox;
  BusEvent<TextBubble&, int /*tail frame*/> SetTail;
  BusEvent<Textbox&, const std::string& /*translation key*/> CreatedTextbox;
  BusEvent<Textbox&> RemovedTextbox;

  BusEvent<> scaledContent;
  BusEvent<std::string_view /*button name*/> buttonClicked;
  BusEvent<> reset;
  BusEvent<bool /*now*/, bool /*before*/> SetListenToClick;
  BusEvent<> DebugGameReset;
  BusEvent<> DebugLevelsUnlock;
  BusEvent<const std::string& /*language code*/> ChangedLanguage;

  BusEvent<LevelFunctions&> ExecutedCallback;
  BusEvent<int> SetStep;       // of any scene
  BusEvent<int> LevelSetStep;  // of the scene in play
  BusEvent<const Ref<Registration>&> PreSetCallbackForEvent;
  BusEvent<const Ref<Registration>&> SetCallbackForEvent;
  BusEvent<const Ref<Registration>&> PreExecuteCallbackForEvent;
  BusEvent<const Ref<Registration>&> ExecutedCallbackForEvent;
  BusEvent<const Ref<Registration>&> RemovedCallbackForEvent;
  BusEvent<> AdvancedFrame;
  BusEvent<> AdvancedFrame2;

  BusEvent<std::string_view /*view name*/> SwitchedMenuView;
  BusEvent<> OpenedMenu;
  BusEvent<> ClosedMenu;
  BusEvent<> CloseApplication;

  BusEvent<int /*position*/> FoundSecret;
  BusEvent<bool /*locked*/> LockInteraction;
  BusEvent<> CatBye;
  BusEvent<> ZephBexoHug;

  BusEvent<double /*relative scale*/> zoomed;
  BusEvent<Clip&, double /*zoom on the show-all scale*/> FollowObject;
  BusEvent<> UnfollowObject;
  BusEvent<> ResetZoom;
  BusEvent<std::string_view, CustomFunctions* /*sender, if any*/> MobileEvent;

  // Asks for the translation key to use in place of the given one.
  BusQuestion prePopulateTextfield;

  void UnregisterAll() {
    createdLevel.UnregisterFull();
    destroyedLevel.UnregisterFull();
    exitGame.UnregisterFull();
  }
};

}  // namespace game
