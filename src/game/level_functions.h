#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/clip_values.h"
#include "game/elements/text_options.h"
#include "game/run.h"
#include "game/scene/checks.h"
#include "game/scene/popup.h"
#include "game/scene/registration.h"
#include "game/scene/saved_fields.h"
#include "game/sound_class.h"
#include "game/types.h"
#include "platform/audio.h"
#include "stage/display/button.h"
#include "stage/display/child.h"
#include "stage/display/clip.h"
#include "stage/text/text_format.h"

namespace game {

class Bubbles;
class TextBubble;
class Textbox;
class TextboxButton;
struct SceneParts;
struct SceneTimer;

using ClickReaction = Fitted<void(DisplayObject& button)>;
using ClipReaction = Fitted<void(Clip&)>;
// Whether a clip hotspot swells and shrinks under the pointer.
enum class Visual { kPlain, kFeedback };
using platform::Looping;

struct DragCallbacks {
  Fitted<void(Clip& item, const PointerEvent&)> onPress;
  Fitted<void(Clip& item, const PointerEvent&)> onRelease;
  Fitted<void(Clip& item, bool dragging)> onUpdate;
};

// The base of every scripted scene. A script is a row of numbered steps, each of which arms
// reactions. This class is the face that scripts see; the work is done by the classes in scene/.
class LevelFunctions : public Clip {
 public:
  // The scene that receives level events.
  static inline LevelFunctions* levelMe = nullptr;
  // Interaction is locked, for every scene.
  static inline bool cinematicBarsPresent = false;

  // A scene without a drawn symbol, and one with.
  LevelFunctions();
  explicit LevelFunctions(std::string_view symbol);
  ~LevelFunctions() override;

  // Life cycle
  virtual void Start();
  virtual void Enter();
  virtual void Exit() {}
  virtual void Update();
  virtual void CompletedLevel();
  virtual void Remove();
  void Skip() { CompletedLevel(); }
  // Whether it is the level controller's scene: a garden or a chapter card.
  bool IsInPlay() const;
  // An override lists the base's fields first.
  virtual void ListSavedFields(SavedFields& field);

  // Steps
  virtual void SetStep(int number);
  int GetStep() const { return stepNum; }
  void GotoStep(int number);
  void GotoNextStepNum();
  void ProceedAfterPlaying(std::string_view animation, Clip& mc);
  // Describes in the debug overlay what the script is doing.
  void d(std::string_view text);

  // Level events
  void OnEvent(std::string name, Action reaction, Repeat repeat = kOnce);
  void PlaySoundOnEvent(std::string name, SoundClass sound, double volume = 1,
                        Looping looping = Looping::kOnce);
  void StopSoundOnEvent(std::string name, SoundClass sound);
  void RemoveEvent(std::string_view name);
  void RemoveAllEvents();
  void SentEvent(std::string_view name);

  // Animations
  void OnReachedEndOfAnimation(Clip& mc, ClipReaction reaction, Repeat repeat = kOnce);
  void OnReachedEndOfAnimationLabel(FrameRef label, Clip& mc, ClipReaction reaction,
                                    Repeat repeat = kOnce);
  void GotoAndPlay(Clip& mc, const FrameRef& frame = {});
  void GotoAndStop(Clip& mc, const FrameRef& frame = {});
  void Stop(Clip& mc);
  void Stop() { Stop(*this); }
  bool IsPlaying(Clip& mc) const;
  bool IsPlayingInLabel(std::string_view label, Clip& mc);
  enum class Events { kMuted, kHeard };
  void gotoEndOfLabel(std::string_view label, Clip& mc, Events events = Events::kMuted);
  int GetFrameOfLabel(std::string_view label, const Clip& mc) const;

  // Hotspots. The ...Button forms add press and hover feedback.
  void OnClick(DisplayObject& button, ClickReaction reaction, Repeat repeat = kOnce,
               ActiveCheck isActiveCheck = {}, Visual addVisual = Visual::kPlain);
  void OnClickButton(Clip& button, ClickReaction reaction, Repeat repeat = kOnce,
                     ActiveCheck isActiveCheck = {});
  void GotoLinkOnClick(DisplayObject& button, std::string link);
  void GotoLinkOnClickButton(Clip& button, std::string link, ActiveCheck isActiveCheck = {});
  void AddVisualInteractionToButton(Clip& button, ActiveCheck isActiveCheck = {});
  bool ButtonHasVisualInteraction(const Clip& button) const;
  bool HasClickCallback(const DisplayObject& button) const;
  Action GetClickCallback(const DisplayObject& button) const;
  bool ExecuteClickCallback(DisplayObject& button);
  void RemoveClick(DisplayObject& button);
  void RemoveAllClicksOnMC(Container& mc);
  void RemoveAllClicksOnMC() { RemoveAllClicksOnMC(*this); }

  // Dragging
  void OnDrag(Clip& objToDrag, DragCallbacks callbacks = {});
  void OnDragTo(Clip& objToDrag, DisplayObject& objToDragTo, Action reaction,
                const std::vector<const Button*>& buttonsToIgnore = {});
  void RemoveDrag(Clip& objToDrag);

  // Timers. Null when a replay left the timer unarmed.
  Ref<SceneTimer> OnSecondsPassed(double seconds, Action reaction);
  // Fires once too, but is neither announced nor saved.
  Ref<SceneTimer> AddTimer(double seconds, Action action);
  Ref<SceneTimer> GetLastTimer() const;
  void RemoveTimer(int i = -1);
  void RemoveTimerObj(const Ref<SceneTimer>& timer);
  void RemoveTimers();

  // Work put off until the next update
  void AddExecuteCallback(Action callback);
  void ExecuteQueuedCallbacks();
  void ClearCallbacks();

  // Popups
  Popup& OpenPopup(const PopupClass& popupClass, PopupOptions options = {});
  void OpenPopupOnClick(DisplayObject& button, PopupClass popupClass, PopupOptions options = {});
  void OpenPopupOnClickButton(Clip& button, PopupClass popupClass, PopupOptions options = {});
  void OpenTextPopupOnClick(DisplayObject& button, std::string text);
  void ClosePopup(Closing closing = Closing::kAnimated, Popup* popupArg = nullptr);
  void OnClosePopup(Popup& popup, PopupReaction onCloseCallback);
  void CanClosePopup(bool can, Popup* popup = nullptr);
  void SetPopupToCloseOnClickAnywhere(Popup& popup, bool closes = true);
  Popup* GetTopPopup() const;
  bool IsPopupOpen() const;

  // Texts, each given by its translation key
  Ref<TextBubble> CreateTextBubble(Point at, std::string text, const BubbleOptions& options = {});
  Ref<TextBubble> CreateTextBubbleOnObject(const DisplayObject& obj, std::string text,
                                           const BubbleOptions& options = {});
  Ref<TextBubble> CreateTextBubbleOnObjectExtra(const DisplayObject& obj, double extraAmount,
                                                std::string text,
                                                const BubbleOptions& options = {});
  void RemoveTextBubble(const Ref<TextBubble>& textBubble, Closing closing = Closing::kAnimated);
  void RemoveLastTextBox();
  const std::vector<Ref<TextBubble>>& GetTextBubbles() const;
  Ref<Textbox> CreateTextbox(const std::string& text, const TextboxOptions& options = {});
  Ref<TextboxButton> CreateTextBoxButton(const std::string& text, TextboxOptions options = {});
  Ref<TextField> CreateText(const std::string& text, double size = 12, Color color = stage::kWhite,
                            stage::Align align = stage::Align::kLeft);
  void RemoveTextBox(Textbox& textBox);

  // The interaction lock, and saving
  void LockInteraction();
  void UnlockInteraction();
  void SaveGame();
  void SetSaving(bool on);

  // Sound. Effects are silent while a saved garden is being restored.
  void PlayMusic(const SoundClass& soundclass);
  void PlayMusic();
  void StopMusic();
  void MuteMusic(bool flag = true, double t = -1);
  void SetMusicVolume(double volume);
  void FadeMusicTo(double volume, double time = 1);
  void PlaySound(const SoundClass& soundclass, double volume = 1, Looping looping = Looping::kOnce);
  void PlayRandomSound(const std::vector<SoundClass>& choices);
  void StopSound(const SoundClass& soundclass);
  void SetSoundVolume(const SoundClass& soundClass, double volume);
  void FadeSoundTo(const SoundClass& soundClass, double volume, double time = 1);

  // Glows and hints
  Ref<Clip> MakeShineAt(Point at = {});
  Ref<Clip> MakeShineOnMc(const DisplayObject& obj);
  void PositionShineOnMC(Clip& shine, const DisplayObject& obj);
  void RemoveShine(Clip& shine);
  void SetHint(DisplayObject& button, double delay = 0);
  void ShowHintsOnDefault(bool show);
  void ShowHints();
  void ClearHints();

  // What a player could do now. Whether the pointer can get there is another matter.
  std::vector<Ref<DisplayObject>> ArmedHotspots() const;
  bool WouldTakeTap(DisplayObject& button) const;
  std::vector<Ref<Clip>> DraggableItems() const;
  bool PressWouldClosePopup(Point position) const;

  // For the engine and the saving. Scripts have no need of it.
  SceneParts& parts() const { return *parts_; }

  // Saved with a garden, as are the scene's own clip values.
  bool listenToEvents = true;
  bool shinesEnabled = false;
  int levelNum = 0;
  int stepNum = 0;
  int clicksOnNonHintTarget = 0;
  int OnSecondsPassedFiredThisEvent = 0;
  double scaleOffsetButtonDef = DefaultButtonOffset();
  double scaleOffsetButton = scaleOffsetButtonDef;
  bool preventExecuteCallback = false;
  int frame = 0;
  bool pauseBehindPopup = true;
  bool isMenu = false;

 protected:
  void OnAddedToStage() override;
  void OnRemovedFromStage() override;

 private:
  static double DefaultButtonOffset();
  Bubbles& bubbles() const;

  std::unique_ptr<SceneParts> parts_;
  bool joined_ = false;
  Subscription menu_toggles_;
};

}  // namespace game
