// Runs actions one after another; time left over by one goes to the next.
#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Ptr.h"

namespace engine {

class Sequence final : public Action {
 public:
  // Null entries are skipped (so a trailing nullptr is harmless).
  static Sequence* create(const std::vector<Action*>& actions);
  template <class... Actions>
  static Sequence* create(Action* first, Actions... rest) {
    return create(std::vector<Action*>{first, rest...});
  }

  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override;
  float getDuration() const override;
  float getOverflow() const override { return overflow_; }
  const std::vector<Ptr<Action>>& getActions() const { return actions_; }

 private:
  Sequence() = default;
  std::vector<Ptr<Action>> actions_;
  std::size_t current_ = 0;
  bool started_ = false;
  float overflow_ = 0;
};

}  // namespace engine
