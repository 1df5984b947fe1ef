// One run of the game on a backend: points the engine at the content and the writable directory,
// launches the application, starts the level or gallery asked for, then runs frames, applying
// scripted and bot input before each frame and writing the trace after it, until a stop condition
// of the options is met. The headless and the windowed program both run through it.
#pragma once

#include <fstream>
#include <functional>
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
class MutedAudioPlayer;

class GameSession {
 public:
  // `backend` is the caller's and outlives the session.
  GameSession(const RunOptions& options, engine::Backend& backend);
  ~GameSession();

  // False with `error` when a file of the options cannot be read or written.
  bool start(std::string& error);
  // One frame; false once the run is over.
  bool step();
  const RunSummary& summary() const { return summary_; }
  long frame() const { return frame_; }
  AppDelegate& app() { return *app_; }

  // Hooks of the windowed program, called after each frame.
  void setAfterFrame(std::function<void(long frame)> hook) { afterFrame_ = std::move(hook); }

 private:
  void applyInput(const ScriptedInput& input);
  void fireEvent(int code, float argumentFloat, int argumentInt);
  FrameTrace::Calls collectCalls();
  void updateSummary(const FrameTrace::Calls& calls);
  bool finished() const;
  // Sound calls name files by full path; the trace names them as the game does.
  std::string relativeToContent(const std::string& call) const;

  RunOptions options_;
  engine::Backend& backend_;
  engine::HeadlessBackend* headless_ = nullptr;  // the same backend when it is the headless one
  std::unique_ptr<AppDelegate> app_;
  std::unique_ptr<MutedAudioPlayer> muted_;
  std::unique_ptr<AutoPlayer> autoPlayer_;
  engine::Ptr<EventTap> tap_;
  InputScript script_;
  std::ofstream trace_;
  RunSummary summary_;
  long frame_ = 0;
  bool over_ = false;
  std::function<void(long)> afterFrame_;
};
