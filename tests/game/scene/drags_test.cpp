/*
 * Carries an item by pointer through the ways a drag can end: on its target, elsewhere, by the
 * scene being removed, or by its own release reaction. Besides the item's position, the tests
 * watch the state a drag shares with the rest of the game: clicks on other hotspots, the camera's
 * pan and zoom, and the pointer's visibility. Whatever a drag takes away has to be given back on
 * each of these paths.
 */
#include "game/main.h"
#include "stage/input/pointer.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {
namespace {

class DragsTest : public YardTest {
 protected:
  void BeginWithDrag() {
    Begin([&](Yard& y, int) {
      y.OnClick(y.c, Note("c"), kStays);
      // Records whether the item can still be seen when the reaction runs, since it is hidden
      // after landing.
      y.OnDragTo(y.item, y.target, [&] { Note(y.item->visible() ? "landed" : "too late")(); });
    });
  }
  DisplayObject& discPointer() {
    return static_cast<Clip&>(*yard().item->children()[0]).Get("pointer");
  }
};

TEST_F(DragsTest, ADropOnTheTargetRunsTheReactionAndGivesTheClicksBack) {
  BeginWithDrag();
  EXPECT_NEAR(yard().item->scaleX(), 1.2, 1e-9);
  // This tap leaves no note: an item waiting to be dragged blocks ordinary clicks until it has
  // landed.
  Tap(yard().c);
  Carry(yard().item, yard().target->BoundsOnStage().center());
  // The reaction does not run at the moment of the drop but within the 0.6 seconds that follow.
  EXPECT_EQ(Notes(), "");
  Wait(0.6);
  Tap(yard().c);
  EXPECT_EQ(Notes(), "landed c");
  EXPECT_FALSE(yard().item->visible());
  EXPECT_TRUE(yard().DraggableItems().empty());
  EXPECT_TRUE(Main::me->canPanAndZoom);
}

TEST_F(DragsTest, ADropByAnotherHotspotIsPointedAtShakenOffAndSentBack) {
  BeginWithDrag();
  const Point start = yard().item->position();
  const Point left_of_c = yard().LocalToGlobal(yard().c->position() - Point{100, 0});
  Press(yard().item->BoundsOnStage().center());
  MoveTo(left_of_c);
  Wait(1);
  // The remainder folds full turns into the range from -180 to 180, so 270 and -90 count as the
  // same direction.
  EXPECT_NEAR(std::remainder(discPointer().rotation(), 360), -90, 1);
  EXPECT_NEAR(discPointer().scaleY(), 0.6, 1e-9);
  EXPECT_FALSE(Main::me->canPanAndZoom);

  const double x = yard().item->x();
  Release(left_of_c);
  // The refused item starts its shake with a jump of 15 to the left, and then returns to its exact
  // starting point.
  EXPECT_NEAR(yard().item->x(), x - 15, 1e-6);
  Wait(2);
  EXPECT_EQ(yard().item->position(), start);
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(yard().DraggableItems().size(), 1u);
}

TEST_F(DragsTest, AGardenThatGoesInMidDragLeavesPointerAndCameraFree) {
  BeginWithDrag();
  Press(yard().item->BoundsOnStage().center());
  // The button is never released, so removing the scene has to end the drag by itself.
  Do([] { LevelController::me->RemoveLevel(); });
  Wait(0.2);
  EXPECT_FALSE(theStage().pointer().hidden());
  EXPECT_TRUE(Main::me->listenToClick && Main::me->canPanAndZoom);
}

TEST_F(DragsTest, AFreeDragFollowsThePointerAndMayEndItself) {
  Begin([&](Yard& y, int) {
    y.OnDrag(y.item, {.onPress = Note("press"), .onRelease = [&](Clip& item) {
                        // The drag is removed from within its own reaction, so the second carry
                        // finds nothing to move and x stays at 500.
                        y.RemoveDrag(item);
                        Note("release")();
                      }});
  });
  for (const Point to : {Point{500, 500}, Point{700, 300}}) {
    Carry(yard().item, yard().LocalToGlobal(to));
  }
  EXPECT_EQ(Notes(), "press release");
  EXPECT_NEAR(yard().item->x(), 500, 1e-6);
}

}  // namespace
}  // namespace game
