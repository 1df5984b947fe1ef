/*
 * Looks up each event's code in two switches: the first gives the action to run, the second the
 * sound that follows it. Actions that change scene install the new one first and only then move
 * the game model on, so the scene is already connected to the controller when the model acts.
 * Options and progress are written out by the action that changes them. Requests to the host
 * shell, such as advertisements, rating and sharing, leave as command strings through one method.
 */
#include "game/app/BusinessHandler.h"

#include <array>
#include <cmath>
#include <string>

#include "brawlvex/BuildSettings.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/app/Controller.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/SceneFactory.h"
#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"
#include "game/screens/AbstractScene.h"
#include "game/sound/SoundModel.h"

namespace {

constexpr float kHeroRunSpeed = 150;
constexpr int kTitleMusic = 10002;
constexpr int kBossMusic = 10000;
// Level music by chapter, from chapter 1.
constexpr std::array<int, 5> kChapterMusic = {10003, 10004, 10005, 10006, 10007};

const char* const kShareTitle = "Brawlvex (iOS/Android) Apps";
constexpr std::array<const char*, 4> kShareTaglines = {
    "I will kick everthing I see.",
    "More danger in the next checkpoint.",
    "Hero scare no one!",
    "Let's go save the world!",
};
const char* const kShareInvitationWon = "I won this game, do you wanna try?";
const char* const kShareInvitation = "Would you like to try Brawlvex?";
const char* const kShareSeparator = ":break:";

int argumentIntOf(GameEvent* event) {
  auto* data = event->asDataEvent();
  // An event without data reads as -1. For the two option toggles that means off, since only 1
  // counts as on.
  return data ? data->getArgumentInt() : -1;
}

float argumentFloatOf(GameEvent* event) {
  auto* data = event->asDataEvent();
  return data ? data->getArgumentFloat() : -1.0f;
}

}  // namespace

BusinessHandler::BusinessHandler() = default;
BusinessHandler::~BusinessHandler() = default;

// Null means that no action belongs to the code. A code may still have a sound: a hit, for
// example, is listed only in soundFor().
BusinessHandler::Route BusinessHandler::routeFor(int code) {
  // Asked for every event of the bus: a switch, not a lookup.
  switch (code) {
    case EVENT_START: return &BusinessHandler::onStart;
    case EVENT_LEVEL_STARTED: return &BusinessHandler::onLevelStarted;
    case EVENT_STICK_MOVED: return &BusinessHandler::onStickMoved;
    case EVENT_STICK_RELEASED: return &BusinessHandler::onStickReleased;
    case EVENT_CHECKPOINT_CLEARED: return &BusinessHandler::onCheckpointCleared;
    case EVENT_END_ZONE_SIZE: return &BusinessHandler::onEndZoneSize;
    case EVENT_PUNCH_PRESSED: return &BusinessHandler::onPunchPressed;
    case EVENT_JUMP_PRESSED: return &BusinessHandler::onJumpPressed;
    case EVENT_HERO_DEAD: return &BusinessHandler::onHeroDead;
    case EVENT_OPEN_CHAPTERS: return &BusinessHandler::onOpenChapters;
    case EVENT_LEVEL_CHOSEN: return &BusinessHandler::onLevelChosen;
    case EVENT_OPEN_TITLE: return &BusinessHandler::onOpenTitle;
    case EVENT_QUIT_LEVEL: return &BusinessHandler::onQuitLevel;
    case EVENT_PAUSE: return &BusinessHandler::onPause;
    case EVENT_RESUME: return &BusinessHandler::onResume;
    case EVENT_SFX_TOGGLED: return &BusinessHandler::onSfxToggled;
    case EVENT_MUSIC_TOGGLED: return &BusinessHandler::onMusicToggled;
    case EVENT_SHARE_FACEBOOK: return &BusinessHandler::onShareFacebook;
    case EVENT_SHARE_TWITTER: return &BusinessHandler::onShareTwitter;
    case EVENT_RATE: return &BusinessHandler::onRate;
    case EVENT_GAME_COMPLETED: return &BusinessHandler::onGameCompleted;
    case EVENT_LEVEL_WON: return &BusinessHandler::onLevelWon;
    default: return nullptr;
  }
}

BusinessHandler::Route BusinessHandler::soundFor(int code) {
  switch (code) {
    case EVENT_START: return &BusinessHandler::soundTitleMusic;
    case EVENT_OPEN_TITLE: return &BusinessHandler::soundTitleMusic;
    case EVENT_QUIT_LEVEL: return &BusinessHandler::soundTitleMusic;
    case EVENT_GAME_COMPLETED: return &BusinessHandler::soundTitleMusic;
    case EVENT_LEVEL_STARTED: return &BusinessHandler::soundLevelMusic;
    case EVENT_CHECKPOINT_CLEARED: return &BusinessHandler::soundCheckpoint;
    case EVENT_PUNCH_PRESSED: return &BusinessHandler::soundPunch;
    case EVENT_HIT: return &BusinessHandler::soundHit;
    case EVENT_FRENZY_ON: return &BusinessHandler::soundFrenzy;
    case EVENT_HERO_LANDED: return &BusinessHandler::soundLanded;
    default: return nullptr;
  }
}

void BusinessHandler::processEvent(GameEvent* event) {
  // The action runs before the sound because some sounds ask about its result: soundPunch() reads
  // the hero's punch after heroPunch() has handled the press.
  if (Route route = routeFor(event->getEventCode())) (this->*route)(event);
  processSoundEvent(event);
}

void BusinessHandler::processSoundEvent(GameEvent* event) {
  if (Route sound = soundFor(event->getEventCode())) (this->*sound)(event);
}

// --- Scene changes ---------------------------------------------------------------------------

void BusinessHandler::cleanUpRunningScene(CleanUp cleanUp) {
  engine::Scene* running = engine::Director::getInstance().getRunningScene();
  if (!running) return;
  // Step halts just the per-frame update, while Full takes away all of the scene's scheduled
  // callbacks.
  if (cleanUp == CleanUp::Step) {
    running->unscheduleUpdate();
  } else {
    running->unscheduleAllCallbacks();
  }
}

void BusinessHandler::installScene(AbstractScene* scene, const char* screenName, bool stepCleanUp) {
  scene->setScreenName(screenName);
  getController()->listen(scene);
  // This has to precede replaceScene(), as the clean-up asks the director for the running scene
  // and must get the old one. Callers that have already cleaned up pass false.
  if (stepCleanUp) cleanUpRunningScene(CleanUp::Step);
  engine::Director::getInstance().replaceScene(scene, 1.0f);
  scene->scheduleUpdateWithPriority(2);
}

AbstractScene* BusinessHandler::restartGameScene() {
  cleanUpRunningScene(CleanUp::Full);
  AbstractScene* scene = createGameScene();
  installScene(scene, "game", false);
  // The same one second as the fade in installScene().
  getGameModel()->transit(1.0f);
  return scene;
}

void BusinessHandler::advertisementCheck(AbstractScene* newGameScene) {
  const int n = getGameModel()->getNumberDead();
  // Passes for 3, 6, 9 and so on. The second test is needed for 0, which also divides by 3 and
  // would otherwise ask for an advertisement before the first death.
  if (n % 3 != 0 || n <= 2) return;
  sendToShell(":showFullAds:");
  // The pause board shows behind the advertisement; the nested pause counts, so no second
  // request follows.
  if (newGameScene) pauseGameScene(newGameScene);
}

void BusinessHandler::sendToShell(const std::string& command) {
  // With no application instance the command is dropped silently.
  if (engine::Application* app = engine::Application::getInstance()) app->openURL(command);
}

// The host shell reports nothing back about a share, so asking for one is taken as sharing:
// otherwise nothing could ever open the levels that need a share.
void BusinessHandler::markShared() {
  SavedData* saved = getGameModel()->getSavedData();
  // Only the first share changes the record, so later ones skip the save.
  if (saved->isSharedSocial()) return;
  saved->setSharedSocial(true);
  getGameModel()->save();
}

// --- Routes ------------------------------------------------------------------------------

void BusinessHandler::onStart(GameEvent*) {
  AbstractScene* scene = createTitleScene();
  scene->setScreenName("title");
  getController()->listen(scene);
  // This is the first scene, so there is none to clean up or fade from; that is why installScene()
  // is not used here.
  engine::Director::getInstance().runWithScene(scene);
  scene->scheduleUpdateWithPriority(2);
}

void BusinessHandler::onLevelStarted(GameEvent*) {
  getGameModel()->updateLastLevelPlayed();
  // Saved at the start of the level, so the last level played is on record even if the level is
  // never finished.
  getGameModel()->save();
  engine::Analytics::getInstance().startSession(brawlvex::settings::kAnalyticsKey);
}

// The event supplies only the angle: the speed is 150 however far the stick is pushed, and
// releasing it sends speed 0.
void BusinessHandler::onStickMoved(GameEvent* event) { heroRun(kHeroRunSpeed, argumentFloatOf(event)); }

void BusinessHandler::onStickReleased(GameEvent*) { heroRun(0, 0); }

void BusinessHandler::onCheckpointCleared(GameEvent*) { levelNextCheckPoint(); }

void BusinessHandler::onEndZoneSize(GameEvent* event) {
  auto* data = event->asDataEvent();
  // Without data there is no size to build from, so no end zone is made.
  if (!data) return;
  // The size travels in the event's point argument, x as the width and y as the height.
  levelCreateEndzone(engine::Size(data->getArgumentPoint().x, data->getArgumentPoint().y));
}

void BusinessHandler::onPunchPressed(GameEvent*) { heroPunch(); }

void BusinessHandler::onJumpPressed(GameEvent*) { heroJump(); }

void BusinessHandler::onHeroDead(GameEvent*) {
  AbstractScene* scene = restartGameScene();
  getGameModel()->replay();
  // Comes last because it may pause the new scene, which replay() has to have set going first.
  advertisementCheck(scene);
}

void BusinessHandler::onLevelWon(GameEvent*) {
  AbstractScene* scene = restartGameScene();
  getGameModel()->next();
  getGameModel()->updateLevel();
  // Must follow next() and updateLevel(), or the file would keep the progress from before the win.
  getGameModel()->save();
  advertisementCheck(scene);
}

void BusinessHandler::onOpenChapters(GameEvent*) {
  installScene(createChapterScene(), "chapter", true);
  sendToShell(":play:");
  // The rating request goes out once: clearing the flag keeps later visits to this screen from
  // repeating it, while ":play:" is sent on every visit.
  if (getGameModel()->isFirstRate()) {
    sendToShell(":rate:");
    getGameModel()->setFirstRate(false);
  }
}

void BusinessHandler::onLevelChosen(GameEvent* event) {
  installScene(createGameScene(), "game", true);
  getGameModel()->transit(1.0f);
  // The level number is passed on as it came, without a range check; an event without data passes
  // -1.
  getGameModel()->play(argumentIntOf(event));
}

void BusinessHandler::onOpenTitle(GameEvent*) { installScene(createTitleScene(), "title", true); }

void BusinessHandler::onQuitLevel(GameEvent*) {
  installScene(createChapterScene(), "chapter", true);
  getGameModel()->quit();
  // Sent on every quit, unlike advertisementCheck(), which goes by the number of deaths.
  sendToShell(":showFullAds:");
}

void BusinessHandler::onPause(GameEvent*) {
  getGameModel()->pause();
  // Null because the game is already paused: the check may ask for an advertisement but has no new
  // scene to pause.
  advertisementCheck(nullptr);
}

void BusinessHandler::onResume(GameEvent*) { getGameModel()->resume(); }

void BusinessHandler::onSfxToggled(GameEvent* event) {
  getGameModel()->getSavedData()->setSfxOn(argumentIntOf(event) == 1);
  getGameModel()->save();
}

void BusinessHandler::onMusicToggled(GameEvent* event) {
  getGameModel()->getSavedData()->setMusicOn(argumentIntOf(event) == 1);
  getGameModel()->save();
}

std::string BusinessHandler::buildSharePayload() const {
  const int pick = static_cast<int>(Utils::random() * static_cast<float>(kShareTaglines.size()));
  // A random value of 0.6 gives 2.4, cut to 2, the third tagline. The remainder keeps the index in
  // range should the random value reach 1: 4 becomes 0.
  const char* tagline = kShareTaglines[static_cast<std::size_t>(pick) % kShareTaglines.size()];
  // The game counts as won when the saved level equals the number of levels in the catalogue.
  const bool won = getGameModel()->getSavedData()->getLevel() == getGameModel()->getMapData()->getLevelSize();
  const std::string fields[] = {kShareTitle, tagline, won ? kShareInvitationWon : kShareInvitation,
                                brawlvex::settings::kStoreLink, brawlvex::settings::kImageLink};
  std::string payload;
  for (const std::string& field : fields) {
    // The title comes first and is not empty, so every later field gets a separator before it:
    // five fields, four separators, in a fixed order.
    if (!payload.empty()) payload += kShareSeparator;
    payload += field;
  }
  return payload;
}

void BusinessHandler::onShareFacebook(GameEvent*) {
  // The joined text is itself the command; it carries no leading command word, whereas the Twitter
  // button sends a fixed one.
  sendToShell(buildSharePayload());
  markShared();
}

void BusinessHandler::onShareTwitter(GameEvent*) {
  sendToShell(":shareTwitter:");
  markShared();
}

void BusinessHandler::onRate(GameEvent*) { sendToShell(":openRate:"); }

void BusinessHandler::onGameCompleted(GameEvent*) {
  // The scene is kept in a variable so that the message can be shown on it after the level has
  // been quit.
  AbstractScene* scene = createChapterScene();
  installScene(scene, "chapter", true);
  getGameModel()->quit();
  showCongratulationMessage(scene);
}

// --- Sounds ------------------------------------------------------------------------------

void BusinessHandler::soundTitleMusic(GameEvent*) { SoundModel::getInstance()->playBackgroundMusic(kTitleMusic, true, 0, 0); }

void BusinessHandler::soundLevelMusic(GameEvent*) {
  const int n = getGameModel()->getLevel();
  SoundModel* sound = SoundModel::getInstance();
  // Levels 4, 8, 12 and so on play the boss track whatever their chapter, so this test comes
  // before the chapter lookup.
  if (n % 4 == 0) {
    sound->playBackgroundMusic(kBossMusic, true, 1.0f, 1.0f);
    return;
  }
  const int chapter = getGameModel()->getMapData()->getChapter(n);
  // Chapters count from 1 and the table from 0: chapter 2 reads index 1, track 10004. A chapter
  // without a track stops the sounds instead of reading outside the table.
  if (chapter < 1 || chapter > static_cast<int>(kChapterMusic.size())) {
    sound->stopAllSounds(1.0f);
    return;
  }
  sound->playBackgroundMusic(kChapterMusic[static_cast<std::size_t>(chapter - 1)], true, 1.0f, 1.0f);
}

void BusinessHandler::soundCheckpoint(GameEvent*) {
  // Queues the same effect four times, one second apart, the first after half a second.
  for (float timeout : {0.5f, 1.5f, 2.5f, 3.5f}) SoundModel::getInstance()->playEffect(1012, false, timeout);
}

void BusinessHandler::soundPunch(GameEvent*) {
  // A press that did not start a new punch stays silent.
  if (!heroIsNewPunch()) return;
  SoundModel* sound = SoundModel::getInstance();
  const int punch = heroCurrentPunch();
  if (punch == 0) {
    // The roll is 0 to 9 and only its parity counts, so the two sounds are equally likely for
    // punch 0.
    const int roll = static_cast<int>(Utils::random() * 10);
    sound->playEffect(roll % 2 == 0 ? 1003 : 1005, false, 0);
  } else if (punch % 2 != 0) {
    // Odd punches layer 1005 and 1006, even ones above 0 layer 1003 and 1004; the second sound
    // follows 0.02 later.
    sound->playEffect(1005, false, 0);
    sound->playEffect(1006, false, 0.02f);
  } else {
    sound->playEffect(1003, false, 0);
    sound->playEffect(1004, false, 0.02f);
  }
}

void BusinessHandler::soundHit(GameEvent* event) {
  auto* data = event->asDataEvent();
  const bool heroWasHit = data && isHero(data->getArgumentReference());
  // The condition groups as (hero hit or odd punch). A blow the hero lands with punch 2 gives
  // 1002, with punch 3 gives 1001; a blow on the hero gives 1001 whatever the punch. Without data
  // only the punch decides.
  const int effect = heroWasHit || heroCurrentPunch() % 2 != 0 ? 1001 : 1002;
  SoundModel::getInstance()->playEffect(effect, false, 0);
}

// Like the hit and the landing, this code has no action in routeFor(), so the sound is all this
// handler does for it.
void BusinessHandler::soundFrenzy(GameEvent*) { SoundModel::getInstance()->playEffect(1011, false, 0); }

void BusinessHandler::soundLanded(GameEvent*) { SoundModel::getInstance()->playEffect(1013, false, 0); }
