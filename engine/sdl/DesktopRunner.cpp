/*
 * Runs the application from creating the backend to detaching it, one frame per turn of the loop,
 * and turns failures into the exit status.
 */
#include "engine/sdl/DesktopRunner.h"

#include <cstdio>
#include <string>

#include "engine/Director.h"
#include "engine/sdl/SdlBackend.h"

namespace engine {
namespace sdl {

int runDesktop(Application& app, const DesktopOptions& options, const FrameHooks& hooks) {
  std::string error;
  std::unique_ptr<SdlBackend> backend = SdlBackend::create(options, &error);
  if (!backend) {
    std::fprintf(stderr, "brawlvex: %s\n", error.c_str());
    return 1;
  }
  app.setBackend(backend.get());
  int status = 0;
  if (!app.launch()) {
    status = 1;
  } else {
    Director& director = Director::getInstance();
    for (std::uint64_t frame = 1; options.maxFrames == 0 || frame <= options.maxFrames; ++frame) {
      if (hooks.beforeFrame) hooks.beforeFrame(frame);
      bool keepGoing = app.stepFrame();
      if (hooks.afterFrame) hooks.afterFrame(frame);
      // This comes after the afterFrame hook but before keepGoing is tested, so even the frame
      // that ends the game can be captured.
      if (!options.screenshotFile.empty() && frame == options.screenshotFrame) {
        if (!backend->saveScreenshot(options.screenshotFile)) {
          std::fprintf(stderr, "brawlvex: cannot write %s\n", options.screenshotFile.c_str());
          status = 1;
          break;
        }
        if (options.exitAfterScreenshot) break;
      }
      if (!keepGoing) break;
      backend->waitForNextFrame(director.getAnimationInterval());
    }
  }
  // Detach while the backend still exists: the unique_ptr destroys it when this function returns,
  // and the application must not be left pointing at it.
  app.setBackend(nullptr);
  return status;
}

}  // namespace sdl
}  // namespace engine
