/*
 * Plays the walkthrough files from the command line one after another, each in a Session of its
 * own. Holds turns a Failure during play into a message and false, so main goes on to the next
 * file; a Failure from outside that play ends the run with the usage text and exit code 2.
 */
#include <filesystem>
#include <iostream>
#include <optional>

#include "devtools/drive/commands.h"
#include "devtools/drive/failure.h"
#include "devtools/drive/sight.h"
#include "devtools/drive/text_check.h"

namespace {

void ShowWhereItStands(drive::Session& session, const std::filesystem::path& file) {
  if (!session.running()) return;
  std::cerr << "  " << drive::DescribeView() << '\n';
  try {
    std::cerr << "  screenshot: " << session.Shoot(file.stem().string() + "-failed") << '\n';
  } catch (const std::exception& error) {
    // A screenshot that cannot be taken must not stop the files still to come.
    std::cerr << "none: " << error.what() << '\n';
  }
}

bool Holds(const drive::Options& options, const std::string& file) {
  drive::Session session(options);
  std::optional<drive::TextCheck> text_check;
  if (options.checkTexts) text_check.emplace(session);
  try {
    drive::Play(session, drive::ReadWalkthrough(file));
  } catch (const drive::Failure& failure) {
    std::cerr << failure.what() << '\n';
    ShowWhereItStands(session, file);
    return false;
  }
  const long seconds = std::lround(session.device().clock().Milliseconds() / 1000);
  std::cout << file << ": held, in " << seconds << " s of play\n";
  return true;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    const auto options =
        drive::ParseOptions(std::vector<std::string>(arguments + 1, arguments + count));
    bool all_held = true;
    // The &= does not short-circuit, so later files are played even after one has failed.
    for (const std::string& file : options.files) all_held &= Holds(options, file);
    return all_held ? 0 : 1;
  } catch (const drive::Failure& failure) {
    std::cerr << failure.what() << '\n' << drive::kUsage << '\n';
    return 2;
  }
}
