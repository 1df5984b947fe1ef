/*
 * Appends each session event as one line with a UTC time, opening the log for that line and
 * closing it on return.
 */
#include "engine/sdl/FileAnalytics.h"

#include <ctime>
#include <fstream>

#include "engine/FileUtils.h"

namespace engine {
namespace sdl {

void FileAnalytics::startSession(const std::string& applicationKey) { append("startSession " + applicationKey); }

void FileAnalytics::endSession() { append("endSession"); }

void FileAnalytics::append(const std::string& line) {
  std::string dir = logDirectory_.empty() ? FileUtils::getInstance().getWritablePath() : logDirectory_;
  std::ofstream log(dir + "analytics.log", std::ios::app);
  // If the log cannot be opened, the event is dropped and the game carries on.
  if (!log) return;
  char stamp[32] = "";
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  // Should the conversion fail, stamp stays empty and the line begins with the space.
  if (gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  log << stamp << ' ' << line << '\n';
}

}  // namespace sdl
}  // namespace engine
