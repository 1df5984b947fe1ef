// The base of every action: something that changes a node over frames (or at once).
//
// Timing at a fixed frame time: an action started before a frame's action phase is stepped in
// that phase with the whole frame time, so a 0.5 s action started in (or before) frame N has run
// 0.5 s, and ends, in the action phase of frame N + 29 at 60 frames per second. Composite actions
// hand the time left over by a finished part to the next part, so sequences keep exact time.
//
// Actions are reusable: startWithTarget() resets them, so one instance can be run again after it
// ended or was stopped (the game keeps ready-made actions and restarts them).
#pragma once

#include <limits>

#include "engine/Ref.h"

namespace engine {

class ActionInterval;
class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  static constexpr float FOREVER = std::numeric_limits<float>::infinity();

  // A fresh copy (autoreleased), not started.
  virtual Action* clone() const = 0;
  // The opposite action where one exists; otherwise a copy.
  virtual Action* reverse() const { return clone(); }

  // Called when the action starts on `target` (resets it).
  virtual void startWithTarget(Node* target);
  // Called when the action ends or is stopped early; the target is forgotten afterwards.
  virtual void stop();
  // Advances the action by dt seconds.
  virtual void step(float dt) = 0;
  // Sets the action's effect for a progress `t` from 0 to 1.
  virtual void update(float t);
  virtual bool isDone() const = 0;
  // Seconds from start to end; FOREVER for actions that never end, 0 for instant ones.
  virtual float getDuration() const = 0;
  // Of the time given to the last step, what was left after the action ended (composites hand
  // it on to the next part). 0 while the action runs.
  virtual float getOverflow() const { return 0; }

  // This action as an interval action, or nullptr: runners step that common case without
  // virtual calls (defined in ActionInterval.h).
  ActionInterval* asInterval();

  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  Node* target_ = nullptr;  // kept alive by the action manager while the action runs

 private:
  friend class ActionInterval;
  int tag_ = INVALID_TAG;
  bool isInterval_ = false;
};

}  // namespace engine
