/*
 * Checks in which order a bus event calls its listeners, how many arguments they get, how it is
 * silenced or emptied, and which answers a question collects.
 */
#include "game/tools/bus_event.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(BusEvent, RunsListenersOldestFirstWithTheArgumentsTheyDeclare) {
  BusEvent<int, int> event;
  std::string heard;
  Subscriptions held;
  held += event.Register([&] { heard += "A "; });
  held += event.Register([&](int first) { heard += "B" + std::to_string(first) + " "; });
  held += event.Register([&](int, int second) { heard += "C" + std::to_string(second); });
  // Registered last but heard first: RegisterAtEnd puts a listener ahead of those added with
  // Register.
  held += event.RegisterAtEnd([&] { heard += "D "; });
  event.Execute(1, 2);
  EXPECT_EQ(heard, "D A B1 C2");
}

TEST(BusEvent, ReachesNobodyWhileIgnoredOrOnceEmptied) {
  BusEvent<> event;
  int calls = 0;
  const Subscription held = event.Register([&] { ++calls; });
  event.Ignore();
  event.Execute();
  EXPECT_EQ(calls, 0);
  event.Ignore(false);
  event.Execute();
  event.UnregisterFull();
  event.Execute();
  // Only the middle Execute counts: the first was ignored, and the last found no listeners.
  EXPECT_EQ(calls, 1);
}

TEST(BusQuestion, CollectsTheAnswersThatAreNotEmpty) {
  BusQuestion question;
  Subscriptions held;
  held += question.Register([](const std::string& key) { return key + "_touch"; });
  // An empty answer is left out, so three listeners give two answers, in the order of their
  // registration.
  held += question.Register([](const std::string&) { return ""; });
  held += question.Register([](const std::string& key) { return key; });
  EXPECT_THAT(question.Execute("tip"), testing::ElementsAre("tip_touch", "tip"));
}

}  // namespace
}  // namespace game
