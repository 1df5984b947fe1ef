// An enemy's frame: steering towards its side of the hero, the walking band, and its timed phases
// (hurt, knock-out, block, punch, rest, aim and shoot, drive), then the animation state shown.
#include <cmath>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/model/Utils.h"
#include "game/objects/Man.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr float kFarThreshold = 100;
constexpr float kRouteOffset = 100;
// Slightly more than 1/sqrt(2): the slope along which a shooter closes the gap across the street.
constexpr float kFireApproachRatio = 0.7073882f;
constexpr float kBlockSlideSpeed = 100;
constexpr float kRestAfterPunch = 0.5f;
constexpr float kShotSpeed = 300;
constexpr float kMuzzleOffset = 30;
constexpr float kDriveSpeed = 150;
constexpr float kDriveExitMargin = 50;
constexpr int kBulletKind = 1;
constexpr int kLaserKind = 4;

// Keeps the body inside the walking band; true when it had to be pushed back.
bool keepInBand(RectBody& body, float top, float bottom) {
  bool pushed = false;
  const float h = body.getHeight();
  if (body.getPosition().y + h / 2 > top) {
    body.setPosition(Vec2(body.getPosition().x, top - h / 2));
    pushed = true;
  }
  if (body.getPosition().y - h / 2 < bottom) {
    body.setPosition(Vec2(body.getPosition().x, bottom + h / 2));
    pushed = true;
  }
  return pushed;
}

// Enemies alternate sides by their place in their list: even places take the hero's right.
bool takesRightSide(const RefVector<Zombie>& list, int objId) {
  for (std::size_t i = 0; i < list.size(); i += 2)
    if (list.at(i)->getObjId() == objId) return true;
  return false;
}

// Near the hero, slides the steering round the approach box instead of into the hero.
Vec2 routeAroundBox(Vec2 s, const RectBody& box, const RectBody& range, bool right) {
  const Vec2 b = box.getPosition();
  const Vec2 p = range.getPosition();
  const float bw = box.getWidth(), bh = box.getHeight();
  const float rw = range.getWidth(), rh = range.getHeight();
  const float dL = std::fabs(p.x - (b.x - bw / 2 - rw / 2));
  const float dR = std::fabs(p.x - (b.x + bw / 2 + rw / 2));
  const float dB = std::fabs(p.y - (b.y - bh / 2 - rh / 2));
  const float dT = std::fabs(p.y - (b.y + bh / 2 + rh / 2));
  auto smallest = [](float a, float o1, float o2, float o3) { return a < o1 && a < o2 && a < o3; };
  if (smallest(dL, dR, dT, dB)) return right ? s : Vec2(0, s.y - kRouteOffset);
  if (smallest(dR, dL, dT, dB)) return right ? Vec2(0, s.y - kRouteOffset) : s;
  if (smallest(dT, dL, dR, dB) || smallest(dB, dL, dR, dT))
    return Vec2(right ? s.x - kRouteOffset : s.x + kRouteOffset, 0);
  return s;  // a tie
}

void placeBeside(RectBody& range, const RectBody& body) {
  const float side = body.isFlipX() ? -1.0f : 1.0f;
  range.setPosition(body.getPosition() + Vec2(side * range.getWidth() / 2, 0));
}

}  // namespace

void Level::updateZombie(Zombie* zombie, float dt, bool isCreep) {
  Zombie& z = *zombie;
  RectBody& body = bodyOf(z);

  // Waiting for its checkpoint, hidden and idle. Most enemies of a level wait most of the time:
  // once one stands still with its faces placed and its body hidden, its steps would change
  // nothing, so it sleeps (animations held) until it is called, and the level skips it.
  if (!z.isCalled()) {
    if (z.isDormant()) return;
    z.update(dt);
    body.setVisible(false);
    if (z.isAtRest()) {
      z.holdFaces();
      z.setDormant(true);
      awakeStale = true;
    }
    return;
  }
  z.update(dt);

  const bool pushedBack = keepInBand(body, blockUp, blockDown);
  RectBody& heroBody = bodyOf(*man);
  const Vec2 d = heroBody.getPosition() - body.getPosition();
  Vec2 s = d;
  const bool right = takesRightSide(isCreep ? bossCreep : zombies, z.getObjId());

  RectBody& range = *z.getRangeAttack();
  placeBeside(range, body);

  // The box beside the hero, on this enemy's side, that it steers for.
  const float bw = 2 * heroBody.getWidth();
  const float bh = 2 * heroBody.getHeight();
  if (!approachBox) approachBox = make<RectBody>(bw, bh);
  RectBody& box = *approachBox;
  box.setWidth(bw);
  box.setHeight(bh);
  box.setPosition(heroBody.getPosition() + Vec2(right ? bw / 2 : -bw / 2, 0));

  // Steering: along the street only while far, round the box when near, diagonal for shooters.
  if (std::fabs(s.x) > kFarThreshold) s.y = 0;
  if (!pushedBack && !z.isFireType() && Utils::b2Interact(&range, &box)) s = routeAroundBox(s, box, range, right);
  if (z.isFireType() && d.y != 0) s = Vec2((d.x > 0 ? 1.0f : -1.0f) * std::fabs(d.y / kFireApproachRatio), d.y);
  const float theta = std::atan2(s.x, s.y);
  const float speed = z.getRunVelocity();
  body.setVelocity(Vec2(speed * std::sin(theta), speed * std::cos(theta)));

  const char* state = "run";
  if (z.getCurrentDelayHurting() > 0) {
    // Hurt or knocked out.
    body.setVelocity(Vec2(0, 0));
    if (z.isKnockOut() && !z.getFallPositions()->empty()) {
      followFallPath(z, dt);
      state = "ko";
    } else if (z.isKnockOut() && z.isDead()) {
      z.setDeleted(true);
      state = "ko";
    } else if (z.isKnockOut()) {
      z.setCurrentDelayHurting(z.getCurrentDelayHurting() - dt);
      const float getUp = z.getCurrentDelayGetUp();
      z.setCurrentDelayGetUp(getUp - dt);
      state = "ko";
      if (getUp < 0) {
        // The fall ends at a lift of -10; standing up puts it back on the ground, shadow included.
        z.setCurrentJumpHeight(0);
        if (Face* face = z.getCharFace()) face->setOOVector(Vec2(0, 0));
        state = "get_up";
      }
    } else {
      z.setCurrentDelayHurting(z.getCurrentDelayHurting() - dt);
      state = z.isHurtUp() ? "hit_high" : "hit_low";
    }
    if (z.getCurrentDelayHurting() < 0) z.setKnockOut(false);
  } else {
    if (z.getCurrentDelayDefending() <= 0) {
      if (d.x > 0) body.setFlipX(false);
      if (d.x < 0) body.setFlipX(true);
    }
    if (z.getCurrentDelayDefending() > 0) {
      // A blocked blow pushes it back.
      z.setCurrentDelayDefending(z.getCurrentDelayDefending() - dt);
      body.setVelocity(Vec2(body.isFlipX() ? kBlockSlideSpeed : -kBlockSlideSpeed, 0));
      state = "block";
    } else if (z.getCurrentDelayPunching() > 0) {
      const float left = z.getCurrentDelayPunching() - dt;
      z.setCurrentDelayPunching(left);
      body.setVelocity(Vec2(0, 0));
      if (z.isFireType()) {
        state = left < 0 ? "idle" : "attack";
      } else {
        if (left < z.getHalfPunchingTime() && z.getHalfPunchingTime() != 0) {
          registerDamage(&range, &z, 2);
          z.setHalfPunchingTime(0);
        }
        if (left < 0) z.setCurrentDelayAfterPunch(kRestAfterPunch);
        state = "attack";
      }
    } else if (z.getCurrentDelayAfterPunch() > 0) {
      z.setCurrentDelayAfterPunch(z.getCurrentDelayAfterPunch() - dt);
      if (Utils::b2Interact(&range, &heroBody) && man->getCurrentJumpHeight() == 0) {
        body.setVelocity(Vec2(0, 0));
        state = "idle";
      } else {
        state = "run";
      }
    } else {
      // Free: attack within reach, otherwise chase.
      if (std::fabs(d.y) < z.getAttackableY() && std::fabs(d.x) < z.getAttackableX()) {
        body.setVelocity(Vec2(0, 0));
        if (z.isFireType()) {
          z.setAiming(true);
          state = "idle";
        } else {
          z.punch();
          state = "attack";
        }
      }
      if (z.isAiming()) {
        body.setVelocity(Vec2(0, 0));
        if (!z.aim(dt)) {
          state = "idle";
        } else {
          z.punch();
          fireShot(&z);
          z.setAiming(false);
          state = "attack";
        }
      }
      if (z.isDriveType()) {
        body.setVelocity(Vec2(-kDriveSpeed, 0));
        body.setFlipX(true);
        state = "drive";
        if (body.getPosition().x < blockRight - designWidth() - kDriveExitMargin) {
          // Off the left side: out of the level. The caller's scan keeps it alive this frame.
          fireObjectEvent(EVENT_ENEMY_REMOVED, &z);
          zombies.eraseObject(&z);
          awakeStale = true;
        } else {
          range.setPosition(body.getPosition() - Vec2(range.getWidth() / 2, 0));
          if (Utils::b2Interact(&range, &heroBody)) registerDamage(&range, &z, 2);
        }
      }
    }
  }

  z.updateShadow();
  z.setState(state, "char");
}

void Level::fireShot(Zombie* shooter) {
  const bool laser = shooter->getType() == "laser_nerd";
  RectBody& body = bodyOf(*shooter);
  const Vec2 at = body.getPosition();
  const float side = body.isFlipX() ? -1.0f : 1.0f;

  auto shot = make<TheShot>(laser ? kLaserKind : kBulletKind, at);
  shot->initFaces("fx", GameModel::getInstance()->getAnimations());
  shot->setState(laser ? "eye_laser" : "bullet", "char");
  shot->getBody()->setFlipX(body.isFlipX());
  shot->setPosition(laser ? at : at + Vec2(side * kMuzzleOffset, 0));
  shot->getBody()->setVelocity(Vec2(side * kShotSpeed, 0));
  shots.pushBack(shot.get());
  fireObjectEvent(EVENT_ADD_FACES, shot.get());
}
