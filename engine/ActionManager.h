// Runs the actions of every node: each frame it steps every running action once, in the order
// the actions were started.
#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Ptr.h"

namespace engine {

class ActionManager {
 public:
  // Starts `action` on `target`. The manager keeps a reference on both until the action ends or
  // is removed. Starting an action that already runs restarts it.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  bool isRunning(const Action* action) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Steps every running action of an unpaused target by dt; finished ones are stopped and removed.
  void update(float dt);

 private:
  // Drops the entries marked removed, keeping the others in order.
  void sweepRemoved();

  struct Entry {
    Ptr<Action> action;
    Ptr<Node> target;
    bool paused;
    bool removed;
  };
  // Entries are dropped only by the sweep at the end of an update, or outside updates: while an
  // update runs, every entry it steps keeps its action and node alive.
  std::vector<Entry> entries_;
  std::vector<Entry> spareFinished_;  // storage for the sweep, kept between frames
  int updating_ = 0;                  // depth of update() calls
  bool anyRemoved_ = false;           // an entry has been marked removed since the last sweep
};

}  // namespace engine
