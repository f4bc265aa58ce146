/*
 * Builds the simulated device from its options and runs its event loop without waiting for
 * anything real. The parts share one event list and one clock: the window adds its events to the
 * list, and Poll empties it. Options also decide whether files live in memory or on the disk.
 */
#include "platform/headless/headless_platform.h"

#include <memory>
#include <utility>

#include "platform/headless/memory_files.h"
#include "platform/posix/disk_files.h"

namespace platform::headless {
namespace {

std::unique_ptr<Files> FilesFor(const Options& options) {
  // An empty documents folder selects memory; the desktop and local storage paths are then made up
  // under /documents.
  const bool in_memory = options.documentsFolder.empty();
  const std::string documents = in_memory ? "/documents" : options.documentsFolder;
  const FolderPaths folders{.application = options.applicationFolder,
                            .documents = documents,
                            .desktop = documents + "/Desktop",
                            .localStorage = documents + "/LocalStorage"};
  if (in_memory) return std::make_unique<MemoryFiles>(folders);
  return std::make_unique<posix::DiskFiles>(folders);
}

DeviceFacts FactsFor(const Options& options) {
  return {.runtimeVersion = options.system + " 1,0,0,0",
          .operatingSystem = "Headless",
          .processor = "virtual",
          .manufacturer = "Headless " + options.system,
          .language = options.language,
          .hasTouchScreen = options.system == "AND" || options.system == "IOS"};
}

}  // namespace

// Members are built in the order of the class, so events_ and clock_ exist before the parts that
// take references to them.
HeadlessPlatform::HeadlessPlatform(const Options& options)
    : clock_(options.localTime),
      random_(options.seed),
      files_(FilesFor(options)),
      system_(FactsFor(options), events_),
      window_(options, events_) {}

std::vector<Event> HeadlessPlatform::Poll() {
  // Runs first, so that events raised by the completions are handed over by this same Poll.
  workers_.FinishPending();
  return std::exchange(events_, {});
}

void HeadlessPlatform::EndRun() {
  // Dropped jobs never run, nor do their completions.
  workers_.DropPending();
  events_.clear();
  audio_.Reset();
  window_.SetCursor(Cursor::kArrow);
  window_.SetFullscreen(false);
  system_.keptAwake = false;
  system_.exited = false;
}

}  // namespace platform::headless
