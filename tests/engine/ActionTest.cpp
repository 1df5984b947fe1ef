/*
 * Runs timed actions on nodes of the fixture's scene, stepping the engine a chosen number of
 * frames and then reading the node's state and its count of running actions. The expected numbers
 * rest on a frame of one sixtieth of a second, so 0.5 s ends on frame 30 and 0.3 s on frame 18.
 * End values are mostly compared exactly, while positions reached along the way get a small
 * tolerance. The tests also cover actions that are stopped early, that end others from inside a
 * callback, or that are defined by the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineTestFixture.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Blink.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TintTo.h"

using namespace engine;

using ActionTest = EngineTest;

TEST_F(ActionTest, HalfSecondMoveEndsOnTheThirtiethFrame) {
  Node* node = Node::create();
  scene->addChild(node);
  node->runAction(MoveTo::create(0.5f, Vec2(30, -15)));
  // After 29 of 30 frames the node is near x = 29, so the move must still be listed as running.
  frames(29);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_LT(node->getPositionX(), 30);
  frames(1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // An exact match needs the last step to land on the target itself, not on a sum of rounded
  // steps.
  EXPECT_EQ(node->getPosition(), Vec2(30, -15));
}

TEST_F(ActionTest, ActionsReachExactEndValues) {
  struct Case {
    const char* name;
    // A factory rather than a ready action, so no action has to outlive the frames stepped for the
    // cases before it.
    std::function<Action*()> make;
    std::function<void(Node*)> check;
  };
  const Case cases[] = {
      {"fade in", [] { return FadeIn::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"fade out", [] { return FadeOut::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"fade to", [] { return FadeTo::create(0.3f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
      {"tint to", [] { return TintTo::create(0.3f, 10, 20, 30); },
       [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
      {"scale to", [] { return ScaleTo::create(0.3f, 2.5f); }, [](Node* n) { EXPECT_EQ(n->getScaleX(), 2.5f); }},
      {"rotate by", [] { return RotateBy::create(0.3f, 90); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 90); }},
      {"move by", [] { return MoveBy::create(0.3f, Vec2(7, 3)); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 3)); }},
      {"spawn", [] { return Spawn::create(MoveTo::create(0.2f, Vec2(4, 4)), FadeTo::create(0.3f, 9)); },
       [](Node* n) {
         // The move ends on frame 12 and the fade on frame 18, so the shorter part must hold its
         // end value while the longer one finishes.
         EXPECT_EQ(n->getPosition(), Vec2(4, 4));
         EXPECT_EQ(n->getOpacity(), 9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::create();
    // Fade in starts from 0, since at 255 its check would pass without any fading; the other fades
    // need a start above their end value.
    node->setOpacity(std::string(c.name) == "fade in" ? 0 : 255);
    scene->addChild(node);
    node->runAction(c.make());
    // 18 frames are 0.3 s, the length of every case.
    frames(18);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    c.check(node);
  }
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeOnAndCallsBackOnce) {
  Node* node = Node::create();
  scene->addChild(node);
  int calls = 0;
  int callFrame = 0;
  int frame = 0;
  // The parts take 15, 6 and 9 frames, so the callback is due on frame 30. A part that started a
  // frame late or lost its leftover time would push it later.
  node->runAction(Sequence::create(MoveTo::create(0.25f, Vec2(10, 0)), DelayTime::create(0.1f),
                                   FadeTo::create(0.15f, 0), CallFunc::create([&] {
                                     ++calls;
                                     callFrame = frame;
                                   })));
  // The callback reads this counter by reference, so callFrame is the frame being stepped. Ten
  // frames beyond the end would reveal a second call.
  for (frame = 1; frame <= 40; ++frame) frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callFrame, 30);
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, RepeatForeverLoopsUntilStopped) {
  Node* node = Node::create();
  scene->addChild(node);
  // One lap is 60 frames, so 120 frames end two laps at x = 0, and 15 more are half of the outward
  // move, x = 6.
  Action* loop = node->runAction(
      RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(12, 0)), MoveBy::create(0.5f, Vec2(-12, 0)))));
  frames(120);
  EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
  frames(15);
  EXPECT_NEAR(node->getPositionX(), 6, 1e-3);
  node->stopAction(loop);
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 6, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkLeavesVisibilityAsItFoundIt) {
  // Starting hidden as well as visible shows that the action restores the state it found instead
  // of just showing the node at the end.
  for (bool visible : {true, false}) {
    for (bool stopEarly : {false, true}) {
      Node* node = Node::create();
      node->setVisible(visible);
      scene->addChild(node);
      Action* blink = node->runAction(Blink::create(0.5f, 3));
      // Three blinks in 0.5 s take 10 frames each, so frame 7 stops inside the first one, while 30
      // frames let the action end by itself.
      frames(stopEarly ? 7 : 30);
      if (stopEarly) node->stopAction(blink);
      EXPECT_EQ(node->isVisible(), visible) << visible << stopEarly;
    }
  }
}

TEST_F(ActionTest, StopAllActionsOfOneNodeLeavesOthers) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  // Two actions on one node, so that stopping has more than one entry to drop.
  a->runAction(MoveBy::create(1, Vec2(60, 0)));
  a->runAction(FadeOut::create(1));
  b->runAction(MoveBy::create(1, Vec2(60, 0)));
  frames(1);
  a->stopAllActions();
  frames(1);
  // 60 units in a second is one per frame: the stopped node stays at 1 while the other goes on to
  // 2.
  EXPECT_FLOAT_EQ(a->getPositionX(), 1);
  EXPECT_NEAR(b->getPositionX(), 2, 1e-4);
}

// A step may drop its own node, or every action, while later entries wait their turn: nothing
// it ends is used after release, and what it starts is first stepped in the next frame.
TEST_F(ActionTest, StepThatEndsActionsOrNodesMidFrameIsSafe) {
  for (bool removeAll : {false, true}) {
    SCOPED_TRACE(removeAll ? "remove all actions" : "remove own node");
    Node* doomed = Node::create();
    Node* later = Node::create();
    Node* started = Node::create();
    scene->addChild(doomed);
    scene->addChild(later);
    scene->addChild(started);
    // The three nodes are already counted here. Removing the node gives -1 for it and +1 for each
    // of the two moves; removing all actions keeps the node and leaves only the new move, so both
    // passes end one higher.
    std::size_t liveBefore = Ref::liveCount();
    // This action is started before the one on the later node, so its callback runs while that one
    // still waits for its step.
    doomed->runAction(Sequence::create(CallFunc::create([&] {
                                         if (removeAll)
                                           Director::getInstance().getActionManager().removeAllActions();
                                         else
                                           doomed->removeFromParent();
                                         // Runs after the callback has ended its own sequence, so
                                         // that sequence must stay alive until the step returns.
                                         started->runAction(MoveBy::create(1, Vec2(60, 0)));
                                       }),
                                       MoveBy::create(1, Vec2(60, 0))));
    later->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(1);
    // Started during this frame's step, so it has not moved yet.
    EXPECT_EQ(started->getPositionX(), 0);
    EXPECT_EQ(later->getPositionX(), removeAll ? 0 : 1);
    // Gone after the frame: the ended sequence with its parts and, when removed, the node; alive:
    // the started move and either the later move or the kept node.
    EXPECT_EQ(Ref::liveCount(), liveBefore + 1);
    frames(1);
    EXPECT_FLOAT_EQ(started->getPositionX(), 1);
    EXPECT_EQ(later->getNumberOfRunningActions(), removeAll ? 0u : 1u);
    later->removeFromParent();
    started->removeFromParent();
    frames(1);  // drops their ended actions, and so them
  }
}

namespace {
// A game-side timed action: shakes its target around where it started, then puts it back.
class Wobble : public ActionInterval {
 public:
  // The new object is handed to the autorelease pool, so a caller who needs it beyond its run must
  // hold it in a Ptr.
  static Wobble* create(float duration) {
    auto* wobble = new Wobble(duration);
    wobble->autorelease();
    return wobble;
  }
  // Only the duration is copied: the update count starts at 0 and the origin is read when the
  // clone starts.
  Wobble* clone() const override { return create(getDuration()); }
  void startWithTarget(Node* target) override {
    // The base call provides the target_ that update() and stop() use.
    ActionInterval::startWithTarget(target);
    // Read at every start, so a reused action shakes around the node's current place.
    origin_ = target->getPosition();
  }
  void update(float t) override {
    ++updates;
    // Offsets from the origin, not from the current position, so steps do not add up; at t = 1 the
    // offset is 0.
    target_->setPosition(origin_ + Vec2(t < 1 ? 3.0f : 0.0f, 0));
  }
  void stop() override {
    // Restored before the base call, after which target_ should no longer be relied on. This is
    // what puts the node back when the action is cut short.
    target_->setPosition(origin_);
    ActionInterval::stop();
  }
  int updates = 0;

 private:
  using ActionInterval::ActionInterval;
  Vec2 origin_;
};
}  // namespace

TEST_F(ActionTest, GameDefinedTimedActionRunsEveryFrameAndStopsCleanly) {
  Node* node = Node::create();
  node->setPosition(10, 10);
  scene->addChild(node);
  Wobble* wobble = Wobble::create(0.1f);
  // Holds the action past its end, so its counter can be read and it can be run again.
  Ptr<Wobble> keep(wobble);
  node->runAction(wobble);
  // Half of the 6 frames, so t is about 0.5 and the node stands 3 to the right of its origin.
  frames(3);
  EXPECT_EQ(node->getPosition(), Vec2(13, 10));
  frames(3);
  EXPECT_EQ(wobble->updates, 6);
  EXPECT_EQ(node->getPosition(), Vec2(10, 10));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

  node->runAction(wobble);  // reusable after it ended
  // One frame moves the node off its origin, so the check below depends on stop() putting it back.
  frames(1);
  node->stopAllActions();
  EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, FrameAnimationGivesEachFrameItsOwnLength) {
  Ptr<Texture> texture(Texture::createFromPixels(4, 1, std::vector<std::uint8_t>(16, 255)));
  std::vector<AnimationFrame*> cells;
  // Multiplied by the 0.1 s unit, the cells start at 0, 0.1 and 0.4 s and the animation ends at
  // 0.6 s, frame 36.
  const float units[] = {1, 3, 2};  // 0.1 s, 0.3 s and 0.2 s
  for (int i = 0; i < 3; ++i)
    cells.push_back(AnimationFrame::create(SpriteFrame::create(texture.get(), Rect(float(i), 0, 1, 1)), units[i]));
  Ptr<Animation> animation(Animation::create(cells, 0.1f));  // keeps the cells alive after the action
  Sprite* sprite = Sprite::create();
  scene->addChild(sprite);
  sprite->runAction(Animate::create(animation.get()));
  // Gives the index of the cell whose sprite frame is the very object on show, or -1 if it is none
  // of them.
  auto shown = [&] {
    for (int i = 0; i < 3; ++i)
      if (sprite->getSpriteFrame() == cells[std::size_t(i)]->getSpriteFrame()) return i;
    return -1;
  };
  std::vector<int> seen;
  for (int frame = 1; frame <= 40; ++frame) {
    frames(1);
    // Entry i belongs to frame i + 1, so seen[5] is frame 6, exactly 0.1 s, where the second cell
    // must already show.
    seen.push_back(shown());
  }
  EXPECT_EQ(seen[4], 0);   // 0.083 s
  EXPECT_EQ(seen[5], 1);   // 0.1 s
  EXPECT_EQ(seen[22], 1);  // 0.383 s
  EXPECT_EQ(seen[23], 2);  // 0.4 s
  // Frame 40 lies past the end, so the last cell must stay on show.
  EXPECT_EQ(seen[39], 2);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}
