// The hero's frame: motion, bounds, punches with their mid-swing hit, the dive, the jump arc, the
// hurt and knock-out phases, and the animation state shown.
#include <cmath>
#include <string>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Man.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr float kComboWindow = 0.4f;
constexpr float kGravity = 950;
constexpr float kDiveSpeed = 450;
constexpr float kDiveCost = 10;
constexpr float kAerialAttack = -1;  // punch delay that marks a running dive
constexpr float kNotJumping = -1;

}  // namespace

void Level::updateMan(float dt) {
  Man& hero = *man;
  RectBody& body = bodyOf(hero);

  hero.update(dt);

  // Facing and base state from the stick's velocity.
  const char* state = "idle";
  const Vec2 v = body.getVelocity();
  if (v.x > 0) {
    body.setFlipX(false);
    state = "run";
  } else if (v.x < 0) {
    body.setFlipX(true);
    state = "run";
  }

  // Bounds: never back past the screen's left edge, never past the open checkpoint's stop. A fall
  // runs its whole path first: pushed back every frame, it would never reach a point beyond an
  // edge and the hero would lie there for good. The next frame's bounds put him back inside.
  const bool falling = hero.isKnockOut() && !hero.getFallPositions()->empty();
  if (!hero.isAppear() && !falling) {
    const Vec2 p = body.getPosition();
    const float w = body.getWidth();
    const float h = body.getHeight();
    const float limit = blockLeft + airX;
    if (p.x - w / 2 < limit) body.setPosition(Vec2(limit + w / 2, body.getPosition().y));
    if (p.x + w / 2 > blockRight) body.setPosition(Vec2(blockRight - w / 2, body.getPosition().y));
    if (p.y + h / 2 > blockUp) body.setPosition(Vec2(body.getPosition().x, blockUp - h / 2));
    if (p.y - h / 2 < blockDown) body.setPosition(Vec2(body.getPosition().x, blockDown + h / 2));
  }

  // Combo window: standing still keeps the hero frozen; moving closes the window at once.
  if (hero.getCurrentDelayToNextPunch() > 0) {
    if (body.getVelocity() != Vec2(0, 0)) {
      body.setFreeze(false);
      hero.setCurrentDelayToNextPunch(0);
    } else {
      const float left = hero.getCurrentDelayToNextPunch() - dt;
      hero.setCurrentDelayToNextPunch(left);
      if (left <= 0) body.setFreeze(false);
    }
  }

  bool phaseDone = false;

  // Hurt and knock-out.
  if (hero.getCurrentDelayHurting() > 0) {
    body.setFreeze(true);
    if (hero.isKnockOut() && !hero.getFallPositions()->empty()) {
      followFallPath(hero, dt);
      state = "ko";
    } else if (hero.isKnockOut()) {
      state = "ko";
      // A dead hero stays down for good.
      if (!hero.isDead()) hero.setCurrentDelayHurting(hero.getCurrentDelayHurting() - dt);
    } else {
      hero.setCurrentDelayHurting(hero.getCurrentDelayHurting() - dt);
      state = "hit";
    }
    if (hero.getCurrentDelayHurting() < 0) {
      hero.setKnockOut(false);
      body.setFreeze(false);
      // The fall ends at a lift of -10; left there, he could neither punch nor be hit again
      // (both need a height of exactly 0), so he gets up on the ground.
      if (hero.getCurrentJumpHeight() < 0) hero.setCurrentJumpHeight(0);
    } else {
      phaseDone = true;
    }
  }

  if (!phaseDone && hero.getCurrentDelayPunching() > 0) {
    // Ground punch: the blow lands once, when the swing passes its middle.
    const float left = hero.getCurrentDelayPunching() - dt;
    hero.setCurrentDelayPunching(left);
    body.setFreeze(true);
    if (left < hero.getHalfPunchingTime() && hero.getHalfPunchingTime() != 0) {
      RectBody* range = hero.getRangeAttack();
      const float side = body.isFlipX() ? -1.0f : 1.0f;
      range->setPosition(body.getPosition() + Vec2(side * range->getWidth() / 2, 0));
      registerDamage(range, &hero, 1);
      hero.setHalfPunchingTime(0);
    }
    if (left <= 0) {
      hero.setCurrentDelayToNextPunch(kComboWindow);
      hero.setPunchState("");
    }
  } else if (!phaseDone && hero.getCurrentDelayPunching() == kAerialAttack) {
    // Dive: straight ahead and down until the impact, which costs health but never kills.
    body.setVelocity(Vec2(body.isFlipX() ? -kDiveSpeed : kDiveSpeed, 0));
    hero.setCurrentJumpHeight(hero.getCurrentJumpHeight() - kDiveSpeed * dt);
    hero.setCurrentElapsedJumpTime(0);
    if (hero.getCurrentJumpHeight() < 0) {
      hero.setCurrentJumpHeight(0);
      hero.setTargetJumpHeight(kNotJumping);
      hero.setCurrentDelayPunching(0);
      hero.setPunchState("");
      body.setVelocity(Vec2(0, 0));
      RectBody* range = hero.getRangeAttack();
      auto impact = make<RectBody>(range->getWidth() * 2, range->getHeight());
      impact->setPosition(body.getPosition());
      registerDamage(impact.get(), &hero, 4);
      firePlain(EVENT_HERO_LANDED);
      hero.setHP(hero.getHP() > kDiveCost ? hero.getHP() - kDiveCost : 1);
    }
  } else if (!phaseDone && hero.getTargetJumpHeight() == hero.getJumpHeight()) {
    // Jump arc: the take-off speed that peaks exactly at the jump height.
    const float t = hero.getCurrentElapsedJumpTime() + dt;
    hero.setCurrentElapsedJumpTime(t);
    const float takeOff = std::sqrt(2 * kGravity * hero.getJumpHeight());
    float height = takeOff * t - kGravity / 2 * t * t;
    if (height <= 0) {
      hero.setTargetJumpHeight(kNotJumping);
      hero.setCurrentElapsedJumpTime(0);
      height = 0;
    }
    hero.setCurrentJumpHeight(height);
    state = "jump";
  }

  // Presentation: shadow, lift of the character face, and the animation state.
  hero.updateShadow();
  if (Face* face = hero.getCharFace())
    face->setOOVector(Vec2(face->getOOVector().x, hero.getCurrentJumpHeight()));
  const std::string& punchState = hero.getPunchState();
  hero.setState(punchState.empty() ? std::string_view(state) : std::string_view(punchState), "char");
}
