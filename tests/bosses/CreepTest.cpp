// The creeps of each boss level: who comes from where at load, and how each one that is
// removed is replaced from further out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFight.h"

using bossfight::BossFight;
using bossfight::bodyOf;
using bossfight::kDisplayWidth;
using engine::Vec2;

namespace {

// Here `at` holds what getPos() gives, the creep's home point. That is not always where its body
// stands: a replacement starts further out while its home stays the same.
struct Creep {
  std::string type;
  Vec2 at;
};

// Reads the list into plain values, in list order; the expected table below depends on that order.
std::vector<Creep> creepsOf(BossFight& fight) {
  std::vector<Creep> creeps;
  for (const auto& creep : *fight.level().getBossCreep()) creeps.push_back({creep->getType(), creep->getPos()});
  return creeps;
}

TEST(CreepTest, EachBossLevelStartsWithItsOwnCreepsJustOffScreen) {
  const float w = kDisplayWidth;
  // Indexed by chapter - 1. An x below 0 lies left of the display, an x above w lies right of it.
  // Chapter 1 has no creeps, so its row is empty.
  const std::vector<std::vector<Creep>> expected = {
      {},
      {{"fist_cop", {-50, 82}}, {"fist_cop", {w + 50, 92}}},
      {{"worker", {w + 50, 92}}},
      {{"zombie", {-50, 77}}, {"zombie", {-70, 146}}, {"zombie", {w + 70, 82}}, {"zombie", {w + 50, 141}}},
      {{"guard_big", {-50, 136}}, {"guard_big", {w + 50, 92}}},
  };
  for (int chapter = 1; chapter <= 5; ++chapter) {
    SCOPED_TRACE(chapter);
    BossFight fight(chapter);
    const std::vector<Creep> creeps = creepsOf(fight);
    const std::vector<Creep>& want = expected[static_cast<std::size_t>(chapter - 1)];
    // Has to stop the test on a mismatch: the loop below runs over the expected rows and would
    // read past the end of a shorter list.
    ASSERT_EQ(creeps.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      Zombie& creep = *fight.level().getBossCreep()->at(i);
      EXPECT_EQ(creeps[i].type, want[i].type) << i;
      EXPECT_EQ(creeps[i].at, want[i].at) << i;
      EXPECT_EQ(creep.getPosition(), want[i].at) << i;
      EXPECT_TRUE(creep.isCalled()) << i;
      EXPECT_TRUE(creep.getBody()->isVisible()) << i;
      EXPECT_NE(creep.getFace("char"), nullptr) << i;
    }
  }
}

TEST(CreepTest, CreepsWalkInTowardTheHero) {
  BossFight fight(3);
  fight.placeHero(Vec2(200, 114));
  Zombie& worker = *fight.level().getBossCreep()->front();
  const float startX = worker.getPosition().x;
  fight.step(60);
  // The worker starts at w + 50, to the right of the hero at x 200, so walking in means that its x
  // falls.
  EXPECT_LT(worker.getPosition().x, startX - 30);
}

TEST(CreepTest, RemovedCreepsAreReplacedFromTwoHundredFurtherOut) {
  BossFight fight(2);
  auto* creeps = fight.level().getBossCreep();
  // Held through Ptr so that both objects outlive their removal from the list; otherwise a new
  // creep could reuse an old address and confuse the pointer checks below.
  engine::Ptr<Zombie> left = creeps->at(0);
  engine::Ptr<Zombie> right = creeps->at(1);
  left->setDeleted(true);
  right->setDeleted(true);
  fight.step();

  ASSERT_EQ(creeps->size(), 2u);
  EXPECT_FALSE(creeps->contains(left.get()));
  EXPECT_FALSE(creeps->contains(right.get()));
  const auto announced = fight.events().of(EVENT_CREEP_RESPAWNED);
  ASSERT_EQ(announced.size(), 2u);
  // In list order, each announced with its own event.
  const Vec2 homes[] = {{-50, 82}, {kDisplayWidth + 50, 92}};
  // Each home x moved 200 outward with y kept: -50 becomes -250, and the display width + 50
  // becomes the width + 250.
  const Vec2 entries[] = {{-250, 82}, {kDisplayWidth + 250, 92}};
  for (std::size_t i = 0; i < 2; ++i) {
    Zombie& fresh = *creeps->at(i);
    EXPECT_EQ(announced[i].object.get(), &fresh) << i;
    EXPECT_EQ(fresh.getType(), "fist_cop") << i;
    EXPECT_EQ(fresh.getPos(), homes[i]) << i;
    EXPECT_EQ(fresh.getPosition(), entries[i]) << i;
    EXPECT_TRUE(fresh.isCalled()) << i;
    EXPECT_TRUE(fresh.getBody()->isVisible()) << i;
    EXPECT_FALSE(fresh.isDeleted()) << i;
  }

  // The replacement's replacement comes from the same place: the home point does not drift.
  creeps->at(1)->setDeleted(true);
  fight.step();
  EXPECT_EQ(creeps->at(1)->getPosition(), entries[1]);
  // The event log is cumulative: two from the first frame and one from this one.
  EXPECT_EQ(fight.events().count(EVENT_CREEP_RESPAWNED), 3);
}

TEST(CreepTest, AWorkerBeatenForGoodComesBackFrom250PastTheEdge) {
  BossFight fight(3);
  auto* creeps = fight.level().getBossCreep();
  engine::Ptr<Zombie> worker = creeps->front();
  // Knocked out with nothing left of its fall: the next frame marks it deleted.
  worker->setHP(0);
  worker->ko();
  worker->getFallPositions()->clear();
  fight.step();
  ASSERT_EQ(creeps->size(), 1u);
  EXPECT_NE(creeps->front(), worker.get());
  EXPECT_EQ(creeps->front()->getType(), "worker");
  // The worker's home is the display width + 50; the same shift of 200 gives + 250.
  EXPECT_EQ(creeps->front()->getPosition(), Vec2(kDisplayWidth + 250, 92));
  EXPECT_EQ(fight.events().count(EVENT_CREEP_RESPAWNED), 1);
}

}  // namespace
