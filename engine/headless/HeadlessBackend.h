// The headless backend: a frame size and nothing drawn; input comes from code (engine::Input),
// audio, host-shell and analytics calls are recorded (read them with take...() after each frame).
//
//   engine::HeadlessBackend backend(engine::Size(960, 640));
//   app.setBackend(&backend);
//   app.launch();
//   engine::Input::getInstance().touchBegan(0, {100, 100});
//   app.stepFrame();
//   auto sounds = backend.takeSoundCalls();
#pragma once

#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/NullRenderer.h"
#include "engine/headless/RecordingAnalytics.h"
#include "engine/headless/RecordingAudioPlayer.h"
#include "engine/headless/RecordingHostShell.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  // Nothing is shown, so the scene is not walked each frame unless counts are asked for
  // (getRenderer().setCounting(true)).
  explicit HeadlessBackend(Size frameSize = Size(960, 640)) : frameSize_(frameSize) { renderer_.setCounting(false); }

  bool isHeadless() const override { return true; }
  Size getFrameSize() const override { return frameSize_; }
  NullRenderer& getRenderer() override { return renderer_; }
  RecordingAudioPlayer& getAudioPlayer() override { return audio_; }
  RecordingHostShell& getHostShell() override { return shell_; }
  RecordingAnalytics& getAnalytics() override { return analytics_; }
  bool pollEvents() override { return true; }

  std::vector<std::string> takeSoundCalls() { return audio_.recorder().take(); }
  std::vector<std::string> takeShellCommands() { return shell_.recorder().take(); }
  std::vector<std::string> takeAnalyticsCalls() { return analytics_.recorder().take(); }

 private:
  Size frameSize_;
  NullRenderer renderer_;
  RecordingAudioPlayer audio_;
  RecordingHostShell shell_;
  RecordingAnalytics analytics_;
};

}  // namespace engine
