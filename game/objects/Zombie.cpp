/*
 * Builds an opponent from its type string and starts its timed actions. The type picks a
 * statistics row, from which the shadow, body and attack range are made, and initFaces then adds
 * the animations. Actions work by setting delay counters, mostly from the length of an animation
 * state. Apart from the one in aim(), nothing here counts them down, so the caller has to do it
 * through the setters.
 */
#include "game/objects/Zombie.h"

#include <algorithm>
#include <initializer_list>

#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Sequence.h"
#include "game/objects/CharacterParts.h"
#include "game/objects/ZombieStats.h"
#include "game/visuals/Face.h"

namespace {

constexpr float kBodyScale = 2;
constexpr float kFireWindUp = 0.5f;  // shooters hold their pose before the next move
constexpr float kAimInterval = 5;
constexpr float kHurtTime = 0.5f;
constexpr float kKnockOutTime = 1.5f;

bool isOneOf(const std::string& type, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&type](const char* name) { return type == name; });
}

}  // namespace

Zombie::Zombie(const std::string& type) : type_(type), families_(familiesOf(type)) { initBody(); }

// Skips initBody, so the statistics stay 0 and the attack range stays null.
Zombie::Zombie(const std::string& type, engine::Vec2 pos) : type_(type), families_(familiesOf(type)), pos_(pos) {}

Zombie::~Zombie() = default;

Zombie* Zombie::create(const std::string& type) {
  auto* zombie = new Zombie(type);
  zombie->autorelease();
  return zombie;
}

Zombie* Zombie::create(const std::string& type, engine::Vec2 pos) {
  auto* zombie = new Zombie(type, pos);
  zombie->autorelease();
  return zombie;
}

// The families are asked many times a frame (by the level and the bot); the type never changes.
Zombie::Families Zombie::familiesOf(const std::string& type) {
  Families families;
  families.fire = isOneOf(type, {"laser_nerd", "pistol_cop", "rifle_man"});
  families.drive = isOneOf(type, {"forklift", "biker"});
  families.block = isOneOf(type, {"riot_cop", "man_big"});
  families.boss = isOneOf(type, {"boss1", "boss2", "boss3", "boss4", "boss5"});
  return families;
}

bool Zombie::isFireType() const { return families_.fire; }
bool Zombie::isDriveType() const { return families_.drive; }
bool Zombie::isBlockType() const { return families_.block; }
bool Zombie::isBossType() const { return families_.boss; }

void Zombie::initBody() {
  const ZombieStats::Row& stats = ZombieStats::forType(type_);
  Face* shadow = CharacterParts::createShadow(stats.shadowFrame);
  addFace(shadow);
  const engine::Size frame = shadow->getContentSize();
  RectBody* body = RectBody::create(frame.width, frame.height);
  body->setScale(kBodyScale);
  setBody(body);

  // Read after setScale, so this is the scaled width: a shadow frame 50 wide gives 100, and the
  // range and reach below are derived from that.
  const float w = body->getWidth();
  rangeAttack_ = RectBody::create(static_cast<float>(w / stats.rangeWidthDivisor), stats.rangeHeight);
  attackableX_ = stats.attackableXPerWidth * w + stats.attackableX;
  attackableY_ = stats.attackableY;
  HP_ = stats.HP;
  strength_ = stats.strength;
  vitality_ = stats.vitality;
  runVelocity_ = stats.runVelocity;

  if (type_ == "boss2") boss2State_ = Boss2State::create();
  if (type_ == "boss3") boss3State_ = Boss3State::create();
  if (type_ == "boss4") boss4State_ = Boss4State::create();
  if (type_ == "boss5") boss5State_ = Boss5State::create();
  // Taken once HP_ holds the row's value, so the opponent starts at full health.
  maxHP_ = HP_;
}

// A kind's animations always come from its own file, whatever key the caller names.
void Zombie::initFaces(const std::string& /*key*/, const AnimationList& animations) {
  AnimatedObject::initFaces(type_, animations);
  setState("idle", "char");
  if (type_ == "boss4") addBoss4States();
}

// The boss sinks into the ground and vanishes, shows again where it rises, and the ground flashes
// where it will come up.
void Zombie::addBoss4States() {
  // Runs after the base initFaces because two of the states wrap ones already registered under the
  // same name. A second call would wrap them again. The zero-length fades switch visibility at
  // once: the face is hidden after "spawn_down" and shown before "spawn_up" begins.
  Face* face = getCharFace();
  face->registerState("thrush", engine::Sequence::create(
                                    engine::FadeIn::create(0),
                                    Face::createState("boss4_spawn%d.png", 1, 5, 0.8f, false, true),
                                    engine::FadeOut::create(0)));
  face->registerState("spawn_down",
                      engine::Sequence::create(face->getState("spawn_down"), engine::FadeOut::create(0)));
  face->registerState("spawn_up", engine::Sequence::create(engine::FadeIn::create(0), face->getState("spawn_up")));
}

// Ignored while an earlier punch or fire is still running. Half time is taken from the animation
// alone: a 0.8 second attack gives 0.4, while a shooter's delay becomes 1.3.
void Zombie::punch() {
  if (currentDelayPunching_ > 0) return;
  const float length = CharacterParts::stateDuration(*this, "attack");
  currentDelayPunching_ = length + (isFireType() ? kFireWindUp : 0.0f);
  halfPunchingTime_ = length / 2;
}

// Shares its counter with punch(), so neither can start during the other, but adds no wind-up.
void Zombie::fire() {
  if (currentDelayPunching_ > 0) return;
  currentDelayPunching_ = CharacterParts::stateDuration(*this, "shoot");
  halfPunchingTime_ = currentDelayPunching_ / 2;
}

// Has a counter of its own, so a running punch does not hold it back, and the half time is left
// alone.
void Zombie::shoot() {
  if (currentDelayShooting_ > 0) return;
  currentDelayShooting_ = CharacterParts::stateDuration(*this, "shoot");
}

// The call that uses up the delay still answers false; the next one answers true. With dt 2 the
// counter goes 5, 3, 1, -1, and the fourth call after a true one is true again.
bool Zombie::aim(float dt) {
  if (currentDelayAiming_ > 0) {
    currentDelayAiming_ -= dt;
    return false;
  }
  currentDelayAiming_ = kAimInterval;
  return true;
}

// Flips hurtUp_ on each hit, so the first gives false. Clearing the punch delays cuts off a punch
// in progress.
void Zombie::hurt() {
  hurtUp_ = !hurtUp_;
  currentDelayHurting_ = kHurtTime;
  currentDelayPunching_ = 0;
  currentDelayAfterPunch_ = 0;
}

// Leaves HP_ alone. The get-up delay is set so that rising ends with the knock-out: a 0.6 second
// "get_up" starts after 0.9 of the 1.5 seconds.
void Zombie::ko() {
  const Body* body = getBody();
  CharacterParts::appendFall(fallPositions_, getPosition().x, body && body->isFlipX());
  knockOut_ = true;
  currentDelayHurting_ = kKnockOutTime;
  currentDelayPunching_ = 0;
  currentDelayAfterPunch_ = 0;
  currentDelayGetUp_ = kKnockOutTime - CharacterParts::stateDuration(*this, "get_up");
}

// Running out of HP is not enough: the opponent must also be knocked out.
bool Zombie::isDead() const { return knockOut_ && HP_ <= 0; }
