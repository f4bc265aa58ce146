/*
 * Runs a walkthrough against the game, line by line, with one Player for the whole of it. Perform
 * looks the first word up in a table that holds the least number of further words, the role and
 * the function to run. Input lines first pass a check that the game runs and clear the events seen
 * so far. The first failure ends the walkthrough and carries the place and text of its line.
 */
#include "devtools/drive/commands.h"

#include <cctype>
#include <cstdio>
#include <map>

#include "devtools/drive/failure.h"
#include "devtools/drive/monkey.h"
#include "devtools/drive/player.h"
#include "game/tools/save_loader.h"

namespace drive {
namespace {

int KeyCodeOf(const std::string& name) {
  static const std::map<std::string, int> kNamed{
      {"Esc", platform::kKeyEscape},   {"Space", platform::kKeySpace},
      {"Ctrl", platform::kKeyControl}, {"Left", platform::kKeyLeft},
      {"Right", platform::kKeyRight},  {"Up", platform::kKeyUp},
      {"Down", platform::kKeyDown}};
  if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
  // An empty name gives a zero character here and fails below. Unsigned, because isalnum must not
  // be given a negative value.
  const unsigned char first = name[0];
  if (name.size() == 1 && std::isalnum(first)) return std::toupper(first);
  throw Failure("'" + name + "' is no key");
}

Point PointIn(Words words) { return {NumberIn(words[0]), NumberIn(words[1])}; }

void Garden(Player& player, Words words) {
  Session& session = player.session();
  const int position = static_cast<int>(NumberIn(words[0]));
  session.Launch();
  const int reached = game::SaveLoader::me->GetInt("completedLevels");
  // Progress is not lowered: with 7 levels completed, `garden 3` keeps the 7 and makes 3 the
  // current level, while `garden 9` raises it to 9. Both are stored before the start.
  session.Store("completedLevels", std::max(reached, position));
  session.Store("currentLevel", position);
  player.Start();
  player.PressPlay(position);
}

void Tap(Player& player, Words words) {
  // Counts down by one, so a fraction rounds up: 2.5 gives three taps.
  for (double times = words.size() > 1 ? NumberIn(words[1]) : 1; times > 0; --times) {
    player.Tap(words[0]);
  }
}

void Wait(Player& player, Words words) {
  if (IsNumber(words[0])) return player.Wait(NumberIn(words[0]));
  player.WaitUntil([&] { return Check(player.session(), words); });
}

void Expect(Player& player, Words words) {
  // Looks just once; a state that takes time to come needs a `wait` line before it.
  const Verdict verdict = Check(player.session(), words);
  if (!verdict.holds) throw Failure("found " + verdict.found);
}

void Shot(Player& player, Words words) {
  if (player.session().options().shots) player.session().Shoot(words[0]);
}

// An input line makes the game's past events count no longer.
enum Role { kInput, kOther };

struct Command {
  std::string_view name;
  std::size_t words;  // at least
  Role role;
  void (*run)(Player&, Words);
};

constexpr Command kCommands[] = {
    {"store", 2, kOther,
     [](Player& p, Words w) { p.session().Store(w[0], ValueIn(w.subspan(1))); }},
    {"start", 0, kInput, [](Player& p, Words) { p.Start(); }},
    {"garden", 1, kInput, Garden},
    {"restart", 0, kInput, [](Player& p, Words) { p.Restart(); }},
    {"tap", 1, kInput, Tap},
    {"drag", 2, kInput, [](Player& p, Words w) { p.Drag(w[0], w[1]); }},
    {"touch", 2, kInput, [](Player& p, Words w) { p.TapAt(PointIn(w)); }},
    {"pan", 2, kInput, [](Player& p, Words w) { p.Pan(PointIn(w)); }},
    {"pinch", 1, kInput, [](Player& p, Words w) { p.Pinch(NumberIn(w[0])); }},
    {"close", 0, kInput, [](Player& p, Words) { p.Close(); }},
    {"key", 1, kInput, [](Player& p, Words w) { p.Key(KeyCodeOf(w[0])); }},
    {"monkey", 1, kInput, [](Player& p, Words w) { Monkey(p, NumberIn(w[0])); }},
    {"wait", 1, kOther, Wait},
    {"expect", 1, kOther, Expect},
    {"shot", 1, kOther, Shot},
    {"mark", 1, kOther, [](Player& p, Words w) { p.session().marked.Raise(w[0]); }},
};

void Perform(Player& player, Words words) {
  for (const Command& command : kCommands) {
    // The least number leaves out the command's own name, so `drag` needs three words in its line.
    // Too few end in the failure below, as an unknown name does.
    if (command.name != words[0] || words.size() <= command.words) continue;
    if (command.role == kInput) {
      // Inputs that need no words, such as `start`, may come before the game runs, and so may
      // `garden`, which starts it.
      if (!player.session().running() && command.words > 0 && command.run != Garden) {
        throw Failure("the game is not running");
      }
      player.TrySaveBeforeInput();
      // Cleared before the command runs, so that what this input sets off is not wiped. Other
      // lines leave it alone, and several of them can look at the events of one input.
      player.session().seen = {};
    }
    return command.run(player, words.subspan(1));
  }
  throw Failure("this is no command, or it lacks a word");
}

}  // namespace

void Play(Session& session, const std::vector<Line>& walkthrough) {
  Player player(session);
  for (const Line& line : walkthrough) {
    const std::string heading = line.place + ": " + Join(line.words);
    // Printed before the line runs, so that the trace ends with the one that failed or hangs.
    if (session.options().trace) std::puts(heading.c_str());
    try {
      Perform(player, line.words);
    } catch (const std::exception& error) {
      throw Failure(heading + ": " + error.what());
    }
  }
}

}  // namespace drive
