/*
 * Checks how a game object keeps its faces and ranges in step with its body, how it finds faces by
 * name, and how shared references are let go. An update first copies the body's place to the
 * faces, then moves the body, and finally puts the ranges at the new place and steps them too.
 * Faces are therefore drawn one step behind the body. The later tests cover states and animations,
 * including what must stop when an object is released, and the reference counts of a list that is
 * filled again every frame.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "game/objects/AnimatedObject.h"
#include "game/objects/Obj.h"
#include "game/objects/RectBody.h"
#include "game/objects/RefVector.h"
#include "game/objects/ThePoint.h"
#include "game/visuals/Face.h"
#include "game/visuals/FaceBone.h"

using engine::Vec2;

namespace {

// The caller gets a bare pointer without a reference of its own, so the face should be handed to
// an object before the release pool is drained.
Face* namedFace(const char* name) {
  Face* face = Face::create();
  face->setName(name);
  return face;
}

// An object with a 20 x 10 body at (100, 50) and the faces "char" and "shadow".
engine::Ptr<Obj> twoFacedObject() {
  engine::Ptr<Obj> object(new Obj());
  object->release();
  object->setBody(RectBody::create(20, 10));
  // The position is kept in the body, so the body has to be set first.
  object->setPosition(Vec2(100, 50));
  Face* character = namedFace("char");
  // This anchor differs from the one the body passes to other faces, so a test can tell whether
  // "char" kept its own.
  character->setAnchorPoint(Vec2(0.5f, 0));
  object->addFace(character);
  object->addFace(namedFace("shadow"));
  return object;
}

}  // namespace

using ObjTest = ObjectsFixture;

TEST_F(ObjTest, FacesAreFoundByNameFirstOneWins) {
  auto object = twoFacedObject();
  Face* second = namedFace("char");
  object->addFace(second);
  EXPECT_NE(object->getFace("char"), second);
  EXPECT_EQ(object->getFace("char"), object->getFaces().at(0));
  EXPECT_EQ(object->getFace("nothing"), nullptr);

  // Removal takes only the first face of that name, and the second then becomes the one found. An
  // unknown name removes nothing.
  object->removeFace("char");
  EXPECT_EQ(object->getFace("char"), second);
  object->removeFace("nothing");
  EXPECT_EQ(object->getFaces().size(), 2u);
}

// The char and shadow faces are remembered between asks: adding, removing and renaming faces
// must still give the first face of each name.
TEST_F(ObjTest, CharAndShadowFacesFollowAddsRemovalsAndRenames) {
  auto object = twoFacedObject();
  Face* character = object->getFace("char");
  Face* shadow = object->getFace("shadow");
  EXPECT_EQ(object->getCharFace(), character);
  EXPECT_EQ(object->getShadowFace(), shadow);

  shadow->setName("char");  // later in the list: the first "char" still wins
  EXPECT_EQ(object->getCharFace(), character);
  EXPECT_EQ(object->getShadowFace(), nullptr);
  // The two faces have now swapped names, so a remembered pointer that was not looked up again
  // would give the wrong face for both.
  character->setName("shadow");
  EXPECT_EQ(object->getCharFace(), shadow);
  EXPECT_EQ(object->getShadowFace(), character);

  Face* added = namedFace("char");
  object->addFace(added);
  // The list now reads "shadow", "char", "char". The first "char" is the face that began as the
  // shadow, so the added one is left, and the removed pointer is not used again.
  object->removeFace("char");
  EXPECT_EQ(object->getCharFace(), added);
  object->removeFace("shadow");
  EXPECT_EQ(object->getShadowFace(), nullptr);
}

TEST_F(ObjTest, StepPlacesFacesFromTheBodyBeforeItMoves) {
  auto object = twoFacedObject();
  Body* body = object->getBody();
  // In half a second this moves the body 30 to the right, enough to tell the place before the step
  // from the one after it.
  body->setVelocity(Vec2(60, 0));
  body->setRotation(30);
  body->setScale(2);
  body->setFlipX(true);
  body->setAnchorPoint(Vec2(0.25f, 0.75f));
  object->getFace("char")->setOOVector(Vec2(0, 12));

  object->update(0.5f);

  Face* character = object->getFace("char");
  Face* shadow = object->getFace("shadow");
  EXPECT_EQ(body->getPosition(), Vec2(130, 50));
  EXPECT_EQ(character->getPosition(), Vec2(100, 62));  // one step behind, lifted by its offset
  EXPECT_EQ(shadow->getPosition(), Vec2(100, 50));
  EXPECT_EQ(character->getAnchorPoint(), Vec2(0.5f, 0));  // "char" keeps its own anchor
  EXPECT_EQ(shadow->getAnchorPoint(), Vec2(0.25f, 0.75f));
  for (Face* face : object->getFaces()) {
    // Faces turn the opposite way to bodies, so the angle changes its sign on the way.
    EXPECT_FLOAT_EQ(face->getRotation(), -30);
    EXPECT_FLOAT_EQ(face->getScale(), 2);
    EXPECT_TRUE(face->isFlippedX());
  }

  body->setFlipX(false);
  // The second step puts the face at 130, where the first one left the body, and still lifts it by
  // 12.
  object->update(0.5f);
  EXPECT_EQ(character->getPosition(), Vec2(130, 62));
  EXPECT_FALSE(character->isFlippedX());
}

TEST_F(ObjTest, RangeStandsOnTheMovedOwnersBottomEdgeThenSteps) {
  auto owner = twoFacedObject();
  owner->getBody()->setScale(2);  // 40 x 20
  owner->getBody()->setVelocity(Vec2(60, 0));
  engine::Ptr<Obj> range(new Obj());
  range->release();
  range->setBody(RectBody::create(4, 4));
  range->getBody()->setVelocity(Vec2(0, 10));
  range->addFace(namedFace("shadow"));
  owner->getRanges().pushBack(range.get());

  // The owner moves to (130, 50), and at scale 2 its bottom edge lies 10 lower, at y = 40. The
  // range is put there, places its own face, and then moves up by 10 * 0.5 = 5, so its face shows
  // 40 and its body 45.
  owner->update(0.5f);
  EXPECT_EQ(owner->getPosition(), Vec2(130, 50));
  EXPECT_EQ(range->getFace("shadow")->getPosition(), Vec2(130, 40));
  EXPECT_EQ(range->getPosition(), Vec2(130, 45));
}

TEST_F(ObjTest, SkeletalFaceTakesVisibilityAndNeitherOffsetNorMirror) {
  auto object = twoFacedObject();
  FaceBone* bone = FaceBone::create("hero.json", "hero.atlas", 1);
  bone->setName("bone");
  bone->setOOVector(Vec2(0, 40));
  object->addFace(bone);
  object->getBody()->setFlipX(true);
  object->getBody()->setVisible(false);
  // A step of no time still places the faces but moves nothing. The offset of 40 would have given
  // y = 90, and the mirror flag is not passed on either.
  object->update(0);
  EXPECT_EQ(bone->getPosition(), Vec2(100, 50));
  EXPECT_FALSE(bone->isFlippedX());
  EXPECT_FALSE(bone->isVisible());
}

TEST_F(ObjTest, SetStateIgnoresUnknownNames) {
  addFrames("run%d.png", 4);
  auto object = twoFacedObject();
  Face* character = object->getFace("char");
  scene->addChild(character);
  character->registerState("run", "run%d.png");
  object->setState("run", "char");
  engine::Action* running = character->getState();
  ASSERT_NE(running, nullptr);

  object->setState("fly", "char");
  object->setState("run", "no such face");
  // The same action must still be running, and only once: neither call may stop it, restart it or
  // add another beside it.
  EXPECT_EQ(character->getState(), running);
  EXPECT_EQ(character->getNumberOfRunningActions(), 1u);
}

TEST_F(ObjTest, AnimatedObjectBuildsItsCharFaceAndListsItsStates) {
  writeAnimations("guard", {tenth("guard_idle", 2), tenth("guard_run", 4), tenth("guard_attack", 3)});
  engine::Ptr<AnimatedObject> object(new AnimatedObject());
  object->release();
  object->initFaces("guard", catalogue);

  Face* character = object->getFace("char");
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->getAnchorPoint(), Vec2(0.5f, 0));
  EXPECT_EQ(object->getKey(), "guard");
  // The names come without the "guard_" prefix and in alphabetical order, not in the order they
  // were written above.
  EXPECT_EQ(object->getListStates(), (std::vector<std::string>{"attack", "idle", "run"}));
}

TEST_F(ObjTest, ReleasedObjectDoesNotKeepItsFacesAnimating) {
  addFrames("spin%d.png", 4);
  writeAnimations("guard", {tenth("guard_idle", 2)});
  struct Case {
    const char* what;
    void (*afterStart)(Face&);
  };
  // In the last two cases the running action is no longer the one registered under its name, so
  // stopping only the registered states would miss it.
  const Case cases[] = {
      {"still registered", [](Face&) {}},
      {"replaced while running", [](Face& f) { f.registerState("idle", "spin%d.png"); }},
      {"removed while running", [](Face& f) { f.removeState("idle"); }},
  };
  for (const Case& c : cases) {
    engine::Ptr<AnimatedObject> object(new AnimatedObject());
    object->release();
    object->initFaces("guard", catalogue);
    // A handle of its own keeps the face alive after the object is gone, so its actions can still
    // be counted.
    engine::Ptr<Face> character(object->getFace("char"));
    scene->addChild(character.get());
    object->setState("idle", "char");
    c.afterStart(*character);
    ASSERT_EQ(character->getNumberOfRunningActions(), 1u) << c.what;

    // This was the only reference to the object, so it is destroyed here, between the two counts.
    object = nullptr;
    EXPECT_EQ(character->getNumberOfRunningActions(), 0u) << c.what;
    // Takes the face out of the shared scene, so that the next case starts without it.
    character->removeFromParent();
  }
}

// A scratch list reused every frame holds its own reference on each element while it is filled,
// and lets go of all of them when emptied; an element only it still holds goes with it.
TEST(RefVectorScratch, AssignRetainsAndReleasingLetsGo) {
  engine::Ptr<ThePoint> kept(ThePoint::create(1, 2));
  RefVector<ThePoint> list;
  list.pushBack(kept.get());
  // A bare pointer is enough here because the lists hold the object; it must not be followed once
  // both have let go.
  ThePoint* onlyInScratch = ThePoint::create(3, 4);
  list.pushBack(onlyInScratch);
  engine::ReleasePool::current().drain();  // the list's references and `kept` are all there are

  RefVector<ThePoint> scratch;
  // Repeating the round shows that the count comes back to 2 each time; a reference lost or left
  // over in one round would show in the next.
  for (int frame = 0; frame < 3; ++frame) {
    scratch.assign(list);
    ASSERT_EQ(scratch.size(), 2u);
    EXPECT_EQ(scratch.at(1), onlyInScratch);
    EXPECT_EQ(kept->getReferenceCount(), 3u);  // kept, list, scratch
    scratch.releaseKeepingStorage();
    EXPECT_TRUE(scratch.empty());
    EXPECT_EQ(kept->getReferenceCount(), 2u);
  }

  const std::size_t live = engine::Ref::liveCount();
  scratch.assign(list);
  list.clear();
  EXPECT_EQ(engine::Ref::liveCount(), live);  // the scratch list keeps it
  // Letting go of the old elements before taking hold of the new ones would destroy the object
  // that only this list still holds.
  scratch.assign(scratch);                    // assigning itself changes nothing
  EXPECT_EQ(scratch.size(), 2u);
  scratch.releaseKeepingStorage();
  // Exactly one object goes: the one without a handle. The other lives on through `kept`, whose
  // reference is then the last.
  EXPECT_EQ(engine::Ref::liveCount(), live - 1);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
}
