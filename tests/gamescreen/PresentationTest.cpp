// What the game scene shows for model events, and that every event then reaches the controller.
#include <algorithm>

#include "engine/Label.h"
#include "game/objects/Man.h"
#include "game/objects/Zombie.h"
#include "game/screens/UGLayer.h"
#include "game/visuals/Face.h"
#include "game/visuals/StatusBar.h"
#include "tests/gamescreen/GameSceneTestSupport.h"

using engine::Vec2;
using namespace screentest;

namespace {

// Each test fires events into the game model and checks what the running scene does with them:
// which nodes it adds to its world or HUD layer, how these change over simulated frames, and which
// events come out to the recorder. startLevel, or the same steps written out, has to come first,
// since it makes the level, scene and recorder that the checks read. Time passes only through step
// and advance, so a node's state is exact for a given number of 1/60 s frames.
class PresentationTest : public GameSceneTest {
 protected:
  // The world layer's children that are not object faces: scenery and effects.
  std::vector<engine::Node*> effectsAtTopZ() const {
    // The z order alone decides, so a face that EVENT_ADD_FACES puts at 320 would count too. The
    // pointers are not retained: a caller that runs frames before reading a node again must hold
    // it in a Ptr.
    std::vector<engine::Node*> out;
    for (engine::Node* child : scene->getWorldLayer()->getChildren())
      if (child->getLocalZOrder() == int(kHeight)) out.push_back(child);
    return out;
  }

  // The enemy joins the level's list without any event, so a scene that has already started shows
  // it only once the test fires one that carries it.
  Zombie* addEnemy(Vec2 position) {
    Zombie* enemy = Zombie::create("guard");
    enemy->initFaces("guard", model->getAnimations());
    enemy->setPosition(position);
    level->getZombies()->pushBack(enemy);
    return enemy;
  }

  static void setObject(DataEvent* event, Obj* object) {
    event->setArgumentObject(object);
    object->retain();  // the event's creator takes the reference it releases
  }
};

// One level of the fixture chapter and what its start must produce; endZone also decides whether
// EVENT_END_ZONE_SIZE is expected.
struct SceneryCase {
  int level;
  int pieces;
  bool endZone;
  bool bossBar;
};

TEST_F(PresentationTest, LevelStartBuildsTheSceneryForEachKindOfLevel) {
  const SceneryCase cases[] = {
      {1, 2, true, false},   // a street with stops
      {2, 2, false, false},  // no stops: no exit to show
      {4, 1, false, true},   // the chapter's boss level
  };
  for (const SceneryCase& c : cases) {
    SCOPED_TRACE(c.level);
    startLevel(c.level);
    std::vector<Face*> pieces;
    for (engine::Node* child : scene->getWorldLayer()->getChildren()) {
      auto* face = dynamic_cast<Face*>(child);
      // Scenery is told from object faces by its double scale and bottom-left anchor; a "char"
      // face is anchored at (0.5, 0) and so drops out.
      if (face && face->getScale() == 2 && face->getAnchorPoint() == Vec2(0, 0)) pieces.push_back(face);
    }
    // This has to be an ASSERT, because the pieces are indexed right after it.
    ASSERT_EQ(int(pieces.size()), c.pieces);
    EXPECT_EQ(pieces[0]->getPosition(), Vec2(0, 0));
    if (c.pieces == 2) {
      // Pieces stand edge to edge at double scale, so the second starts at 2 × 100 = 200.
      EXPECT_EQ(pieces[1]->getPosition(), Vec2(2 * kFirstPieceWidth, 0));
    }

    std::vector<int> expected;
    // The scene announces the end zone's size while it is still handling the level start, so this
    // code comes out before EVENT_LEVEL_STARTED itself.
    if (c.endZone) expected.push_back(EVENT_END_ZONE_SIZE);
    expected.push_back(EVENT_LEVEL_STARTED);
    EXPECT_EQ(recorder->codes(), expected);
    if (c.endZone) {
      EXPECT_EQ(recorder->events[0].argumentPoint, Vec2(kEndZoneWidth, kEndZoneHeight));
      // The end zone stands at the right end of the second piece and pulses.
      const auto& children = scene->getWorldLayer()->getChildren();
      auto endZone = std::find_if(children.begin(), children.end(), [](engine::Node* node) {
        return node->getContentSize() == engine::Size(kEndZoneWidth, kEndZoneHeight);
      });
      ASSERT_NE(endZone, children.end());
      // 2 × 100 + 2 × 150 = 500, which puts the 40 wide end zone at x = 500 - 20 = 480.
      const float sceneryEnd = 2 * kFirstPieceWidth + 2 * kSecondPieceWidth;
      EXPECT_EQ((*endZone)->getPosition(), Vec2(sceneryEnd - kEndZoneWidth / 2, 127));
      advance(1.0f);
      EXPECT_NEAR((*endZone)->getOpacity(), 127, 2);
    }

    EXPECT_EQ(level->getMan()->getFace("char")->getParent(), scene->getWorldLayer());
    EXPECT_EQ(static_cast<engine::Label*>(scene->getNamedNode("chapterlevellabel"))->getString(),
              "CHAPTER 1 - LEVEL " + std::to_string(c.level));
    ASSERT_EQ(scene->getBossBar() != nullptr, c.bossBar);
    if (c.bossBar) {
      EXPECT_EQ(level->getBoss()->getFace("char")->getParent(), scene->getWorldLayer());
      EXPECT_EQ(scene->getBossBar()->getParent(), scene->getHudLayer());
      EXPECT_FLOAT_EQ(scene->getBossBar()->getValue(), 1.0f);
      // The centre is that of the visible width, 568 / 2 = 284, not of the 480 wide design size.
      EXPECT_FLOAT_EQ(scene->getBossBar()->getPositionX(), kWidth * 0.5f);
      // 45 pixels between the timer's bottom edge and the bar's top edge.
      const float timerBottom =
          scene->getTimeLabel()->getPositionY() - scene->getTimeLabel()->getContentSize().height * 0.5f;
      const float barTop = scene->getBossBar()->getPositionY() + scene->getBossBar()->getContentSize().height * 0.5f;
      EXPECT_FLOAT_EQ(timerBottom - barTop, 45);

      // No event is fired from here on: the bar is brought up to date by the frame, which is why
      // each change is followed by a step.
      model->setGameState(GAME_STATE_PLAYING);
      level->getBoss()->setHP(level->getBoss()->getMaxHP() * 0.5f);
      step();
      EXPECT_FLOAT_EQ(scene->getBossBar()->getValue(), 0.5f);
      // Winning empties the bar by itself; the test leaves the boss at half its HP.
      model->setGameState(GAME_STATE_WON);
      step();
      EXPECT_FLOAT_EQ(scene->getBossBar()->getValue(), 0.0f);
    }
    // Each case needs a fresh director, scene and recorder. Ending the loop with SetUp leaves a
    // prepared fixture for the TearDown that gtest runs after the test.
    TearDown();
    SetUp();
  }
}

TEST_F(PresentationTest, EnemiesOfTheLevelGetTheirFacesAndTheDyingBlink) {
  // The steps of startLevel are written out because the enemy must be in the level's list before
  // EVENT_LEVEL_STARTED, and its body must already be flipped and hidden for the face to take that
  // over.
  auto* raw = new Level(1);
  level = raw;
  raw->release();
  model->setLevel(1);
  level->loadMap();
  Zombie* enemy = addEnemy(Vec2(400, 100));
  enemy->getBody()->setFlipX(true);
  enemy->getBody()->setVisible(false);
  model->setCurrentLevel(level.get());
  scene = new GameScene();
  recorder = EventRecorder::create();
  recorder->listenTo(scene.get());
  engine::Director::getInstance().runWithScene(scene.get());
  fireModelEvent(EVENT_LEVEL_STARTED);

  Face* face = enemy->getFace("char");
  EXPECT_EQ(face->getParent(), scene->getWorldLayer());
  EXPECT_EQ(face->getPosition(), Vec2(400, 100));
  EXPECT_TRUE(face->isFlippedX());
  EXPECT_FALSE(face->isVisible());
  EXPECT_NE(face->getState("almost-die"), nullptr);
  EXPECT_EQ(face->getAnchorPoint(), Vec2(0.5f, 0));  // "char" keeps its own anchor
}

TEST_F(PresentationTest, LevelWonIsReplacedOnTheLastLevelAndEndsListening) {
  // SetUp registers four levels, so 3 still has a successor and 4 is the last.
  for (int n : {3, 4}) {
    SCOPED_TRACE(n);
    startLevel(n);
    recorder->clear();
    fireModelEvent(EVENT_LEVEL_WON);
    EXPECT_EQ(recorder->codes(), std::vector<int>({n == 4 ? EVENT_GAME_COMPLETED : EVENT_LEVEL_WON}));
    EXPECT_FALSE(scene->isListeningToModel());
    // With the scene no longer listening this hit goes nowhere, and the count stays at the one
    // event above.
    fireModelEvent(EVENT_HIT);
    EXPECT_EQ(recorder->events.size(), 1u);
    TearDown();
    SetUp();
  }
}

TEST_F(PresentationTest, HeroDeathEndsListeningAfterPassingItOn) {
  startLevel(1);
  recorder->clear();
  fireModelEvent(EVENT_HERO_DEAD);
  fireModelEvent(EVENT_HIT);
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_HERO_DEAD}));
}

TEST_F(PresentationTest, UnlistedEventsPassOnUnchanged) {
  startLevel(1);
  engine::Ptr<GameEvent> seen;
  // The recorder copies only a few values out of an event. This listener keeps the event itself,
  // so the test can show that the very same object is passed on, with its argument intact.
  struct Catcher : engine::Ref {
    engine::Ptr<GameEvent>* slot;
    void onEvent(GameEvent* event) { *slot = event; }
  };
  auto* catcher = new Catcher();
  // The pool is drained at the end of a frame, and no frame runs before the event is fired, so the
  // catcher is still alive then.
  catcher->autorelease();
  catcher->slot = &seen;
  auto* listener = GameEventListener::create();
  listener->setHandlerObject(catcher);
  listener->setHandlerFunction(gameEventHandler(&Catcher::onEvent));
  scene->addEventListener(listener);

  DataEvent* frenzy = fireModelEvent(EVENT_FRENZY_ON, [](DataEvent* e) { e->setArgumentInt(7); });
  EXPECT_EQ(seen.get(), frenzy);
  EXPECT_EQ(static_cast<DataEvent*>(seen.get())->getArgumentInt(), 7);
}

TEST_F(PresentationTest, EachHitShowsItsOwnFlashAndBlood) {
  startLevel(1);
  const std::size_t before = effectsAtTopZ().size();
  fireModelEvent(EVENT_HIT, [](DataEvent* e) {
    e->setArgumentPoint(Vec2(200, 120));
    e->setArgumentBool(true);
  });
  fireModelEvent(EVENT_HIT, [](DataEvent* e) {
    e->setArgumentPoint(Vec2(260, 120));
    e->setArgumentBool(false);
  });
  std::vector<engine::Node*> effects = effectsAtTopZ();
  // Two hits with two nodes each, a flash and a blood sprite; only the blood has scale 2, which
  // separates them below.
  ASSERT_EQ(effects.size(), before + 4);
  std::vector<engine::Sprite*> blood;
  for (engine::Node* node : effects)
    if (node->getScale() == 2) blood.push_back(static_cast<engine::Sprite*>(node));
  ASSERT_EQ(blood.size(), 2u);
  // The flag picks the side: true anchors the blood at its left edge, so it extends to the right
  // of the hit point, and false mirrors both anchor and picture.
  EXPECT_EQ(blood[0]->getAnchorPoint(), Vec2(0, 0));
  EXPECT_FALSE(blood[0]->isFlippedX());
  EXPECT_EQ(blood[1]->getAnchorPoint(), Vec2(1, 0));
  EXPECT_TRUE(blood[1]->isFlippedX());

  advance(0.3f);  // blood (0.25 s) is gone, the flashes (0.4 s) remain
  EXPECT_EQ(effectsAtTopZ().size(), before + 2);
  advance(0.15f);
  EXPECT_EQ(effectsAtTopZ().size(), before);
  EXPECT_EQ(recorder->codes().back(), EVENT_HIT);
}

TEST_F(PresentationTest, StunnedStarsAppearAfterTheDelayAndLeaveAfterTheStay) {
  startLevel(1);
  fireModelEvent(EVENT_ENEMY_STUNNED, [](DataEvent* e) {
    e->setArgumentPoint(Vec2(300, 180));
    e->setArgumentFloat(0.5f);
    e->setArgumentFloat2(1.0f);
  });
  ASSERT_EQ(effectsAtTopZ().size(), 1u);
  // The Ptr keeps the node readable after the layer has dropped it, which the last check depends
  // on.
  engine::Ptr<engine::Node> stars(effectsAtTopZ()[0]);
  // The delay is 0.5 s and the stay 1 s. The checks fall at 0.45 s and 0.55 s around the
  // appearance, then at 1.45 s and 1.55 s around the removal at 1.5 s.
  advance(0.45f);
  EXPECT_EQ(stars->getOpacity(), 0);
  advance(0.1f);
  EXPECT_EQ(stars->getOpacity(), 255);
  advance(0.9f);
  EXPECT_NE(stars->getParent(), nullptr);
  advance(0.1f);
  EXPECT_EQ(stars->getParent(), nullptr);
}

// With a 0.5 s knock-out and 2 s of blinking: slow blink from 0.5 s to 1.1 s, fast blink from
// 1.1 s, gone at 3.1 s.
TEST_F(PresentationTest, DyingEnemyBlinksSlowlyThenFastThenVanishes) {
  startLevel(1);
  // The test's own reference keeps the enemy and its faces readable after they have vanished from
  // the scene.
  engine::Ptr<Zombie> enemy(addEnemy(Vec2(300, 100)));
  fireModelEvent(EVENT_CREEP_RESPAWNED, [&](DataEvent* e) { setObject(e, enemy.get()); });
  Face* face = enemy->getFace("char");
  ASSERT_EQ(face->getParent(), scene->getWorldLayer());
  fireModelEvent(EVENT_ENEMY_DYING, [&](DataEvent* e) {
    setObject(e, enemy.get());
    e->setArgumentFloat(0.5f);
    e->setArgumentFloat2(2.0f);
  });

  struct Sample {
    float at;
    int opacity;
  };
  // Times count from the dying event, and the loop advances by the difference: from 0.45 to 0.55
  // it runs 6 frames. Neighbouring samples expect opposite opacities, so a blink of the wrong pace
  // fails.
  const Sample slow[] = {{0.45f, 255}, {0.55f, 100}, {0.75f, 255}, {0.95f, 100}};
  float now = 0;
  for (const Sample& s : slow) {
    advance(s.at - now);
    now = s.at;
    EXPECT_EQ(face->getOpacity(), s.opacity) << s.at;
  }
  advance(1.2f - now);
  now = 1.2f;
  // The fast blink changes the opacity within every tenth of a second.
  std::vector<int> seen;
  // Both opacities must turn up among six consecutive frames, whatever the phase in which the
  // blink is met.
  for (int i = 0; i < 6; ++i) {
    step();
    seen.push_back(face->getOpacity());
  }
  now += 6.0f / 60;
  EXPECT_NE(std::count(seen.begin(), seen.end(), 255), 0);
  EXPECT_NE(std::count(seen.begin(), seen.end(), 100), 0);

  // now is 1.3 here, so 1.75 s more leads to 3.05 s, just short of the end at 3.1 s; the next 0.1
  // s passes it.
  advance(3.05f - now);
  EXPECT_EQ(face->getParent(), scene->getWorldLayer());
  advance(0.1f);
  EXPECT_EQ(face->getParent(), nullptr);
  EXPECT_EQ(enemy->getFace("shadow")->getParent(), nullptr);
  EXPECT_EQ(face->getUserObject(), nullptr);
}

TEST_F(PresentationTest, BossExplosionChainLastsElevenHalfStepsAndOneBlast) {
  startLevel(4);
  fireModelEvent(EVENT_BOSS_KILLED, [](DataEvent* e) { e->setArgumentPoint(Vec2(300, 100)); });
  std::vector<engine::Node*> blasts = effectsAtTopZ();
  // All twelve blasts are added at once, and the later ones wait at opacity 0 for their turn.
  ASSERT_EQ(blasts.size(), 12u);
  EXPECT_EQ(blasts[0]->getPosition(), Vec2(295, 105));
  EXPECT_EQ(blasts[6]->getPosition(), Vec2(295, 105));
  std::vector<engine::Ptr<engine::Node>> keep(blasts.begin(), blasts.end());
  step();
  EXPECT_EQ(keep[0]->getOpacity(), 255);
  EXPECT_EQ(keep[1]->getOpacity(), 0);  // starts 0.3 s later
  advance(0.3f);
  EXPECT_EQ(keep[1]->getOpacity(), 255);
  // The 0.3 s and the single step already run are taken off, so this check falls at 3.85 s. The
  // last blast, begun at 11 × 0.3 = 3.3 s, is still there, and by 3.95 s it is gone.
  advance(3.85f - 0.3f - 1.0f / 60);
  EXPECT_EQ(effectsAtTopZ().size(), 1u);
  advance(0.1f);
  EXPECT_TRUE(effectsAtTopZ().empty());
}

TEST_F(PresentationTest, LandingShakesTheSceneAndPutsItBack) {
  startLevel(1);
  fireModelEvent(EVENT_HERO_LANDED);
  bool moved = false;
  for (int i = 0; i < 11; ++i) {
    step();
    const Vec2 p = scene->getPosition();
    EXPECT_LE(std::fabs(p.x), 2.0f);
    EXPECT_LE(std::fabs(p.y), 2.0f);
    // A single frame may happen to land on the origin, so one displaced frame among the eleven is
    // enough.
    moved = moved || p != Vec2(0, 0);
  }
  EXPECT_TRUE(moved);
  advance(0.1f);
  EXPECT_EQ(scene->getPosition(), Vec2(0, 0));

  // A second landing while the scene still shakes.
  fireModelEvent(EVENT_HERO_LANDED);
  advance(0.1f);
  fireModelEvent(EVENT_HERO_LANDED);
  advance(0.3f);
  // The second shake begins while the scene may be off its place; taking that offset as home would
  // leave the scene displaced for good.
  EXPECT_EQ(scene->getPosition(), Vec2(0, 0));
}

TEST_F(PresentationTest, CheckpointClearedBlinksTheArrowForFourSeconds) {
  startLevel(1);
  const std::size_t before = scene->getHudLayer()->getChildrenCount();
  fireModelEvent(EVENT_CHECKPOINT_CLEARED);
  ASSERT_EQ(scene->getHudLayer()->getChildrenCount(), before + 1);
  engine::Node* arrow = scene->getHudLayer()->getChildren().back();
  EXPECT_EQ(arrow->getLocalZOrder(), int(kHeight));
  EXPECT_FALSE(arrow->isVisible());
  // 568 - 15 - 20 = 533, where 15 is half the arrow's width and 20 the gap to the right edge.
  EXPECT_EQ(arrow->getPosition(), Vec2(kWidth - 15 - 20, kHeight * 0.5f));  // the fixture arrow is 30 wide
  advance(3.9f);
  EXPECT_EQ(scene->getHudLayer()->getChildrenCount(), before + 1);
  advance(0.2f);
  EXPECT_EQ(scene->getHudLayer()->getChildrenCount(), before);
}

TEST_F(PresentationTest, ObjectFacesComeAndGoWithTheirEvents) {
  startLevel(1);
  engine::Ptr<Zombie> creep(addEnemy(Vec2(250, 90)));
  fireModelEvent(EVENT_ADD_FACES, [&](DataEvent* e) { setObject(e, creep.get()); });
  EXPECT_EQ(creep->getFace("char")->getLocalZOrder(), int(kHeight));
  fireModelEvent(EVENT_REMOVE_FACES, [&](DataEvent* e) { setObject(e, creep.get()); });
  EXPECT_EQ(creep->getFace("char")->getParent(), nullptr);

  fireModelEvent(EVENT_CREEP_RESPAWNED, [&](DataEvent* e) { setObject(e, creep.get()); });
  EXPECT_NE(creep->getFace("char")->getState("almost-die"), nullptr);
  EXPECT_EQ(creep->getFace("char")->getParent(), scene->getWorldLayer());
  fireModelEvent(EVENT_ENEMY_REMOVED, [&](DataEvent* e) { setObject(e, creep.get()); });
  EXPECT_EQ(creep->getFace("char")->getParent(), nullptr);

  // codes() builds a new vector on each call, so both iterators below must come from this one
  // copy. Only the last four codes are compared, which leaves out those of the level start.
  const std::vector<int> codes = recorder->codes();
  EXPECT_EQ(std::vector<int>(codes.end() - 4, codes.end()),
            std::vector<int>({EVENT_ADD_FACES, EVENT_REMOVE_FACES, EVENT_CREEP_RESPAWNED, EVENT_ENEMY_REMOVED}));
}

}  // namespace
