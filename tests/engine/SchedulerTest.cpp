/*
 * Checks the order in which scheduled callbacks run and how pausing, resuming and removing act,
 * also from inside a running callback. A callback is known by its key and target, and pausing
 * works on a target as a whole. Each test lets its callbacks leave a trace in counters or a string
 * and steps whole frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTestFixture.h"
#include "engine/Scheduler.h"

using namespace engine;

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, LowerPriorityRunsFirstAndTiesKeepScheduleOrder) {
  Scheduler& scheduler = Director::getInstance().getScheduler();
  std::string ran;
  // Only the addresses are used, to tell targets apart, so the values stay unset.
  int targets[4];
  scheduler.schedule([&](float) { ran += '3'; }, &targets[0], "k", 3);
  scheduler.schedule([&](float) { ran += 'a'; }, &targets[1], "k", 1);
  scheduler.schedule([&](float) { ran += '2'; }, &targets[2], "k", 2);
  scheduler.schedule([&](float) { ran += 'b'; }, &targets[3], "k", 1);
  frames(2);
  EXPECT_EQ(ran, "ab23ab23");
}

TEST_F(SchedulerTest, PauseResumeAndUnscheduleDuringAFrame) {
  Scheduler& scheduler = Director::getInstance().getScheduler();
  int first = 0, second = 0, added = 0;
  int a, b;
  scheduler.schedule(
      [&](float) {
        ++first;
        if (first == 2) {
          scheduler.unschedule("second", &b);
          scheduler.schedule([&](float) { ++added; }, &a, "added", 0);
        }
      },
      &a, "first", 0);
  scheduler.schedule([&](float) { ++second; }, &b, "second", 1);
  frames(1);
  EXPECT_EQ(second, 1);
  frames(1);  // the removed callback does not run later in that frame; the added one waits
  EXPECT_EQ(second, 1);
  EXPECT_EQ(added, 0);
  frames(1);
  EXPECT_EQ(added, 1);

  scheduler.pauseTarget(&a);
  frames(2);
  // Frames 1 to 3 raised the counter to 3; the two paused frames add nothing, and "added" stops as
  // well because it shares the target.
  EXPECT_EQ(first, 3);
  EXPECT_EQ(added, 1);
  scheduler.resumeTarget(&a);
  frames(1);
  EXPECT_EQ(first, 4);
  scheduler.unscheduleAllForTarget(&a);
  frames(1);
  EXPECT_EQ(first, 4);
  EXPECT_FALSE(scheduler.isScheduled("added", &a));
}

TEST_F(SchedulerTest, PausedTargetHoldsCallbacksScheduledLaterAndPauseTakesEffectWithinTheFrame) {
  Scheduler& scheduler = Director::getInstance().getScheduler();
  std::string ran;
  int a, b;
  scheduler.pauseTarget(&a);
  scheduler.schedule([&](float) { ran += 'a'; }, &a, "a", 0);
  // Priority 0 runs before b's priority 1, so b is paused before its turn even in the first frame,
  // and two frames give "pp".
  scheduler.schedule(
      [&](float) {
        ran += 'p';
        scheduler.pauseTarget(&b);
      },
      &ran, "pauser", 0);
  scheduler.schedule([&](float) { ran += 'b'; }, &b, "b", 1);
  frames(2);
  EXPECT_EQ(ran, "pp");
  // The pauser has to go first, or it would pause b again in the next frame, before b's turn.
  scheduler.unschedule("pauser", &ran);
  scheduler.resumeTarget(&a);
  scheduler.resumeTarget(&b);
  frames(1);
  EXPECT_EQ(ran, "ppab");
}
