// The brawlvex program: parses the command line and hands over to the game.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "brawlvex/BuildSettings.h"
#include "game/content/ContentCheck.h"
#include "engine/Director.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/DesktopRunner.h"
#include "game/runner/CommandLine.h"
#include "game/app/AppDelegate.h"
#include "game/runner/GameSession.h"

namespace {

// Resolves the running binary through the /proc/self/exe link, and falls back to argv0 when the
// link can't be read. readlink() writes no terminating NUL, so the string is built from the
// returned length.
std::string programPath(const char* argv0) {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return argv0;
  return std::string(buffer, static_cast<size_t>(length));
}

// Uses the error_code overload, so a failure gives an empty path instead of an exception, and the
// input is then returned unchanged. Normalising works on the text alone: "/a/b/../c" becomes
// "/a/c" without a look at the disk.
std::string absolutePath(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return absolute.empty() ? path : absolute.lexically_normal().string();
}

// Fault lines go to stderr and the verdict to stdout. The return value is the process exit status:
// 0 without faults, 1 with at least one.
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

// The scene tree goes before the process's statics do: it unregisters from the director's parts.
void shutDown() { engine::Director::getInstance().reset(); }

// The return value is the exit status: 2 for an option that can't work here, 1 for a start or run
// that failed, 3 for an unfinished run under untilCompleted, otherwise 0.
int runHeadless(const RunOptions& options) {
  if (!options.screenshot.empty()) {
    std::fputs("brawlvex: --screenshot needs the window (run without --headless; SDL_VIDEODRIVER=offscreen "
               "works without a display)\n", stderr);
    return 2;
  }
  engine::HeadlessBackend backend(engine::Size(static_cast<float>(options.width), static_cast<float>(options.height)));
  GameSession session(options);
  std::string error;
  // The && skips the run when the start fails, so error holds the message of whichever step
  // failed.
  const bool ran = session.start(error) && session.runHeadless(backend, error);
  shutDown();
  if (!ran) {
    std::fprintf(stderr, "brawlvex: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", session.summary().toJson().c_str());
  // Asked to play to the end and it did not get there: that is a failed run.
  return options.untilCompleted && !session.summary().completed ? 3 : 0;
}

int runWindowed(const RunOptions& options) {
  engine::sdl::DesktopOptions desktop;
  desktop.width = options.width;
  desktop.height = options.height;
  desktop.fullscreen = options.fullscreen;
  desktop.scale = options.scale;
  desktop.mute = options.mute;
  desktop.contentDir = options.contentDir;
  desktop.screenshotFile = options.screenshot;
  // The option is signed and the target unsigned. Without the test, -1 would wrap to
  // 18446744073709551615; here zero and negative values both become 0.
  desktop.screenshotFrame = options.atFrame > 0 ? static_cast<std::uint64_t>(options.atFrame) : 0;
  desktop.maxFrames = options.frames > 0 ? static_cast<std::uint64_t>(options.frames) : 0;
  GameSession session(options);
  std::string error;
  if (!session.start(error)) {
    std::fprintf(stderr, "brawlvex: %s\n", error.c_str());
    return 1;
  }
  engine::sdl::FrameHooks hooks;
  // Both hooks hold the session by reference. It is declared before them and so outlives them.
  hooks.beforeFrame = [&session](std::uint64_t frame) { session.beforeFrame(static_cast<long>(frame)); };
  hooks.afterFrame = [&session](std::uint64_t frame) {
    // A false result asks the director to end; the exit status still comes from runDesktop().
    if (!session.afterFrame(static_cast<long>(frame))) engine::Director::getInstance().end();
  };
  const int status = engine::sdl::runDesktop(session.app(), desktop, hooks);
  // Runs while the session still exists, since locals are destroyed only at the return.
  shutDown();
  return status;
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
  // Defaults are filled in before the paths are made absolute, so a relative default is converted
  // too.
  if (options.contentDir.empty())
    options.contentDir = CommandLine::defaultContentDir(programPath(argv[0]), BRAWLVEX_DEFAULT_CONTENT_DIR);
  if (options.dataDir.empty()) options.dataDir = CommandLine::defaultDataDir();
  // The engine joins search paths and file names as text, so directories are made absolute once.
  options.contentDir = absolutePath(options.contentDir);
  options.dataDir = absolutePath(options.dataDir);
  // An empty checkDir has to stay empty, because the next line reads emptiness as "check
  // contentDir instead".
  if (!options.checkDir.empty()) options.checkDir = absolutePath(options.checkDir);
  // The content check takes precedence over both ways of running and never builds a GameSession.
  if (options.checkContent) return checkContent(options.checkDir.empty() ? options.contentDir : options.checkDir);
  return options.headless ? runHeadless(options) : runWindowed(options);
}
