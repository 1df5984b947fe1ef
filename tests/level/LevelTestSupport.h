// What the level tests share: the fixture level and animation files, the sprite frames the objects
// are sized from, the game model with its catalogue, a log of the model's events, and small
// helpers to put enemies and projectiles on the street.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/DelayTime.h"
#include "engine/FileUtils.h"
#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEventListener.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/objects/RectBody.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/Face.h"

namespace leveltest {

constexpr float kFrame = 1.0f / 60;
constexpr float kW = 480;  // design width of the tests' display

// One fired event with the arguments a data event carries.
struct Fired {
  int code = 0;
  bool data = false;
  int i = -1;
  float f = -1, f2 = -1;
  engine::Vec2 point;
  void* reference = nullptr;
  engine::Ptr<Obj> object;
  bool flag = false;
};

class EventLog : public engine::Ref {
 public:
  EventLog() = default;
  void onEvent(GameEvent* event) {
    Fired fired;
    fired.code = event->getEventCode();
    if (auto* data = dynamic_cast<DataEvent*>(event)) {
      fired.data = true;
      fired.i = data->getArgumentInt();
      fired.f = data->getArgumentFloat();
      fired.f2 = data->getArgumentFloat2();
      fired.point = data->getArgumentPoint();
      fired.reference = data->getArgumentReference();
      fired.object = data->getArgumentObject();
      fired.flag = data->isArgumentBool();
    }
    all.push_back(fired);
    if (reaction) reaction(event->getEventCode());
  }
  std::vector<int> codes() const {
    std::vector<int> out;
    for (const Fired& f : all) out.push_back(f.code);
    return out;
  }
  std::vector<Fired> of(int code) const {
    std::vector<Fired> out;
    for (const Fired& f : all)
      if (f.code == code) out.push_back(f);
    return out;
  }
  std::vector<Fired> all;
  std::function<void(int)> reaction;  // run inside the dispatch, like the game-flow handler
};

class LevelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths({std::string(BRAWLVEX_TEST_FIXTURES) + "/level"});
    char dir[] = "/tmp/brawlvex-level-XXXXXX";
    files.setWritablePath(std::string(mkdtemp(dir)) + "/");
    addFrames();
    GameModel* model = GameModel::getInstance();
    model->setDisplayResolutionSize(engine::Size(kW, 320));
    if (model->getAnimations().empty()) {
      static AnimationList catalogue;
      AnimationCatalogue::load(catalogue);
      model->setAnimations(catalogue);
    }
  }

  void SetUp() override {
    log = new EventLog();
    log->release();
    listener = GameEventListener::create();
    listener->setHandlerObject(log.get());
    listener->setHandlerFunction(gameEventHandler(&EventLog::onEvent));
    GameModel::getInstance()->addEventListener(listener.get());
  }

  void TearDown() override {
    GameModel::getInstance()->removeEventListener(listener.get());
    level = nullptr;
    engine::ReleasePool::current().drain();
  }

  // Loads level n from the fixtures as the game model would.
  Level& load(int n) {
    level = new Level(n);
    level->release();
    level->loadMap();
    return *level;
  }

  // A loaded level with the walk-in over and the hero standing still at p.
  Level& loadWithHeroAt(int n, engine::Vec2 p) {
    load(n);
    hero().setAppear(false);
    hero().getBody()->setVelocity(engine::Vec2(0, 0));
    hero().setPosition(p);
    return *level;
  }

  Man& hero() const { return *level->getMan(); }

  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) level->update(dt);
  }

  // An enemy of `type` at p, appended to the level's enemies (called unless said otherwise).
  Zombie& addEnemy(const std::string& type, engine::Vec2 p, bool called = true) {
    engine::Ptr<Zombie> zombie = Zombie::create(type);
    zombie->initFaces(type, GameModel::getInstance()->getAnimations());
    zombie->setPosition(p);
    zombie->setCalled(called);
    zombie->setCheckPoint(level->getCurrentCheckPoint());
    level->getZombies()->pushBack(zombie.get());
    return *zombie;
  }

  TheShot& addShot(int kind, engine::Vec2 p, engine::Vec2 velocity) {
    engine::Ptr<TheShot> shot = TheShot::create(kind, p);
    shot->initFaces("fx", GameModel::getInstance()->getAnimations());
    shot->setPosition(p);
    shot->getBody()->setVelocity(velocity);
    level->getShots()->pushBack(shot.get());
    return *shot;
  }

  // Gives the object's "char" face a state of the given length (types without a fixture file).
  static void giveState(Obj& object, const std::string& name, float seconds) {
    object.getFace("char")->registerState(name, engine::DelayTime::create(seconds));
  }

  engine::Ptr<Level> level;
  engine::Ptr<EventLog> log;
  engine::Ptr<GameEventListener> listener;

 private:
  // The picture every fixture animation uses, and the shadows the bodies are sized from.
  static void addFrames() {
    auto& cache = engine::SpriteFrameCache::getInstance();
    engine::Texture* texture = engine::Texture::createFromPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
    const struct {
      const char* name;
      float w, h;
    } frames[] = {{"px.png", 1, 1}, {"shadow1.png", 16, 6}, {"shadow2.png", 40, 10}, {"shadow3.png", 64, 14}};
    for (const auto& f : frames)
      cache.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, f.w, f.h)), f.name);
  }
};

}  // namespace leveltest
