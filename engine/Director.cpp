/*
 * Carries the game from frame to frame and from scene to scene. drawFrame() advances the
 * callbacks, the actions and the fade, and render() then draws the state they leave. During a fade
 * outgoing_ holds the old scene and running_ the new one, until finishTransition() takes the old
 * one off the stage. Changes of frame size, design size or policy go through updateVisibleSize(),
 * whose result both drawing and coordinate conversion use.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/NullRenderer.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"

namespace engine {

Director& Director::getInstance() {
  static Director instance;
  return instance;
}

Director::Director() = default;

Director::~Director() {
  dropScenes();
  actionManager_.removeAllActions();
  eventDispatcher_.removeAllEventListeners();
  scheduler_.unscheduleAll();
  renderer_ = nullptr;
}

// --- Geometry -----------------------------------------------------------------------------

void Director::setFrameSize(Size pixels) {
  // Both sides are used as divisors later, so an empty size is ignored and the last usable one
  // stays.
  if (pixels.width <= 0 || pixels.height <= 0) return;
  frameSize_ = pixels;
  updateVisibleSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  designSize_ = Size(width, height);
  policy_ = policy;
  updateVisibleSize();
}

// With a 1920 by 1080 frame and a 480 by 320 design, fixed height gives a visible width of about
// 569, and fixed width gives a visible height of 270. Exact fit keeps the design size, so the two
// axes may scale differently.
void Director::updateVisibleSize() {
  switch (policy_) {
    case ResolutionPolicy::FIXED_HEIGHT:
      visibleSize_ = Size(designSize_.height * frameSize_.width / frameSize_.height, designSize_.height);
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      visibleSize_ = Size(designSize_.width, designSize_.width * frameSize_.height / frameSize_.width);
      break;
    case ResolutionPolicy::EXACT_FIT:
      visibleSize_ = designSize_;
      break;
  }
}

float Director::getContentScale() const { return frameSize_.height / visibleSize_.height; }

// With a 960 by 640 frame and a visible size of 480 by 320, both scales are 2 and pixel (100, 40)
// becomes (50, 300).
Vec2 Director::convertFrameToDesign(Vec2 pixel) const {
  float sx = frameSize_.width / visibleSize_.width;
  float sy = frameSize_.height / visibleSize_.height;
  return Vec2(pixel.x / sx, visibleSize_.height - pixel.y / sy);
}

// --- Scenes -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  // With a scene already running, this becomes a replacement without a fade.
  if (!scene || running_) {
    if (scene) replaceScene(scene, 0);
    return;
  }
  running_ = scene;
  ++sceneChanges_;
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene, float duration, Color3B color) {
  if (!scene || scene == running_.get()) return;
  if (!running_) {
    runWithScene(scene);
    return;
  }
  if (isInTransition()) finishTransition();
  // This reference keeps the old scene alive for its exit callbacks after running_ has let go of
  // it.
  Ptr<Scene> old = running_;
  running_ = scene;
  ++sceneChanges_;
  if (duration <= 0) {
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    return;
  }
  outgoing_ = old;
  transitionDuration_ = duration;
  transitionRemaining_ = duration;
  transitionColor_ = color;
  eventDispatcher_.setEnabled(false);
  old->onExitTransitionDidStart();
  scene->onEnter();
}

void Director::advanceTransition(float dt) {
  if (!isInTransition()) return;
  transitionRemaining_ -= dt;
  // A little slack so that 60 frames of 1/60 s end a 1.0 s fade on the 60th frame.
  if (transitionRemaining_ <= 1e-4f) finishTransition();
}

// outgoing_ is emptied and the time zeroed before the callbacks, so isInTransition() is already
// false if one of them replaces the scene again.
void Director::finishTransition() {
  Ptr<Scene> old = std::move(outgoing_);
  transitionRemaining_ = 0;
  eventDispatcher_.setEnabled(true);
  if (old) {
    old->onExit();
    old->cleanup();
  }
  if (running_) running_->onEnterTransitionDidFinish();
}

// --- Frame --------------------------------------------------------------------------------

void Director::setRenderer(Renderer* renderer) { renderer_ = renderer; }

Renderer& Director::getRenderer() {
  static NullRenderer fallback;
  return renderer_ ? *renderer_ : fallback;
}

void Director::drawFrame(float dt) {
  if (!animating_) return;
  // Input has already been delivered by the application between frames.
  // 1. Per-frame callbacks, by priority.
  scheduler_.update(dt);
  // 2. Actions.
  actionManager_.update(dt);
  // 3. The scene transition.
  advanceTransition(dt);
  // 4. Rendering.
  render();
  // 5. What nobody kept is released.
  ReleasePool::current().drain();
  ++totalFrames_;
}

void Director::render() {
  Renderer& renderer = getRenderer();
  renderer.beginFrame(visibleSize_, clearColor_);
  // A renderer that does not want drawing still gets its beginFrame() and endFrame() pair.
  if (!renderer.wantsDrawing()) {
    renderer.endFrame();
    return;
  }
  // The first half of a fade shows the old scene darkening, the second the new one brightening.
  float overlay = 0;
  Scene* shown = running_.get();
  // In a 1 s fade, 0.25 s elapsed shows the old scene under an overlay of 0.5, and 0.75 s shows
  // the new one under 0.5. The switch falls at the middle, where the overlay covers fully.
  if (isInTransition() && transitionDuration_ > 0) {
    float half = transitionDuration_ / 2;
    float elapsed = transitionDuration_ - transitionRemaining_;
    if (elapsed < half) {
      shown = outgoing_.get();
      overlay = elapsed / half;
    } else {
      overlay = std::max(0.0f, 1 - (elapsed - half) / half);
    }
  }
  if (shown) shown->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
  if (overlay > 0) {
    float w = visibleSize_.width;
    float h = visibleSize_.height;
    // Adding 0.5 rounds to the nearest step, so an overlay of 0.5 gives 128; the limit keeps the
    // value within a byte.
    auto alpha = std::uint8_t(std::min(255.0f, overlay * 255 + 0.5f));
    renderer.drawPolygon({Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)}, AffineTransform::identity(),
                         Color4B(transitionColor_.r, transitionColor_.g, transitionColor_.b, alpha));
  }
  renderer.endFrame();
}

// Both scenes are moved out first, so getRunningScene() gives null while they are taken down. A
// scene still on the stage gets onExit() before cleanup().
void Director::dropScenes() {
  Ptr<Scene> old = std::move(outgoing_);
  Ptr<Scene> running = std::move(running_);
  ++sceneChanges_;
  for (Scene* scene : {old.get(), running.get()}) {
    if (!scene) continue;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
  }
}

// The pool is drained after the scenes, callbacks and actions are dropped, so whatever their
// teardown left in it goes too. The renderer that was set stays in place.
void Director::reset() {
  dropScenes();
  eventDispatcher_.removeAllEventListeners();
  Input::getInstance().cancelAllTouches();
  eventDispatcher_.setEnabled(true);
  scheduler_.unscheduleAll();
  actionManager_.removeAllActions();
  ReleasePool::current().drain();
  frameSize_ = Size(960, 640);
  designSize_ = Size(480, 320);
  policy_ = ResolutionPolicy::FIXED_HEIGHT;
  updateVisibleSize();
  animationInterval_ = 1.0 / 60;
  animating_ = true;
  ended_ = false;
  totalFrames_ = 0;
  transitionDuration_ = transitionRemaining_ = 0;
  clearColor_ = Color4B(0, 0, 0, 255);
}

}  // namespace engine
