// What the game scene shows for each model event before passing the event on: the level's
// scenery and faces when it starts, hit flashes, blood, dizzy stars, a dying enemy's blink, the
// boss's explosion chain, the next-checkpoint arrow and the landing shake.
#include <cstdio>

#include "engine/Animate.h"
#include "engine/Blink.h"
#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeTo.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/objects/Man.h"
#include "game/objects/Obj.h"
#include "game/objects/Zombie.h"
#include "game/screens/GameScene.h"
#include "game/screens/UGLayer.h"
#include "game/visuals/Face.h"
#include "game/visuals/Shake.h"
#include "game/visuals/StatusBar.h"

using engine::Vec2;

namespace {

constexpr float BACKGROUND_SCALE = 2.0f;
constexpr float END_ZONE_Y = 127.0f;
constexpr float BOSS_BAR_GAP = 45.0f;  // below the timer
constexpr float SHAKE_TIME = 0.2f;
// The tag is how a new landing finds the shake that is still running.
constexpr int SHAKE_TAG = 36;
constexpr float SLOW_BLINK_STEP = 0.2f;
constexpr float FAST_BLINK_STEP = 0.05f;

// The explosion chain's offsets around the boss, played twice.
const Vec2 EXPLOSION_OFFSETS[] = {Vec2(-5, 5), Vec2(5, -5), Vec2(0, 5), Vec2(0, -5), Vec2(5, 5), Vec2(-5, -5)};
constexpr int EXPLOSION_ROUNDS = 2;

// Callers take a null result as an event without data and then show nothing.
DataEvent* asData(GameEvent* event) { return event->asDataEvent(); }

// The sprite must not be null here; only a missing texture is tolerated.
void alias(engine::Sprite* sprite) {
  if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

// A missing animation counts as zero seconds, so addEffect removes an effect that has nothing to
// show right after its start.
float durationOf(const engine::Action* action) { return action ? action->getDuration() : 0.0f; }

engine::CallFuncN* call(void (*callback)(engine::Node*)) { return engine::CallFuncN::create(callback); }

}  // namespace

int GameScene::topZ() const {
  // Characters are sorted at height minus y, so a node at this z-order is in front of every
  // character whose y is above zero.
  return static_cast<int>(GameModel::getInstance()->getDisplayResolutionSize().height);
}

void GameScene::passOn(GameEvent* event) { fireEvent(event); }

void GameScene::processEvent(GameEvent* event) {
  engine::Ptr<GameScene> keepAlive(this);  // passing an event on may replace this scene
  // The scene presents first and passes the event on last, so whoever listens to the View hears of
  // it when the picture is already up to date. Codes without a case go through with no change to
  // the picture.
  switch (event->getEventCode()) {
    case EVENT_LEVEL_STARTED: presentLevelStarted(); break;
    case EVENT_CHECKPOINT_CLEARED: presentCheckpointCleared(); break;
    case EVENT_HIT: presentHit(event); break;
    case EVENT_ENEMY_STUNNED: presentEnemyStunned(event); break;
    case EVENT_ENEMY_DYING: presentEnemyDying(event); break;
    // Nothing is shown for this event itself. It still reaches the View, but later model events no
    // longer come through this scene.
    case EVENT_HERO_DEAD: stopListening(); break;
    case EVENT_LEVEL_WON:
      stopListening();
      // On the last map the completed event takes the place of the level-won event: the early
      // return skips the common passOn, so the View gets one of the two and not both.
      if (GameModel::getInstance()->isLastMap()) {
        auto* completed = DataEvent::create();
        completed->setEventCode(EVENT_GAME_COMPLETED);
        passOn(completed);
        return;
      }
      break;
    case EVENT_ADD_FACES: addObjectFaces(event); break;
    case EVENT_REMOVE_FACES:
    case EVENT_ENEMY_REMOVED: removeObjectFaces(event); break;
    case EVENT_BOSS_KILLED: presentBossKilled(event); break;
    case EVENT_HERO_LANDED: presentHeroLanded(); break;
    case EVENT_CREEP_RESPAWNED: presentCreepRespawned(event); break;
    default: break;
  }
  passOn(event);
}

// --- Level start ------------------------------------------------------------------------------

void GameScene::presentLevelStarted() {
  GameModel* model = GameModel::getInstance();
  Level* level = model->getCurrentLevel();
  if (!level) return;
  MapData* maps = model->getMapData();
  const int chapter = maps ? maps->getChapter(level->getLevel()) : 0;
  const int chapterLevel = maps ? maps->getChapterLevel(level->getLevel()) : 0;

  // Scenery goes in before the characters because everything here has z-order 0 and later children
  // are drawn on top. The depth sort takes over once update runs in the playing state.
  addScenery(chapter, chapterLevel, level);
  addFacesToLayer(level->getMan(), worldLayer.get(), 0);

  char text[64];
  std::snprintf(text, sizeof text, "CHAPTER %d - LEVEL %d", chapter, chapterLevel);
  if (auto* label = dynamic_cast<engine::Label*>(getNamedNode("chapterlevellabel"))) label->setString(text);

  auto* enemies = level->getZombies();
  for (std::size_t i = 0; i < enemies->size(); ++i) {
    // The blink is only stored here; almostDieCallback starts it if the enemy later dies.
    registerAlmostDieState(enemies->at(i));
    addFacesToLayer(enemies->at(i), worldLayer.get(), 0);
  }
  if (Zombie* boss = level->getBoss()) {
    // The boss is given no "almost-die" state, unlike the enemies and creeps; its end is shown by
    // the explosions of presentBossKilled.
    addFacesToLayer(boss, worldLayer.get(), 0);
    createBossBar();
  }
  auto* creeps = level->getBossCreep();
  for (std::size_t i = 0; i < creeps->size(); ++i) {
    registerAlmostDieState(creeps->at(i));
    addFacesToLayer(creeps->at(i), worldLayer.get(), 0);
  }
}

// One background piece in a boss level (the fourth of a chapter), two elsewhere with the end zone
// at the right end of the second when the level has stops.
void GameScene::addScenery(int chapter, int chapterLevel, Level* level) {
  auto addPiece = [this, chapter, chapterLevel](int piece, float x) {
    char name[64];
    // Chapter 2, level 3, piece 1 gives "bg2_3_1.png".
    std::snprintf(name, sizeof name, "bg%d_%d_%d.png", chapter, chapterLevel, piece);
    Face* background = Face::createWithSpriteFrameName(name);
    background->setAnchorPoint(Vec2(0, 0));
    background->setPosition(Vec2(x, 0));
    background->setScale(BACKGROUND_SCALE);
    alias(background);
    worldLayer->addChild(background, 0);
    // This is the width before scaling, so callers multiply it by BACKGROUND_SCALE to get the
    // width on screen.
    return background->getContentSize().width;
  };
  const float firstWidth = addPiece(1, 0);
  // The lowest two bits are zero for multiples of four: level 4 stops here with one piece, levels
  // 1 to 3 go on.
  if ((chapterLevel & 3) == 0) return;

  const float secondWidth = addPiece(2, BACKGROUND_SCALE * firstWidth);
  if (level->getStops()->empty()) return;
  // With two pieces 480 wide, the second starts at 960 and the scenery ends at 1920. An end zone
  // 100 wide is then centred at 1870, flush with that end.
  const float sceneryEnd = BACKGROUND_SCALE * firstWidth + BACKGROUND_SCALE * secondWidth;

  Face* endZone = Face::createWithSpriteFrameName("end-zone.png");
  alias(endZone);
  const engine::Size size = endZone->getContentSize();
  endZone->setAnchorPoint(Vec2(0.5f, 0.5f));
  endZone->setPosition(Vec2(sceneryEnd - size.width * 0.5f, END_ZONE_Y));
  worldLayer->addChild(endZone, 0);
  // The zone pulses without end, one second down to about half opacity and one second back up.
  endZone->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(1, 127), engine::FadeTo::create(1, 255))));

  // This event goes out while the level start is still being presented, so the View's listener
  // knows the zone's size before it receives the level-started event itself.
  auto* sizeEvent = DataEvent::create();
  sizeEvent->setEventCode(EVENT_END_ZONE_SIZE);
  sizeEvent->setArgumentPoint(Vec2(size.width, size.height));
  fireEvent(sizeEvent);
}

void GameScene::createBossBar() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  bossBar = StatusBar::create();
  bossBar->initWithParameter("special-boss-bar-hp.png", "special-boss-bar-hp-content.png");
  bossBar->setValue(1.0f);
  alias(bossBar.get());
  // Counted down from the timer's centre: with the timer at y 600 and 60 high, and a bar 30 high,
  // the result is 600 - 30 - 15 - 45 = 510. The timer's height is read once, at this moment.
  const float y = timeLabel->getPositionY() - timeLabel->getContentSize().height * 0.5f -
                  bossBar->getContentSize().height * 0.5f - BOSS_BAR_GAP;
  bossBar->setAnchorPoint(Vec2(0.5f, 0.5f));
  bossBar->setPosition(Vec2(screen.width * 0.5f, y));
  hudLayer->addChild(bossBar.get());
}

void GameScene::registerAlmostDieState(Obj* obj) {
  Face* face = obj ? obj->getCharFace() : nullptr;
  // A null object or one without a character face is skipped, which presentCreepRespawned relies
  // on.
  if (!face) return;
  // One round takes 0.1 seconds, half of it at full opacity and half dimmed, and repeats until the
  // face is removed or the action is stopped.
  face->registerState("almost-die", engine::RepeatForever::create(engine::Sequence::create(
                                        call(&GameScene::fadeInCallback), engine::DelayTime::create(FAST_BLINK_STEP),
                                        call(&GameScene::fadeOutCallback), engine::DelayTime::create(FAST_BLINK_STEP))));
}

// --- Effects ----------------------------------------------------------------------------------

engine::Sprite* GameScene::addEffect(Vec2 position, float scale, engine::Action* animation) {
  Face* effect = Face::create();
  effect->setPosition(position);
  effect->setScale(scale);
  if (animation) effect->runAction(animation);
  // A second action runs beside the animation and removes the node after the animation's length.
  // `animation` must therefore be one that ends; the looping stars have their own timer in
  // presentEnemyStunned.
  effect->runAction(engine::Sequence::create(engine::DelayTime::create(durationOf(animation)),
                                             call(&GameScene::animationCallback)));
  worldLayer->addChild(effect, topZ());
  // The world layer owns the effect. Callers use the returned pointer only to adjust it right
  // away.
  return effect;
}

engine::Action* GameScene::effectState(EffectAnimation& effect, const char* pattern, int count, float duration,
                                       bool loop) {
  const std::uint64_t version = engine::SpriteFrameCache::getInstance().getVersion();
  // The cached frames are good only for the cache version they were looked up in, so a changed
  // version forces a new lookup.
  if (effect.builtFor != version) {
    const std::vector<engine::SpriteFrame*> frames = Face::createFrameVector(pattern, 1, count);
    // `duration` is for the whole run and is shared among the frames found: 0.4 seconds over 4
    // frames is 0.1 each, and if only 2 were found, 0.2 each.
    effect.animation = frames.empty() ? nullptr
                                      : engine::Animation::createWithSpriteFrames(
                                            frames, duration / static_cast<float>(frames.size()));
    // The version is noted even when no frames were found, so a missing set is not searched for
    // again on every hit.
    effect.builtFor = version;
  }
  if (!effect.animation) return nullptr;
  // The frames are shared, but each call makes a new action, because an action keeps the progress
  // of the one node it runs on.
  engine::Action* animate = engine::Animate::create(effect.animation.get());
  return loop ? engine::RepeatForever::create(animate) : animate;
}

void GameScene::presentCheckpointCleared() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  Face* arrow = Face::create();
  arrow->initWithFile("special-next-arrow.png");
  alias(arrow);
  arrow->setVisible(false);
  arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
  arrow->setPosition(Vec2(screen.width - arrow->getContentSize().width * 0.5f - 20, screen.height * 0.5f));
  // The arrow belongs to the HUD layer, so it stays at the screen's right edge while the world
  // scrolls.
  hudLayer->addChild(arrow, topZ());
  // It starts hidden, blinks four times in four seconds and is then removed.
  arrow->runAction(engine::Sequence::create(engine::Blink::create(4, 4), call(&GameScene::animationCallback)));
}

void GameScene::presentHit(GameEvent* event) {
  DataEvent* data = asData(event);
  if (!data) return;
  const Vec2 point = data->getArgumentPoint();

  engine::Sprite* flash =
      addEffect(point, 0.5f, effectState(hitFlash_, "hit_flash2_%d.png", 4, 0.4f, false));
  // The anchor at the bottom centre makes the flash stand on the hit point instead of being
  // centred on it.
  flash->setAnchorPoint(Vec2(0.5f, 0));

  // The blood sprays away from the attacker.
  engine::Action* spray = effectState(blood_, "blood%d.png", 6, 0.25f, false);
  engine::Sprite* blood = addEffect(point, 2, spray);
  const bool attackerOnTheRight = data->isArgumentBool();
  blood->setAnchorPoint(attackerOnTheRight ? Vec2(0, 0) : Vec2(1, 0));
  blood->setFlippedX(!attackerOnTheRight);
  // The fade lasts as long as the spray's 0.25 seconds, so the blood is down to 76 of 255, about
  // 30 percent, when it is removed.
  blood->runAction(engine::FadeTo::create(0.25f, 76));
}

void GameScene::presentEnemyStunned(GameEvent* event) {
  DataEvent* data = asData(event);
  if (!data) return;
  Face* stars = Face::create();
  stars->setPosition(data->getArgumentPoint());
  stars->setScale(0.5f);
  stars->setOpacity(0);
  // The spin loops and never ends by itself; removing the node in the sequence below is what stops
  // it.
  if (engine::Action* spin = effectState(stars_, "stars%d.png", 4, 0.4f, true)) stars->runAction(spin);
  worldLayer->addChild(stars, topZ());
  // The stars are in place from the start but transparent. With arguments 0.5 and 2 they appear at
  // 0.5 seconds, at once because the fade has zero length, and are removed at 2.5.
  stars->runAction(engine::Sequence::create(
      engine::DelayTime::create(data->getArgumentFloat()), engine::FadeIn::create(0),
      engine::DelayTime::create(data->getArgumentFloat2()), call(&GameScene::animationCallback)));
}

// A slow blink after the knock-out animation, then the rapid one, then the enemy is gone.
void GameScene::presentEnemyDying(GameEvent* event) {
  DataEvent* data = asData(event);
  Obj* enemy = data ? data->getArgumentObject() : nullptr;
  Face* face = enemy ? enemy->getCharFace() : nullptr;
  if (!face) return;
  const float knockOut = data->getArgumentFloat();
  const float blinking = data->getArgumentFloat2();
  // The face now keeps the enemy alive until the sequence is over. removeFaces, or onExit if the
  // scene leaves earlier, clears this link.
  face->setUserObject(enemy);
  // With a knock-out of 1 second and 2 seconds of blinking, the face dims at 1.0, returns at 1.2,
  // dims again at 1.4 and starts the rapid blink at 1.6.
  face->runAction(engine::Sequence::create(
      engine::DelayTime::create(knockOut), call(&GameScene::fadeOutCallback), engine::DelayTime::create(SLOW_BLINK_STEP),
      call(&GameScene::fadeInCallback), engine::DelayTime::create(SLOW_BLINK_STEP), call(&GameScene::fadeOutCallback),
      engine::DelayTime::create(SLOW_BLINK_STEP), call(&GameScene::almostDieCallback)));
  // The removal has its own clock, in the example 1 + 0.6 + 2 = 3.6 seconds. The factor 3 stands
  // for the three slow steps above and has to change with them.
  face->runAction(engine::Sequence::create(engine::DelayTime::create(knockOut + 3 * SLOW_BLINK_STEP + blinking),
                                           call(&GameScene::selfDestroyCallback)));
}

// Twelve explosions, each starting halfway through the one before.
void GameScene::presentBossKilled(GameEvent* event) {
  DataEvent* data = asData(event);
  if (!data) return;
  const Vec2 point = data->getArgumentPoint();
  float delay = 0;
  for (int round = 0; round < EXPLOSION_ROUNDS; ++round) {
    for (const Vec2& offset : EXPLOSION_OFFSETS) {
      engine::Action* blast = Face::createState("explosion%d.png", 1, 6, 0.6f, false, false);
      // With blasts of 0.6 seconds the starts are 0, 0.3, 0.6 and so on; the twelfth starts at 3.3
      // and ends at 3.9.
      const float length = durationOf(blast);
      Face* explosion = Face::create();
      explosion->setScale(0.5f);
      // All the explosions are created in this one call, so each stays transparent until its delay
      // has passed.
      explosion->setOpacity(0);
      explosion->setAnchorPoint(Vec2(0.5f, 0));
      explosion->setPosition(point + offset);
      worldLayer->addChild(explosion, topZ());
      explosion->runAction(
          engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0), blast));
      explosion->runAction(
          engine::Sequence::create(engine::DelayTime::create(delay + length), call(&GameScene::animationCallback)));
      delay += length * 0.5f;
    }
  }
}

// A landing during a shake restarts it from the resting place, never from a shaken one.
void GameScene::presentHeroLanded() {
  stopActionByTag(SHAKE_TAG);
  Shake* shake = Shake::create(SHAKE_TIME, Vec2(2, 2));
  shake->setTag(SHAKE_TAG);
  // The action runs on the scene itself, so HUD and overlays shake along with the world.
  runAction(shake);
}

void GameScene::presentCreepRespawned(GameEvent* event) {
  DataEvent* data = asData(event);
  Obj* creep = data ? data->getArgumentObject() : nullptr;
  // A null creep passes through both calls without effect, so no test is needed here.
  registerAlmostDieState(creep);
  // The high z-order is a starting value: for a creep in the level's list, sortFacesByDepth moves
  // the shadow and character faces to their proper depth.
  addFacesToLayer(creep, worldLayer.get(), topZ());
}

void GameScene::addObjectFaces(GameEvent* event) {
  if (DataEvent* data = asData(event)) addFacesToLayer(data->getArgumentObject(), worldLayer.get(), topZ());
}

void GameScene::removeObjectFaces(GameEvent* event) {
  if (DataEvent* data = asData(event)) removeFaces(data->getArgumentObject());
}

// --- Effect callbacks -------------------------------------------------------------------------

void GameScene::animationCallback(engine::Node* node) { node->removeFromParentAndCleanup(true); }

void GameScene::fadeInCallback(engine::Node* node) { node->setOpacity(255); }

// Opacity changes in one step, not gradually, and 100 rather than 0 keeps a blinking character
// faintly visible.
void GameScene::fadeOutCallback(engine::Node* node) { node->setOpacity(100); }

void GameScene::almostDieCallback(engine::Node* node) {
  auto* face = dynamic_cast<Face*>(node);
  if (!face) return;
  // Without a registered blink the face just stays at the dimmed opacity that the slow blink ended
  // on.
  if (engine::Action* blink = face->getState("almost-die")) face->setState(blink);
}

void GameScene::selfDestroyCallback(engine::Node* node) {
  // The node's user object may be the last reference on the enemy, and removeFaces clears it, so
  // the enemy is held here until all its faces are out, not just this one. If the link was already
  // cleared, nothing happens.
  engine::Ptr<Obj> enemy(dynamic_cast<Obj*>(node->getUserObject()));
  removeFaces(enemy.get());
}
