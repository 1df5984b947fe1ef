// The stick and the two action buttons, driven by touches injected as the backends deliver them.
#include <cmath>

#include <gtest/gtest.h>

#include "game/app/EventCodes.h"
#include "game/screens/ControllerLayer.h"
#include "game/screens/PadLayer.h"
#include "game/screens/UGLayer.h"
#include "tests/gamescreen/ScreenTestSupport.h"

using engine::Input;
using engine::Vec2;
using namespace screentest;

namespace {

constexpr float kPi = 3.14159265f;

// Angles compared on the circle: straight left may come out as π or −π.
float angleGap(float a, float b) {
  // std::remainder folds the difference into −π to π. Comparing π with −π gives 2π, which folds to
  // about 0, where a plain subtraction would report 6.28 for one and the same direction.
  const float gap = std::fabs(std::remainder(a - b, 2 * kPi));
  return gap;
}

// A scene laid out like the game screen: the stick in a left-half container, the pad above it.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetScreen();
    scene = new HostScene();
    // The recorder is attached to the scene that both controls are created with, so their events
    // land in one list in the order they were fired.
    recorder = EventRecorder::create();
    recorder->listenTo(scene.get());
    // The stick's parent is half the screen wide; its size sets how far to the right a touch can
    // still catch the stick.
    auto* stickArea = UGLayer::create();
    stickArea->setContentSize(engine::Size(kWidth * 0.5f, kHeight));
    scene->addChild(stickArea);
    stick = ControllerLayer::create(scene.get());
    stickArea->addChild(stick.get());
    pad = PadLayer::create(scene.get());
    scene->addChild(pad.get());
    // Comes last, so that the scene starts running with its tree complete.
    engine::Director::getInstance().runWithScene(scene.get());
  }
  // Input is shared by all tests, so fingers still down are cancelled first, while the nodes that
  // hold them are still in the running scene. Several tests end without lifting a finger and
  // depend on this.
  void TearDown() override {
    Input::getInstance().cancelAllTouches();
    engine::Director::getInstance().reset();
  }

  engine::Ptr<HostScene> scene;
  engine::Ptr<EventRecorder> recorder;
  engine::Ptr<ControllerLayer> stick;
  engine::Ptr<PadLayer> pad;
};

TEST_F(ControlsTest, StickAppearsUnderTheFingerAndATapOnlyReleases) {
  EXPECT_FALSE(stick->isVisible());
  Input::getInstance().touchBegan(0, Vec2(100, 120));
  EXPECT_TRUE(stick->isVisible());
  EXPECT_TRUE(stick->isActive());
  EXPECT_EQ(stick->getPosition(), Vec2(52, 72));  // its centre (48, 48) lies under the finger
  // Touching down shows the stick but fires nothing; the first event of a tap is its release.
  EXPECT_TRUE(recorder->events.empty());

  Input::getInstance().touchEnded(0, Vec2(100, 120));
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_STICK_RELEASED}));
  EXPECT_FALSE(stick->isVisible());
  EXPECT_FALSE(stick->isActive());
  EXPECT_EQ(stick->getPosition(), Vec2(0, 0));
}

TEST_F(ControlsTest, StickCatchesOnlyTheLeftHalfBelowTheHudStrip) {
  struct Case {
    Vec2 point;
    bool captured;
  };
  const Case cases[] = {
      {Vec2(10, 10), true},
      {Vec2(kWidth * 0.5f, 100), true},           // on the edge of the catchment area
      {Vec2(kWidth * 0.5f + 1, 100), false},      // right half
      {Vec2(100, kHeight - 50), true},            // just below the strip
      {Vec2(100, kHeight - 49), false},           // in the top 50 pixels
      {Vec2(kWidth - 40, 50), false},             // on a button
  };
  for (const Case& c : cases) {
    Input::getInstance().touchBegan(0, c.point);
    EXPECT_EQ(stick->isVisible(), c.captured) << c.point.x << "," << c.point.y;
    // A nudge of 10 to the right tells whether the stick took the finger. The code of the first
    // event is checked and not just that there is one, because the touch on a button records a
    // press of its own.
    Input::getInstance().touchMoved(0, c.point + Vec2(10, 0));
    const bool moved = !recorder->events.empty() && recorder->events.front().code == EVENT_STICK_MOVED;
    EXPECT_EQ(moved, c.captured) << c.point.x << "," << c.point.y;
    Input::getInstance().touchEnded(0, c.point);
    EXPECT_FALSE(stick->isVisible());
    recorder->clear();
  }
}

TEST_F(ControlsTest, StickClampsToTheRimAndDriftsAfterTheFinger) {
  Input::getInstance().touchBegan(0, Vec2(100, 100));
  // The knob stops at the radius of 43, so it sits at 48 + 43 = 91. The finger is 43 beyond the
  // rim at a distance of 86, and the base follows by 43 / 86 of that overshoot: 21.5, from 52 to
  // 73.5. Velocity is the clamped offset over the radius, hence 1.
  Input::getInstance().touchMoved(0, Vec2(186, 100));  // 86 right of the centre
  ASSERT_EQ(recorder->codes(), std::vector<int>({EVENT_STICK_MOVED}));
  EXPECT_FLOAT_EQ(recorder->events[0].argumentFloat, 0.0f);
  EXPECT_FLOAT_EQ(stick->getKnob()->getPositionX(), 48 + 43);
  EXPECT_FLOAT_EQ(stick->getKnob()->getPositionY(), 48);
  EXPECT_FLOAT_EQ(stick->getPositionX(), 52 + 21.5f);
  EXPECT_FLOAT_EQ(stick->getVelocity().x, 1.0f);

  // The next move is read relative to the drifted base.
  Input::getInstance().touchMoved(0, Vec2(186, 100));
  ASSERT_EQ(recorder->events.size(), 2u);  // fired again although the angle did not change
  EXPECT_FLOAT_EQ(recorder->events[1].argumentFloat, 0.0f);
  // 64.5 past the centre: the base moves by the fraction 43 / 64.5 of the 21.5 overshoot.
  EXPECT_FLOAT_EQ(stick->getPositionX(), 73.5f + 21.5f * 43 / 64.5f);
}

TEST_F(ControlsTest, StickAngleIsInRadiansCounterClockwiseFromRight) {
  struct Case {
    Vec2 offset;
    float angle;
  };
  // The touch starts at (120, 160), which becomes the stick's centre, so each offset is the
  // direction to be read: (0, 30) points up and gives π / 2. (−60, −60) lies outside the radius,
  // showing that clamping keeps the angle.
  const Case cases[] = {
      {Vec2(0, -20), -kPi / 2},
      {Vec2(0, 30), kPi / 2},
      {Vec2(-10, 0), kPi},
      {Vec2(20, 20), kPi / 4},
      {Vec2(-60, -60), -3 * kPi / 4},
  };
  for (const Case& c : cases) {
    Input::getInstance().touchBegan(0, Vec2(120, 160));
    Input::getInstance().touchMoved(0, Vec2(120, 160) + c.offset);
    ASSERT_EQ(recorder->events.size(), 1u);
    const float angle = recorder->events[0].argumentFloat;
    EXPECT_LT(angleGap(angle, c.angle), 1e-5f) << c.offset.x << "," << c.offset.y;
    EXPECT_LE(std::fabs(angle), kPi + 1e-6f);
    // (−60, −60) is about 85 from the centre but is clamped to 43, so the length stays at 1; the
    // shorter offsets give less.
    const float length = std::hypot(stick->getVelocity().x, stick->getVelocity().y);
    EXPECT_LE(length, 1.0f + 1e-6f);
    Input::getInstance().touchEnded(0, Vec2(120, 160) + c.offset);
    recorder->clear();
  }
}

TEST_F(ControlsTest, KnobFollowsTheFingerInsideTheRadius) {
  Input::getInstance().touchBegan(0, Vec2(100, 100));
  Input::getInstance().touchMoved(0, Vec2(100, 80));
  // 20 below the centre is inside the radius of 43, so the knob goes exactly there and the speed
  // is proportional, −20 / 43 or about −0.47, not a full 1.
  EXPECT_EQ(stick->getKnob()->getPosition(), Vec2(48, 28));
  EXPECT_FLOAT_EQ(stick->getVelocity().y, -20.0f / 43);
  EXPECT_EQ(stick->getPosition(), Vec2(52, 52));  // no drift
}

TEST_F(ControlsTest, ReleaseOrCancelRecentresTheStick) {
  for (bool cancel : {false, true}) {
    Input::getInstance().touchBegan(0, Vec2(100, 100));
    // (100, 50) from the centre is about 112 away, well past the radius, so the knob is on the rim
    // and the base has drifted. Both have to be undone, whichever way the touch ends.
    Input::getInstance().touchMoved(0, Vec2(200, 150));
    if (cancel) {
      Input::getInstance().touchCancelled(0, Vec2(200, 150));
    } else {
      Input::getInstance().touchEnded(0, Vec2(200, 150));
    }
    // A cancelled touch fires the same release as a lifted one, so listeners need not tell them
    // apart.
    EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_STICK_MOVED, EVENT_STICK_RELEASED})) << cancel;
    EXPECT_EQ(stick->getVelocity(), Vec2(0, 0));
    EXPECT_EQ(stick->getKnob()->getPosition(), stick->getCenter());
    EXPECT_EQ(stick->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(stick->isVisible());
    recorder->clear();
  }
}

TEST_F(ControlsTest, SecondFingerDoesNotTakeTheStick) {
  Input::getInstance().touchBegan(0, Vec2(100, 100));
  // The second finger lands inside the catchment area too, but the stick stays with finger 0:
  // moving or lifting finger 1 fires nothing, not even a release.
  Input::getInstance().touchBegan(1, Vec2(150, 150));
  Input::getInstance().touchMoved(1, Vec2(160, 150));
  Input::getInstance().touchEnded(1, Vec2(160, 150));
  EXPECT_TRUE(recorder->events.empty());
  EXPECT_TRUE(stick->isActive());
  EXPECT_EQ(stick->getPosition(), Vec2(52, 52));
}

TEST_F(ControlsTest, ButtonsSitBottomRightAndPressOnTheWayIn) {
  EXPECT_EQ(pad->getButtonA()->getPosition(), Vec2(kWidth - 40, 50));
  EXPECT_EQ(pad->getButtonB()->getPosition(), Vec2(kWidth - 120, 50));
  struct Case {
    Vec2 point;
    int event;  // 0: none
  };
  // The centres are 80 apart and each square is 80 wide, so A covers kWidth − 80 to kWidth and B
  // kWidth − 160 to kWidth − 80, with edges included. One pixel beyond an edge is a miss.
  const Case cases[] = {
      {Vec2(kWidth - 40, 50), EVENT_JUMP_PRESSED},
      {Vec2(kWidth, 90), EVENT_JUMP_PRESSED},          // corner of A's 80 × 80 square
      {Vec2(kWidth - 80, 10), EVENT_JUMP_PRESSED},     // shared edge: A is tried first
      {Vec2(kWidth - 81, 50), EVENT_PUNCH_PRESSED},
      {Vec2(kWidth - 160, 90), EVENT_PUNCH_PRESSED},   // corner of B's square
      {Vec2(kWidth - 161, 50), 0},
      {Vec2(kWidth - 40, 91), 0},
  };
  for (const Case& c : cases) {
    Input::getInstance().touchBegan(3, c.point);
    std::vector<int> expected;
    if (c.event) expected.push_back(c.event);
    // Compared while the finger is still down, since the press itself fires the event. For a miss
    // the expected list is empty, so a stray stick event would fail as well.
    EXPECT_EQ(recorder->codes(), expected) << c.point.x << "," << c.point.y;
    Input::getInstance().touchEnded(3, c.point);
    EXPECT_EQ(pad->getButtonA()->getOpacity(), PadLayer::RELEASED_OPACITY);
    EXPECT_EQ(pad->getButtonB()->getOpacity(), PadLayer::RELEASED_OPACITY);
    recorder->clear();
  }
}

TEST_F(ControlsTest, SlidingOffDimsAndSlidingBackBrightensWithoutFiring) {
  const Vec2 onA(kWidth - 40, 50);
  Input::getInstance().touchBegan(0, onA);
  EXPECT_EQ(pad->getButtonA()->getOpacity(), PadLayer::PRESSED_OPACITY);
  // 100 above the centre of A is outside its square, which reaches 40. The finger keeps the button
  // while outside, which is why returning brightens it, but only the first touch fires.
  Input::getInstance().touchMoved(0, Vec2(kWidth - 40, 150));
  EXPECT_EQ(pad->getButtonA()->getOpacity(), PadLayer::RELEASED_OPACITY);
  Input::getInstance().touchMoved(0, onA);
  EXPECT_EQ(pad->getButtonA()->getOpacity(), PadLayer::PRESSED_OPACITY);
  Input::getInstance().touchMoved(0, Vec2(kWidth - 40, 150));
  Input::getInstance().touchEnded(0, Vec2(kWidth - 40, 150));  // ends outside: stays dimmed
  EXPECT_EQ(pad->getButtonA()->getOpacity(), PadLayer::RELEASED_OPACITY);
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_JUMP_PRESSED}));
}

TEST_F(ControlsTest, ASecondFingerOnTheSameButtonFiresAgainAndTakesItOver) {
  const Vec2 onB(kWidth - 120, 50);
  Input::getInstance().touchBegan(0, onB);
  // (5, 5) away is still inside the square of B, so the button fires a second time and from now on
  // follows finger 1.
  Input::getInstance().touchBegan(1, onB + Vec2(5, 5));
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PUNCH_PRESSED, EVENT_PUNCH_PRESSED}));
  // The first finger no longer steers the button.
  Input::getInstance().touchMoved(0, Vec2(10, 300));
  EXPECT_EQ(pad->getButtonB()->getOpacity(), PadLayer::PRESSED_OPACITY);
  // The finger that took over is the one whose lifting dims the button; finger 0 is still down.
  Input::getInstance().touchEnded(1, onB);
  EXPECT_EQ(pad->getButtonB()->getOpacity(), PadLayer::RELEASED_OPACITY);
}

TEST_F(ControlsTest, StickAndButtonWorkAtTheSameTime) {
  // Three fingers are in play: 0 steers the stick, 1 presses and lets go of B, and 2 presses A and
  // never lifts, which is why A is still bright at the end.
  Input::getInstance().touchBegan(0, Vec2(100, 100));
  Input::getInstance().touchBegan(1, Vec2(kWidth - 120, 50));
  Input::getInstance().touchMoved(0, Vec2(100, 130));
  Input::getInstance().touchBegan(2, Vec2(kWidth - 40, 50));
  Input::getInstance().touchEnded(1, Vec2(kWidth - 120, 50));
  Input::getInstance().touchMoved(0, Vec2(60, 100));
  Input::getInstance().touchEnded(0, Vec2(60, 100));
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PUNCH_PRESSED, EVENT_STICK_MOVED, EVENT_JUMP_PRESSED,
                                                 EVENT_STICK_MOVED, EVENT_STICK_RELEASED}));
  // The move to (100, 130) is 30 from the centre, inside the radius, so the base does not drift.
  // That leaves (60, 100) exactly to the left of the centre, and the second angle is a clean π.
  EXPECT_NEAR(recorder->events[1].argumentFloat, kPi / 2, 1e-5f);
  EXPECT_LT(angleGap(recorder->events[3].argumentFloat, kPi), 1e-5f);
  EXPECT_EQ(pad->getButtonB()->getOpacity(), PadLayer::RELEASED_OPACITY);
  EXPECT_EQ(pad->getButtonA()->getOpacity(), PadLayer::PRESSED_OPACITY);
}

}  // namespace
