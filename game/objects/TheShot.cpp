/*
 * Turns a type number into a projectile. The constructor looks up damage and picture lift in a
 * fixed table, then sizes the body from the shadow's frame. The picture is added later by
 * initFaces, which applies the stored lift.
 */
#include "game/objects/TheShot.h"

#include "game/objects/CharacterParts.h"
#include "game/visuals/Face.h"

namespace {

constexpr float kRangeHeight = 40;

struct Kind {
  int type;
  float strength;
  engine::Vec2 shotOOVector;
};
// Bullets of street shooters, of the first and the fifth boss, and the laser beam.
constexpr Kind kKinds[] = {
    {1, 15, {0, 10}},
    {2, 15, {0, 20}},
    {3, 15, {0, 18}},
    {4, 15, {0, 20}},
};
// An unlisted type still makes a shot, with strength 0 and a lift of 20.
constexpr Kind kUnknownKind = {0, 0, {0, 20}};

const Kind& kindOf(int type) {
  for (const Kind& kind : kKinds) {
    if (kind.type == type) return kind;
  }
  return kUnknownKind;
}

}  // namespace

TheShot::TheShot(int type, engine::Vec2 pos) : type_(type), pos_(pos) {
  const Kind& kind = kindOf(type);
  strength_ = kind.strength;
  shotOOVector_ = kind.shotOOVector;
  initBody();
}

TheShot::~TheShot() = default;

TheShot* TheShot::create(int type, engine::Vec2 pos) {
  auto* shot = new TheShot(type, pos);
  shot->autorelease();
  return shot;
}

void TheShot::initBody() {
  Face* shadow = CharacterParts::createShadow("shadow1.png");
  addFace(shadow);
  const engine::Size frame = shadow->getContentSize();
  RectBody* body = RectBody::create(frame.width, frame.height);
  setBody(body);
  // As wide as the body, but 40 high whatever the frame's height.
  rangeAttack_ = RectBody::create(body->getWidth(), kRangeHeight);
}

void TheShot::initFaces(const std::string& key, const AnimationList& animations) {
  AnimatedObject::initFaces(key, animations);
  // Must follow the base call, which sets up the face being lifted.
  getCharFace()->setOOVector(shotOOVector_);
  setState("idle", "char");
}
