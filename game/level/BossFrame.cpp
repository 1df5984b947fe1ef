/*
 * Works out one frame of a boss in a set order: the constructor updates and clamps the boss and
 * measures the way to the hero, one step routine then picks speed and animation, and finish()
 * turns these into a velocity and a face state. The steps share speed_, animation_ and
 * moveSkipped_, which start fresh with each BossFrame. What must outlast the frame, such as punch
 * counts and delays, lives in the boss or its phase record.
 */
#include "game/level/BossFrame.h"

#include <cmath>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Man.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

struct FistEntry {
  const char* type;
  engine::Size fist;
};

constexpr FistEntry kFists[] = {
    {"boss2", {78, 36}},
    {"boss3", {48, 35}},
    {"boss4", {56, 34}},
    {"boss5", {82, 41}},
};

constexpr int kPunchesPerSeries = 3;
constexpr float kBetweenPunches = 0.1f;
constexpr float kShotSpeed = 300;
// Beyond this distance along the street a boss closes in along the street only.
constexpr float kFarAlongStreet = 100;
// Without this slack a tiny gap would still be walked at full speed, since moveAlong keeps a
// vector's direction but not its length.
constexpr float kLevelAcross = 1;

// Sign of the facing along x: a flipped body faces left.
float side(const RectBody& body) { return body.isFlipX() ? -1.0f : 1.0f; }

}  // namespace

engine::Size BossFrame::fistSizeFor(const std::string& type) {
  for (const FistEntry& entry : kFists) {
    if (type == entry.type) return entry.fist;
  }
  return {};
}

// The position is taken as the body's middle. With a band of 62 to 166 and a height of 40 it is
// held between 82 and 146. The lower edge is tested last, so it wins for a body taller than the
// band.
BossFrame::Clamp BossFrame::clampToStreet(Level& level, Zombie& boss) {
  Clamp clamp;
  RectBody& body = bodyOf(boss);
  const float half = body.getHeight() / 2;
  if (body.getPosition().y + half > level.getBlockUp()) {
    body.setPosition(Vec2(body.getPosition().x, level.getBlockUp() - half));
    clamp.atFar = true;
    clamp.atEdge = true;
  }
  if (body.getPosition().y - half < level.getBlockDown()) {
    body.setPosition(Vec2(body.getPosition().x, level.getBlockDown() + half));
    clamp.atEdge = true;
  }
  return clamp;
}

void BossFrame::fireShot(Level& level, Zombie& boss, int kind, float muzzle) {
  RectBody& body = bodyOf(boss);
  const Vec2 at = body.getPosition();
  auto shot = make<TheShot>(kind, at);
  shot->initFaces("fx", GameModel::getInstance()->getAnimations());
  shot->setState("bullet", "char");
  shot->getBody()->setFlipX(body.isFlipX());
  shot->setPosition(at + Vec2(side(body) * muzzle, 0));
  shot->getBody()->setVelocity(Vec2(side(body) * kShotSpeed, 0));
  level.getShots()->pushBack(shot.get());
  // Sent last, so a handler finds the shot placed, moving and in the level's list.
  fireObjectEvent(EVENT_ADD_FACES, shot.get());
}

BossFrame::BossFrame(Level& level, float dt)
    : level_(level), boss_(level.getBoss()), hero_(level.getMan()), dt_(dt) {
  // The update comes before anything is measured, and the clamp below before d_, so distances
  // start from where the boss really stands this frame.
  boss_->update(dt_);
  speed_ = boss_->getRunVelocity();
  RectBody& body = bodyOf(*boss_);
  const engine::Size fist = fistSizeFor(boss_->getType());
  fistWidth_ = fist.width * body.getScale();
  fistHeight_ = fist.height * body.getScale();
  clampToStreet(level_, *boss_);
  RectBody& heroBody = bodyOf(*hero_);
  d_ = heroBody.getPosition() - body.getPosition();
  reachX_ = body.getWidth() / 2 + heroBody.getWidth() / 2;
}

bool BossFrame::isDead() const { return boss_->getHP() == 0; }

void BossFrame::turnToHero(bool toward) {
  RectBody& body = bodyOf(*boss_);
  if (d_.x > 0) body.setFlipX(!toward);
  if (d_.x < 0) body.setFlipX(toward);
}

void BossFrame::hurtHeroWith(float width, float height, Vec2 offset) {
  auto box = make<RectBody>(width, height);
  box->setPosition(bodyOf(*boss_).getPosition() + offset);
  level_.registerDamage(box.get(), boss_, 2);
}

void BossFrame::moveAlong(Vec2 m) {
  RectBody& body = bodyOf(*boss_);
  if (m.x == 0 && m.y == 0) {
    body.setVelocity(Vec2(0, 0));
    return;
  }
  // The angle is measured from the y axis, hence sine for x and cosine for y: (30, 40) at speed
  // 100 gives (60, 80). A zero vector would come out as straight up, so it is handled above.
  const float theta = std::atan2(m.x, m.y);
  body.setVelocity(Vec2(speed_ * std::sin(theta), speed_ * std::cos(theta)));
}

// Tries in turn a running punch, the pause after one, a new punch, and the approach. Returns true
// on the frame the third punch ends.
bool BossFrame::punchStep(int& punchTimes) {
  Zombie& boss = *boss_;
  // The facing is fixed once the first punch is thrown.
  if (punchTimes == 0) turnToHero();
  bool done = false;
  if (boss.getCurrentDelayPunching() > 0) {
    const float left = boss.getCurrentDelayPunching() - dt_;
    boss.setCurrentDelayPunching(left);
    if (left < boss.getHalfPunchingTime() && boss.getHalfPunchingTime() != 0) {
      // The hit box: half a fist wide, reaching out on the side the boss faces.
      const float width = fistWidth_ / 2;
      hurtHeroWith(width, fistHeight_, Vec2(side(bodyOf(boss)) * width / 2, fistHeight_ / 2));
      // Zero marks the hit as given, so a punch places one box, on the first frame past its half.
      boss.setHalfPunchingTime(0);
    }
    // A punch that ends exactly on 0 ends all the same, or the series would never count to three.
    if (left <= 0) {
      if (punchTimes >= kPunchesPerSeries) {
        boss.setCurrentDelayAfterPunch(0);
        done = true;
      } else {
        boss.setCurrentDelayAfterPunch(kBetweenPunches);
      }
    }
    setAnimation("attack");
    stopMoving();
  } else if (boss.getCurrentDelayAfterPunch() > 0) {
    boss.setCurrentDelayAfterPunch(boss.getCurrentDelayAfterPunch() - dt_);
    setAnimation("idle");
    stopMoving();
  } else if (punchTimes != 0 || (std::fabs(d_.y) < kLevelAcross && std::fabs(d_.x) < reachX_)) {
    // After the first punch reach no longer counts: the second and third follow even if the hero
    // has stepped away.
    boss.punch();
    ++punchTimes;
    setAnimation("attack");
    stopMoving();
  } else {
    // Speed is left alone here, so finish() walks the boss to the hero.
    setAnimation("run");
  }
  return done;
}

bool BossFrame::spinStep(float& rotateDelay, engine::Size box) {
  if (rotateDelay <= 0) {
    setAnimation("idle");
    return false;
  }
  rotateDelay -= dt_;
  // Must come before moveAlong, which uses the speed at once. It does not add up over frames, as
  // each BossFrame reads the run speed anew.
  halveSpeed();
  hurtHeroWith(box.width, box.height, Vec2(0, box.height / 2));
  const bool done = rotateDelay <= 0;
  if (done) turnToHero(false);
  // A moving hero is tracked across the street by his own vertical speed.
  const Vec2 heroVelocity = hero_->getBody()->getVelocity();
  if (heroVelocity.x != 0 || heroVelocity.y != 0) {
    // The two parts only set a direction: a distance of 120 with a hero speed of -90 steers 4 to
    // -3.
    Vec2 m(d_.x, heroVelocity.y);
    if (std::fabs(m.x) < reachX_) m.x = 0;
    if (std::fabs(m.y) < kLevelAcross) m.y = 0;
    moveAlong(m);
    // Keeps finish() from overwriting this velocity; with a hero standing still, finish() steers
    // instead.
    skipMovement();
  }
  setAnimation("spin");
  return done;
}

void BossFrame::finish() {
  if (!moveSkipped_) {
    // With a reach of 50, (150, 20) moves along the street only, (80, 20) diagonally, (40, 20)
    // across only, and (40, 0.5) stops.
    Vec2 m = d_;
    if (std::fabs(m.x) > kFarAlongStreet) m.y = 0;
    if (std::fabs(m.x) < reachX_) m.x = 0;
    if (std::fabs(m.y) < kLevelAcross) m.y = 0;
    moveAlong(m);
  }
  boss_->updateShadow();
  if (animation_) boss_->setState(animation_, "char");
}
