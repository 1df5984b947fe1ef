/*
 * Drives a run from its options to its summary. The start function opens the files and must
 * succeed first; then each frame goes through beforeFrame, which applies script and bot input, the
 * application's own step, and afterFrame, which collects what happened, updates the summary,
 * writes the trace and decides whether to go on. Scripted and bot inputs share applyInput, and the
 * event tap supplies both the trace's event list and the counts of wins and deaths.
 */
#include "game/runner/GameSession.h"

#include <cstdio>

#include "engine/AudioPlayer.h"
#include "engine/Backend.h"
#include "engine/CastMemo.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/AppDelegate.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameController.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/runner/AutoPlayer.h"
#include "game/runner/EventTap.h"
#include "game/runner/InputRecorder.h"
#include "game/runner/MutedAudioPlayer.h"
#include "game/screens/AbstractScene.h"

// The tap listens from the launch on, so frame 1's events include those fired while launching.
GameSession::GameSession(const RunOptions& options)
    : options_(options), app_(std::make_unique<AppDelegate>()), tap_(new EventTap()) {
  // Handlers start in the release pool; the Ptr keeps this one.
  app_->setLaunchObserver(tap_.get());
}

GameSession::~GameSession() = default;

bool GameSession::start(std::string& error) {
  // The script is read before the trace is opened, so a faulty script returns before an earlier
  // trace file is truncated.
  if (!options_.input.empty() && !script_.load(options_.input, error)) return false;
  if (!options_.trace.empty()) {
    trace_.open(options_.trace, std::ios::binary | std::ios::trunc);
    if (!trace_) {
      error = "cannot write " + options_.trace;
      return false;
    }
  }
  engine::FileUtils& files = engine::FileUtils::getInstance();
  files.setSearchPaths({options_.contentDir + "/"});
  if (!engine::FileUtils::createDirectories(options_.dataDir)) {
    error = "cannot create the data directory " + options_.dataDir;
    return false;
  }
  files.setWritablePath(options_.dataDir + "/");
  if (!options_.record.empty()) {
    recorder_ = std::make_unique<InputRecorder>();
    if (!recorder_->open(options_.record)) {
      error = "cannot write " + options_.record;
      return false;
    }
  }
  return true;
}

bool GameSession::runHeadless(engine::HeadlessBackend& backend, std::string& error) {
  headless_ = &backend;
  app_->setBackend(&backend);
  // The muting player is put in place before the launch, so sounds started while launching already
  // go through it.
  if (options_.mute) {
    muted_ = std::make_unique<MutedAudioPlayer>(backend.getAudioPlayer());
    engine::AudioPlayer::setInstance(muted_.get());
  }
  const bool launched = app_->launch();
  if (!launched) error = "the game did not start";
  // A negative frame count means no limit, and 0 launches without running a frame. With 3, frames
  // 1, 2 and 3 run, and afterFrame(3) ends the loop.
  for (long frame = 1; launched && (options_.frames < 0 || frame <= options_.frames); ++frame) {
    beforeFrame(frame);
    const bool running = app_->stepFrame();
    // The afterFrame call comes first in the test, so the frame in which the application stops is
    // still summarised and traced.
    if (!afterFrame(frame) || !running) break;
  }
  // The muting player belongs to this session, so the global instance goes back to the backend's
  // player before the session can be destroyed.
  if (muted_) engine::AudioPlayer::setInstance(&backend.getAudioPlayer());
  headless_ = nullptr;
  return launched;
}

// Runs once, from the first beforeFrame, because opening a level or the gallery needs a launched
// application. The gallery wins when both are asked for, and a level of 0 or less leaves the game
// where its launch put it.
void GameSession::attach() {
  attached_ = true;
  if (options_.gallery) {
    app_->openGallery();
  } else if (options_.level > 0) {
    app_->chooseLevel(options_.level);
  }
  if (options_.autoplay) autoPlayer_ = std::make_unique<AutoPlayer>();
  if (recorder_) recorder_->attach(*tap_);
}

namespace {

// The running scene as an AbstractScene. The bot fires several events a second into the same
// scene; the cast depends only on the address and the dynamic type, so it is made again only
// when either changes.
AbstractScene* runningAbstractScene() {
  static engine::CastMemo<AbstractScene, engine::Scene> cast;
  return cast(engine::Director::getInstance().getRunningScene());
}

}  // namespace

void GameSession::fireEvent(int code, float argumentFloat, int argumentInt) {
  AbstractScene* scene = runningAbstractScene();
  // With no AbstractScene running the event is dropped; the recorder may already have written it.
  if (!scene) return;
  DataEvent* event = DataEvent::create();
  event->setEventCode(code);
  event->setArgumentFloat(argumentFloat);
  event->setArgumentInt(argumentInt);
  scene->fireEvent(event);
}

void GameSession::applyInput(const ScriptedInput& input) {
  switch (input.kind) {
    case ScriptedInput::Kind::Touch: {
      engine::Input& in = engine::Input::getInstance();
      const engine::Vec2 at(input.x, input.y);
      if (input.phase == ScriptedInput::Phase::Began) in.touchBegan(input.id, at);
      if (input.phase == ScriptedInput::Phase::Moved) in.touchMoved(input.id, at);
      if (input.phase == ScriptedInput::Phase::Ended) in.touchEnded(input.id, at);
      break;
    }
    case ScriptedInput::Kind::Key:
      // The key's name is not looked at, since InputScript accepts no key but "back".
      engine::Input::getInstance().backKey();
      break;
    case ScriptedInput::Kind::Event:
      // Touches and keys are recorded where the dispatcher delivers them; events are recorded here.
      if (recorder_) recorder_->record(input);
      fireEvent(input.code, input.argumentFloat, input.argumentInt);
      break;
  }
}

std::string GameSession::relativeToContent(const std::string& call) const {
  if (contentPrefix_.empty()) contentPrefix_ = options_.contentDir + "/";
  const std::string& prefix = contentPrefix_;
  std::string text = call;
  // The search resumes at the place of the cut, because the following text has moved there. With
  // the content directory "/c", "play /c/a.ogg" becomes "play a.ogg".
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) text.erase(at, prefix.size());
  return text;
}

// Taking empties the sources, so this must run just once per frame; a second call would find the
// events gone. Outside runHeadless there is no headless backend, and the shell and sound lists
// stay empty.
FrameTrace::Calls GameSession::collectCalls() {
  FrameTrace::Calls calls;
  calls.events = tap_->takeFrameCodes();
  if (headless_) {
    calls.shell = headless_->takeShellCommands();
    for (const std::string& call : headless_->takeSoundCalls()) calls.sound.push_back(relativeToContent(call));
  }
  return calls;
}

void GameSession::updateSummary(const FrameTrace::Calls& calls) {
  GameModel* model = GameModel::getInstance();
  summary_.frames = frame_;
  // Scenes are named before they run, so the name is read again only when the scene changes.
  const std::uint64_t sceneChanges = engine::Director::getInstance().getSceneChanges();
  if (sceneChanges != summarySceneChanges_) {
    summary_.scene = FrameTrace::sceneName();
    summarySceneChanges_ = sceneChanges;
  }
  summary_.state = model->getGameState();
  summary_.level = model->getLevel();
  // Without a level the last score stays, so the summary still has it after the level is gone.
  if (Level* level = model->getCurrentLevel()) summary_.score = level->getScore();
  for (int code : calls.events) {
    if (code == EVENT_LEVEL_WON) ++summary_.levelsWon;
    if (code == EVENT_HERO_DEAD) ++summary_.deaths;
    // Winning the last level is announced as the game's completion instead of a level won.
    if (code == EVENT_GAME_COMPLETED && !summary_.completed) {
      ++summary_.levelsWon;
      summary_.completed = true;
    }
  }
}

bool GameSession::finished() const {
  // The frame limit and the completion are separate conditions, and whichever is met first ends
  // the run.
  if (options_.frames >= 0 && frame_ >= options_.frames) return true;
  return options_.untilCompleted && summary_.completed;
}

void GameSession::beforeFrame(long frame) {
  if (!attached_) attach();
  frame_ = frame;
  // Script inputs go in before the bot decides, so the bot sees their effects within the same
  // frame.
  for (const ScriptedInput& input : script_.takeDue(frame)) applyInput(input);
  if (autoPlayer_)
    for (const ScriptedInput& input : autoPlayer_->decide(frame)) applyInput(input);
}

bool GameSession::afterFrame(long frame) {
  frame_ = frame;
  const FrameTrace::Calls calls = collectCalls();
  // The summary must be current before finished() reads it, and the trace line is written before
  // that answer, so the last frame is in the trace too.
  updateSummary(calls);
  if (trace_) trace_ << FrameTrace::record(frame, calls).dump() << '\n';
  return !finished();
}
