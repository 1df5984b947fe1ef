// A host shell that records every command text, in order.
#pragma once

#include "engine/HostShell.h"
#include "engine/headless/CallRecorder.h"

namespace engine {

class RecordingHostShell : public HostShell {
 public:
  bool openURL(const std::string& command) override {
    recorder_.record(command);
    return true;
  }
  CallRecorder& recorder() { return recorder_; }

 private:
  CallRecorder recorder_;
};

}  // namespace engine
