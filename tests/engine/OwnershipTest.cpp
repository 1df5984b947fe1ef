/*
 * Follows an object's reference count from creation to destruction, with a node that sets a flag
 * owned by the test when it dies. The autorelease pool, a handle and a parent node hold references
 * in turn, and the object dies when the last is dropped.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/Node.h"
#include "engine/Ptr.h"

using namespace engine;

namespace {
class Probe : public Node {
 public:
  static Probe* create(bool* destroyed) {
    auto* probe = new Probe(destroyed);
    probe->autorelease();
    return probe;
  }
  ~Probe() override { *destroyed_ = true; }

 private:
  explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
  bool* destroyed_;  // owned by the test
};
}  // namespace

using OwnershipTest = EngineTest;

TEST_F(OwnershipTest, UnownedObjectIsDestroyedAfterTheFrame) {
  bool destroyed = false;
  Probe* probe = Probe::create(&destroyed);
  // This one reference belongs to the autorelease pool, which gives it up when the frame ends.
  EXPECT_EQ(probe->getReferenceCount(), 1u);
  frames(1);
  EXPECT_TRUE(destroyed);
}

TEST_F(OwnershipTest, HandleAndParentKeepTheObjectAcrossFrames) {
  bool destroyed = false;
  Ptr<Probe> handle(Probe::create(&destroyed));
  // The pool and the handle each hold one; after a frame only the handle's is left.
  EXPECT_EQ(handle->getReferenceCount(), 2u);
  frames(2);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(handle->getReferenceCount(), 1u);

  scene->addChild(handle.get());
  EXPECT_EQ(handle->getReferenceCount(), 2u);
  Probe* raw = handle.get();
  handle.reset();
  frames(1);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(raw->getReferenceCount(), 1u);

  // The parent held the last reference, so the node dies right here, without waiting for a frame.
  raw->removeFromParent();
  EXPECT_TRUE(destroyed);
}
