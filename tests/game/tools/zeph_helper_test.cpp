/*
 * Checks how the helper predicts where a clip's animation will end and whether a new clip will
 * keep playing. Clips are described by cues, where {12} stops at frame 12 and {50, 1} jumps from
 * 50 to 1; they are registered before Launch and made by name after it.
 */
#include "game/tools/zeph_helper.h"

#include "tests/support/game_fixture.h"

namespace game {
namespace {

using ZephHelper::StartFrame;
using ProbeTest = support::GameFixture;

TEST_F(ProbeTest, FindsWhereAnAnimationEndsWithoutMovingTheClip) {
  struct Case {
    std::string name;
    std::vector<stage::Cue> cues;
    int from;
    StartFrame start;
    int end;
  };
  // In "jumps ahead" the clip plays from 1 to 5, jumps to 30 and stops at 33, never meeting the
  // stop at 12. For a loop the end is the frame that jumps back.
  const Case cases[] = {
      {"stops", {{12}}, 5, StartFrame::kSkip, 12},
      {"leaves its stop", {{12}, {20}}, 12, StartFrame::kSkip, 20},
      {"stays on its stop", {{12}, {20}}, 12, StartFrame::kTry, 12},
      {"loops whole", {{50, 1}}, 1, StartFrame::kSkip, 50},
      {"loops a part", {{40, 10}}, 1, StartFrame::kSkip, 40},
      {"steps back", {{8, 7}}, 1, StartFrame::kSkip, 8},
      {"jumps ahead", {{5, 30}, {12}, {33}}, 1, StartFrame::kSkip, 33},
      {"is at its end", {}, 50, StartFrame::kTry, 50},
  };
  for (const Case& each : cases)
    packages["main"].Clip(each.name, {.frames = 50, .cues = each.cues});
  Launch();

  for (const Case& each : cases) {
    const auto clip = Make<Clip>(each.name);
    clip->StopAt(each.from);
    // The search runs on a copy, so the original must still stand at its starting frame
    // afterwards.
    const auto copy = ZephHelper::CreateMCCopy(*clip);
    EXPECT_EQ(ZephHelper::FindEndOfAnimationFrame(*copy, each.start), each.end) << each.name;
    EXPECT_EQ(clip->currentFrame(), each.from);
  }
}

TEST_F(ProbeTest, TellsWhetherANewClipWillKeepPlaying) {
  // A new clip stands on frame 1, so a stop there means rest, while a stop on frame 2 still leaves
  // one step to play.
  packages["main"].Clip("resting", {.frames = 3, .cues = {{1}}});
  packages["main"].Clip("starting", {.frames = 3, .cues = {{2}}});
  Launch();
  EXPECT_FALSE(ZephHelper::IsMovieclipPlaying(*Make<Clip>("resting")));
  EXPECT_TRUE(ZephHelper::IsMovieclipPlaying(*Make<Clip>("starting")));
  EXPECT_FALSE(ZephHelper::IsMovieclipPlaying(*Make<Clip>()));
}

}  // namespace
}  // namespace game
