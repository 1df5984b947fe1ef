// The brawlvex program: parses the command line and hands over to the game.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "brawlvex/BuildSettings.h"
#include "game/content/ContentCheck.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/runner/CommandLine.h"
#include "game/runner/GameSession.h"

namespace {

std::string programPath(const char* argv0) {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return argv0;
  return std::string(buffer, static_cast<size_t>(length));
}

int checkContent(const std::string& directory) {
  const std::vector<ContentFault> faults = ContentCheck(directory).run();
  for (const ContentFault& fault : faults) std::fprintf(stderr, "%s: %s\n", fault.file.c_str(), fault.problem.c_str());
  if (faults.empty()) {
    std::printf("content check: %s is sound\n", directory.c_str());
    return 0;
  }
  std::printf("content check: %zu fault(s) in %s\n", faults.size(), directory.c_str());
  return 1;
}

int runHeadless(const RunOptions& options) {
  if (!options.screenshot.empty()) {
    std::fputs("brawlvex: --screenshot needs the window (run without --headless; SDL_VIDEODRIVER=offscreen "
               "works without a display)\n", stderr);
    return 2;
  }
  engine::HeadlessBackend backend(engine::Size(static_cast<float>(options.width), static_cast<float>(options.height)));
  GameSession session(options);
  std::string error;
  if (!session.start(error) || !session.runHeadless(backend, error)) {
    std::fprintf(stderr, "brawlvex: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", session.summary().toJson().c_str());
  // Asked to play to the end and it did not get there: that is a failed run.
  return options.untilCompleted && !session.summary().completed ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  std::string error;
  if (!CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "brawlvex: %s\n%s", error.c_str(), CommandLine::usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(CommandLine::usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("brawlvex %s\n", brawlvex::settings::kVersion);
    return 0;
  }
  if (options.contentDir.empty())
    options.contentDir = CommandLine::defaultContentDir(programPath(argv[0]), BRAWLVEX_DEFAULT_CONTENT_DIR);
  if (options.dataDir.empty()) options.dataDir = CommandLine::defaultDataDir();
  if (options.checkContent) return checkContent(options.checkDir.empty() ? options.contentDir : options.checkDir);
  if (options.headless) return runHeadless(options);
  std::fputs("brawlvex: the window is not available in this build; use --headless\n", stderr);
  return 1;
}
