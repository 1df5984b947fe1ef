/*
 * Keeps an object's faces in line with its body and carries its ranges along. Because update()
 * places the faces before the body steps, they show where the body stood at the start of the
 * frame. The "char" and "shadow" lookups are cached, and searched again after the face list or
 * Face::roleChanges() changes. Without a body, update() does nothing, even for the ranges.
 */
#include "game/objects/Obj.h"

#include <string_view>

#include "game/model/Utils.h"
#include "game/objects/RectBody.h"
#include "game/visuals/FaceBone.h"

// The product is at most 1,000,000,000, which fits a 32-bit int.
Obj::Obj() : objId_(static_cast<int>(Utils::random() * 1000000000.0f)) {}

// A running state keeps its face alive through the action manager; the object's faces must not
// outlive it that way.
Obj::~Obj() {
  for (Face* face : faces_) face->stopStates();
}

Face* Obj::getFace(std::string_view name) const {
  for (Face* face : faces_) {
    if (face->getName() == name) return face;
  }
  return nullptr;
}

void Obj::findRoleFaces() const {
  charFace_ = nullptr;
  shadowFace_ = nullptr;
  for (Face* face : faces_) {
    if (!charFace_ && face->isCharFace()) charFace_ = face;
    if (!shadowFace_ && face->isShadowFace()) shadowFace_ = face;
  }
  rolesSeen_ = Face::roleChanges();
}

void Obj::removeFace(const std::string& name) {
  if (Face* face = getFace(name)) {
    faces_.eraseObject(face);
    // The cached pointers may still name the face just removed, so the next lookup must search
    // again.
    rolesSeen_ = 0;
  }
}

void Obj::switchState(Face& face, std::string_view stateName) {
  if (engine::Action* action = face.getState(std::string(stateName))) face.setState(action);
}

void Obj::setPosition(engine::Vec2 p) {
  if (body_) body_->setPosition(p);
}

struct Obj::Placement {
  engine::Vec2 anchor;
  float rotation;
  float scaleX, scaleY;
  bool visible;
  engine::Vec2 position;
  bool flipX;
};

void Obj::placeFace(Face& face, const Placement& body) {
  // The "char" face keeps its own anchor, while the others take the body's.
  if (!face.isCharFace()) face.setAnchorPoint(body.anchor);
  face.setRotation(body.rotation);
  face.setScale(body.scaleX, body.scaleY);
  // Bones take the body's visibility and bare position; other faces get their own offset and the
  // flip instead, and their visibility is left alone.
  if (face.isBone()) {
    face.setVisible(body.visible);
    face.setPosition(body.position);
    return;
  }
  face.setPosition(body.position + face.getOOVector());
  face.setFlippedX(body.flipX);
}

void Obj::placeFaces() {
  if (!body_) return;
  const Body& body = *body_;
  // The rotation changes sign because body angles run counter-clockwise while the faces turn
  // clockwise.
  const Placement placement{body.getAnchorPoint(), -body.getRotation(), body.getScaleX(), body.getScaleY(),
                            body.isVisible(),      body.getPosition(),  body.isFlipX()};
  for (Face* face : faces_) placeFace(*face, placement);
}

void Obj::update(float dt) {
  if (!body_) return;
  placeFaces();
  body_->update(dt);
  // Most objects have no range: their step needs no more registers than this.
  if (!ranges_.empty()) updateRanges(dt);
}


void Obj::updateRanges(float dt) {
  // Ranges stand on the owner's bottom edge.
  const bool box = body_->isRect() && body_->hasFlaggedShape();
  // The cast relies on the shape check above; any other shape counts as height 0, which puts the
  // range at the body's centre.
  const float height = box ? static_cast<RectBody*>(body_.get())->getHeight() : 0.0f;
  // The first range is put back on it before each range's step.
  for (Obj* range : ranges_) {
    // For an owner at y = 100 with height 40, this is y = 80.
    ranges_.front()->setPosition(getPosition() - engine::Vec2(0, height / 2));
    range->update(dt);
  }
}

namespace {

bool standsStill(const Body* body) {
  if (!body) return true;
  // A frozen body may keep a velocity and still count as standing, but freezing does not stop its
  // turning, which is tested separately.
  const bool moves = !body->isFreeze() && (body->getVelocity().x != 0 || body->getVelocity().y != 0);
  return !moves && body->getRotationVelocity() == 0;
}

}  // namespace

bool Obj::isAtRest() const {
  if (!standsStill(body_.get())) return false;
  for (const Obj* range : ranges_)
    if (!range->isAtRest()) return false;
  return true;
}

void Obj::holdFaces() {
  for (Face* face : faces_) face->hold();
}

void Obj::resumeHeldFaces() {
  for (Face* face : faces_) face->resumeHeld();
}
