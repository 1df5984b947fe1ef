/*
 * Turns run, jump and punch calls, and the hits he takes, into changes of velocity, timers and
 * state names. Nothing here counts the timers down or raises the jump; that is left to callers
 * through the setters, and each method decides from the values it finds. The constructor builds
 * the body, but initFaces() must also have run before punch() can find the length of a swing.
 */
#include "game/objects/Man.h"

#include <cmath>

#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/TintTo.h"
#include "game/objects/CharacterParts.h"
#include "game/visuals/Face.h"

namespace {

constexpr float kBodyScale = 2;
constexpr float kRangeHeight = 40;
constexpr float kHurtTime = 0.5f;
constexpr float kKnockOutTime = 1.5f;

constexpr const char* kCombo[Man::kComboLength] = {"attack_1", "attack_2", "attack_3", "attack_4", "attack_5"};
constexpr const char* kFrenzyCombo[Man::kComboLength] = {"frenzy_attack_1", "frenzy_attack_2", "frenzy_attack_3",
                                                         "frenzy_attack_4", "frenzy_attack_5"};

}  // namespace

Man::Man() { initBody(); }

Man::~Man() = default;

Man* Man::create() {
  auto* man = new Man();
  man->autorelease();
  return man;
}

void Man::initBody() {
  Face* shadow = CharacterParts::createShadow("shadow2.png");
  addFace(shadow);
  const engine::Size frame = shadow->getContentSize();
  RectBody* body = RectBody::create(frame.width, frame.height);
  body->setScale(kBodyScale);
  setBody(body);
  rangeAttack_ = RectBody::create(body->getWidth() / 2, kRangeHeight);

  HP_ = 100;
  maxHP_ = 100;
  strength_ = 15;
  vitality_ = 5;
  jumpHeight_ = 130;
}

void Man::initFaces(const std::string& key, const AnimationList& animations) {
  AnimatedObject::initFaces(key, animations);
  // Needs the "char" face that the base call has just added.
  setState("idle", "char");
  Face* face = getCharFace();
  face->registerState("frenzyon", engine::RepeatForever::create(engine::Sequence::create(
                                      engine::TintTo::create(0.5f, 255, 0, 0), engine::TintTo::create(0.5f, 212, 112, 95))));
  face->registerState("frenzyoff", engine::TintTo::create(0, 255, 255, 255));
}

void Man::run(float speed, float angle) {
  // Leaves the velocity as it was, so an aerial attack carries on along the course it started
  // with.
  if (ignoresControls() || currentDelayPunching_ == kAerialAttack) return;
  if (isDead()) {
    getBody()->setVelocity(engine::Vec2(0, 0));
    return;
  }
  getBody()->setVelocity(engine::Vec2(speed * std::cos(angle), speed * std::sin(angle)));
}

void Man::jump() {
  if (ignoresControls() || isDead()) return;
  // Only sets the target; the test keeps a second press from restarting a jump under way.
  if (targetJumpHeight_ == kNotJumping) targetJumpHeight_ = jumpHeight_;
}

void Man::punch() {
  // Cleared before any early return, so the flag is true afterwards only if this call started a
  // punch.
  newPunch_ = false;
  if (ignoresControls() || currentDelayPunching_ == kAerialAttack || currentDelayHurting_ > 0 || isDead()) return;

  // With a jump height of 130, the aerial attack needs a height above 65.
  if (currentJumpHeight_ > jumpHeight_ * 0.5f) {
    punchState_ = "aerial_attack";
    currentPunch_ = 0;
    currentDelayPunching_ = kAerialAttack;
    newPunch_ = true;
    return;
  }
  // Presses low in a jump or during a swing are lost.
  if (currentJumpHeight_ != 0 || currentDelayPunching_ > 0) return;

  // While the follow-up time lasts, punch 2 leads to 3; after 5, or once the time has run out, the
  // combo starts again at 1.
  const bool continues = currentDelayToNextPunch_ > 0 && currentPunch_ >= 0 && currentPunch_ + 1 <= kComboLength;
  currentPunch_ = continues ? currentPunch_ + 1 : 1;
  newPunch_ = true;
  const char* state = (transformer_ ? kFrenzyCombo : kCombo)[currentPunch_ - 1];
  currentDelayPunching_ = CharacterParts::stateDuration(*this, state);
  halfPunchingTime_ = currentDelayPunching_ / 2;
  punchState_ = state;
}

void Man::hurt() {
  currentDelayHurting_ = kHurtTime;
  // Zero also ends an aerial attack, since it overwrites kAerialAttack.
  currentDelayPunching_ = 0;
  punchState_.clear();
}

void Man::ko() {
  CharacterParts::appendFall(fallPositions_, getPosition().x, getBody()->isFlipX());
  knockOut_ = true;
  currentDelayHurting_ = kKnockOutTime;
  currentDelayPunching_ = 0;
  punchState_.clear();
}

// Running out of HP is not enough: until ko() or a setter marks him knocked out, he still counts
// as alive.
bool Man::isDead() const { return knockOut_ && HP_ <= 0; }
