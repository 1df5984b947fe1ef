// An ordered list of recorded call texts that can be read and cleared (once per frame).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class CallRecorder {
 public:
  void record(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& calls() const { return calls_; }
  // Returns the calls recorded since the last take and clears them.
  std::vector<std::string> take() { return std::exchange(calls_, {}); }
  void clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace engine
