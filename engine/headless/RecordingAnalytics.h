// An analytics client that records "startSession KEY" and "endSession", in order.
#pragma once

#include "engine/Analytics.h"
#include "engine/headless/CallRecorder.h"

namespace engine {

class RecordingAnalytics : public Analytics {
 public:
  void startSession(const std::string& applicationKey) override { recorder_.record("startSession " + applicationKey); }
  void endSession() override { recorder_.record("endSession"); }
  CallRecorder& recorder() { return recorder_; }

 private:
  CallRecorder recorder_;
};

}  // namespace engine
