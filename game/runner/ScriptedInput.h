// One line of an input file: a touch, the back key, or a game event fired through the running
// scene as a control would. Applied before the frame it names.
#pragma once

#include <string>

struct ScriptedInput {
  enum class Kind { Touch, Key, Event };
  enum class Phase { Began, Moved, Ended };

  long frame = 0;
  Kind kind = Kind::Event;
  // Touch: phase, id and position in design coordinates.
  Phase phase = Phase::Began;
  int id = 0;
  float x = 0;
  float y = 0;
  // Key: its name; only "back" is known.
  std::string key;
  // Event: code and the two arguments of its DataEvent.
  int code = 0;
  float argumentFloat = -1.0f;
  int argumentInt = -1;
};
