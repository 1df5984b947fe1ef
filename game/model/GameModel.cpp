/*
 * Runs the game as a small state machine on gameState, stepped once per frame by the scheduler.
 * play() builds a level and enters TRANSIT; update() counts that down, steps the level while
 * PLAYING, and turns its outcome into WON or DEAD, each with a delay before the result event goes
 * out. Listeners are expected to answer that event by moving the state on, for instance through
 * next(), replay() or quit(). The singleton also holds references to the saved record, the level
 * catalogue and the animations, which are loaded when it is first built.
 */
#include "game/model/GameModel.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"
#include "game/sound/SoundModel.h"

namespace {

const char* const kStepKey = "GameModel::update";
constexpr int kStepPriority = 1;

// The singleton's one reference; resetInstance() drops it for tests.
GameModel*& instanceSlot() {
  static GameModel* instance = nullptr;
  return instance;
}

}  // namespace

// The slot is filled before the loads run, so a getInstance() call reached from them gets this
// object instead of building a second one.
GameModel* GameModel::getInstance() {
  GameModel*& instance = instanceSlot();
  if (!instance) {
    instance = new GameModel();
    instance->retain();
    instance->scheduleStep();
    instance->loadData();
    instance->loadAnimations();
  }
  return instance;
}

// The step is unscheduled first because its callback holds a bare this pointer. The slot is
// cleared before the release, so it never points at a destroyed model. Without an instance this
// does nothing.
void GameModel::resetInstance() {
  GameModel*& instance = instanceSlot();
  if (!instance) return;
  engine::Director::getInstance().getScheduler().unscheduleAllForTarget(instance);
  GameModel* old = instance;
  instance = nullptr;
  old->release();
}

GameModel::GameModel() = default;

GameModel::~GameModel() {
  releaseLevel();
  if (savedData) savedData->release();
  if (mapData) mapData->release();
  // An empty list sends the current entries through the same clearing path as a replacement.
  setAnimations({});
}

void GameModel::scheduleStep() {
  // The target passed here must stay the model itself: resetInstance() removes the step by that
  // pointer.
  engine::Director::getInstance().getScheduler().schedule([this](float dt) { update(dt); }, this, kStepKey,
                                                          kStepPriority, false);
}

bool GameModel::isFirstRate() const { return firstRate; }
void GameModel::setFirstRate(bool value) { firstRate = value; }
engine::Size GameModel::getDisplayResolutionSize() const { return displayResolutionSize; }
void GameModel::setDisplayResolutionSize(engine::Size size) { displayResolutionSize = size; }
engine::Vec2 GameModel::getVectorMove() const { return vectorMove; }
void GameModel::setVectorMove(engine::Vec2 offset) { vectorMove = offset; }
Level* GameModel::getCurrentLevel() const { return currentLevel; }
SavedData* GameModel::getSavedData() const { return savedData; }
MapData* GameModel::getMapData() const { return mapData; }
int GameModel::getGameState() const { return gameState; }
void GameModel::setGameState(int state) { gameState = state; }
int GameModel::getLevel() const { return level; }
void GameModel::setLevel(int value) { level = value; }
const AnimationList& GameModel::getAnimations() const { return animations; }
int GameModel::getNumberDead() const { return numberDead; }
void GameModel::setNumberDead(int count) { numberDead = count; }

namespace {

// Retains the new value before releasing the old one, so an object kept alive only through the old
// one survives the swap. Null is accepted and empties the slot; setting the same pointer again
// changes no counts.
template <class T>
void replaceOwned(T*& slot, T* value) {
  if (slot == value) return;
  if (value) value->retain();
  T* old = slot;
  slot = value;
  if (old) old->release();
}

}  // namespace

void GameModel::setSavedData(SavedData* data) { replaceOwned(savedData, data); }
void GameModel::setMapData(MapData* data) { replaceOwned(mapData, data); }

// --- Level sequence --------------------------------------------------------------------------

void GameModel::play(int n) {
  level = n;
  gameState = GAME_STATE_TRANSIT;
  createLevel(n);
  // Fired after createLevel(), so listeners already find the new level in getCurrentLevel().
  fireCode(EVENT_LEVEL_STARTED);
  sendToShell(":replay:");
}

void GameModel::next() {
  releaseLevel();
  // numberDead is not a pure death count: next(), replay() and pause() each add one.
  numberDead += 1;
  level += 1;
  play(level);
}

void GameModel::replay() {
  numberDead += 1;
  releaseLevel();
  play(level);
}

void GameModel::quit() {
  releaseLevel();
  gameState = GAME_STATE_MENU;
  sendToShell(":play:");
}

void GameModel::pause() {
  numberDead += 1;
  gameState = GAME_STATE_PAUSED;
}

// The phase before the pause is not remembered. A game paused in TRANSIT comes back as PLAYING,
// without the rest of the countdown.
void GameModel::resume() { gameState = GAME_STATE_PLAYING; }

// Sets only the countdown, not the state. It starts at -1, so if this is never called, the first
// update() after play() already ends the transit.
void GameModel::transit(float t) { transitTimer = t; }

// With 12 levels, 11 gives false and 12 gives true. A level past the end also counts as last.
bool GameModel::isLastMap() const { return level >= mapData->getLevelSize(); }

// Only ever raises the record: replaying level 3 with 7 saved leaves 7. The file changes only when
// save() is called.
void GameModel::updateLevel() {
  if (level > savedData->getLevel()) savedData->setLevel(level);
}

void GameModel::updateLastLevelPlayed() { savedData->setLastLevelPlayed(level); }

// A missing or damaged save can read as a highest level below 1; the first level stays open
// anyway so the player is never locked out of the whole game.
bool GameModel::checkLevelLock(int n) const {
  const int highest = savedData->getLevel() < 1 ? 1 : savedData->getLevel();
  // A saved 5 leaves level 5 open and locks 6; a saved -1 leaves only level 1 open.
  return n > highest;
}

bool GameModel::checkLevelRequireSocial(int n) const {
  return !mapData->getLevelRequireSocial(n) || savedData->isSharedSocial();
}

// --- Files -----------------------------------------------------------------------------------

void GameModel::loadData() {
  MapData* maps = MapData::create();
  // create() returns an autoreleased object; the setter's retain is what keeps it.
  setMapData(maps);
  maps->readJson(Utils::readFile(kCatalogueFile, true, true));

  SavedData* saved = SavedData::create();
  setSavedData(saved);
  std::string text = Utils::readFile(kSaveFile, false, true);
  // The second read happens only if the first gave nothing. If both are empty, the record keeps
  // its defaults: level -1, music and effects on.
  if (text.empty()) text = Utils::readFile(kSaveFile, true, true);
  if (!text.empty()) saved->readText(text);
}

void GameModel::save() { Utils::writeFile(savedData->toText(), kSaveFile, true); }

// --- Per-frame step --------------------------------------------------------------------------

void GameModel::applySoundOptions(float dt) {
  SoundModel* sound = SoundModel::getInstance();
  // Volumes are set again on every frame, so a changed option takes effect at the next step
  // without any notification. This also runs in the menu and while paused.
  sound->setBackgroundMusicVolume(savedData->isMusicOn() ? 1.0f : 0.0f);
  sound->setEffectsVolume(savedData->isSfxOn() ? 1.0f : 0.0f);
  sound->update(dt);
}

// The tests run one after the other on the current state, so a transit that ends already lets
// the level step, and a frame that ends the level steps it twice. Nothing touches the level after
// a result event: its handling may already have replaced or released it.
void GameModel::update(float dt) {
  applySoundOptions(dt);

  if (gameState == GAME_STATE_TRANSIT) {
    transitTimer -= dt;
    // The test is strictly below zero: transit(1) with steps of 0.25 reaches exactly 0 on the
    // fourth step and ends on the fifth.
    if (transitTimer < 0) gameState = GAME_STATE_PLAYING;
  }

  if (gameState == GAME_STATE_PLAYING) {
    stepLevel(dt);
    // The three tests are not exclusive and the last match wins. A hero who dies in the same step
    // that beats the boss gives WON with the 2 second delay, not DEAD.
    if (isHeroDead()) {
      gameState = GAME_STATE_DEAD;
      stateTimer = 1.0f;
    }
    if (isHeroGone()) {
      gameState = GAME_STATE_WON;
      stateTimer = 1.0f;
    }
    if (isBossBeaten()) {
      gameState = GAME_STATE_WON;
      stateTimer = 2.0f;
    }
  }

  if (gameState == GAME_STATE_WON) {
    stepLevel(dt);
    stateTimer -= dt;
    // The state stays WON here, so the event fires again on each further frame until something
    // changes gameState. The DEAD branch below works the same way.
    if (stateTimer < 0) fireCode(EVENT_LEVEL_WON);
  }

  if (gameState == GAME_STATE_DEAD) {
    stepLevel(dt);
    stateTimer -= dt;
    if (stateTimer < 0) fireCode(EVENT_HERO_DEAD);
  }
}

void GameModel::fireCode(int code) {
  GameEvent* event = GameEvent::create();
  event->setEventCode(code);
  fireEvent(event);
}

void GameModel::sendToShell(const char* command) {
  // Without an Application the command is dropped silently.
  if (engine::Application* app = engine::Application::getInstance()) app->openURL(command);
}
