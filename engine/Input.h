// The way backends (and tests) put input into the engine: touches by id in design coordinates and
// key presses and releases. Everything is delivered at once to the director's event dispatcher;
// call it between frames.
#pragma once

#include <map>

#include "engine/Geometry.h"
#include "engine/KeyCode.h"
#include "engine/Ptr.h"
#include "engine/Touch.h"

namespace engine {

class Input {
 public:
  static Input& getInstance();

  // A began for an id already down first cancels the old touch. Moves and ends of unknown ids
  // are ignored.
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);
  // Ends every touch still down as cancelled (focus lost, scene reset).
  void cancelAllTouches();
  bool isTouchDown(int id) const { return touches_.count(id) != 0; }

  void keyPressed(KeyCode code);
  void keyReleased(KeyCode code);
  // The device's back key: a release of KeyCode::BACK.
  void backKey() { keyReleased(KeyCode::BACK); }

 private:
  Input() = default;
  std::map<int, Ptr<Touch>> touches_;
};

}  // namespace engine
