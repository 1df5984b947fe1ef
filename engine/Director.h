// Runs the game: the screen geometry, the running scene and its replacement, and the frame.
//
// One frame (drawFrame): the scheduler's callbacks by priority → the actions → the scene
// transition → rendering → the release pool is drained. Input is delivered before the frame by
// the application (see Input).
//
// Screen geometry, fixed-height policy: the design height stays 320 and the visible width
// follows the frame's aspect (visible width = 320 × frame width ÷ frame height). The visible
// origin is (0, 0); scenes and layers span the visible size.
#pragma once

#include <cstdint>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Scheduler.h"

namespace engine {

class Renderer;
class Scene;

class Director {
 public:
  enum class ResolutionPolicy { FIXED_HEIGHT, FIXED_WIDTH, EXACT_FIT };

  static Director& getInstance();

  // --- Geometry ---------------------------------------------------------------------------
  // The window (or headless frame) size in pixels; the visible size follows it.
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return designSize_; }
  Size getVisibleSize() const { return visibleSize_; }
  Vec2 getVisibleOrigin() const { return Vec2(); }
  Size getWinSize() const { return visibleSize_; }
  // Frame pixels per design pixel.
  float getContentScale() const;
  // A frame pixel position (origin top-left, y down) to design coordinates (origin bottom-left).
  Vec2 convertFrameToDesign(Vec2 pixel) const;

  // --- Frame timing -----------------------------------------------------------------------
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  // The frame loop stopped (the application is in the background): frames do nothing.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  std::uint64_t getTotalFrames() const { return totalFrames_; }

  // --- Scenes -----------------------------------------------------------------------------
  // The first scene, shown at once.
  void runWithScene(Scene* scene);
  // Replaces the running scene through a fade: the old scene fades to `color` over half the time,
  // then the new one fades in. getRunningScene() is the new scene from this call on; it enters
  // the stage at once, the old one leaves (with cleanup) when the fade ends. Input is not
  // delivered while the fade runs. A replacement during a fade first finishes that fade.
  void replaceScene(Scene* scene, float duration = 1.0f, Color3B color = Color3B::black());
  Scene* getRunningScene() const { return running_.get(); }
  // Counts the changes of the running scene: what was read of it holds while the count stays.
  std::uint64_t getSceneChanges() const { return sceneChanges_; }
  bool isInTransition() const { return outgoing_.get() != nullptr || transitionRemaining_ > 0; }
  // Asks the application to quit after this frame.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

  // The renderer frames are drawn with (not owned); a counting null renderer by default.
  void setRenderer(Renderer* renderer);
  Renderer& getRenderer();
  void setClearColor(Color4B color) { clearColor_ = color; }

  // One frame of `dt` seconds (see above).
  void drawFrame(float dt);
  // Renders the current scene without advancing time.
  void render();

  // Drops the scene, every scheduled callback, action and listener, and drains the pool;
  // geometry and timing return to their defaults. For tests and shutdown.
  void reset();

 private:
  Director();
  // Takes the scenes down while the scheduler and the action manager still exist.
  ~Director();
  void dropScenes();
  void updateVisibleSize();
  void advanceTransition(float dt);
  void finishTransition();

  Size frameSize_{960, 640};
  Size designSize_{480, 320};
  ResolutionPolicy policy_ = ResolutionPolicy::FIXED_HEIGHT;
  Size visibleSize_{480, 320};
  double animationInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool ended_ = false;
  std::uint64_t totalFrames_ = 0;

  Ptr<Scene> running_;
  std::uint64_t sceneChanges_ = 0;
  Ptr<Scene> outgoing_;
  float transitionDuration_ = 0;
  float transitionRemaining_ = 0;
  Color3B transitionColor_;

  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;
  Renderer* renderer_ = nullptr;
  Color4B clearColor_{0, 0, 0, 255};
};

}  // namespace engine
