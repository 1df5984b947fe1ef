// The phase records: initial values and the timers armed by nextStep.
#include <gtest/gtest.h>

#include "game/level/Boss2State.h"
#include "game/level/Boss3State.h"
#include "game/level/Boss4State.h"
#include "game/level/Boss5State.h"

namespace {

// Dirties every field, steps once from `from` and checks what the entered step armed.
template <class State, class Dirty, class Check>
void expectEntering(int from, Dirty dirty, Check check) {
  // The fields are dirtied first so that a value the step sets can be told from one that was
  // already there.
  State state;
  dirty(state);
  // Placing the record on a step does not arm that step's timer; nextStep does that for the step
  // it enters. Starting boss 2 at step 2 leaves its rotate delay at -1, while moving from 1 to 2
  // sets it to 9.
  state.setStep(from);
  state.nextStep();
  check(state);
}

TEST(BossStateTest, NewRecordsStartAtStepZeroWithClearedFields) {
  Boss2State b2;
  EXPECT_EQ(b2.getStep(), 0);
  EXPECT_EQ(b2.getCurrentPunchTimes(), 0);
  EXPECT_EQ(b2.getCurrentRotateDelay(), 0);

  Boss3State b3;
  EXPECT_EQ(b3.getStep(), 0);
  EXPECT_EQ(b3.getCurrentPinkMeter(), 0);
  EXPECT_EQ(b3.getCurrentDefendDelay(), 0);

  Boss4State b4;
  EXPECT_EQ(b4.getStep(), 0);
  // The one flag that starts as true: the fourth boss's record is ready to begin a thrush without
  // passing through nextStep.
  EXPECT_TRUE(b4.isBeginThrush());
  EXPECT_EQ(b4.getCurrentDiveDelay(), 0);
  EXPECT_EQ(b4.getHalfThrushDelay(), 0);

  Boss5State b5;
  EXPECT_EQ(b5.getStep(), 0);
  EXPECT_EQ(b5.getCurrentFireTimes(), 0);
  EXPECT_EQ(b5.getCurrentRestFireDelay(), 0);
}

TEST(BossStateTest, StepsWrapAfterTheLastStep) {
  struct Case {
    const char* name;
    int steps;
    // The records are different types, so each row hides its own behind a plain function pointer.
    // The lambdas capture nothing, which is what allows that conversion.
    int (*walk)(int calls);  // step after `calls` nextStep calls
  };
  const Case cases[] = {
      {"boss2", 4, [](int n) { Boss2State s; for (int i = 0; i < n; ++i) s.nextStep(); return s.getStep(); }},
      {"boss3", 5, [](int n) { Boss3State s; for (int i = 0; i < n; ++i) s.nextStep(); return s.getStep(); }},
      {"boss4", 3, [](int n) { Boss4State s; for (int i = 0; i < n; ++i) s.nextStep(); return s.getStep(); }},
      {"boss5", 6, [](int n) { Boss5State s; for (int i = 0; i < n; ++i) s.nextStep(); return s.getStep(); }},
  };
  for (const Case& c : cases) {
    // The bound is inclusive so that the wrap itself is tested: for boss 2, 0 to 4 calls give
    // steps 0, 1, 2, 3 and 0. Every walk starts from a new record.
    for (int calls = 0; calls <= c.steps; ++calls) {
      EXPECT_EQ(c.walk(calls), calls % c.steps) << c.name << " after " << calls << " calls";
    }
  }
}

TEST(BossStateTest, EnteringAStepArmsItsTimer) {
  // The dirty values differ from everything the steps set: -1 is never an armed delay, and a punch
  // count of 3 makes the reset to 0 visible.
  auto dirty2 = [](Boss2State& s) {
    s.setCurrentPunchTimes(3);
    s.setCurrentRestPunchDelay(-1);
    s.setCurrentRotateDelay(-1);
    s.setCurrentRestRotateDelay(-1);
  };
  // The first argument is the step being left, so the check concerns the one after it. Leaving 3,
  // the last of four, wraps to 0 and clears the punch count for a new series.
  expectEntering<Boss2State>(3, dirty2, [](Boss2State& s) { EXPECT_EQ(s.getCurrentPunchTimes(), 0); });
  expectEntering<Boss2State>(0, dirty2, [](Boss2State& s) { EXPECT_EQ(s.getCurrentRestPunchDelay(), 2); });
  expectEntering<Boss2State>(1, dirty2, [](Boss2State& s) { EXPECT_EQ(s.getCurrentRotateDelay(), 9); });
  expectEntering<Boss2State>(2, dirty2, [](Boss2State& s) {
    EXPECT_EQ(s.getCurrentRestRotateDelay(), 4);
    EXPECT_EQ(s.getCurrentRotateDelay(), -1);  // only the entered step's timer moves
  });

  auto dirty3 = [](Boss3State& s) {
    s.setCurrentPunchTimes(3);
    s.setCurrentPinkMeter(250);
    s.setCurrentRestPinkDelay(-1);
    s.setCurrentDefendDelay(-1);
    s.setCurrentRestPunchDelay(-1);
  };
  expectEntering<Boss3State>(4, dirty3, [](Boss3State& s) { EXPECT_EQ(s.getCurrentPunchTimes(), 0); });
  expectEntering<Boss3State>(0, dirty3, [](Boss3State& s) { EXPECT_EQ(s.getCurrentRestPunchDelay(), 2); });
  // Entering step 2 empties the meter from 250 to 0 and arms no delay; the rest and the defence
  // get their 2 on entering steps 3 and 4.
  expectEntering<Boss3State>(1, dirty3, [](Boss3State& s) { EXPECT_EQ(s.getCurrentPinkMeter(), 0); });
  expectEntering<Boss3State>(2, dirty3, [](Boss3State& s) { EXPECT_EQ(s.getCurrentRestPinkDelay(), 2); });
  expectEntering<Boss3State>(3, dirty3, [](Boss3State& s) { EXPECT_EQ(s.getCurrentDefendDelay(), 2); });

  auto dirty4 = [](Boss4State& s) {
    s.setCurrentPunchTimes(3);
    s.setCurrentRestPunchDelay(-1);
    // Neither value is what a new record holds, so the checks on entering step 2 show that the
    // dive delay returns to 0 and the flag to true for each new dive.
    s.setCurrentDiveDelay(15.5f);
    s.setBeginThrush(false);
  };
  // With three steps, leaving 2 wraps to 0. The step number is checked along with the punch count.
  expectEntering<Boss4State>(2, dirty4, [](Boss4State& s) {
    EXPECT_EQ(s.getStep(), 0);
    EXPECT_EQ(s.getCurrentPunchTimes(), 0);
  });
  expectEntering<Boss4State>(0, dirty4, [](Boss4State& s) { EXPECT_EQ(s.getCurrentRestPunchDelay(), 2); });
  expectEntering<Boss4State>(1, dirty4, [](Boss4State& s) {
    EXPECT_EQ(s.getStep(), 2);
    EXPECT_EQ(s.getCurrentDiveDelay(), 0);
    EXPECT_TRUE(s.isBeginThrush());
  });

  auto dirty5 = [](Boss5State& s) {
    s.setCurrentPunchTimes(3);
    s.setCurrentRestPunchDelay(-1);
    s.setCurrentRotateDelay(-1);
    s.setCurrentRestRotateDelay(-1);
    s.setCurrentFireTimes(3);
    s.setCurrentRestFireDelay(-1);
  };
  expectEntering<Boss5State>(5, dirty5, [](Boss5State& s) { EXPECT_EQ(s.getCurrentPunchTimes(), 0); });
  expectEntering<Boss5State>(0, dirty5, [](Boss5State& s) { EXPECT_EQ(s.getCurrentRestPunchDelay(), 2); });
  expectEntering<Boss5State>(1, dirty5, [](Boss5State& s) { EXPECT_EQ(s.getCurrentRotateDelay(), 9); });
  // The rest after rotating is 2 here, against 4 for boss 2, though both rotate for 9.
  expectEntering<Boss5State>(2, dirty5, [](Boss5State& s) { EXPECT_EQ(s.getCurrentRestRotateDelay(), 2); });
  // Entering step 4 clears the fire count just as step 0 clears the punch count; the rest of 4 is
  // armed only on entering step 5.
  expectEntering<Boss5State>(3, dirty5, [](Boss5State& s) { EXPECT_EQ(s.getCurrentFireTimes(), 0); });
  expectEntering<Boss5State>(4, dirty5, [](Boss5State& s) { EXPECT_EQ(s.getCurrentRestFireDelay(), 4); });
}

}  // namespace
