// The host shell on the desktop: each command text is appended to "shell.log" in the writable
// directory and printed on standard output; rating and sharing show a short notice, the rest
// (advertisements included) show nothing. Nothing leaves the machine.
#pragma once

#include <string>
#include <utility>

#include "engine/HostShell.h"

namespace engine {
namespace sdl {

class DesktopHostShell : public HostShell {
 public:
  // `logDirectory` ends in '/'; empty means the writable directory at the time of each call.
  explicit DesktopHostShell(std::string logDirectory = "") : logDirectory_(std::move(logDirectory)) {}

  bool openURL(const std::string& command) override;

  // The notice a command asks for ("" when none).
  static std::string noticeFor(const std::string& command);
  // The notice to show now, for `frames` frames after the command.
  const std::string& currentNotice() const { return notice_; }
  // Counts a frame down; the notice disappears when its time is up.
  void tick();

  static constexpr int NOTICE_FRAMES = 150;

 private:
  std::string logDirectory_;
  std::string notice_;
  int noticeFramesLeft_ = 0;
};

}  // namespace sdl
}  // namespace engine
