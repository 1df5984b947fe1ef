// Writes the inputs of a live session as an input file (InputScript's format), so that the same
// session replays headlessly. It listens before everything else and swallows nothing.
#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/Ptr.h"
#include "game/runner/ScriptedInput.h"

namespace engine {
class EventListener;
}
class EventTap;

class InputRecorder {
 public:
  // False when `path` cannot be written.
  bool open(const std::string& path);
  // Registers the recording listeners on the director's dispatcher, and wraps the control pad's
  // callbacks (keyboard and game controllers) so that the events they fire through the running
  // scene are recorded; `tap` (kept alive by the caller) tells which of them got through.
  void attach(const EventTap& tap);
  void detach();
  ~InputRecorder();

  void record(const ScriptedInput& input);

 private:
  // The frame the input will be applied before: the one the director draws next.
  static long nextFrame();
  void wrapControlPad(const EventTap& tap);
  void recordEvent(int code, float argument);

  std::ofstream out_;
  engine::Ptr<engine::EventListener> touches_;
  engine::Ptr<engine::EventListener> keys_;
};
