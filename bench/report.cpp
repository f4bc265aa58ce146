/*
 * Turns the times that FrameMeter gathered into lines of text, each set beside a limit. Some
 * limits are fixed milliseconds, while others are multiples of something timed on the same
 * machine, so that a slow machine gets a longer limit. MeasureReferences times the plain copying
 * that one of these rests on, and its result is handed to Report. A kind of measure that has no
 * values gets no lines. The verdicts are words in the text and stop nothing.
 */
#include "bench/report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/stopwatch.h"

namespace bench {
namespace {

// With copies of 0.5 ms each, the p99 of the frame work may take 8 * 0.5 = 4 ms.
constexpr double kCopiesPerFrame = 8;
// A Cairo frame of 60 ms allows a p99 of 6 ms.
constexpr double kShareOfCairo = 0.1;
constexpr double kLongestSaveOrRestore = 50;
constexpr double kLongestWhileLoading = 33;  // two display frames
constexpr double kReadyPerDecoding = 2;

// Takes a copy, because it sorts. The index is rounded down and nothing is interpolated: of 100
// values, share 0.99 gives 0.99 * 99 = 98.01, so index 98, the second longest. No values give 0.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

double Longest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

const char* Verdict(double value, double limit) { return value <= limit ? "within" : "OVER"; }

// The attribute has the compiler check the arguments against the format. Text beyond 511
// characters is cut off, which matters when a line is added to the long frame work format.
[[gnu::format(printf, 1, 2)]] std::string Printed(const char* format, ...) {
  char line[512];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return line;
}

}  // namespace

References MeasureReferences(platform::Size frame) {
  // Four bytes a pixel: 1920x1080 makes 8,294,400. The cast comes first so that the whole product
  // is reckoned in size_t.
  const auto bytes = static_cast<std::size_t>(frame.width) * frame.height * 4;
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  std::vector<double> copies;
  // With an odd number of rounds the median is one of the measured copies, index 0.5 * 30 = 15,
  // and a few disturbed rounds do not move it far.
  for (int round = 0; round < 31; ++round) {
    const Stopwatch taken;
    std::memcpy(to.data(), from.data(), bytes);
    copies.push_back(taken.Milliseconds());
    from[round] = to[bytes - 1 - round];  // so that no copy can be left out
  }
  return {.frameCopy = Percentile(copies, 0.5)};
}

std::string Report(const std::string& title, const Measures& measures, const References& references,
                   double seconds_played, double wall_seconds) {
  std::string out = title + "\n";
  if (!measures.frameWork.empty()) {
    const double p99 = Percentile(measures.frameWork, 0.99);
    const double by_copies = kCopiesPerFrame * references.frameCopy;
    const double by_cairo = kShareOfCairo * measures.cairoFrame;
    out += Printed(
        "  frame work: p50 %.2f ms, p99 %.2f ms, longest %.2f ms, over %zu frames, %d drawn\n"
        "    p99 beside %.0f copies of a frame (%.3f ms each): %.2f ms, %s\n"
        "    p99 beside a tenth of Cairo's %.1f ms: %.2f ms, %s\n"
        "    longest beside two display frames: %.0f ms, %s\n",
        Percentile(measures.frameWork, 0.5), p99, Longest(measures.frameWork),
        measures.frameWork.size(), measures.framesDrawn, kCopiesPerFrame, references.frameCopy,
        by_copies, Verdict(p99, by_copies), measures.cairoFrame, by_cairo, Verdict(p99, by_cairo),
        kLongestWhileLoading, Verdict(Longest(measures.frameWork), kLongestWhileLoading));
  }
  if (!measures.saves.empty()) {
    out += Printed("  saves: %zu, longest %.2f ms, %s (%.0f ms)\n", measures.saves.size(),
                   Longest(measures.saves), Verdict(Longest(measures.saves), kLongestSaveOrRestore),
                   kLongestSaveOrRestore);
  }
  if (!measures.restores.empty()) {
    out +=
        Printed("  restores: %zu, longest %.2f ms, %s (%.0f ms)\n", measures.restores.size(),
                Longest(measures.restores),
                Verdict(Longest(measures.restores), kLongestSaveOrRestore), kLongestSaveOrRestore);
  }
  // MeasureReady adds to both lists together, so one index fits both.
  for (std::size_t index = 0; index < measures.readies.size(); ++index) {
    const double ready = measures.readies[index];
    const double limit = kReadyPerDecoding * measures.firstFrameDecodes[index];
    out += Printed(
        "  a garden ready %.1f ms after it was asked for, beside twice the bare decoding of "
        "its first frame's pictures: %.1f ms, %s\n",
        ready, limit, Verdict(ready, limit));
  }
  // 120 s of play in 4 s of wall time prints as 30 times real time.
  out += Printed("  %.0f s of play, drawn, in %.1f s: %.0f times real time\n", seconds_played,
                 wall_seconds, seconds_played / wall_seconds);
  return out;
}

}  // namespace bench
