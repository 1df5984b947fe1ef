/*
 * Brings the game up in a fixed order and reacts to the program's later calls. Launch works out
 * the visible area from the frame, hands it to the model with the centring offset, and starts the
 * controller last, once its handlers are in place. Going to the background stops animation, audio
 * and the analytics session, and coming back restarts them. A level is chosen by firing an event
 * through the running scene, while the gallery goes straight onto the director.
 */
#include "game/app/AppDelegate.h"

#include "brawlvex/BuildSettings.h"
#include "engine/Analytics.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "game/app/BusinessHandler.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameController.h"
#include "game/app/SceneFactory.h"
#include "game/model/GameModel.h"
#include "game/screens/AbstractScene.h"
#include "game/screens/ControlPadBridge.h"
#include "game/sound/SoundModel.h"

namespace {

const char* const kSpriteSheets[] = {"game.plist", "game-objects.plist", "game-maps-1.plist", "game-maps-2.plist"};
constexpr int kFirstEffect = 1001;
constexpr int kLastEffect = 1013;
constexpr int kFirstMusic = 10000;
constexpr int kLastMusic = 10007;

std::string soundFile(int id) {
  const std::string name = SoundModel::getSoundFilePath(id);
  const std::string full = engine::FileUtils::getInstance().fullPathForFilename(name);
  // When no full path is found, the bare name goes to the player instead of an empty string.
  return full.empty() ? name : full;
}

}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

engine::Size AppDelegate::visibleDesignSize(engine::Size frame) {
  // The height stays 320 and the width follows the aspect: 1920 × 1080 gives 320 / 0.5625, about
  // 569. The frame's height must not be 0.
  return engine::Size(kDesignHeight / (frame.height / frame.width), kDesignHeight);
}

engine::Vec2 AppDelegate::centringOffset(engine::Size visible) {
  // For that width of 569 the offset is about 44.4 across and 0 up. A 4:3 frame is about 427 wide,
  // so x becomes about -26.7 and the 480-wide content overhangs both sides.
  return engine::Vec2((visible.width - kDesignWidth) * 0.5f, (visible.height - kDesignHeight) * 0.5f);
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::getInstance();
  const engine::Size frame = director.getFrameSize();
  director.setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::Director::ResolutionPolicy::FIXED_HEIGHT);
  const engine::Size visible = visibleDesignSize(frame);
  const engine::Vec2 offset = centringOffset(visible);
  director.setAnimationInterval(1.0 / 60);

  loadSpriteSheets();
  ControlPadBridge::install();

  GameModel* model = GameModel::getInstance();
  // Both values are set before the controller starts, so they are in place when the title scene is
  // built.
  model->setDisplayResolutionSize(visible);
  model->setVectorMove(offset);

  preloadSounds();

  controller = new GameController();
  handler = new BusinessHandler();
  controller->addHandler(handler.get());
  if (launchObserver) controller->addHandler(launchObserver);
  controller->start();
  return true;
}

void AppDelegate::loadSpriteSheets() {
  for (const char* sheet : kSpriteSheets) engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
}

void AppDelegate::preloadSounds() {
  SoundModel::getInstance();
  engine::AudioPlayer& player = engine::AudioPlayer::getInstance();
  for (int id = kFirstEffect; id <= kLastEffect; ++id) player.preloadEffect(soundFile(id));
  for (int id = kFirstMusic; id <= kLastMusic; ++id) player.preloadBackgroundMusic(soundFile(id));
}

// Straight on the player, not through the sound queue: the queue does not run in the background.
void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance().stopAnimation();
  engine::AudioPlayer::getInstance().pauseBackgroundMusic();
  engine::AudioPlayer::getInstance().pauseAllEffects();
  engine::Analytics::getInstance().endSession();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance().startAnimation();
  engine::AudioPlayer::getInstance().resumeBackgroundMusic();
  engine::AudioPlayer::getInstance().resumeAllEffects();
  engine::Analytics::getInstance().startSession(brawlvex::settings::kAnalyticsKey);
}

bool AppDelegate::chooseLevel(int n) {
  auto* scene = dynamic_cast<AbstractScene*>(engine::Director::getInstance().getRunningScene());
  // The cast gives null both when no scene runs and when the running one is not an AbstractScene.
  if (!scene) return false;
  DataEvent* event = DataEvent::create();
  event->setEventCode(EVENT_LEVEL_CHOSEN);
  event->setArgumentInt(n);
  scene->fireEvent(event);
  return true;
}

void AppDelegate::openGallery() {
  engine::Director& director = engine::Director::getInstance();
  AbstractScene* gallery = createGalleryScene();
  gallery->setScreenName("gallery");
  // The old scene's step is stopped before the one-second change, while the director still reports
  // it as running.
  if (engine::Scene* running = director.getRunningScene()) running->unscheduleUpdate();
  if (director.getRunningScene()) {
    director.replaceScene(gallery, 1.0f);
  } else {
    director.runWithScene(gallery);
  }
  gallery->scheduleUpdateWithPriority(2);
}
