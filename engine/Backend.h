// What a platform gives the engine: the frame size, a renderer, input, audio, the host shell,
// the analytics client and frame pacing. The headless backend is the reference; the SDL2 one
// implements the same calls.
#pragma once

#include "engine/Analytics.h"
#include "engine/AudioPlayer.h"
#include "engine/Geometry.h"
#include "engine/HostShell.h"
#include "engine/Renderer.h"

namespace engine {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool isHeadless() const = 0;
  // Pixels of the window or the headless frame.
  virtual Size getFrameSize() const = 0;
  virtual Renderer& getRenderer() = 0;
  virtual AudioPlayer& getAudioPlayer() = 0;
  virtual HostShell& getHostShell() = 0;
  virtual Analytics& getAnalytics() = 0;

  // Delivers pending platform input through Input (and focus changes to the application).
  // Returns false once the user asked to quit (window closed).
  virtual bool pollEvents() = 0;
  // After a frame was drawn: show it.
  virtual void present() {}
  // Frame pacing: wait until the next frame is due (headless: returns at once).
  virtual void waitForNextFrame(double interval) { (void)interval; }
};

}  // namespace engine
