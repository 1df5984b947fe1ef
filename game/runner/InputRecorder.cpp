#include "game/runner/InputRecorder.h"

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchAllAtOnce.h"
#include "game/runner/InputScript.h"

namespace {

// Before every listener of the game, which all sit at scene-graph or positive priority.
constexpr int kFirst = -1000000;

}  // namespace

bool InputRecorder::open(const std::string& path) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out_);
}

long InputRecorder::nextFrame() { return static_cast<long>(engine::Director::getInstance().getTotalFrames()) + 1; }

void InputRecorder::record(const ScriptedInput& input) {
  if (!out_) return;
  out_ << InputScript::format(input) << '\n';
  out_.flush();
}

void InputRecorder::attach() {
  auto touchesOf = [this](ScriptedInput::Phase phase) {
    return [this, phase](const std::vector<engine::Touch*>& touches, engine::Event*) {
      for (engine::Touch* touch : touches) {
        ScriptedInput input;
        input.frame = nextFrame();
        input.kind = ScriptedInput::Kind::Touch;
        input.phase = phase;
        input.id = touch->getId();
        input.x = touch->getLocation().x;
        input.y = touch->getLocation().y;
        record(input);
      }
    };
  };
  engine::EventListenerTouchAllAtOnce* touches = engine::EventListenerTouchAllAtOnce::create();
  touches->onTouchesBegan = touchesOf(ScriptedInput::Phase::Began);
  touches->onTouchesMoved = touchesOf(ScriptedInput::Phase::Moved);
  touches->onTouchesEnded = touchesOf(ScriptedInput::Phase::Ended);
  // A cancelled touch is handled as an ended one by every control.
  touches->onTouchesCancelled = touchesOf(ScriptedInput::Phase::Ended);
  engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
    if (code != engine::KeyCode::BACK) return;
    ScriptedInput input;
    input.frame = nextFrame();
    input.kind = ScriptedInput::Kind::Key;
    input.key = "back";
    record(input);
  };
  engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
  dispatcher.addEventListenerWithFixedPriority(touches, kFirst);
  dispatcher.addEventListenerWithFixedPriority(keys, kFirst);
  touches_ = touches;
  keys_ = keys;
}

void InputRecorder::detach() {
  engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
  if (touches_) dispatcher.removeEventListener(touches_.get());
  if (keys_) dispatcher.removeEventListener(keys_.get());
  touches_ = nullptr;
  keys_ = nullptr;
}

InputRecorder::~InputRecorder() { detach(); }
