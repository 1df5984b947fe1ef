/*
 * Logs and prints each host command, then shows a short text for those that noticeFor knows. The
 * countdown runs in calls of tick, so a notice stays until tick has been called often enough.
 */
#include "engine/sdl/DesktopHostShell.h"

#include <cstdio>
#include <fstream>

#include "engine/FileUtils.h"

namespace engine {
namespace sdl {

std::string DesktopHostShell::noticeFor(const std::string& command) {
  auto starts = [&](const char* prefix) { return command.rfind(prefix, 0) == 0; };
  // The phone app would open a store page or a share sheet; the desktop only says so.
  if (starts(":rate:")) return "Enjoying Brawlvex? Rate it on your phone's store!";
  if (starts(":openRate:")) return "Rating opens the store page on phones";
  if (starts(":shareTwitter:")) return "Sharing opens on phones";
  // This marker may stand anywhere in the command, but the prefixes above are tested first and
  // win.
  if (command.find(":break:") != std::string::npos) return "Score shared (kept on this computer)";
  return "";
}

bool DesktopHostShell::openURL(const std::string& command) {
  std::string dir = logDirectory_.empty() ? FileUtils::getInstance().getWritablePath() : logDirectory_;
  std::ofstream log(dir + "shell.log", std::ios::app);
  if (log) log << command << '\n';
  std::printf("host shell: %s\n", command.c_str());
  std::fflush(stdout);
  std::string notice = noticeFor(command);
  // A command without a notice leaves the current one and its countdown running; a new notice
  // replaces it and starts again at the full count.
  if (!notice.empty()) {
    notice_ = notice;
    noticeFramesLeft_ = NOTICE_FRAMES;
  }
  return true;
}

void DesktopHostShell::tick() {
  if (noticeFramesLeft_ > 0 && --noticeFramesLeft_ == 0) notice_.clear();
}

}  // namespace sdl
}  // namespace engine
