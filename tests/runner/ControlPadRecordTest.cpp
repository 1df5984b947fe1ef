// Keyboard and controller play is recorded as the control events the pad got through to the game,
// so that a recorded session replays headlessly; presses the game ignored are not recorded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RunProgram.h"
#include "engine/ControlPad.h"
#include "engine/Director.h"
#include "engine/ReleasePool.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/AppDelegate.h"
#include "game/model/GameModel.h"
#include "game/runner/GameSession.h"
#include "game/sound/SoundModel.h"

namespace fs = std::filesystem;

namespace {

// Plays level 1 headlessly, works the pad at fixed frames before and during play, and then reads
// which events ended up in the record file.
TEST(ControlPadRecord, PadEventsThatReachTheGameAreRecorded) {
  const fs::path dir = fs::temp_directory_path() / ("brawlvex-padrecord-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  RunOptions options;
  options.headless = true;
  options.level = 1;
  options.contentDir = BRAWLVEX_CONTENT_DIR;
  options.dataDir = (dir / "data").string();
  options.record = (dir / "recorded.jsonl").string();
  fs::create_directories(dir);
  {
    // The inner block ends the session before the shared models are reset and the record file is
    // read.
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.start(error)) << error;
    // Declared after the session and so destroyed before it, which is why the app has to let go of
    // the backend at the end of the block.
    engine::HeadlessBackend backend;
    session.app().setBackend(&backend);
    ASSERT_TRUE(session.app().launch());
    engine::ControlPad& pad = engine::ControlPad::getInstance();
    long playingFrom = 0;
    // Each round keeps the order beforeFrame, pad input, step, afterFrame, so that the input is in
    // place when the game steps. 400 frames leave room for the level's start and the thirty frames
    // of input after it.
    for (long frame = 1; frame <= 400; ++frame) {
      session.beforeFrame(frame);
      if (frame == 3) pad.pressButton(engine::ControlPad::Button::PUNCH);  // before play: ignored
      if (frame == 4) pad.releaseButton(engine::ControlPad::Button::PUNCH);
      // Zero means play has not begun, which works because frames count from 1. The pad actions
      // below are timed from this frame, so a longer or shorter intro does not upset them.
      if (!playingFrom && GameModel::getInstance()->getGameState() == GAME_STATE_PLAYING) playingFrom = frame;
      if (playingFrom && frame == playingFrom + 10) pad.pressButton(engine::ControlPad::Button::PUNCH);
      if (playingFrom && frame == playingFrom + 11) pad.releaseButton(engine::ControlPad::Button::PUNCH);
      // Straight up is a quarter turn, pi / 2 or about 1.57 radians, the angle expected in the
      // second recorded line.
      if (playingFrom && frame == playingFrom + 20) pad.setStick(0, engine::Vec2(0, 1));
      if (playingFrom && frame == playingFrom + 30) pad.setStick(0, engine::Vec2(0, 0));
      session.app().stepFrame();
      session.afterFrame(frame);
    }
    // Without this check a level that never starts would show up as a puzzling empty record.
    ASSERT_GT(playingFrom, 0) << "the level never started";
    session.app().setBackend(nullptr);
    engine::Director::getInstance().reset();
  }
  // These objects are shared by the whole process, so they are reset to keep this game from
  // reaching later tests. Draining the pool then frees objects still waiting for release.
  GameModel::resetInstance();
  SoundModel::resetInstance();
  engine::ControlPad::getInstance().reset();
  engine::ReleasePool::current().drain();
  const std::string recorded = program::readAll(dir / "recorded.jsonl");
  fs::remove_all(dir);
  const std::vector<std::string> lines = program::lines(recorded);
  // Four actions during play give three lines: the punch, the stick pushed and the stick let go.
  // Releasing the punch button adds none.
  ASSERT_EQ(lines.size(), 3u) << recorded;
  EXPECT_NE(lines[0].find(R"("event":8)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("event":4,"float":1.57)"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"("event":5)"), std::string::npos) << lines[2];
}

}  // namespace
