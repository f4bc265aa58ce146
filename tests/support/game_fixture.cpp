/*
 * Runs the game inside a test on a headless device. The constructor fills tiny packages, which a
 * test may add to or replace; the first Launch writes them to the device and creates the game.
 * Time passes only as frames are run, so waiting, tapping and opening a garden all come down to
 * RunFrame. The device outlives the game, so files saved in one run are there for the next.
 * Options, shell and packages therefore have to be settled before the first use of the device or
 * the first launch.
 */
#include "tests/support/game_fixture.h"

#include <fstream>
#include <sstream>

#include "game/main.h"
#include "game/tools/notice.h"
#include "platform/amf/amf.h"
#include "stage/package/package_file.h"
#include "tests/support/plain_interface.h"

namespace support {
namespace {

namespace amf = platform::amf;

constexpr double kSplashFadeSeconds = 1.2;

// Every name gets the letters of the same font file, so text can be laid out but the typefaces
// look alike.
stage::FontData Font(std::string class_name, std::string name) {
  std::ostringstream file;
  file
      << std::ifstream(PROJECT_FOLDER "/build/fonts/Mali_400Regular.ttf", std::ios::binary).rdbuf();
  // Streaming from a file that cannot be opened adds nothing, so empty content is the sign that it
  // is missing.
  if (file.view().empty()) throw stage::Error("The fonts are missing: run scripts/install");
  return {std::move(class_name), std::move(name), 1.4, 0.6, file.str()};
}

void FillMainPackage(PackageBuilder& main) {
  main.Clip("QVLogo", {.children = {{main.Box({-100, -50, 200, 100})}}});
  main.Clip("FrameMCSide", {.children = {{main.Box({0, 0, 10, 1})}}});
  for (const char* button :
       {"ArrowRight", "ButtonReset", "ButtonUnlock", "ButtonSave", "ButtonLoad"}) {
    main.Clip(button, {.children = {{main.Box({-30, -30, 60, 60})}}});
  }
  main.Sound("introSound");
  main.data.fonts = {Font("PlainFont", game::kPlainFont)};
}

void FillSharedPackage(PackageBuilder& shared) {
  shared.data.fonts = {
      Font("MaliEmbedded", "Mali Regular"), Font("BaliEmbedded", "Balsamiq Sans Regular"),
      Font("AuraEmbedded", "Aura光榮日 "), Font("logotypejp_mp_m_1", "コーポレート・ロゴＭ"),
      Font("Typo_DodamM", "타이포_도담체 M")};
  DrawPlainInterface(shared);
  // The first document of a name wins, so one in the main package replaces this.
  shared.Document("translationsXML", "<language/>");
}

}  // namespace

GameFixture::GameFixture() {
  FillMainPackage(packages["main"]);
  FillSharedPackage(sharedPackage());
  AddPackage({"miscLogic.Intro", game::SceneClassOf<BlankStartScreen>()});
}

PackageBuilder& GameFixture::AddPackage(game::PackageCode code) {
  // Only the catalog entry is replaced. A package already kept under the name retains its
  // contents, and the returned reference stays valid as others are added, because map nodes do not
  // move.
  std::erase_if(catalog, [&](const auto& old) { return old.name == code.name; });
  catalog.push_back(std::move(code));
  return packages[catalog.back().name];
}

// Positions count from 1; at() throws for one outside the order.
std::string GameFixture::GardenName(int position) {
  return "levelLogic.base.Level" +
         std::to_string(game::LevelController::levelOrderBase.at(position - 1));
}

void GameFixture::UseShippedInterface() {
  deviceOptions.applicationFolder = BUILD_FOLDER;
  // With these entries gone, InstallPackages does not write tiny packages over the built ones.
  // Calling sharedPackage() after this would create an empty entry again.
  packages.erase("main");
  packages.erase("fontsAndPopups");
  for (game::PackageCode& code : game::ShippedCatalog()) {
    if (code.name == "fontsAndPopups") catalog.push_back(std::move(code));
  }
}

// Call this before Store or anything else that uses the device: the options are read when it is
// made, and the shell decides where the store lies.
void GameFixture::UseTouchDevice(platform::Size screen) {
  shell = game::Shell::kTouch;
  deviceOptions.system = "AND";
  deviceOptions.window = deviceOptions.screen = screen;
}

void GameFixture::Store(const std::string& key, amf::Value value) {
  const platform::Bytes bytes = device().files().Read(storePath()).value_or("");
  // An absent or empty store begins as a new object; otherwise the other keys are kept.
  amf::Object data = bytes.empty() ? amf::Object() : amf::Decode(bytes).AsObject();
  data.Set(key, std::move(value));
  device().files().Write(storePath(), amf::Encode(data));
}

void GameFixture::Launch() {
  // Packages are written once, so changes to them after the first launch do not reach the device.
  if (!std::exchange(installed_, true)) InstallPackages();
  game_.emplace(device(), shell, buildSettings, catalog);
  const auto report = [this](const stage::UncaughtError& error) {
    // The failure is recorded without stopping the run. The flag is read when an error occurs, so
    // a test can change it midway.
    if (!errorsExpected) ADD_FAILURE() << "Uncaught: " << error.stackTrace;
  };
  game::theStage().uncaughtError.ListenFirst(report).Detach();
}

void GameFixture::Start() {
  Launch();
  WaitUntil([] { return game::Main::me->gameStarted; });
  Wait(kSplashFadeSeconds);
}

void GameFixture::StartInGarden(int position) {
  Start();
  OpenGarden(position);
}

void GameFixture::OpenGarden(int position) {
  // Shared with the callback, which may still be held by the game if WaitUntil throws and leaves
  // this function.
  const auto opened = std::make_shared<bool>(false);
  Do([&] {
    game::LevelController::me->StreamAndGotoLevel(position, game::kBase, [=] { *opened = true; });
  });
  WaitUntil([&] { return *opened; });
}

void GameFixture::Quit() {
  // The game was built on the device, so it goes first.
  game_.reset();
  device().EndRun();
}

void GameFixture::Restart() {
  const game::LevelController& levels = *game::LevelController::me;
  // Read before Quit, which destroys the game. Zero means that no garden was in play.
  const int position = levels.currentLevel ? levels.currentLevelInt : 0;
  Quit();
  Start();
  if (position > 0) OpenGarden(position);
}

void GameFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) game_->RunFrame();
}

void GameFixture::Wait(double seconds) {
  // Rounds to whole frames: 1.2 seconds are 72 frames, while 0.005 seconds are none.
  RunFrames(static_cast<int>(std::lround(seconds * 1000 / stage::Stage::kFrameMilliseconds)));
}

void GameFixture::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The limit is in the device's time, not the test's. The condition is checked first, so one that
  // already holds costs no frame.
  const double deadline = device().clock().Milliseconds() + seconds * 1000;
  while (!condition()) {
    // Thrown, because what follows in the test relies on the condition.
    if (device().clock().Milliseconds() > deadline) throw stage::Error("Waited in vain");
    game_->RunFrame();
  }
}

void GameFixture::Do(const stage::Action& action) { game::theStage().Dispatch(action); }

void GameFixture::Tap(stage::Point at) {
  Press(at);
  Release(at);
}

void GameFixture::PressKey(int code) {
  for (const auto phase : {platform::Phase::kPress, platform::Phase::kRelease}) {
    // Press and release go into separate frames, so the game sees the key held down in between.
    device().Inject(platform::KeyInput{phase, code});
    RunFrames(1);
  }
}

platform::headless::HeadlessPlatform& GameFixture::device() {
  return device_ ? *device_ : device_.emplace(deviceOptions);
}

std::string GameFixture::saveFolder() {
  return device().files().PathOf(platform::Folder::kDocuments) + "/Quillvane/Halvermoor/";
}

std::string GameFixture::storePath() {
  return shell == game::Shell::kTouch ? device().files().LocalStoragePath("Halvermoor")
                                      : saveFolder() + "saveGame.sav";
}

std::string GameFixture::PackagePath(const std::string& name) {
  return device().files().PathOf(platform::Folder::kApplication) + "/swfs/" + name +
         std::string(stage::kPackageExtension);
}

void GameFixture::InstallPackages() {
  for (const auto& [name, package] : packages) {
    device().files().Write(PackagePath(name), stage::WritePackage(package.Build()));
  }
}

void GameFixture::SendPointer(platform::Phase phase, stage::Point at) {
  if (shell == game::Shell::kTouch) {
    device().Inject(platform::TouchInput{phase, at, 0});
  } else {
    device().Inject(platform::MouseInput{phase, at});
  }
  RunFrames(1);
}

}  // namespace support
