// Runs actions side by side; it ends when the longest has ended.
#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Ptr.h"

namespace engine {

class Spawn final : public Action {
 public:
  // Null entries are skipped.
  static Spawn* create(const std::vector<Action*>& actions);
  template <class... Actions>
  static Spawn* create(Action* first, Actions... rest) {
    return create(std::vector<Action*>{first, rest...});
  }

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override;
  float getDuration() const override;
  float getOverflow() const override { return overflow_; }

 private:
  Spawn() = default;
  std::vector<Ptr<Action>> actions_;
  std::vector<bool> running_;
  float elapsed_ = 0;
  bool started_ = false;
  float overflow_ = 0;
};

}  // namespace engine
