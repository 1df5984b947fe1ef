/*
 * Runs shakes on a node for a few frames at a time and checks that the offset stays within the
 * strength, that the node ends where it began, and that copies keep their settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimationFixture.h"
#include "engine/Node.h"
#include "engine/Ptr.h"
#include "game/visuals/Shake.h"

using engine::Vec2;

using ShakeTest = AnimationFixture;

TEST_F(ShakeTest, JittersWithinStrengthAndPutsTheTargetBack) {
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  node->setPosition(Vec2(100, 50));
  node->runAction(Shake::create(0.2f, Vec2(2, 2)));
  bool moved = false;
  // Eleven frames at 60 per second are 0.18 s, still inside the 0.2 s; the two after the loop pass
  // the end.
  for (int i = 0; i < 11; ++i) {
    frames(1);
    EXPECT_LE(std::fabs(node->getPosition().x - 100), 2);
    EXPECT_LE(std::fabs(node->getPosition().y - 50), 2);
    moved = moved || node->getPosition() != Vec2(100, 50);
  }
  EXPECT_TRUE(moved);
  frames(2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(node->getPosition(), Vec2(100, 50));
}

TEST_F(ShakeTest, StoppedEarlyStillPutsTheTargetBack) {
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  node->setPosition(Vec2(-7, 3));
  engine::Action* shake = node->runAction(Shake::create(5, Vec2(20, 0)));
  frames(3);
  node->stopAction(shake);
  // No frame runs after stopAction(), so the stop itself has to restore the position.
  EXPECT_EQ(node->getPosition(), Vec2(-7, 3));
}

TEST_F(ShakeTest, CopiesKeepDurationAndStrength) {
  engine::Ptr<Shake> shake(Shake::create(0.2f, Vec2(2, 3)));
  // A shake has no direction, so reverse() is held to the same result as clone().
  for (engine::Ptr<Shake> copy : {engine::Ptr<Shake>(shake->clone()), engine::Ptr<Shake>(shake->reverse())}) {
    EXPECT_NE(copy.get(), shake.get());
    EXPECT_EQ(copy->getDuration(), 0.2f);
    EXPECT_EQ(copy->getStrength(), Vec2(2, 3));
  }
}

TEST(Shake, RandomInRangeStaysWithinItsBounds) {
  for (int i = 0; i < 10000; ++i) {
    const float v = Shake::randomInRange(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
  }
}
