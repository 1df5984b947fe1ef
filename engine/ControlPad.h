// Digital controls for players without a touch screen: keyboards and game controllers fold into
// one eight-way (or analog) stick and a few buttons, which the game turns into its own control
// events, so that it cannot tell them from its on-screen controls.
//
// Sources (the keyboard, each controller) report their own stick; the pad uses the most recent
// source that is deflected. Callbacks fire between frames, on changes only.
#pragma once

#include <functional>
#include <map>

#include "engine/Geometry.h"

namespace engine {

class ControlPad {
 public:
  enum class Button { PUNCH, JUMP, PAUSE };
  // Below this deflection an analog stick counts as released.
  static constexpr float DEAD_ZONE = 0.3f;

  static ControlPad& getInstance();

  // The game's side. The angle is in radians, counter-clockwise from the right (atan2(y, x)).
  std::function<void(float angle)> onStickMoved;
  std::function<void()> onStickReleased;
  std::function<void(Button)> onButtonPressed;
  std::function<void(Button)> onButtonReleased;

  // The backends' side. `direction` has components from -1 to 1, y up.
  void setStick(int source, Vec2 direction);
  void pressButton(Button button);
  void releaseButton(Button button);
  // A source went away (controller unplugged, focus lost): its stick is released.
  void removeSource(int source);

  bool isStickActive() const { return active_; }
  float getStickAngle() const { return angle_; }
  // Forgets every source and callback (tests, shutdown).
  void reset();

 private:
  ControlPad() = default;
  void update();

  std::map<int, Vec2> sticks_;
  std::map<int, unsigned> lastMoved_;  // source → stamp of its last deflection
  unsigned stamp_ = 0;
  bool active_ = false;
  float angle_ = 0;
};

}  // namespace engine
