/*
 * Checks shots by type: damage, lift, body and attack sizes, and movement. The fixture first
 * writes the fx animation file, which initFaces needs to build the flying picture. Body, attack
 * area and shadow already exist after create, so the size test skips initFaces.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "engine/Ptr.h"
#include "game/objects/TheShot.h"
#include "game/visuals/Face.h"

using engine::Vec2;

class TheShotTest : public ObjectsFixture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    writeAnimations("fx", {tenth("fx_idle", 1), tenth("fx_bullet", 2), tenth("fx_eye_laser", 2)});
  }
};

TEST_F(TheShotTest, KindsFixDamageAndFlyingHeight) {
  struct Case {
    int type;
    float strength;
    float lift;
  };
  // Numbers outside 1 to 4, here 0 and 9, still give a shot, with no damage and a lift of 20.
  const Case cases[] = {{1, 15, 10}, {2, 15, 20}, {3, 15, 18}, {4, 15, 20}, {0, 0, 20}, {9, 0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::Ptr<TheShot> shot(TheShot::create(c.type, Vec2(50, 60)));
    shot->initFaces(TheShot::kAnimationKey, catalogue);
    EXPECT_EQ(shot->getType(), c.type);
    EXPECT_EQ(shot->getPos(), Vec2(50, 60));
    EXPECT_EQ(shot->getStrength(), c.strength);
    EXPECT_EQ(shot->getShotOOVector(), Vec2(0, c.lift));
    EXPECT_EQ(shot->getFace("char")->getOOVector(), Vec2(0, c.lift));
  }
}

TEST_F(TheShotTest, HurtingAreaIsAsWideAsTheBodyAndFortyDeep) {
  engine::Ptr<TheShot> shot(TheShot::create(1, Vec2(0, 0)));
  auto* body = static_cast<RectBody*>(shot->getBody());
  // 16 x 6 is the size of the shadow1 frame.
  EXPECT_EQ(body->getWidth(), 16);
  EXPECT_EQ(body->getHeight(), 6);
  EXPECT_EQ(shot->getRangeAttack()->getWidth(), 16);
  EXPECT_EQ(shot->getRangeAttack()->getHeight(), 40);
  EXPECT_EQ(shot->getFace("shadow")->getOpacity(), 150);
}

TEST_F(TheShotTest, FliesWithItsBodyPictureLiftedAboveIt) {
  engine::Ptr<TheShot> shot(TheShot::create(3, Vec2(100, 80)));
  shot->initFaces(TheShot::kAnimationKey, catalogue);
  shot->setState("bullet", "char");
  shot->setPosition(Vec2(100, 80));
  shot->getBody()->setFlipX(true);
  shot->getBody()->setVelocity(Vec2(-300, 0));
  // Sixty steps make one second, so x ends at 100 - 300 = -200. The picture trails by one step,
  // 300 / 60 = 5, and its y is 80 plus the type's lift of 18.
  for (int i = 0; i < 60; ++i) shot->update(1.0f / 60);
  EXPECT_NEAR(shot->getPosition().x, -200, 1e-2);
  Face* character = shot->getFace("char");
  EXPECT_NEAR(character->getPosition().x, -195, 1e-2);  // placed before the last move
  EXPECT_NEAR(character->getPosition().y, 98, 1e-4);
  EXPECT_TRUE(character->isFlippedX());
  EXPECT_EQ(character->getState(), character->getState("bullet"));
}
