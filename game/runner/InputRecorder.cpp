/*
 * Records live input by two routes. Touches and the back key come from listeners placed ahead of
 * the game's own, while stick and button input comes from wrapped control pad callbacks. A wrapper
 * calls the original callback first and writes an event only if the tap's count for its code has
 * grown. Both routes build a ScriptedInput stamped with the coming frame and end in record(),
 * which GameSession also calls directly for scripted and bot events.
 */
#include "game/runner/InputRecorder.h"

#include "engine/ControlPad.h"
#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "game/app/EventCodes.h"
#include "game/runner/EventTap.h"
#include "game/runner/InputScript.h"

namespace {

// Before every listener of the game, which all sit at scene-graph or positive priority.
constexpr int kFirst = -1000000;

}  // namespace

bool InputRecorder::open(const std::string& path) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out_);
}

// With 41 frames drawn so far, an input is stamped 42, and on replay it is applied before frame
// 42.
long InputRecorder::nextFrame() { return static_cast<long>(engine::Director::getInstance().getTotalFrames()) + 1; }

void InputRecorder::record(const ScriptedInput& input) {
  if (!out_) return;
  out_ << InputScript::format(input) << '\n';
  // Flushing after each line keeps the inputs so far in the file if the session ends abruptly.
  out_.flush();
}

void InputRecorder::recordEvent(int code, float argument) {
  ScriptedInput input;
  input.frame = nextFrame();
  input.kind = ScriptedInput::Kind::Event;
  input.code = code;
  input.argumentFloat = argument;
  record(input);
}

// The pad fires its events only while a level is played; what got through is what the tap saw.
void InputRecorder::wrapControlPad(const EventTap& tap) {
  engine::ControlPad& pad = engine::ControlPad::getInstance();
  // Tells whether firing got an event through, by comparing the tap's total before and after. The
  // tap is held by reference and is used on each later pad call, so it must outlive these
  // callbacks.
  auto passed = [&tap](int code, const std::function<void()>& fire) {
    const int before = tap.count(code);
    fire();
    return tap.count(code) > before;
  };
  // The wrapper holds a copy of the callback it replaces. An unset callback stays unset, so the
  // pad still sees that nobody handles it.
  if (auto moved = pad.onStickMoved)
    pad.onStickMoved = [this, moved, passed](float angle) {
      if (passed(EVENT_STICK_MOVED, [&] { moved(angle); })) recordEvent(EVENT_STICK_MOVED, angle);
    };
  if (auto released = pad.onStickReleased)
    pad.onStickReleased = [this, released, passed] {
      if (passed(EVENT_STICK_RELEASED, released)) recordEvent(EVENT_STICK_RELEASED, -1.0f);
    };
  if (auto pressed = pad.onButtonPressed)
    pad.onButtonPressed = [this, pressed, &tap](engine::ControlPad::Button button) {
      // The button is not mapped to a code here: all three totals are compared around the call,
      // and those that grew are recorded. If only the jump total goes from 4 to 5, one jump event
      // is written.
      const int codes[] = {EVENT_PUNCH_PRESSED, EVENT_JUMP_PRESSED, EVENT_PAUSE};
      int before[3];
      for (int i = 0; i < 3; ++i) before[i] = tap.count(codes[i]);
      pressed(button);
      for (int i = 0; i < 3; ++i)
        if (tap.count(codes[i]) > before[i]) recordEvent(codes[i], -1.0f);
    };
}

void InputRecorder::attach(const EventTap& tap) {
  wrapControlPad(tap);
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
    // A one-by-one listener hears the moves and the end of a touch only if it claimed its
    // beginning by answering true.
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
  // The listeners are kept so that detach() can remove exactly these two.
  touches_ = touches;
  keys_ = keys;
}

// Clearing the pointers lets the destructor call this again after an explicit detach; the second
// call finds nothing to remove.
void InputRecorder::detach() {
  engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
  if (touches_) dispatcher.removeEventListener(touches_.get());
  if (keys_) dispatcher.removeEventListener(keys_.get());
  touches_ = nullptr;
  keys_ = nullptr;
}

InputRecorder::~InputRecorder() { detach(); }
