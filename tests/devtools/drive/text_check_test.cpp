#include "devtools/drive/text_check.h"

#include <gmock/gmock.h>

#include "devtools/drive/failure.h"
#include "devtools/drive/player.h"
#include "devtools/drive/sight.h"
#include "game/elements/textbox_button.h"
#include "game/run.h"
#include "stage/motion/tweens.h"

namespace drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Point kSomewhere{300, 300};

// The start screen of the shipped game, watched by the check.
class TextCheckTest : public testing::Test {
 protected:
  TextCheckTest() { player.Start(); }

  game::Textbox& Box(const std::string& key, Point at = kSomewhere) {
    const auto box = SceneInView()->CreateTextbox(key);
    box->SetPosition(at);
    SceneInView()->AddChild(box);
    return *box;
  }

  // What the check says within so many seconds of play; empty when all held.
  std::string Verdict(double seconds) {
    try {
      player.Wait(seconds);
    } catch (const Failure& failure) {
      return failure.what();
    }
    return "";
  }

  Session session{Options{.shots = false, .applicationFolder = BUILD_FOLDER}};
  TextCheck check{session};
  Player player{session};
};

TEST_F(TextCheckTest, ALabelTallerThanItsButtonRunsOutOfIt) {
  const auto button = SceneInView()->CreateTextBoxButton("Menu_skip");
  button->SetPosition(kSomewhere);
  SceneInView()->AddChild(button);
  EXPECT_THAT(Verdict(2), IsEmpty());

  // A button stays one line high, so that buttons in a row are even.
  button->inner->textField->SetText("Skip\nit\nnow");
  button->inner->Rebuild();
  EXPECT_THAT(Verdict(0.5),
              AllOf(HasSubstr("\"Skip\nit\nnow\""), HasSubstr("out of its background")));
}

TEST_F(TextCheckTest, TextsAtRestMayNotLieOverEachOtherEvenForAMoment) {
  Box("Menu_skip");
  Box("Menu_play");
  EXPECT_THAT(Verdict(0.5), AllOf(HasSubstr("lies over"), HasSubstr("stays so")));
}

TEST_F(TextCheckTest, TextsOnTheirWayAndTheSameWordsTwicePass) {
  Box("Menu_skip");
  game::tweens().To(Box("Menu_play", kSomewhere - Point{250, 0}), 0.8, {.x = kSomewhere.x + 250});
  EXPECT_THAT(Verdict(1.5), IsEmpty());
  Box("Menu_skip");
  EXPECT_THAT(Verdict(1.5), IsEmpty());
}

}  // namespace
}  // namespace drive
