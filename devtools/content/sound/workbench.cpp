/*
 * Gives external programs a private temporary folder to work in and collects what they print. Put
 * and Get move bytes in and out of the folder, and Run starts a program with that folder as its
 * current one, so commands can use the same bare names. Run waits for the program to end, so its
 * files are ready for Get when it returns.
 */
#include "devtools/content/sound/workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "devtools/content/files.h"
#include "platform/error.h"

namespace content {
namespace {

constexpr char kLog[] = "output.log";

}  // namespace

Workbench::Workbench() {
  std::string folder = std::filesystem::temp_directory_path() / "halvermoor-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so `folder` is the real path only after this
  // call.
  if (!mkdtemp(folder.data())) throw platform::Error("cannot make " + folder);
  folder_ = folder;
}

Workbench::~Workbench() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which a destructor must
  // not do.
  std::filesystem::remove_all(folder_, ignored);
}

void Workbench::Put(std::string_view name, platform::BytesView bytes) const {
  WriteFile(folder_ / name, bytes);
}

platform::Bytes Workbench::Get(std::string_view name) const { return ReadFile(folder_ / name); }

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which is taken by value and outlives the call that uses
  // them.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t setup;
  posix_spawn_file_actions_init(&setup);
  // The actions run in this order in the child: the folder must be entered before kLog, a relative
  // name, is opened, and output must be redirected before errors are pointed at the same place.
  posix_spawn_file_actions_addchdir_np(&setup, folder_.c_str());
  posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, kLog, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure =
      posix_spawnp(&child, arguments[0], &setup, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&setup);
  // posix_spawnp returns the error number itself and does not report through errno.
  if (failure) throw platform::Error("cannot run " + command[0] + ": " + std::strerror(failure));

  int status = 0;
  // A status of 0 means a normal exit with code 0; a death by signal counts as failure too.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  if (!succeeded) throw platform::Error(command[0] + " failed:\n" + Get(kLog));
  return Get(kLog);
}

}  // namespace content
