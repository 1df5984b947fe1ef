/*
 * Checks the drawing order of children and what happens to callbacks and actions when a node
 * leaves its parent. Children are sorted by z-order, then by when they were last added or moved.
 * Removal with cleanup discards callbacks and actions, while removal without it suspends them
 * until the node is on stage again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/MoveBy.h"
#include "engine/Node.h"

using namespace engine;

using NodeTest = EngineTest;

namespace {
// Spells the children in drawing order as letters, tag 0 being 'a', so an order can be compared as
// one string.
std::string order(const Node* parent) {
  std::string names;
  for (const Node* child : parent->getChildren()) names += char('a' + child->getTag());
  return names;
}
}  // namespace

TEST_F(NodeTest, EqualZOrderKeepsTheOrderOfAddingAndReorderingGoesLast) {
  Node* parent = Node::create();
  const int z[] = {1, 0, 1, 0, -1};
  for (int tag = 0; tag < 5; ++tag) parent->addChild(Node::create(), z[tag], tag);
  // By z-order, e has -1, b and d have 0, a and c have 1; ties keep the order of adding, hence
  // "e", "bd", "ac".
  EXPECT_EQ(order(parent), "ebdac");

  parent->reorderChild(parent->getChildByTag(0), 1);  // 'a' goes after 'c'
  EXPECT_EQ(order(parent), "ebdca");
  parent->reorderChild(parent->getChildByTag(2), 0);  // 'c' goes after 'd'
  EXPECT_EQ(order(parent), "ebdca");
  parent->reorderChild(parent->getChildByTag(3), 1);
  EXPECT_EQ(order(parent), "ebcad");
}

TEST_F(NodeTest, ManyReordersUpAndDownMatchSortingByZOrderThenLastMove) {
  // Depth sorting moves children to lower and higher z-orders every frame; the drawing order
  // must stay what sorting all siblings by (z-order, last added or moved) gives.
  Node* parent = Node::create();
  struct Model {
    int tag, z, arrival;
  };
  std::vector<Model> model;
  int arrival = 0;
  for (int tag = 0; tag < 20; ++tag) {
    parent->addChild(Node::create(), tag % 4, tag);
    model.push_back({tag, tag % 4, arrival++});
  }
  unsigned seed = 7;
  for (int step = 0; step < 300; ++step) {
    // Unsigned arithmetic wraps on overflow, and the fixed seed makes the sequence of moves the
    // same in each run.
    seed = seed * 1103515245u + 12345u;
    const int tag = int(seed >> 16) % 20;
    // The shift leaves at most 24 bits, so the converted value is not negative and z falls in
    // -3..3.
    const int z = int(seed >> 8) % 7 - 3;
    parent->reorderChild(parent->getChildByTag(tag), z);
    for (Model& m : model)
      if (m.tag == tag) m = {tag, z, arrival++};
    // Arrival numbers are unique, so no two entries compare equal and std::sort needs no
    // stability.
    std::sort(model.begin(), model.end(),
              [](const Model& a, const Model& b) { return a.z != b.z ? a.z < b.z : a.arrival < b.arrival; });
    std::string expected;
    for (const Model& m : model) expected += char('a' + m.tag);
    ASSERT_EQ(order(parent), expected) << "after step " << step;
  }
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndCallbacks) {
  Node* node = Node::create();
  Node* child = Node::create();
  node->addChild(child);
  scene->addChild(node);
  int ticks = 0;
  child->schedule([&](float) { ++ticks; }, "tick");
  child->runAction(MoveBy::create(1, Vec2(60, 0)));
  frames(1);
  EXPECT_EQ(ticks, 1);

  // The frame has drained the pool's reference, so without this retain the removal would destroy
  // the node.
  node->retain();
  node->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isScheduled("tick"));
  scene->addChild(node);
  node->release();
  frames(3);
  EXPECT_EQ(ticks, 1);
  // The move covers 60 units in 60 frames, or 1 per frame. Its single frame before removal gives x
  // = 1, and adding the node back does not restart it.
  EXPECT_FLOAT_EQ(child->getPositionX(), 1);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndKeepsThem) {
  Node* node = Node::create();
  scene->addChild(node);
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, "tick");
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  node->retain();
  node->removeFromParentAndCleanup(false);
  frames(2);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(node->isRunning());
  scene->addChild(node);
  node->release();
  frames(2);
  // The two frames off stage counted nothing; the two after the return give 2 ticks and 2 units of
  // movement.
  EXPECT_EQ(ticks, 2);
  EXPECT_NEAR(node->getPositionX(), 2, 1e-4);
}
