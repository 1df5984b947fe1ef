/*
 * Checks how bodies move and reset, which points they contain, and when two of them overlap. The
 * helpers at the top build boxes and arcs that each test owns through handles. For overlaps,
 * Utils::b2Interact gives the answer the game asks for, BodyOverlap::collide is Box2D's verdict
 * and serves as the reference, and farApart and unturnedBoxes are shortcuts that must agree with
 * it wherever they decide. Fixed tables cover the known edges, and seeded random pairs compare the
 * shortcuts, the reference and the full answer on the same two bodies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/Ptr.h"
#include "game/model/Utils.h"
#include "game/objects/ArcBody.h"
#include "game/objects/BodyOverlap.h"
#include "game/objects/RectBody.h"

using engine::Vec2;

namespace {

// Owned by the handle alone: these tests run no frame that would drain the release pool.
template <class T>
engine::Ptr<T> own(T* object) {
  // The handle takes its reference before the one from new is given up. In the other order the
  // count would reach zero and the object would be gone before the handle held it.
  engine::Ptr<T> handle(object);
  object->release();
  return handle;
}

// The point is the centre of the box under the default anchor, and the rotation is in degrees.
engine::Ptr<RectBody> box(float w, float h, Vec2 at, float rotation = 0) {
  engine::Ptr<RectBody> body = own(new RectBody(w, h));
  body->setPosition(at);
  body->setRotation(rotation);
  return body;
}

// The angle is the whole sweep in degrees, so 360 makes a full circle and anything less a sector.
engine::Ptr<ArcBody> arc(float radius, float angle, Vec2 at) {
  engine::Ptr<ArcBody> body = own(new ArcBody(radius, angle));
  body->setPosition(at);
  return body;
}

}  // namespace

// Half a second at (60, -30) moves the body from (5, 5) to (35, -10) and turns it by 45. The
// second step runs with both velocities still set, so only the freeze can be what holds the
// position.
TEST(Body, FrozenBodyKeepsItsPlaceButStillTurns) {
  auto body = box(10, 10, Vec2(5, 5));
  body->setVelocity(Vec2(60, -30));
  body->setRotationVelocity(90);
  body->update(0.5f);
  EXPECT_EQ(body->getPosition(), Vec2(35, -10));
  EXPECT_FLOAT_EQ(body->getRotation(), 45);

  body->setFreeze(true);
  body->update(0.5f);
  EXPECT_EQ(body->getPosition(), Vec2(35, -10));
  EXPECT_FLOAT_EQ(body->getRotation(), 90);
}

TEST(Body, InitializeRestoresDefaults) {
  auto body = box(10, 10, Vec2(5, 5), 30);
  body->setPhysical(false);
  body->setScale(3);
  body->setFlipX(true);
  body->setFreeze(true);
  body->initialize();
  EXPECT_EQ(body->getPosition(), Vec2(0, 0));
  EXPECT_TRUE(body->isPhysical());
  EXPECT_EQ(body->getScale(), 1);
  EXPECT_EQ(body->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_FALSE(body->isFlipX());
  EXPECT_FALSE(body->isFreeze());
  EXPECT_EQ(body->getRotation(), 0);
}

// Setting width 100 at scale 2 stores 50, and reading multiplies by the scale again, so the same
// box reports 50 once the scale is back to 1.
TEST(RectBody, SizeSettersAccountForScaleButContainsIgnoresIt) {
  auto body = box(10, 10, Vec2(0, 0));
  body->setScale(2);
  body->setWidth(100);
  EXPECT_FLOAT_EQ(body->getWidth(), 100);
  body->setScale(1);
  EXPECT_FLOAT_EQ(body->getWidth(), 50);  // stored unscaled

  auto small = box(10, 10, Vec2(0, 0));
  small->setScale(2);
  EXPECT_FLOAT_EQ(small->getWidth(), 20);
  // The stored half width is 5, so x = 6 is outside although the box measures 20 across at this
  // scale. Edges and corners belong to the box.
  EXPECT_FALSE(small->contains(Vec2(6, 0)));
  EXPECT_TRUE(small->contains(Vec2(5, 5)));    // corner
  EXPECT_TRUE(small->contains(Vec2(-5, 0)));   // edge
  EXPECT_FALSE(small->contains(Vec2(0, 5.01f)));
  EXPECT_TRUE(small->containsInDistance(Vec2(9, 0), 2));
}

TEST(ArcBody, ContainsByDistanceAndBearing) {
  struct Case {
    float angle;
    float rotation;
    Vec2 point;
    bool inside;
  };
  // Half the radius of 100, so in the rows that test a bearing the distance passes and the angle
  // alone decides. A sweep of 90 reaches 45 to each side of bearing 0, which takes in 30 and
  // leaves out 60.
  const float r = 50;
  const Case cases[] = {
      {90, 0, Vec2(r * std::cos(0.5236f), r * std::sin(0.5236f)), true},   // bearing 30
      {90, 0, Vec2(r * std::cos(1.0472f), r * std::sin(1.0472f)), false},  // bearing 60
      {90, 0, Vec2(0, -50), false},                                         // straight below: 90
      {90, 90, Vec2(0, -50), true},
      {90, 90, Vec2(0, 50), true},
      {90, 0, Vec2(-50, 0), false},  // bearing 180
      {360, 0, Vec2(-50, -50), true},
      {360, 0, Vec2(100, 0), false},  // on the radius: strict
      {360, 0, Vec2(0, 0), true},
  };
  for (const Case& c : cases) {
    auto body = arc(100, c.angle, Vec2(0, 0));
    body->setRotation(c.rotation);
    EXPECT_EQ(body->contains(c.point), c.inside)
        << "angle " << c.angle << " rotation " << c.rotation << " point " << c.point.x << "," << c.point.y;
  }
}

// The reach goes past the radius of 100 and its limit is strict: a point 119 from the centre is
// nearby, one at 120 is not. A sector answers false even at its own centre.
TEST(ArcBody, NearbyOnlyForFullCircles) {
  auto circle = arc(100, 360, Vec2(10, 10));
  EXPECT_TRUE(circle->nearby(Vec2(129, 10)));
  EXPECT_FALSE(circle->nearby(Vec2(130, 10)));
  auto sector = arc(100, 359, Vec2(10, 10));
  EXPECT_FALSE(sector->nearby(Vec2(10, 10)));
}

TEST(Overlap, PairsOfBodies) {
  struct Case {
    const char* what;
    engine::Ptr<Body> a;
    engine::Ptr<Body> b;
    bool overlap;
  };
  // Box2D surrounds polygons with a thin skin, so boxes 0.015 apart still touch and boxes 0.025
  // apart do not. A 10 x 100 box turned by 90 covers 50 to each side along x but only 5 up and
  // down: it misses a box starting at y = 25 and hits one centred at x = 50. The 30 degree sector
  // is hit from behind, where its full circle reaches x = -10 and the box ends at -9.
  const Case cases[] = {
      {"coincident boxes", box(10, 10, Vec2(0, 0)), box(10, 10, Vec2(0, 0)), true},
      {"boxes touching along an edge", box(10, 10, Vec2(0, 0)), box(10, 10, Vec2(10, 0)), true},
      {"boxes inside the polygon skin", box(10, 10, Vec2(0, 0)), box(10, 10, Vec2(10.015f, 0)), true},
      {"boxes beyond the polygon skin", box(10, 10, Vec2(0, 0)), box(10, 10, Vec2(10.025f, 0)), false},
      {"boxes crossing at 90 degrees", box(10, 100, Vec2(0, 0)), box(10, 100, Vec2(0, 0), 90), true},
      {"boxes side by side", box(10, 100, Vec2(0, 0)), box(10, 100, Vec2(20, 0)), false},
      {"turned box misses what its unturned self hits", box(10, 100, Vec2(0, 0), 90), box(10, 10, Vec2(0, 30)),
       false},
      {"turned box hits along its new length", box(10, 100, Vec2(0, 0), 90), box(10, 10, Vec2(50, 0)), true},
      {"flat box (no height) inside another", box(100, 0, Vec2(0, 0)), box(10, 10, Vec2(40, 0)), true},
      {"box and circle", box(10, 10, Vec2(0, 0)), arc(10, 360, Vec2(14, 0)), true},
      {"circle and box, either order", arc(10, 360, Vec2(14, 0)), box(10, 10, Vec2(0, 0)), true},
      {"box and distant circle", box(10, 10, Vec2(0, 0)), arc(10, 360, Vec2(16, 0)), false},
      {"circles touching", arc(10, 360, Vec2(0, 0)), arc(10, 360, Vec2(20, 0)), true},
      {"circles apart", arc(10, 360, Vec2(0, 0)), arc(10, 360, Vec2(20.5f, 0)), false},
      {"a sector overlaps as its full circle", arc(10, 30, Vec2(0, 0)), box(4, 4, Vec2(-11, 0)), true},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::b2Interact(c.a.get(), c.b.get()), c.overlap) << c.what;
}

// Scale 2 brings the first box's edge from 5 to 10, past the second's near edge at 9. The circle
// keeps its radius of 10 at scale 3 and stays short of the box edge at 15; a scaled radius of 30
// would reach it.
TEST(Overlap, UsesScaledBoxesButUnscaledCircles) {
  auto a = box(10, 10, Vec2(0, 0));
  auto b = box(10, 10, Vec2(14, 0));
  EXPECT_FALSE(Utils::b2Interact(a.get(), b.get()));
  a->setScale(2);
  EXPECT_TRUE(Utils::b2Interact(a.get(), b.get()));

  auto circle = arc(10, 360, Vec2(0, 0));
  circle->setScale(3);
  auto far = box(10, 10, Vec2(20, 0));
  EXPECT_FALSE(Utils::b2Interact(circle.get(), far.get()));
}

// One such body is enough, in either argument position. The last check turns the flag back on to
// show that the same pair does overlap otherwise.
TEST(Overlap, NonPhysicalBodiesNeverOverlap) {
  auto a = box(10, 10, Vec2(0, 0));
  auto b = box(10, 10, Vec2(0, 0));
  a->setPhysical(false);
  EXPECT_FALSE(Utils::b2Interact(a.get(), b.get()));
  EXPECT_FALSE(Utils::b2Interact(b.get(), a.get()));
  a->setPhysical(true);
  EXPECT_TRUE(Utils::b2Interact(a.get(), b.get()));
}

// A body whose rect flag names a shape it does not have has nothing to collide with.
TEST(Overlap, BodiesWithoutTheirFlaggedShapeNeverOverlap) {
  // The target covers the spot where every odd body stands, so distance cannot explain a false
  // answer. A null body gives false too, in either position.
  auto target = box(40, 40, Vec2(0, 0));
  engine::Ptr<Body> bare = own(new Body());
  engine::Ptr<Body> circleCalledBox = arc(30, 360, Vec2(0, 0));
  circleCalledBox->setRect(true);
  engine::Ptr<Body> boxCalledCircle = box(40, 40, Vec2(0, 0));
  boxCalledCircle->setRect(false);
  const Body* cases[] = {bare.get(), circleCalledBox.get(), boxCalledCircle.get(), nullptr};
  for (const Body* odd : cases) {
    // The array holds pointers to const, but none of the objects was created const, so casting
    // back is allowed.
    Body* b = const_cast<Body*>(odd);
    EXPECT_FALSE(Utils::b2Interact(target.get(), b));
    EXPECT_FALSE(Utils::b2Interact(b, target.get()));
  }
}

// The quick answers must never differ from Box2D's: no contact it reports rejected, no miss of
// its taken for a contact.
TEST(Overlap, QuickAnswersAgreeWithBox2D) {
  // A fixed seed gives one build the same pairs on every run, so a pair number in a failure
  // message can be found again. Adding or removing a draw changes all the pairs after it.
  srand48(7);
  auto u = [](float lo, float hi) { return lo + static_cast<float>(drand48()) * (hi - lo); };
  int contacts = 0;
  int decided = 0;
  for (int i = 0; i < 20000; ++i) {
    // Two out of three of these boxes are unturned, since unturnedBoxes can decide only for such
    // pairs.
    engine::Ptr<Body> a = box(u(0, 60), u(0, 60), Vec2(u(-5000, 5000), u(0, 200)), i % 3 ? 0 : u(-360, 360));
    engine::Ptr<Body> b;
    // The second body is placed around the first. Drawn independently over 10000 pixels of street,
    // the two would hardly ever meet.
    const Vec2 near = a->getPosition() + Vec2(u(-70, 70), u(-70, 70));
    if (i % 4 == 0) {
      b = arc(u(0, 40), 360, near);
    } else {
      b = box(u(0, 60), u(0, 60), near, i % 5 ? 0 : u(-360, 360));
    }
    const bool collide = BodyOverlap::collide(a.get(), b.get());
    contacts += collide;
    // farApart is held to one side only: it must not reject a contact, but it may fail to notice a
    // miss, which then costs no more than the full test.
    if (collide) {
      ASSERT_FALSE(BodyOverlap::farApart(a.get(), b.get())) << "pair " << i;
    }
    const BodyOverlap::Answer quick = BodyOverlap::unturnedBoxes(a.get(), b.get());
    // Unknown makes no claim and is passed over; the full answer below is compared for every pair.
    if (quick != BodyOverlap::Answer::Unknown) {
      ASSERT_EQ(quick == BodyOverlap::Answer::Contact, collide) << "pair " << i;
      ++decided;
    }
    ASSERT_EQ(Utils::b2Interact(a.get(), b.get()), collide) << "pair " << i;
  }
  // Without these floors the test would pass emptily if the pairs never met or the shortcut always
  // answered Unknown.
  EXPECT_GT(contacts, 1000);
  EXPECT_GT(decided, 5000);
}

// The unturned-box answer where it matters most: gaps of a few hundredths of a pixel around the
// skin, along either axis or both, anywhere along the street, at sizes the game uses.
TEST(Overlap, UnturnedBoxesAgreeWithBox2DAtTheSkin) {
  srand48(11);
  auto u = [](float lo, float hi) { return lo + static_cast<float>(drand48()) * (hi - lo); };
  int decided = 0, contacts = 0;
  for (int i = 0; i < 200000; ++i) {
    const float wa = u(2.5f, 200), ha = u(2.5f, 120), wb = u(2.5f, 200), hb = u(2.5f, 120);
    const Vec2 at(u(-10000, 10000), u(-200, 400));
    // Gaps along x and y between -1 and 0.1 pixels (most near the 0.02 skin), on either side.
    auto gap = [&](int axis) { return axis == 0 ? u(-1, 0.1f) : (i % 3 ? u(-0.05f, 0.08f) : u(-40, 0.1f)); };
    // Odd pairs put the narrow gap along x and even pairs along y, and the other axis gets the
    // wider range. Every third pair has a deep overlap instead on the axis that would be narrow.
    const float gx = i % 2 ? gap(1) : gap(0), gy = i % 2 ? gap(0) : gap(1);
    // Over eight pairs the signs go through all four diagonal directions, each with one odd and
    // one even pair.
    const float sx = i % 4 < 2 ? 1.0f : -1.0f, sy = i % 8 < 4 ? 1.0f : -1.0f;
    // Centres stand half of both sizes plus the gap apart: widths 10 and 20 with a gap of 0.05
    // give 15.05, and a negative gap makes the boxes overlap.
    const Vec2 other = at + Vec2(sx * ((wa + wb) / 2 + gx), sy * ((ha + hb) / 2 + gy));
    auto a = box(wa, ha, at);
    auto b = box(wb, hb, other);
    const bool collide = BodyOverlap::collide(a.get(), b.get());
    contacts += collide;
    const BodyOverlap::Answer quick = BodyOverlap::unturnedBoxes(a.get(), b.get());
    if (quick != BodyOverlap::Answer::Unknown) {
      ++decided;
      ASSERT_EQ(quick == BodyOverlap::Answer::Contact, collide)
          << "pair " << i << ": " << wa << "x" << ha << " at " << at.x << "," << at.y << " and " << wb << "x" << hb
          << " at " << other.x << "," << other.y;
    }
    ASSERT_EQ(Utils::b2Interact(a.get(), b.get()), collide) << "pair " << i;
  }
  // At least three quarters of the pairs must be settled without Box2D. The upper bound on
  // contacts leaves more than 10000 misses, so both outcomes are tested.
  EXPECT_GT(decided, 150000);
  EXPECT_GT(contacts, 50000);
  EXPECT_LT(contacts, 190000);
}

// At the edges of the unturned-box answer: a box inside another, gaps just inside and outside the
// skin, thin boxes, far-out coordinates, and turned or non-finite bodies, which Box2D decides.
TEST(Overlap, UnturnedBoxesEdges) {
  using A = BodyOverlap::Answer;
  // Two 10 x 10 boxes touch at a centre distance of 10, so 10.01 is a gap of 0.01. A gap on one
  // axis is enough to part them: at (9, 10.5) they overlap by 1 along x but stand 0.5 apart along
  // y.
  const struct {
    float wa, ha, wb, hb;
    Vec2 a, b;
    float turn;
    A answer;
  } cases[] = {
      {80, 20, 10, 10, {0, 0}, {0, 0}, 0, A::Contact},                 // inside
      {10, 10, 80, 20, {3000, 100}, {3002, 101}, 0, A::Contact},       // containing, far along the street
      {10, 10, 10, 10, {0, 0}, {10.01f, 0}, 0, A::Contact},            // 0.01 apart: within the skin
      {10, 10, 10, 10, {0, 0}, {10.02f, 0}, 0, A::Unknown},            // at the skin: Box2D's call
      {10, 10, 10, 10, {0, 0}, {10.03f, 3}, 0, A::Apart},
      {10, 10, 10, 10, {0, 0}, {10.01f, 10.01f}, 0, A::Contact},       // corner to corner, within
      {10, 10, 10, 10, {0, 0}, {9, 10.5f}, 0, A::Apart},               // overlapping along x only
      {2, 10, 10, 10, {0, 0}, {0, 0}, 0, A::Unknown},                  // a sliver
      {40, 40, 40, 40, {0, 0}, {1, 1}, 30, A::Unknown},                // turned
      {40, 40, 40, 40, {0, 0}, {NAN, 0}, 0, A::Unknown},
      {40, 40, 40, 40, {0, 0}, {INFINITY, 0}, 0, A::Unknown},
      {INFINITY, 40, 40, 40, {0, 0}, {0, 0}, 0, A::Unknown},
      {40, 40, 40, 40, {20000, 0}, {20000, 0}, 0, A::Unknown},       // beyond the rounding bound
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wa << "x" << c.ha << " at " << c.a.x << " / " << c.wb << "x" << c.hb
                                    << " at " << c.b.x << "," << c.b.y);
    // The turn is applied to the first box alone; one turned box already makes the answer Unknown.
    auto a = box(c.wa, c.ha, c.a, c.turn);
    auto b = box(c.wb, c.hb, c.b);
    EXPECT_EQ(BodyOverlap::unturnedBoxes(a.get(), b.get()), c.answer);
    // Only decided rows are compared with Box2D, so the NaN and infinite bodies are never handed
    // to collide here.
    if (c.answer != A::Unknown) {
      EXPECT_EQ(BodyOverlap::collide(a.get(), b.get()), c.answer == A::Contact);
    }
  }
}

// The second argument is the centre: the rectangle spans 5 to 15 along x and 15 to 25 along y, and
// two opposite corners count as inside.
TEST(Overlap, PointInRectangleIsInclusive) {
  EXPECT_TRUE(Utils::isPointInRectangle(Vec2(15, 25), Vec2(10, 20), 10, 10));
  EXPECT_TRUE(Utils::isPointInRectangle(Vec2(5, 15), Vec2(10, 20), 10, 10));
  EXPECT_FALSE(Utils::isPointInRectangle(Vec2(15.01f, 20), Vec2(10, 20), 10, 10));
  EXPECT_FALSE(Utils::isPointInRectangle(Vec2(10, 14.9f), Vec2(10, 20), 10, 10));
}
