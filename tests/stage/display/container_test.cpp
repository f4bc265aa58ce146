/*
 * Tests the tree of display objects: who is told of arrivals on the stage and departures from it,
 * and in what order, even when the listeners change the tree meanwhile. Witnesses write each
 * notice to the fixture's log and then run an action that a test may replace. Other tests cover
 * cycles, lifetimes, lookup by path and bounds.
 */
#include "stage/display/child.h"
#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

// Logs its comings and goings as "+name" and "-name".
class Witness : public Container {
 public:
  Witness(Stage& stage, Log& log, std::string name) : Container(stage), log_(log) {
    SetName(std::move(name));
  }

  Action whenAdded = [] {};
  Action whenRemoved = [] {};

 private:
  void OnAddedToStage() override { Tell("+", whenAdded); }
  void OnRemovedFromStage() override { Tell("-", whenRemoved); }
  void Tell(const std::string& sign, const Action& action) {
    // Holds for departures too: an object is told while it is still on the stage.
    EXPECT_TRUE(onStage());
    // Logged before the action, so notices that the action causes come after this one.
    log_.push_back(sign + name());
    action();
  }

  Log& log_;
};

class ContainerTest : public StageFixture {
 protected:
  Ref<Witness> parent = stage.Make<Witness>(log, "parent");
  Ref<Witness> a = Add<Witness>(*parent, log, "a");
  Ref<Witness> b = Add<Witness>(*parent, log, "b");
};

TEST_F(ContainerTest, TellsParentsBeforeChildrenAndNobodyOfAReordering) {
  // The whole branch is on the stage before the first of it is told, so a parent can rely on its
  // children there.
  parent->whenAdded = [this] { EXPECT_TRUE(b->onStage()); };
  stage.root().AddChild(parent);
  EXPECT_EQ(TakeLog(), (Log{"+parent", "+a", "+b"}));

  parent->AddChild(a);
  EXPECT_EQ(NamesIn(*parent), (Log{"b", "a"}));
  // An index below zero counts as 0.
  parent->AddChildAt(a, -5);
  EXPECT_EQ(NamesIn(*parent), (Log{"a", "b"}));
  EXPECT_EQ(TakeLog(), Log{});

  parent->RemoveFromParent();
  EXPECT_EQ(TakeLog(), (Log{"-parent", "-a", "-b"}));
  EXPECT_FALSE(b->onStage());
}

TEST_F(ContainerTest, TellsEachObjectOnceWhenTheTreeChangesDuringAnArrival) {
  parent->whenAdded = [this] { Add<Witness>(*parent, log, "late"); };
  a->whenAdded = [this] { b->RemoveFromParent(); };
  stage.root().AddChild(parent);
  // The late one is told when it is added and not again with the parent's children. b left before
  // its turn, so it gets neither notice.
  EXPECT_EQ(log, (Log{"+parent", "+late", "+a"}));
}

TEST_F(ContainerTest, TellsEachObjectOnceWhenTheTreeChangesDuringADeparture) {
  stage.root().AddChild(parent);
  log.clear();
  parent->whenRemoved = [this] {
    stage.root().AddChild(b);
    // Asks again for the removal under way, which must not tell the parent twice.
    parent->RemoveFromParent();
  };
  parent->RemoveFromParent();
  // b is told of both its departure and its arrival at the root; the first removal then goes on
  // with a alone.
  EXPECT_EQ(log, (Log{"-parent", "-b", "+b", "-a"}));
  EXPECT_EQ(NamesIn(stage.root()), Log{"b"});
}

TEST_F(ContainerTest, RefusesCycles) {
  EXPECT_THAT([this] { a->AddChild(parent); }, FailsWith("inside itself"));
  // The parent contains a, so as its mask it would contain what it masks.
  EXPECT_THAT([this] { a->SetMask(parent); }, FailsWith("masked"));
  EXPECT_EQ(a->parent(), parent.get());
}

TEST_F(ContainerTest, AChildOutlivesItsParent) {
  // Drops the last reference to the parent while a is still held, so a's link to it must become
  // null.
  parent.reset();
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(ContainerTest, FindsByPathAndNamesWhatIsMissing) {
  Add<Button>(*a, Rect{})->SetName("knob");
  const Child<Button> knob{parent.get(), "a.knob"};
  EXPECT_EQ(knob->parent(), a.get());
  EXPECT_EQ(parent->Find("a.knob.deeper"), nullptr);
  EXPECT_THAT([this] { parent->GetClip("a.knob"); }, FailsWith("another kind"));

  a->RemoveChildren();
  // The handle follows the tree: with the knob gone from its path it is empty, and using it fails
  // with the path's name.
  EXPECT_FALSE(knob);
  EXPECT_THAT([&] { knob->Hide(); }, FailsWith("parent has no child \"a.knob\""));
}

TEST_F(ContainerTest, BoundsCountHiddenChildrenAndFollowTransforms) {
  Add<Button>(*a, Rect{0, 0, 10, 10})->Hide();
  Add<Button>(*a, Rect{0, 0, 10, 10})->SetPosition({30, 10});
  a->SetTransform({.x = 100, .scaleX = -2});
  b->SetX(5);
  // The two buttons span 40 by 20. Scaled by -2 from x = 100 they reach from 100 back to 20.
  EXPECT_EQ(a->BoundsInParent(), (Rect{20, 0, 80, 20}));
  EXPECT_EQ(a->BoundsIn(*b), (Rect{15, 0, 80, 20}));

  parent->SetScale(0);
  // The parent's own scale of 0 plays no part in bounds measured inside it.
  EXPECT_EQ(a->BoundsIn(*parent), (Rect{20, 0, 80, 20}));
  a->SetWidth(20);
  // 20 over the unscaled 40 is 0.5, and the mirroring is kept.
  EXPECT_EQ(a->scaleX(), -0.5);
}

}  // namespace
}  // namespace stage
