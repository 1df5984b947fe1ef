// A boss level loaded from its fixture file and run through the level's frame step, with the
// animation lengths the boss routines time themselves by and a record of the events fired.
#pragma once

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/DelayTime.h"
#include "engine/FileUtils.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/GameEventListener.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/objects/RectBody.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/Face.h"

namespace bossfight {

constexpr float kFrame = 1.0f / 60;
constexpr float kDisplayWidth = 480;
constexpr float kDisplayHeight = 320;

// Animation lengths given to every fixture boss.
constexpr float kAttack = 0.3f;
constexpr float kShoot = 0.4f;
constexpr float kSpawnUp = 0.8f;
constexpr float kSpawnDown = 0.5f;
constexpr float kThrush = 0.8f;

inline RectBody& bodyOf(Obj& object) { return *static_cast<RectBody*>(object.getBody()); }

// Registers plain timed states on the object's "char" face (replacing any of the same name).
inline void giveStates(Obj& object, std::initializer_list<std::pair<const char*, float>> states) {
  Face* face = object.getFace("char");
  for (const auto& [name, length] : states) face->registerState(name, engine::DelayTime::create(length));
}

// The name of the state now running on the "char" face, or "" when none of `names` runs.
inline std::string runningState(Obj& object, std::initializer_list<const char*> names) {
  Face* face = object.getFace("char");
  for (const char* name : names)
    if (face->getState(name) && face->getState() == face->getState(name)) return name;
  return "";
}

// Collects every event the game model fires.
class EventLog : public engine::Ref {
 public:
  // What an event carried, and where its object stood and went at the moment it was fired.
  struct Entry {
    int code;
    engine::Ptr<Obj> object;
    const void* reference;
    engine::Vec2 at;
    engine::Vec2 velocity;
  };
  void onEvent(GameEvent* event) {
    Entry entry{event->getEventCode(), nullptr, nullptr, {}, {}};
    if (auto* data = dynamic_cast<DataEvent*>(event)) {
      entry.object = data->getArgumentObject();
      entry.reference = data->getArgumentReference();
      if (Obj* object = data->getArgumentObject()) {
        entry.at = object->getPosition();
        entry.velocity = object->getBody()->getVelocity();
      }
    }
    entries.push_back(entry);
  }
  int count(int code) const {
    int n = 0;
    for (const Entry& e : entries) n += e.code == code;
    return n;
  }
  // Hits that landed on `victim`.
  int hitsOn(const Obj& victim) const {
    int n = 0;
    for (const Entry& e : entries) n += e.code == EVENT_HIT && e.reference == &victim;
    return n;
  }
  std::vector<Entry> of(int code) const {
    std::vector<Entry> found;
    for (const Entry& e : entries)
      if (e.code == code) found.push_back(e);
    return found;
  }
  std::vector<Entry> entries;
};

class BossFight {
 public:
  // The boss level of `chapter` (level chapter × 4), read from tests/fixtures/bosses.
  explicit BossFight(int chapter) {
    prepareEnvironment();
    GameModel* model = GameModel::getInstance();
    model->setDisplayResolutionSize(engine::Size(kDisplayWidth, kDisplayHeight));
    log_ = engine::Ptr<EventLog>(new EventLog());
    log_->release();
    listener_ = GameEventListener::create();
    listener_->setHandlerObject(log_.get());
    listener_->setHandlerFunction(gameEventHandler(&EventLog::onEvent));
    model->addEventListener(listener_.get());

    level_ = engine::Ptr<Level>(new Level(chapter * 4));
    level_->release();
    level_->loadMap();
    giveStates(boss(), {{"attack", kAttack}, {"shoot", kShoot}, {"idle", 1}, {"run", 1}, {"die", 1},
                        {"jump", 1}, {"spin", 1}, {"dash", 1}, {"block", 1}, {"spawn_up", kSpawnUp},
                        {"spawn_down", kSpawnDown}, {"thrush", kThrush}});
    // The hero stands still where a test puts him, without the walk-in.
    hero().setAppear(false);
    bodyOf(hero()).setVelocity(engine::Vec2(0, 0));
  }

  ~BossFight() {
    GameModel::getInstance()->removeEventListener(listener_.get());
    engine::ReleasePool::current().drain();
  }

  BossFight(const BossFight&) = delete;
  BossFight& operator=(const BossFight&) = delete;

  Level& level() { return *level_; }
  Zombie& boss() { return *level_->getBoss(); }
  Man& hero() { return *level_->getMan(); }
  engine::Vec2 bossAt() { return bodyOf(boss()).getPosition(); }
  engine::Vec2 heroAt() { return bodyOf(hero()).getPosition(); }
  EventLog& events() { return *log_; }

  void placeHero(engine::Vec2 at) { hero().setPosition(at); }
  void placeBoss(engine::Vec2 at) { boss().setPosition(at); }
  // Makes the hero take every blow: no hurt phase, no knock-out, health to spare.
  void keepHeroStanding() {
    hero().setCurrentDelayHurting(0);
    hero().setKnockOut(false);
    hero().setHP(100000);
  }

  // Runs the frame step `frames` times.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) frame();
  }
  // Runs frames until `done` holds after one; the number of frames run, or -1 after `limit`.
  int stepUntil(const std::function<bool()>& done, int limit = 60 * 60) {
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (done()) return i;
    }
    return -1;
  }
  // Called after every frame (a test's view of the fight from inside it).
  std::function<void()> afterFrame;

 private:
  void frame() {
    level_->update(kFrame);
    if (afterFrame) afterFrame();
    engine::ReleasePool::current().drain();
  }

  // Level files from the fixtures, a private writable directory, and the shadows whose sizes
  // give every body its size.
  static void prepareEnvironment() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths({std::string(BRAWLVEX_TEST_FIXTURES) + "/bosses"});
    char dir[] = "/tmp/brawlvex-bosses-XXXXXX";
    if (char* made = mkdtemp(dir)) files.setWritablePath(std::string(made) + "/");
    addShadow("shadow1.png", 16, 6);
    addShadow("shadow2.png", 40, 10);
    addShadow("shadow3.png", 64, 14);
    GameModel* model = GameModel::getInstance();
    if (model->getAnimations().empty()) {
      static AnimationList catalogue;
      AnimationCatalogue::load(catalogue);
      model->setAnimations(catalogue);
    }
  }

  static void addShadow(const char* name, int width, int height) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    if (cache.hasSpriteFrame(name)) return;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    engine::Texture* texture = engine::Texture::createFromPixels(width, height, std::move(pixels));
    cache.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, width, height)), name);
  }

  engine::Ptr<EventLog> log_;
  engine::Ptr<GameEventListener> listener_;
  engine::Ptr<Level> level_;
};

}  // namespace bossfight
