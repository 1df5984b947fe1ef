#include "game/runner/AutoPlayer.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/visuals/Face.h"
#include "game/objects/RectBody.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

namespace {

constexpr float kPi = 3.14159265f;
// Where a punch lands: the hero's range (half a body wide) sits beside him, so an enemy whose
// centre is about this far ahead on the same row is hit.
constexpr float kStrikeDistance = 52;
constexpr float kStrikeSlackX = 14;
constexpr float kRowSlack = 7;
constexpr float kBandMiddle = 114;
constexpr float kBandTop = 166;
constexpr float kBandBottom = 62;
// A shot or vehicle is a danger while it is this close along the row and heading for the hero.
constexpr float kDangerAhead = 260;
constexpr float kDangerRow = 34;
constexpr float kDodgeStep = 60;
constexpr long kPunchEvery = 3;  // frames between presses: the combo chains, the trace stays lean

bool isDriveType(const std::string& type) { return type == "forklift" || type == "biker"; }

bool canBeHit(const Zombie& z) {
  return z.isCalled() && !z.isDeleted() && z.getHP() > 0 && !(z.isKnockOut() && z.getHP() <= 0);
}

float angleTo(engine::Vec2 from, engine::Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

}  // namespace

std::vector<ScriptedInput> AutoPlayer::decide(long frame) {
  out_.clear();
  frame_ = frame;
  GameModel* model = GameModel::getInstance();
  Level* level = model->getCurrentLevel();
  const Man* man = level ? level->getMan() : nullptr;
  const bool playing = model->getGameState() == GAME_STATE_PLAYING;
  if (!playing || !man || man->isAppear() || man->isDisappear() || man->isDead()) {
    release();
    return out_;
  }
  play(*level, *man);
  return out_;
}

void AutoPlayer::play(Level& level, const Man& man) {
  const engine::Vec2 at = man.getPosition();
  stillFrames_ = (at - lastPosition_).length() < 0.5f && stickHeld_ ? stillFrames_ + 1 : 0;
  lastPosition_ = at;
  if (man.getCurrentDelayHurting() > 0 || man.getCurrentDelayPunching() == -1.0f) return;

  float dodgeY = 0;
  if (findDodge(level, man, dodgeY)) {
    steer(angleTo(at, engine::Vec2(at.x, dodgeY)));
    return;
  }
  const Target target = chooseTarget(level, man);
  if (target.enemy) {
    attack(man, target);
  } else {
    walkOn(level, man);
  }
  if (stillFrames_ > 45) {
    jump();
    stillFrames_ = 0;
  }
}

bool AutoPlayer::findDodge(Level& level, const Man& man, float& dodgeY) const {
  const engine::Vec2 at = man.getPosition();
  auto threatens = [&at](engine::Vec2 p, float vx) {
    const float ahead = (p.x - at.x) * (vx < 0 ? 1.0f : -1.0f);  // > 0: it comes towards the hero
    return vx != 0 && ahead > -20 && ahead < kDangerAhead && std::fabs(p.y - at.y) < kDangerRow;
  };
  float threatY = 0;
  bool threatened = false;
  for (const TheShot* shot : *level.getShots()) {
    const Body* body = shot->getBody();
    if (body && threatens(body->getPosition(), body->getVelocity().x)) {
      threatened = true;
      threatY = body->getPosition().y;
    }
  }
  for (const Zombie* z : *level.getZombies()) {
    if (!isDriveType(z->getType()) || !z->isCalled() || !z->getBody()) continue;
    if (threatens(z->getPosition(), z->getBody()->getVelocity().x)) {
      threatened = true;
      threatY = z->getPosition().y;
    }
  }
  if (!threatened) return false;
  // Away from the danger's row, towards the side of the band with more room.
  const bool up = threatY <= at.y ? at.y + kDodgeStep < kBandTop : at.y - kDodgeStep < kBandBottom;
  dodgeY = threatY + (up ? kDangerRow + 12 : -(kDangerRow + 12));
  return true;
}

AutoPlayer::Target AutoPlayer::chooseTarget(Level& level, const Man& man) const {
  const engine::Vec2 at = man.getPosition();
  Target best;
  float bestCost = std::numeric_limits<float>::max();
  auto consider = [&](const Zombie* z) {
    if (!z || !canBeHit(*z) || isDriveType(z->getType())) return;
    const engine::Vec2 p = z->getPosition();
    // Rows cost more than steps along the street: lining up is the slow part.
    const float cost = std::fabs(p.x - at.x) + 2.0f * std::fabs(p.y - at.y);
    if (cost < bestCost) {
      bestCost = cost;
      best.enemy = z;
      best.position = p;
    }
  };
  for (const Zombie* z : *level.getZombies()) consider(z);
  consider(level.getBoss());
  for (const Zombie* z : *level.getBossCreep()) consider(z);
  return best;
}

void AutoPlayer::attack(const Man& man, const Target& target) {
  const engine::Vec2 at = man.getPosition();
  const bool fromLeft = at.x <= target.position.x;
  const engine::Vec2 spot(target.position.x + (fromLeft ? -kStrikeDistance : kStrikeDistance), target.position.y);
  const bool inRow = std::fabs(at.y - spot.y) < kRowSlack;
  const bool inReach = std::fabs(at.x - spot.x) < kStrikeSlackX;
  if (!(inRow && inReach)) {
    steer(angleTo(at, spot));
    return;
  }
  const bool facingRight = !(man.getBody() && man.getBody()->isFlipX());
  if (facingRight != fromLeft) {
    // Facing follows the walk: a nudge towards the enemy turns the hero round.
    steer(fromLeft ? 0.0f : kPi);
    return;
  }
  release();
  punch();
}

void AutoPlayer::walkOn(Level& level, const Man& man) {
  const engine::Vec2 at = man.getPosition();
  engine::Vec2 goal(at.x + 200, kBandMiddle);
  if (const RectBody* exit = level.getEndZoneBody()) {
    const std::vector<float>& stops = *level.getStops();
    const bool lastOpen = stops.empty() || level.getCurrentCheckPoint() >= static_cast<int>(stops.size());
    if (lastOpen) goal = exit->getPosition();
  }
  steer(angleTo(at, goal));
}

void AutoPlayer::fire(int code, float argument) {
  ScriptedInput input;
  input.frame = frame_;
  input.kind = ScriptedInput::Kind::Event;
  input.code = code;
  input.argumentFloat = argument;
  out_.push_back(input);
}

void AutoPlayer::steer(float angle) {
  if (stickHeld_ && std::fabs(angle - stickAngle_) < 0.05f) return;
  stickHeld_ = true;
  stickAngle_ = angle;
  fire(EVENT_STICK_MOVED, angle);
}

void AutoPlayer::release() {
  if (!stickHeld_) return;
  stickHeld_ = false;
  fire(EVENT_STICK_RELEASED);
}

void AutoPlayer::punch() {
  if (frame_ - lastPunchFrame_ < kPunchEvery) return;
  lastPunchFrame_ = frame_;
  fire(EVENT_PUNCH_PRESSED);
}

void AutoPlayer::jump() { fire(EVENT_JUMP_PRESSED); }
