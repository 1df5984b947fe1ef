#include "game/runner/InputRecorder.h"

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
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
  auto recordTouch = [this](ScriptedInput::Phase phase, const engine::Touch& touch) {
    ScriptedInput input;
    input.frame = nextFrame();
    input.kind = ScriptedInput::Kind::Touch;
    input.phase = phase;
    input.id = touch.getId();
    input.x = touch.getLocation().x;
    input.y = touch.getLocation().y;
    record(input);
  };
  // One by one, claiming every touch without swallowing it: first in line, it hears the moves
  // and ends of touches a menu swallows after it.
  engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [recordTouch](engine::Touch* touch, engine::Event*) {
    recordTouch(ScriptedInput::Phase::Began, *touch);
    return true;
  };
  touches->onTouchMoved = [recordTouch](engine::Touch* touch, engine::Event*) {
    recordTouch(ScriptedInput::Phase::Moved, *touch);
  };
  touches->onTouchEnded = [recordTouch](engine::Touch* touch, engine::Event*) {
    recordTouch(ScriptedInput::Phase::Ended, *touch);
  };
  // A cancelled touch is handled as an ended one by every control.
  touches->onTouchCancelled = touches->onTouchEnded;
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
