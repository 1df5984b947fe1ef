#include "game/runner/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/visuals/Face.h"
#include "game/objects/RectBody.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

using namespace std::string_view_literals;

namespace {

constexpr float kPi = 3.14159265f;
// Where a punch lands: the hero's range (half a body wide) sits beside him, so an enemy whose
// centre is about this far ahead on the same row is hit.
constexpr float kStrikeDistance = 45;
constexpr float kReachBehind = -25;
constexpr float kReachAhead = 70;
constexpr float kRowSlack = 8;
constexpr float kHeroHalfWidth = 40;
constexpr float kLureRow = 45;
constexpr float kLureDistance = 220;
constexpr float kFarAway = 5000;
constexpr float kSwitchRatio = 0.7f;
constexpr float kBossRowGap = 45;
constexpr float kUnderShots = 27;
constexpr float kBelowSpin = 30;
constexpr long kLeaveRestAfter = 80;  // frames of a boss's rest after its punches (a rest is 2 s)
constexpr float kAboveSpin = 62;
constexpr float kSwitchSlack = 40;
constexpr float kHeroHalfHeight = 10;
constexpr float kBandMiddle = 114;
// A shot or vehicle is a danger while it is this close along the row and heading for the hero.
constexpr float kDangerAhead = 260;
constexpr float kDangerRow = 34;
constexpr float kJumpOverAt = 170;
constexpr float kSwingDodgeReach = 90;
constexpr float kSwingDodgeRows = 25;
// A shot's body and the hero's touch within this many rows.
constexpr float kShotRow = 20;
constexpr int kLaserShot = 4;  // an eye laser is taller than a bullet
constexpr float kSwingReach = 0;
// Nearer than this, a swing is noticed: findDodge's and swingAboutToLand's reaches together.
constexpr float kSwingNoticed = std::max(kSwingReach, kSwingDodgeReach);
constexpr float kSwingNoticedRows = std::max(kDangerRow, kSwingDodgeRows);
constexpr long kPunchEvery = 3;
constexpr float kSteerSlack = 0.05f;  // a stick angle this close to the held one is not sent
// Along the street from a stalled boss: its body is wide, the hero's range reaches past his own.
constexpr float kEdgeStrike = 80;
constexpr float kEdgeStrikeNear = 55;
constexpr float kEdgeStrikeFar = 100;
constexpr float kEdgeCreepRows = 18;
constexpr long kResumeAfter = 30;  // frames between presses: the combo chains, the trace stays lean

// The boss names whose fights stall at the near edge of the street: "boss2" to "boss5".
bool stallsAtEdge(const std::string& type) {
  return type.size() == 5 && std::string_view(type).substr(0, 4) == "boss"sv && type[4] >= '2' && type[4] <= '5';
}

// The name of the state an object's "char" face runs ("" for none).
const std::string& stateOf(const Obj& object) {
  static const std::string none;
  const Face* face = object.getCharFace();
  return face ? face->getStateName() : none;
}


}  // namespace

const std::vector<ScriptedInput>& AutoPlayer::decide(long frame) {
  out_.clear();
  frame_ = frame;
  GameModel* model = GameModel::getInstance();
  Level* level = model->getCurrentLevel();
  const Man* man = level ? level->getMan() : nullptr;
  const int state = model->getGameState();
  if (state == GAME_STATE_PAUSED) {
    // The pause board (shown with an advertisement, too): its resume button, after a moment.
    release();
    if (++pausedFrames_ % kResumeAfter == 0) fire(EVENT_RESUME);
    return out_;
  }
  pausedFrames_ = 0;
  const bool playing = state == GAME_STATE_PLAYING;
  if (!playing || !man || man->isAppear() || man->isDisappear() || man->isDead()) {
    release();
    return out_;
  }
  play(*level, *man);
  return out_;
}

void AutoPlayer::play(Level& level, const Man& man) {
  const engine::Vec2 at = man.getPosition();
  airborne_ = man.getCurrentJumpHeight() > 0 || man.getTargetJumpHeight() >= 0;
  stillFrames_ = (at - lastPosition_).length() < 0.5f && stickHeld_ ? stillFrames_ + 1 : 0;
  lastPosition_ = at;
  if (man.getCurrentDelayHurting() > 0 || man.getCurrentDelayPunching() == -1.0f) return;
  at_ = at;
  look(level);

  float dodgeY = 0;
  if (findDodge(level, dodgeY)) {
    steerTo(at, engine::Vec2(at.x, dodgeY));
    return;
  }
  // A blow about to land is avoided in the air, where nothing hurts the hero.
  // A punch started now would hold him on the ground under the blow.
  if (swingAboutToLand()) {
    if (man.getCurrentJumpHeight() == 0) jump();
    return;
  }
  const Target target = chooseTarget(level);
  if (target.enemy != target_) fromLeft_ = at.x <= target.position.x;
  target_ = target.enemy;
  strictSide_ = false;
  rowOffset_ = 0;
  // A boss's moves matter whoever the hero is fighting.
  const Zombie* boss = boss_.zombie;
  if (boss && boss_.hp > 0 && avoidBoss(level)) return;
  if (target.enemy != boss) rowOffset_ = 0;
  if (target.enemy) {
    attack(level, man, target);
  } else {
    walkOn(level);
  }
  if (stillFrames_ > 45) {
    jump();
    stillFrames_ = 0;
  }
}

// Inline: it runs for each called enemy every frame.
inline void AutoPlayer::see(Enemy& e, const Zombie& z, bool called) {
  e.zombie = &z;
  e.body = z.getBody();
  e.position = e.body ? e.body->getPosition() : engine::Vec2();
  e.hp = z.getHP();
  e.called = called;
  e.deleted = z.isDeleted();
  e.drive = z.isDriveType();
  if (e.drive && e.body) {
    e.vx = e.body->getVelocity().x;
    ++vehicles_;
  }
  if (!e.body || e.hp <= 0) return;
  // Only a swing near the hero matters to anyone: its facing and state are read for those alone.
  e.rows = std::fabs(e.position.y - at_.y);
  if (!(e.rows < kSwingNoticedRows)) return;
  e.ahead = (at_.x - e.position.x) * (e.body->isFlipX() ? -1.0f : 1.0f);
  if (!(e.ahead > -10 && e.ahead < kSwingNoticed)) return;
  e.swinging = stateOf(z) == "attack"sv;
  if (e.swinging) ++swingers_;
}

void AutoPlayer::look(Level& level) {
  vehicles_ = swingers_ = 0;
  called_.clear();
  // A called enemy is awake: the sleepers need no look.
  for (const Zombie* z : level.getAwakeZombies())
    if (z->isCalled()) see(called_.emplace_back(), *z, true);
  creeps_.clear();
  for (const Zombie* z : *level.getBossCreep()) see(creeps_.emplace_back(), *z, z->isCalled());
  boss_ = Enemy();
  bossStalls_ = bossSpins_ = false;
  if (const Zombie* boss = level.getBoss()) {
    see(boss_, *boss, boss->isCalled());
    const std::string& type = boss->getType();
    bossStalls_ = stallsAtEdge(type);
    bossSpins_ = type == "boss2"sv || type == "boss5"sv;
  }
}

bool AutoPlayer::findDodge(Level& level, float& dodgeY) {
  const engine::Vec2 at = at_;
  float nearestAhead = kDangerAhead;
  auto threatens = [&at, &nearestAhead](engine::Vec2 p, float vx, float row) {
    const float ahead = (p.x - at.x) * (vx < 0 ? 1.0f : -1.0f);  // > 0: it comes towards the hero
    const bool danger = vx != 0 && ahead > -20 && ahead < kDangerAhead && std::fabs(p.y - at.y) < row;
    if (danger) nearestAhead = std::min(nearestAhead, ahead);
    return danger;
  };
  std::vector<float>& threatRows = threatRows_;
  threatRows.clear();
  for (const TheShot* shot : *level.getShots()) {
    const Body* body = shot->getBody();
    const float row = shot->getType() == kLaserShot ? kDangerRow : kShotRow;
    if (body && threatens(body->getPosition(), body->getVelocity().x, row)) threatRows.push_back(body->getPosition().y);
  }
  if (vehicles_ > 0)
    for (const Enemy& e : called_)
      if (e.drive && e.body && threatens(e.position, e.vx, kDangerRow)) threatRows.push_back(e.position.y);
  // A fighter swinging at the hero from in front: out of its row before the blow lands.
  auto swingsAtHero = [](const Enemy& e, bool boss) {
    return e.swinging && (boss || e.called) && !e.deleted && e.hp > 0 && e.ahead > -10 && e.ahead < kSwingReach &&
           e.rows < kDangerRow;
  };
  if (swingers_ > 0) {
    for (const Enemy& e : called_)
      if (swingsAtHero(e, false)) threatRows.push_back(e.position.y);
    for (const Enemy& e : creeps_)
      if (swingsAtHero(e, false)) threatRows.push_back(e.position.y);
    if (swingsAtHero(boss_, true)) threatRows.push_back(boss_.position.y);
  }
  if (threatRows.empty()) {
    dodging_ = false;
    return false;
  }
  const float threatY = threatRows.front();
  // Keep to the row chosen for this danger, so the hero does not dither between two escapes.
  if (dodging_ && std::fabs(threatY - dodgeThreatY_) < kDangerRow && isClear(threatRows, dodgeY_)) {
    dodgeY = dodgeY_;
    return true;
  }
  // The nearest row clear of every danger at once (two vehicles side by side leave a gap
  // between them or beside them); failing that, the row beside the first danger.
  const float low = level.getBlockDown() + kHeroHalfHeight + 1;
  const float high = level.getBlockUp() - kHeroHalfHeight - 1;
  bool found = false;
  for (float y = low; y <= high; y += 2) {
    if (isClear(threatRows, y) && (!found || std::fabs(y - at.y) < std::fabs(dodgeY - at.y))) {
      dodgeY = y;
      found = true;
    }
  }
  if (!found) {
    // Nowhere to step aside: over it, once it is close (in the air the hero cannot be hurt).
    if (nearestAhead < kJumpOverAt) jump();
    const float above = threatY + kDangerRow + 12;
    const float below = threatY - kDangerRow - 12;
    if (above > high) dodgeY = below;
    else if (below < low) dodgeY = above;
    else dodgeY = std::fabs(above - at.y) <= std::fabs(below - at.y) ? above : below;
  }
  dodging_ = true;
  dodgeThreatY_ = threatY;
  dodgeY_ = dodgeY;
  return true;
}

bool AutoPlayer::isClear(const std::vector<float>& threatRows, float y) {
  return std::none_of(threatRows.begin(), threatRows.end(),
                      [y](float row) { return std::fabs(row - y) < kDangerRow + 20; });
}

AutoPlayer::Target AutoPlayer::chooseTarget(Level& level) const {
  const engine::Vec2 at = at_;
  const float left = level.getBlockLeft() + level.getAirX() + kHeroHalfWidth;
  const float right = level.getBlockRight() - kHeroHalfWidth;
  Target best, kept;
  float bestCost = std::numeric_limits<float>::max();
  float keptCost = std::numeric_limits<float>::max();
  auto consider = [&](const Enemy& e, bool boss) {
    if (!e.zombie || !(boss || e.called) || e.deleted || !(e.hp > 0) || e.drive) return;
    const Zombie* z = e.zombie;
    const engine::Vec2 p = e.position;
    // Rows cost more than steps along the street: lining up is the slow part. Whoever stands
    // beyond the street's end comes last.
    const float cost = std::fabs(p.x - at.x) + 2.0f * std::fabs(p.y - at.y) + (outOfReach(left, right, p) ? kFarAway : 0);
    if (z == target_) {
      keptCost = cost;
      kept.enemy = z;
      kept.position = p;
    }
    if (cost < bestCost) {
      bestCost = cost;
      best.enemy = z;
      best.position = p;
    }
  };
  for (const Enemy& e : called_) consider(e, false);
  consider(boss_, true);
  const bool stalled = boss_.zombie && !boss_.deleted && boss_.hp > 0 && bossStalls_;
  for (const Enemy& e : creeps_)
    if (!stalled || e.position.y - at.y < kEdgeCreepRows) consider(e, false);
  // Stay on the enemy already engaged unless another is clearly nearer; `target_` is only
  // compared with the objects of this frame's lists, never followed.
  if (keptCost < bestCost * kSwitchRatio + kSwitchSlack) return kept;
  return best;
}

// A boss swings and shoots the way it faces: out of its row while it swings, and at its back
// while it shoots.
bool AutoPlayer::avoidBoss(Level& level) {
  const engine::Vec2 at = at_;
  const engine::Vec2 b = boss_.position;
  const std::string& state = stateOf(*boss_.zombie);
  const bool facingLeft = boss_.body && boss_.body->isFlipX();
  const float low = level.getBlockDown() + kHeroHalfHeight + 1;
  const float high = level.getBlockUp() - kHeroHalfHeight - 1;
  if (state == "attack"sv) {
    const float ahead = (at.x - b.x) * (facingLeft ? -1.0f : 1.0f);
    if (ahead < -10 || std::fabs(b.y - at.y) >= kBossRowGap) return false;  // behind it or off its row
    const float escape = b.y + kBossRowGap + 5 <= high ? b.y + kBossRowGap + 5 : b.y - kBossRowGap - 5;
    steerTo(at, engine::Vec2(at.x, std::clamp(escape, low, high)));
    return true;
  }
  // After its punch series a spinning boss rests, then spins: be gone before the rest ends.
  if (state == "attack"sv) bossSwung_ = true;
  if (state != "idle"sv && state != "attack"sv) bossSwung_ = false;
  bossRestFrames_ = bossSpins_ && bossSwung_ && state == "idle"sv ? bossRestFrames_ + 1 : 0;
  if (state == "spin"sv || bossRestFrames_ > kLeaveRestAfter) {
    // A spin hurts every frame it touches: keep to the far side of the street and below its row,
    // where its blades do not reach.
    const float left = level.getBlockLeft() + level.getAirX() + kHeroHalfWidth;
    const float right = level.getBlockRight() - kHeroHalfWidth;
    const float x = b.x < (left + right) / 2 ? right : left;
    const float y = b.y - kBelowSpin >= low ? b.y - kBelowSpin : b.y + kAboveSpin;
    steerTo(at, engine::Vec2(x, std::clamp(y, low, high)));
    return true;
  }
  // Shooting, it climbs the street a step at a time: a little nearer than its row, the blows
  // still land and the shots pass by.
  if (state == "shoot"sv) rowOffset_ = -kUnderShots;
  return false;
}

bool AutoPlayer::outOfReach(float left, float right, engine::Vec2 p) {
  return p.x - right > kReachAhead - 5 || left - p.x > kReachAhead - 5;
}

bool AutoPlayer::outOfReach(Level& level, engine::Vec2 p) const {
  return outOfReach(level.getBlockLeft() + level.getAirX() + kHeroHalfWidth, level.getBlockRight() - kHeroHalfWidth, p);
}

// A boss past the first only starts its punches (and so its special moves) when the hero stands
// level with it. Pressed against the near edge of the street the hero is a few rows nearer than
// the boss can ever come: it stalls there, and its blows, which reach only away from the viewer,
// never touch him, while his punch still lands.
void AutoPlayer::attackFromEdge(Level& level, const Man& man, engine::Vec2 b, const EdgeReach& reach) {
  const engine::Vec2 at = at_;
  const float left = level.getBlockLeft() + level.getAirX() + kHeroHalfWidth;
  const float right = level.getBlockRight() - kHeroHalfWidth;
  const float edge = level.getBlockDown();
  const bool onEdge = at.y <= level.getBlockDown() + kHeroHalfHeight + 2 && b.y - at.y < reach.rows;
  const float dx = b.x - at.x;
  const bool facingRight = !(man.getBody() && man.getBody()->isFlipX());
  const float ahead = facingRight ? dx : -dx;
  if (onEdge && ahead > reach.nearest && ahead < reach.farthest) {
    release();
    punch();
    return;
  }
  if (onEdge && -ahead > reach.nearest && -ahead < reach.farthest) {
    steer(facingRight ? kPi : 0.0f);
    return;
  }
  float spotX = b.x + (at.x <= b.x ? -reach.spot : reach.spot);
  if (spotX < left || spotX > right) spotX = b.x + (at.x <= b.x ? reach.spot : -reach.spot);
  steerTo(at, engine::Vec2(std::clamp(spotX, left, right), edge));
}

bool AutoPlayer::swingAboutToLand() const {
  if (swingers_ == 0) return false;
  auto swings = [](const Enemy& e) {
    return e.swinging && e.called && e.ahead > -10 && e.ahead < kSwingDodgeReach && e.rows < kSwingDodgeRows;
  };
  return std::any_of(called_.begin(), called_.end(), swings) || std::any_of(creeps_.begin(), creeps_.end(), swings);
}

void AutoPlayer::attack(Level& level, const Man& man, const Target& target) {
  const engine::Vec2 at = at_;
  const Zombie* boss = boss_.zombie;
  if (target.enemy && boss && boss_.hp > 0 && bossStalls_) {
    // Leaving the edge for a creep would let the boss get level: creeps are met there too.
    if (target.enemy == boss) attackFromEdge(level, man, target.position, {kEdgeStrikeNear, kEdgeStrikeFar, kEdgeStrike, 40});
    else attackFromEdge(level, man, target.position, {kReachBehind, kReachAhead, kStrikeDistance, kEdgeCreepRows});
    return;
  }
  const float dx = target.position.x - at.x;
  const bool facingRight = !(man.getBody() && man.getBody()->isFlipX());
  // The punch lands on a body that overlaps the range in front of the hero: from a little behind
  // his centre to well ahead of it.
  auto hitsAhead = [](float ahead) { return ahead > kReachBehind && ahead < kReachAhead; };
  const bool inRow = std::fabs(target.position.y + rowOffset_ - at.y) < kRowSlack;
  // Some moments allow a strike from one side only (a boss shooting the other way).
  const bool onAllowedSide = !strictSide_ || (fromLeft_ ? dx > -10 : dx < 10);
  if (inRow && onAllowedSide && hitsAhead(facingRight ? dx : -dx)) {
    release();
    punch();
    return;
  }
  if (inRow && onAllowedSide && hitsAhead(facingRight ? -dx : dx)) {
    // Facing follows the walk: a nudge towards the enemy turns the hero round.
    steer(facingRight ? kPi : 0.0f);
    return;
  }
  // Walk to the striking spot on the nearer side, or on the other when the street ends there.
  const float halfBody = man.getBody() ? kHeroHalfWidth : 0;
  const float left = level.getBlockLeft() + level.getAirX() + halfBody;
  const float right = level.getBlockRight() - halfBody;
  // The side chosen when this enemy was engaged, unless the street ends there.
  float spotX = target.position.x + (fromLeft_ ? -kStrikeDistance : kStrikeDistance);
  if (spotX < left || spotX > right) {
    fromLeft_ = !fromLeft_;
    spotX = target.position.x + (fromLeft_ ? -kStrikeDistance : kStrikeDistance);
  }
  const float low = level.getBlockDown() + kHeroHalfHeight + 1;
  const float high = level.getBlockUp() - kHeroHalfHeight - 1;
  float spotY = std::clamp(target.position.y + rowOffset_, low, high);
  // Out of reach beyond the street's end (a shooter keeping its distance): back off along the
  // street and off its row, out of its own reach, so that it follows into the street.
  if (outOfReach(level, target.position)) {
    spotX = target.position.x > at.x ? right - kLureDistance : left + kLureDistance;
    spotY = target.position.y + kLureRow <= high ? target.position.y + kLureRow : target.position.y - kLureRow;
  }
  steerTo(at, engine::Vec2(std::clamp(spotX, left, right), std::clamp(spotY, low, high)));
}

void AutoPlayer::walkOn(Level& level) {
  const engine::Vec2 at = at_;
  engine::Vec2 goal(at.x + 200, kBandMiddle);
  if (const RectBody* exit = level.getEndZoneBody()) {
    const std::vector<float>& stops = *level.getStops();
    const bool lastOpen = stops.empty() || level.getCurrentCheckPoint() >= static_cast<int>(stops.size());
    if (lastOpen) goal = exit->getPosition();
  }
  steerTo(at, goal);
}

void AutoPlayer::fire(int code, float argument) {
  ScriptedInput& input = out_.emplace_back();
  input.frame = frame_;
  input.kind = ScriptedInput::Kind::Event;
  input.code = code;
  input.argumentFloat = argument;
}

void AutoPlayer::steer(float angle) {
  if (stickHeld_ && std::fabs(angle - stickAngle_) < kSteerSlack) return;
  stickHeld_ = true;
  stickAngle_ = angle;
  stickCos_ = std::cos(angle);
  stickSin_ = std::sin(angle);
  fire(EVENT_STICK_MOVED, angle);
}

// The angle is worked out only when steer might act on it. A direction well within the slack of
// the held angle (a small sine, a positive cosine between them) is one steer would ignore, unless
// the two could sit either side of the turn from pi to -pi.
inline void AutoPlayer::steerTo(engine::Vec2 from, engine::Vec2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (stickHeld_ && std::fabs(stickAngle_) < kPi - 2 * kSteerSlack) {
    const float along = dx * stickCos_ + dy * stickSin_;
    const float across = dy * stickCos_ - dx * stickSin_;
    constexpr float kSafeSine = 0.5f * kSteerSlack;
    if (along > 0 && across * across < kSafeSine * kSafeSine * (dx * dx + dy * dy)) return;
  }
  steer(std::atan2(dy, dx));
}

void AutoPlayer::release() {
  if (!stickHeld_) return;
  stickHeld_ = false;
  fire(EVENT_STICK_RELEASED);
}

void AutoPlayer::punch() {
  // A press in the air would turn into a dive, which costs health.
  if (airborne_) return;
  if (frame_ - lastPunchFrame_ < kPunchEvery) return;
  lastPunchFrame_ = frame_;
  fire(EVENT_PUNCH_PRESSED);
}

void AutoPlayer::jump() { fire(EVENT_JUMP_PRESSED); }
