// One run of the game: points the engine at the content and the writable directory, starts the
// level or gallery asked for once the application has launched, applies scripted and bot input
// before each frame and writes the trace after it, until a stop condition of the options is met.
// The headless program drives it with runHeadless(); the windowed one calls the frame hooks from
// its own real-time loop.
#pragma once

#include <cstdint>

#include <fstream>
#include <memory>
#include <string>

#include "engine/Ptr.h"
#include "game/runner/FrameTrace.h"
#include "game/runner/InputScript.h"
#include "game/runner/RunOptions.h"
#include "game/runner/RunSummary.h"

namespace engine {
class Backend;
class HeadlessBackend;
}  // namespace engine
class AppDelegate;
class AutoPlayer;
class EventTap;
class InputRecorder;
class MutedAudioPlayer;

class GameSession {
 public:
  explicit GameSession(const RunOptions& options);
  ~GameSession();

  // Reads the input file, opens the trace and record files and sets up the directories; false
  // with `error` when one of them cannot be read or written.
  bool start(std::string& error);
  // Launches on `backend` (kept by the caller for the whole run) and runs frame after frame.
  bool runHeadless(engine::HeadlessBackend& backend, std::string& error);

  // The frame hooks: frame 1 is the first after launch. afterFrame answers false once a stop
  // condition is met.
  void beforeFrame(long frame);
  bool afterFrame(long frame);

  const RunSummary& summary() const { return summary_; }
  AppDelegate& app() { return *app_; }

 private:
  // Once the application has launched: the level or gallery, the bot, the recorder.
  void attach();
  void applyInput(const ScriptedInput& input);
  void fireEvent(int code, float argumentFloat, int argumentInt);
  FrameTrace::Calls collectCalls();
  void updateSummary(const FrameTrace::Calls& calls);
  bool finished() const;
  // Sound calls name files by full path; the trace names them as the game does.
  std::string relativeToContent(const std::string& call) const;
  mutable std::string contentPrefix_;  // options_.contentDir and a slash, made on first use

  RunOptions options_;
  engine::HeadlessBackend* headless_ = nullptr;  // the caller's, while runHeadless runs
  std::unique_ptr<AppDelegate> app_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<MutedAudioPlayer> muted_;
  std::unique_ptr<AutoPlayer> autoPlayer_;
  engine::Ptr<EventTap> tap_;
  InputScript script_;
  std::ofstream trace_;
  RunSummary summary_;
  std::uint64_t summarySceneChanges_ = UINT64_MAX;  // the Director's count when summary_.scene was read
  long frame_ = 0;
  bool attached_ = false;
};
