// Plays stretches of the game at 1920x1080 with every frame drawn, and prints how long the game's
// own work took beside what the same machine takes for plain work.
//
//   halvermoor-bench [halvermoor-drive's options] FILE...
#include <algorithm>
#include <filesystem>
#include <iostream>

#include <sys/resource.h>

#include "bench/frame_meter.h"
#include "bench/report.h"
#include "devtools/drive/commands.h"
#include "devtools/drive/failure.h"

namespace {

// Defaults go in front of the caller's words: `a.walk` becomes `--no-shots --window 1920x1080
// a.walk`. With `--window` or `--touch` among the arguments no size is added, and only
// `--no-shots` is put first.
std::vector<std::string> WithBenchDefaults(std::vector<std::string> arguments) {
  const bool sized = std::find_if(arguments.begin(), arguments.end(), [](const auto& each) {
                       return each == "--window" || each == "--touch";
                     }) != arguments.end();
  if (!sized) arguments.insert(arguments.begin(), {"--window", "1920x1080"});
  arguments.insert(arguments.begin(), "--no-shots");
  return arguments;
}

// Linux gives ru_maxrss in kilobytes, hence the division. It is a high-water mark of the whole
// process, so the figure printed after a later file includes what earlier files needed.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

bool Measure(const drive::Options& options, const std::string& file,
             const bench::References& references) {
  drive::Session session(options);
  bench::TimedRenderer renderer(session.renderer());
  // Has to come before Play, or the presents and frames of the walkthrough would pass the wrapper
  // by and not be counted.
  session.device().window().Attach(&renderer);
  bench::FrameMeter meter(session, renderer);
  const bench::Stopwatch wall;
  try {
    drive::Play(session, drive::ReadWalkthrough(file));
  } catch (const drive::Failure& failure) {
    std::cerr << failure.what() << '\n';
    // A walkthrough that fails prints no report, and the files after it are still played.
    return false;
  }
  // Seconds on the session's own clock, which Report divides by the wall seconds.
  const double played = session.device().clock().Milliseconds() / 1000;
  session.Quit();
  std::cout << bench::Report(std::filesystem::path(file).stem().string(), meter.measures(),
                             references, played, wall.Milliseconds() / 1000)
            << "  peak memory of the process so far: " << PeakMegabytes() << " MB\n"
            << std::flush;
  return true;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    const auto options = drive::ParseOptions(
        WithBenchDefaults(std::vector<std::string>(arguments + 1, arguments + count)));
    const bench::References references = bench::MeasureReferences(options.screen);
    bool all_held = true;
    // `&=` does not cut short as `&&` would, so Measure runs for each file even after one has
    // failed.
    for (const std::string& file : options.files) all_held &= Measure(options, file, references);
    std::cout << "peak memory: " << PeakMegabytes() << " MB (at most 450)\n";
    // The exit code tells whether the walkthroughs played through; an OVER in a report does not
    // change it. Failures caught below, such as from the options, give 2.
    return all_held ? 0 : 1;
  } catch (const drive::Failure& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
  }
}
