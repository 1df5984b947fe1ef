// The analytics client on the desktop: session starts and ends are appended, with the time, to
// "analytics.log" in the writable directory. Nothing is sent anywhere.
#pragma once

#include <string>
#include <utility>

#include "engine/Analytics.h"

namespace engine {
namespace sdl {

class FileAnalytics : public Analytics {
 public:
  // `logDirectory` ends in '/'; empty means the writable directory at the time of each call.
  explicit FileAnalytics(std::string logDirectory = "") : logDirectory_(std::move(logDirectory)) {}
  void startSession(const std::string& applicationKey) override;
  void endSession() override;

 private:
  void append(const std::string& line);
  std::string logDirectory_;
};

}  // namespace sdl
}  // namespace engine
