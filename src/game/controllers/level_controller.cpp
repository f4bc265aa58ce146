/*
 * Loads a garden's package, creates its scene and puts it in place of the one in play.
 * StreamAndGotoLevel streams the package if the scene cannot be found yet; GotoLevel then records
 * the position and type, and CreateLevelByClass swaps the scenes, with events on the bus around
 * each step. ResetLevel and NextLevelTransition go straight to CreateLevelByClass, so the recorded
 * position stays as it was. GetLevelAssetName links a play position to the name by which the
 * streamer finds the scene.
 */
#include "game/controllers/level_controller.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/fader.h"
#include "game/main.h"
#include "game/miscLogic/level_transition.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/notice.h"
#include "game/tools/streamer.h"
#include "game/tools/zeph_helper.h"

namespace game {
namespace {

std::span<const int> OrderOf(std::string_view type) {
  if (type == kKarvel) return LevelController::levelOrderKarvel;
  return LevelController::levelOrderBase;
}

// The base type adds nothing, so the save slot of its third garden is plain "level3".
std::string SuffixOf(std::string_view type) {
  return type == kBase ? "" : Helper::FirstLetterUpperCase(type);
}

}  // namespace

LevelController::LevelController()
    : Singleton(this), levelOrder(OrderOf(settings().IsKarvel() ? kKarvel : kBase)) {}

LevelController::~LevelController() = default;

void LevelController::StreamAndGotoLevel(int position, std::string_view type, Action done) {
  const Action open = [this, position, type = std::string(type), done = std::move(done)] {
    // The frame subscription would run this again at every frame, so it is cancelled before the
    // garden opens.
    arrival_.Cancel();
    GotoLevel(position, type);
    if (done) done();
  };
  if (LevelExists(position, type)) return open();
  // Once the package has arrived, the garden opens on a frame event and not inside the streamer's
  // callback.
  Stream(
      GetLevelAssetName(position, type), [this, open] { arrival_ = theStage().OnEnterFrame(open); },
      [this](const std::string& message) { ReportMissingGarden(message); });
}

void LevelController::StreamLevel(int position, std::string_view type, Action done) {
  // A failure shows when the garden is asked for, which tries again.
  Stream(GetLevelAssetName(position, type), std::move(done), {});
}

void LevelController::Stream(const std::string& name, Action done, Streamer::Failed failed) {
  trace("streaming " + name);
  const auto arrived = [name, done = std::move(done)] {
    // Comes before the caller's action, which may therefore count on the package being prepared.
    Streamer::me->Prepare(name);
    if (done) done();
  };
  Streamer::me->StreamSWF(name, arrived, std::move(failed));
}

// Neither a chapter card nor a start screen that has been dismissed leads anywhere else.
void LevelController::ReportMissingGarden(const std::string& message) {
  if (!currentLevel || IsChapterCardInPlay()) Main::me->ReturnToStartScreen();
  Fader::me->FadeDown();
  ShowNotice(message + "\n\nClick to go on.");
}

bool LevelController::LevelExists(int position, std::string_view type) {
  const std::string name = GetLevelAssetName(position, type);
  if (Streamer::me->FindScene(name)) return true;
  trace(name + " does not exist");
  return false;
}

void LevelController::GotoLevel(int position, std::string_view type) {
  if (!LevelExists(position, type)) {
    if (currentLevel) currentLevel->d("Level" + std::to_string(position) + " does not exist");
    return;
  }
  // Listeners run while the old scene is still in play and currentLevelInt still holds its
  // position.
  bus().preGotoLevel.Execute(position);
  // Taken before the position and type are overwritten, because the old package is unloaded by
  // this name at the end. Entering the same garden again gives equal names, and the package stays.
  const std::string left = GetLevelAssetName(currentLevelInt, currentLevelType);
  currentLevelInt = position;
  currentLevelType = std::string(type);
  const std::string name = GetLevelAssetName(position, currentLevelType);
  Streamer::me->PrepareOnly(name);
  CreateLevelByClass(Streamer::me->FindScene(name));
  // A garden's package holds a hundred thousand poses and more: kept after it is left, they came to
  // over a hundred megabytes by the last garden.
  if (left != name) Streamer::me->Unload(left);
}

LevelFunctions& LevelController::CreateLevelByClass(SceneClass scene_class) {
  RemoveLevel();
  // The parameter is a copy, so ResetLevel can pass currentLevelRef itself.
  currentLevelRef = std::move(scene_class);
  const Ref<LevelFunctions> scene = currentLevel = currentLevelRef();
  // Set only after the scene has been constructed, so its constructor cannot rely on levelMe or
  // levelNum. It must be set before preCreatedLevel, though: MenuController compares levelMe with
  // its start screen then, to decide whether to destroy that screen.
  LevelFunctions::levelMe = scene.get();
  scene->levelNum = currentLevelInt;
  bus().preCreatedLevel.Execute(*scene);
  layers().level->AddChild(scene);
  bus().createdLevel.Execute(*scene);
  return *scene;
}

void LevelController::RemoveLevel() {
  // Keeps the scene alive to the end of this method, after currentLevel has let go of it.
  const Ref<LevelFunctions> scene = currentLevel;
  if (!scene) return;
  bus().preDestroyedLevel.Execute(*scene);
  ZephHelper::CleanUp(*scene);
  scene->listenToEvents = false;
  scene->RemoveFromParent();
  currentLevel.reset();
  // By now levelMe may point to another scene, such as the start screen, and must then be left
  // alone.
  if (LevelFunctions::levelMe == scene.get()) LevelFunctions::levelMe = nullptr;
  bus().destroyedLevel.Execute();
}

void LevelController::ResetLevel() {
  // Empty until a first scene has been created, so there is nothing to repeat.
  if (!currentLevelRef) return;
  SoundController::me->StopAllSounds();
  CreateLevelByClass(currentLevelRef);
}

void LevelController::NextLevel() { StreamAndGotoLevel(currentLevelInt + 1, currentLevelType); }

void LevelController::PreviousLevel() { StreamAndGotoLevel(currentLevelInt - 1, currentLevelType); }

void LevelController::NextLevelTransition() {
  if (!settings().TRANSITIONS) return NextLevel();
  Streamer::me->ReleaseScenes();
  // The card becomes the current level but leaves currentLevelInt alone, so NextLevel from the
  // card after garden 4 leads to 5.
  CreateLevelByClass(SceneClassOf<LevelTransition>());
}

void LevelController::Update() {
  // The local reference matters because an update may replace the current level. The event below
  // is sent even when no scene is in play.
  if (const Ref<LevelFunctions> scene = currentLevel) scene->Update();
  bus().AdvancedFrame.Execute();
}

std::string LevelController::GetLevelString(int position) const {
  return "level" + std::to_string(position) + SuffixOf(currentLevelType);
}

std::string LevelController::GetCurrentLevelString() const {
  return "currentLevel" + SuffixOf(currentLevelType);
}

std::string LevelController::GetCompletedLevelsString() const {
  return "completedLevels" + SuffixOf(currentLevelType);
}

bool LevelController::IsChapterCardInPlay() const {
  return dynamic_cast<const LevelTransition*>(currentLevel.get()) != nullptr;
}

std::string LevelController::GetLevelAssetName(int position, std::string_view type) {
  // Every lookup moves levelOrder to the given type, even one that only asks whether a garden
  // exists or loads it ahead.
  levelOrder = OrderOf(type);
  const bool listed = position >= 1 && position <= std::ssize(levelOrder);
  // The order maps play positions to class numbers: base position 5 reads index 4, which holds 9,
  // and gives "levelLogic.base.Level9". A position outside the order gives number 0 and no read
  // past its ends.
  const int number = listed ? levelOrder[position - 1] : 0;
  return "levelLogic." + std::string(type) + ".Level" + std::to_string(number) + SuffixOf(type);
}

}  // namespace game
