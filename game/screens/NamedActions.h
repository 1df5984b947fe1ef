// A small string-keyed set of ready-made actions, carried by a node as its user object so that the
// node's owner can later run them by name.
#pragma once

#include <map>
#include <string>

#include "engine/Action.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"

class NamedActions : public engine::Ref {
 public:
  static NamedActions* create() {
    auto* actions = new NamedActions();
    actions->autorelease();
    return actions;
  }

  void setAction(const std::string& name, engine::Action* action) { actions[name] = action; }
  // The action registered under `name`, or nullptr.
  engine::Action* getAction(const std::string& name) const {
    auto found = actions.find(name);
    return found == actions.end() ? nullptr : found->second.get();
  }

 private:
  NamedActions() = default;
  std::map<std::string, engine::Ptr<engine::Action>> actions;
};
