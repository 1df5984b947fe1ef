/*
 * Builds faces from small animation files and image patterns, then checks which states they
 * register, how long each state plays and which frames it shows. A test writes a file for a key,
 * and faceFor() matches its animation names against the fixture's catalogue, so the file has to be
 * written before the face is built. The sprite-frame cache, the animation cache and the catalogue
 * are shared by the faces of a test, and several tests change one of them between two faces to see
 * that the next face follows. The last tests put faces on the scene or drive a skeletal one, to
 * check when an animation is started or left running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "game/visuals/Face.h"
#include "game/visuals/FaceBone.h"
#include "game/visuals/FaceState.h"

namespace {

// Takes off one RepeatForever, if there is one, so looping and one-shot states can be measured
// alike. A null action gives null, because dynamic_cast passes null through, and so does an action
// that is no Animate.
engine::Animate* animateOf(engine::Action* action) {
  if (auto* forever = dynamic_cast<engine::RepeatForever*>(action)) action = forever->getInnerAction();
  return dynamic_cast<engine::Animate*>(action);
}

// Keeps the order in which getStates() yields its entries. The tests compare whole vectors, so a
// missing state, an extra one or a changed order fails.
std::vector<std::string> stateNames(const Face& face) {
  std::vector<std::string> names;
  for (const auto& entry : face.getStates()) names.push_back(entry.first);
  return names;
}

}  // namespace

class FaceTest : public AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    // Gives the tests x1.png to x4.png. Names outside this set, such as nowhere.png, stand for
    // frames the cache doesn't know.
    addFrames("x%d.png", 4);
  }
  // Each call makes a new face from the file and catalogue as they are at that moment, which is
  // what the tests that change them between calls depend on.
  Face* faceFor(const std::string& key) {
    Face* face = Face::create();
    face->initFaceForKey(key, catalogue);
    return face;
  }
  // A single known frame for 1 unit at 10 FPS, so 0.1 s: enough to register a state where only the
  // name matters.
  static AnimationDesc one(const std::string& name) { return {name, 10, {{"x1.png", 1}}}; }
};

TEST_F(FaceTest, AnimationsTakeTheLongestStateNameTheyContain) {
  // Eleven animations give ten states, as taunt contains no state name. player_frenzy_attack_1
  // also contains attack_1 and attack, but goes to the longer frenzy_attack_1; guard_attack is the
  // one left for plain attack.
  writeAnimations("player", {one("player_idle"), one("player_attack_1"), one("player_frenzy_attack_1"),
                             one("guard_attack"), one("taunt"), one("spawn"), one("boss_spawn_up"),
                             one("door1_idle"), one("hit_high"), one("hit_flash2"), one("wall_explosion")});
  Face* face = faceFor("player");
  EXPECT_EQ(stateNames(*face),
            (std::vector<std::string>{"attack", "attack_1", "door1_idle", "frenzy_attack_1", "hit_flash2", "hit_high",
                                      "idle", "spawn", "spawn_up", "wall_explosion"}));
  // Named after the state, looping as the catalogue says.
  EXPECT_NE(dynamic_cast<engine::RepeatForever*>(face->getState("idle")), nullptr);
  // The cast is made on the state itself, without animateOf(), so it also proves that attack_1
  // isn't wrapped in a loop.
  EXPECT_NE(dynamic_cast<engine::Animate*>(face->getState("attack_1")), nullptr);
  // Every animation with frames goes to the shared cache under its own name, states or not.
  EXPECT_NE(engine::AnimationCache::getInstance().getAnimation("taunt"), nullptr);
  EXPECT_NE(engine::AnimationCache::getInstance().getAnimation("player_attack_1"), nullptr);
}

TEST_F(FaceTest, FrameLengthIsDurationOverFpsAndUnknownFramesAreSkipped) {
  // The attack lasts (1 + 1 + 2) / 10 = 0.4 s: the 5 units of the unknown frame are dropped with
  // it, or it would be 0.9 s. The idle lasts 3 / 4 = 0.75 s.
  writeAnimations("guard", {{"guard_attack", 10, {{"x1.png", 1}, {"nowhere.png", 5}, {"x2.png", 1}, {"x3.png", 2}}},
                            {"guard_idle", 4, {{"x4.png", 3}}}});
  Face* face = faceFor("guard");
  engine::Animate* attack = animateOf(face->getState("attack"));
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->getAnimation()->getFrames().size(), 3u);
  EXPECT_NEAR(attack->getDuration(), 0.4f, 1e-6);
  EXPECT_NEAR(animateOf(face->getState("idle"))->getDuration(), 0.75f, 1e-6);
  // The first frame of the file is the face's first picture, sampled nearest-neighbour.
  EXPECT_EQ(face->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName("x1.png"));
  EXPECT_TRUE(face->getTexture()->isAliased());
}

// Faces of one kind share the animations built from its file, each with its own action, until
// the sprite-frame cache changes: then the next face is built from the frames it has now.
TEST_F(FaceTest, FacesOfAKindShareAnimationsUntilTheFramesChange) {
  // late.png isn't in the cache yet, so the first two faces get an attack of one frame.
  writeAnimations("guard", {{"guard_attack", 10, {{"x1.png", 1}, {"late.png", 1}}}});
  Face* first = faceFor("guard");
  Face* second = faceFor("guard");
  engine::Animate* a = animateOf(first->getState("attack"));
  engine::Animate* b = animateOf(second->getState("attack"));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getAnimation(), b->getAnimation());
  EXPECT_EQ(a->getAnimation()->getFrames().size(), 1u);

  auto& frames = engine::SpriteFrameCache::getInstance();
  // Registers the picture of x2.png under a second name. That is enough to change the cache, and
  // the file itself stays untouched, so the extra frame of the third face can only come from the
  // new lookup.
  frames.addSpriteFrame(frames.getSpriteFrameByName("x2.png"), "late.png");
  Face* third = faceFor("guard");
  engine::Animate* c = animateOf(third->getState("attack"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getAnimation()->getFrames().size(), 2u);
  EXPECT_EQ(a->getAnimation()->getFrames().size(), 1u);  // what was built stays as it was

  // So does a face built after a frame is removed.
  frames.removeSpriteFrameByName("x1.png");
  // With x1.png gone, late.png is the only frame left of the two, so it also becomes the face's
  // first picture.
  Face* fourth = faceFor("guard");
  EXPECT_EQ(animateOf(fourth->getState("attack"))->getAnimation()->getFrames().size(), 1u);
  EXPECT_EQ(fourth->getSpriteFrame(), frames.getSpriteFrameByName("late.png"));
}

// The matches of a kind's animations to states are kept with its file: a catalogue whose entries
// or names changed since is matched again.
TEST_F(FaceTest, FacesOfAKindFollowTheCatalogueAsItIsNow) {
  writeAnimations("guard", {one("guard_attack"), one("guard_idle")});
  EXPECT_EQ(stateNames(*faceFor("guard")), (std::vector<std::string>{"attack", "idle"}));

  // An entry renamed in place.
  for (FaceState* state : catalogue)
    if (state->getStateName() == "idle") state->setStateName("unused");
  // guard_idle now contains no name of the catalogue and drops out, though the file is the same.
  EXPECT_EQ(stateNames(*faceFor("guard")), std::vector<std::string>{"attack"});

  // A new entry ahead of the others (the longest names come first).
  auto* longer = new FaceState("guard_attack", false);
  // guard_attack contains both guard_attack and attack. The entry in front is the longer one and
  // takes the animation, so attack is no longer registered.
  catalogue.insert(catalogue.begin(), longer);
  EXPECT_EQ(stateNames(*faceFor("guard")), (std::vector<std::string>{"guard_attack"}));

  // And back to a catalogue without it.
  catalogue.erase(catalogue.begin());
  // Gives up the reference from new, after the erase, so the catalogue never lists an entry that
  // may already be destroyed.
  longer->release();
  EXPECT_EQ(stateNames(*faceFor("guard")), std::vector<std::string>{"attack"});
}

TEST_F(FaceTest, LaterAnimationOfTheSameStateWins) {
  // Both names contain run, so they compete for one state. The second has two frames at 10 FPS,
  // 0.2 s against 0.1 s, and the duration tells which one won.
  writeAnimations("guard", {{"guard_run", 10, {{"x1.png", 1}}}, {"guard_run_fast", 10, {{"x2.png", 1}, {"x3.png", 1}}}});
  Face* face = faceFor("guard");
  EXPECT_NEAR(animateOf(face->getState("run"))->getDuration(), 0.2f, 1e-6);

  // Of two animations of one name, the state plays the last one that has frames.
  writeAnimations("biker", {{"biker_idle", 10, {{"x1.png", 1}}}, {"biker_idle", 10, {{"x2.png", 1}, {"x3.png", 1}}}});
  EXPECT_NEAR(animateOf(faceFor("biker")->getState("idle"))->getDuration(), 0.2f, 1e-6);
  // Here the later animation has no usable frame and must not displace the earlier one, whose two
  // frames give the 0.2 s.
  writeAnimations("cop", {{"cop_idle", 10, {{"x1.png", 1}, {"x2.png", 1}}}, {"cop_idle", 10, {{"nowhere.png", 1}}}});
  EXPECT_NEAR(animateOf(faceFor("cop")->getState("idle"))->getDuration(), 0.2f, 1e-6);
}

TEST_F(FaceTest, AnimationWithoutFramesRegistersNothing) {
  // An empty frame list and a list of unknown frames count the same: neither leaves a state
  // behind, and the animation after them is still registered.
  writeAnimations("guard", {{"guard_idle", 10, {}}, {"guard_run", 10, {{"nowhere.png", 1}}}, one("guard_attack")});
  Face* face = faceFor("guard");
  EXPECT_EQ(stateNames(*face), (std::vector<std::string>{"attack"}));
}

// Bad content never crashes: the face simply gets no states from the file.
TEST_F(FaceTest, UnusableFilesGiveNoStates) {
  const std::string frame = "<dict><key>FrameName</key><string>x1.png</string><key>Duration</key><real>1</real></dict>";
  // Wraps a value for the Animations key in a complete plist, so a case is broken only where its
  // own argument is.
  auto file = [](const std::string& animations) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Animations</key>" + animations +
           "</dict></plist>";
  };
  auto animation = [](const std::string& properties, const std::string& frames) {
    return "<array><dict><key>Properties</key>" + properties + "<key>Frames</key>" + frames + "</dict></array>";
  };
  const std::string idle = "<dict><key>Animation</key><string>idle</string><key>FPS</key><real>10</real></dict>";
  struct Case {
    const char* what;
    std::string text;
  };
  // The text cut at 150 characters ends right after the animation's name, before FPS and Frames,
  // with its elements still open.
  const Case cases[] = {
      {"empty file", ""},
      {"not XML", "Animations: idle"},
      {"cut short", file(animation(idle, "<array>" + frame)).substr(0, 150)},
      {"top level is an array", "<plist version=\"1.0\"><array/></plist>"},
      {"no Animations", "<plist version=\"1.0\"><dict/></plist>"},
      {"Animations not an array", file("<dict/>")},
      {"no frames anywhere", file(animation(idle, "<array/>"))},
      {"Frames not an array", file(animation(idle, frame))},
      {"no Properties", file("<array><dict><key>Frames</key><array>" + frame + "</array></dict></array>")},
      {"FPS is text", file(animation("<dict><key>Animation</key><string>idle</string><key>FPS</key><string>ten</string></dict>",
                                     "<array>" + frame + "</array>"))},
      {"FPS zero", file(animation("<dict><key>Animation</key><string>idle</string><key>FPS</key><real>0</real></dict>",
                                  "<array>" + frame + "</array>"))},
      {"name is a number", file(animation("<dict><key>Animation</key><integer>3</integer><key>FPS</key><real>10</real></dict>",
                                          "<array>" + frame + "</array>"))},
      {"negative Duration",
       file(animation(idle, "<array><dict><key>FrameName</key><string>x1.png</string><key>Duration</key><real>-1</real>"
                            "</dict></array>"))},
      {"frame without name", file(animation(idle, "<array><dict><key>Duration</key><real>1</real></dict></array>"))},
  };
  for (const Case& c : cases) {
    // The key bad stands for ani-bad.plist, which is overwritten for each case.
    writeFile("ani-bad.plist", c.text);
    Face* face = faceFor("bad");
    EXPECT_TRUE(face->getStates().empty()) << c.what;
  }
  EXPECT_TRUE(faceFor("missing")->getStates().empty());
  EXPECT_TRUE(faceFor("../bad")->getStates().empty());

  // The same frame lists in good order do give a state.
  writeFile("ani-good.plist", file(animation(idle, "<array>" + frame + "</array>")));
  // Differs from the "Frames not an array" case only by the array around the frame. It shows that
  // the helpers produce a usable file, so the empty results above come from the defects.
  EXPECT_EQ(stateNames(*faceFor("good")), (std::vector<std::string>{"idle"}));
}

// Patterns are looked up again once the sprite-frame cache changes: a frame added or removed since
// the last call shows.
TEST_F(FaceTest, PatternFramesFollowTheSpriteFrameCache) {
  auto& cache = engine::SpriteFrameCache::getInstance();
  EXPECT_EQ(Face::createFrameVector("x%d.png", 1, 5).size(), 4u);
  EXPECT_EQ(Face::createFrameVector("x%d.png", 1, 5).size(), 4u);
  cache.addSpriteFrame(cache.getSpriteFrameByName("x1.png"), "x5.png");
  EXPECT_EQ(Face::createFrameVector("x%d.png", 1, 5).size(), 5u);
  cache.removeSpriteFrameByName("x2.png");
  const auto frames = Face::createFrameVector("x%d.png", 1, 5);
  ASSERT_EQ(frames.size(), 4u);
  // The frames are now x1, x3, x4 and x5: a missing number closes up and leaves no null entry in
  // its place.
  EXPECT_EQ(frames[1], cache.getSpriteFrameByName("x3.png"));
  // Both bounds are included and the last argument is no count: 2 to 3 finds only x3.png, while
  // three frames from 2 on would find x3.png and x4.png.
  EXPECT_EQ(Face::createFrameVector("x%d.png", 2, 3).size(), 1u);
}

TEST_F(FaceTest, PingPongPatternPlaysForthAndBack) {
  // The 0.6 s cover the whole way forth and back: 2 * 3 frames at 0.1 s each. The turning frame
  // x3.png is played twice in a row.
  engine::Action* state = Face::createState("x%d.png", 1, 3, 0.6f, false, true);
  engine::Animate* animate = animateOf(state);
  ASSERT_EQ(animate, state);  // no loop
  const auto& frames = animate->getAnimation()->getFrames();
  ASSERT_EQ(frames.size(), 6u);
  auto& cache = engine::SpriteFrameCache::getInstance();
  const char* order[] = {"x1.png", "x2.png", "x3.png", "x3.png", "x2.png", "x1.png"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(frames[i]->getSpriteFrame(), cache.getSpriteFrameByName(order[i])) << i;
  EXPECT_NEAR(animate->getAnimation()->getDelayPerUnit(), 0.1f, 1e-6);
  EXPECT_NEAR(animate->getDuration(), 0.6f, 1e-6);
  EXPECT_TRUE(cache.getSpriteFrameByName("x1.png")->getTexture()->isAliased());

  Face* face = Face::create();
  // Without further arguments the state loops and takes all four frames in 0.8 s, 0.2 s each.
  face->registerState("spin", "x%d.png");
  engine::Action* spin = face->getState("spin");
  ASSERT_NE(dynamic_cast<engine::RepeatForever*>(spin), nullptr);
  EXPECT_EQ(animateOf(spin)->getAnimation()->getFrames().size(), 4u);
  EXPECT_NEAR(animateOf(spin)->getDuration(), 0.8f, 1e-6);

  // A pattern that finds no frame gives a null action, and registering such a pattern leaves the
  // state unknown.
  EXPECT_EQ(Face::createState("none%d.png", 1, 3, 0.6f, true, false), nullptr);
  face->registerState("none", "none%d.png");
  EXPECT_EQ(face->getState("none"), nullptr);
}

TEST_F(FaceTest, SwitchingToTheRunningStateDoesNotRestartIt) {
  writeAnimations("guard", {{"guard_run", 10, {{"x1.png", 1}, {"x2.png", 1}, {"x3.png", 1}, {"x4.png", 1}}},
                            one("guard_idle")});
  Face* face = faceFor("guard");
  scene->addChild(face);
  face->setState("run");
  frames(15);  // a quarter second: the third frame shows
  engine::SpriteFrame* shown = face->getSpriteFrame();
  EXPECT_EQ(shown, engine::SpriteFrameCache::getInstance().getSpriteFrameByName("x3.png"));
  face->setState("run");
  face->setState(face->getState("run"));
  // At 16 / 60 = 0.27 s the run is still within its third frame, 0.2 to 0.3 s. A restart by either
  // setState(), by name or by action, would show x1.png here.
  frames(1);
  EXPECT_EQ(face->getSpriteFrame(), shown);

  face->setState("idle");
  // The run was stopped when idle started; otherwise two actions would be fighting over the
  // picture.
  EXPECT_EQ(face->getNumberOfRunningActions(), 1u);
  // An unknown name isn't ignored: it stops the running state and leaves the face without one.
  face->setState("unknown");
  EXPECT_EQ(face->getState(), nullptr);
  EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
}

TEST_F(FaceTest, LeavingTheStageRemovesChildren) {
  Face* face = Face::create();
  scene->addChild(face);
  face->addChild(engine::Sprite::create());
  // Only the face is taken off the scene; its child goes as a consequence, without being removed
  // by the test.
  face->removeFromParent();
  EXPECT_EQ(face->getChildrenCount(), 0u);
}

TEST_F(FaceTest, SkeletalFaceStartsOnlyANewAnimation) {
  FaceBone* bone = FaceBone::create("boss.json", "boss.atlas", 0.5f);
  EXPECT_EQ(bone->getAnimationName(), "");
  bone->setAnimation("walk", true, 3);
  // The same name again is ignored along with its other arguments, so the loop flag stays true and
  // the start count stays 1.
  bone->setAnimation("walk", false, 0);
  EXPECT_EQ(bone->getAnimationStarts(), 1);
  EXPECT_TRUE(bone->isAnimationLoop());
  bone->setAnimation("hit", false, 0);
  EXPECT_EQ(bone->getAnimationStarts(), 2);
  EXPECT_EQ(bone->getAnimationName(), "hit");
  EXPECT_FLOAT_EQ(bone->getScale(), 0.5f);
}
