// The base of every object that lives in a level: one collision body, which is the authority on
// where the object is, and an ordered list of faces, which only show it. Each frame the level
// steps the object: the faces are placed from the body as it stands, then the body moves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "game/objects/Body.h"
#include "game/objects/RefVector.h"
#include "game/visuals/Face.h"

class Obj : public engine::Ref {
 public:
  Obj();
  ~Obj() override;

  virtual int getObjId() const { return objId_; }
  virtual void setObjId(int value) { objId_ = value; }
  virtual Body* getBody() const { return body_.get(); }
  virtual void setBody(Body* value) { body_ = value; }
  virtual RefVector<Obj>& getRanges() { return ranges_; }
  virtual const RefVector<Face>& getFaces() const { return faces_; }

  // The first face of that name, or nullptr.
  Face* getFace(std::string_view name) const;
  // getFace("char") and getFace("shadow"), without comparing names: asked many times a frame.
  Face* getCharFace() const {
    if (rolesSeen_ != Face::roleChanges()) findRoleFaces();
    return charFace_;
  }
  Face* getShadowFace() const {
    if (rolesSeen_ != Face::roleChanges()) findRoleFaces();
    return shadowFace_;
  }
  void addFace(Face* face) {
    faces_.pushBack(face);
    rolesSeen_ = 0;
  }
  // Removes the first face of that name; nothing when there is none.
  void removeFace(const std::string& name);
  // Switches the face to a state it knows; unknown names (and faces) change nothing.
  void setState(std::string_view stateName, std::string_view faceName) {
    Face* face = faceName == std::string_view("char") ? getCharFace() : getFace(faceName);
    // Most frames ask for the state already running: nothing to switch.
    if (face && !face->isRunningState(stateName)) switchState(*face, stateName);
  }

  // The body's position ((0, 0) for an object without a body).
  engine::Vec2 getPosition() const { return body_ ? body_->getPosition() : engine::Vec2(); }
  void setPosition(engine::Vec2 p);

  // One frame: faces placed from the body, the body's step, then the ranges follow and step.
  virtual void update(float dt);

  // Whether a step would move nothing: the body and every range stand still and do not turn.
  bool isAtRest() const;
  // The faces placed from the body as it stands, without a step.
  void placeFaces();
  // Holds every face's actions (Face::hold), or starts them again (its state from the beginning).
  void holdFaces();
  void resumeHeldFaces();

  // What the faces copy from the body, read once for all of them.
  struct Placement;

 private:
  static void placeFace(Face& face, const Placement& body);
  static void switchState(Face& face, std::string_view stateName);
  void findRoleFaces() const;
  void updateRanges(float dt);

  int objId_;
  engine::Ptr<Body> body_;
  RefVector<Obj> ranges_;
  RefVector<Face> faces_;
  // The first "char" and "shadow" faces, as found when Face::roleChanges() was rolesSeen_
  // (0: faces_ changed since).
  mutable std::uint64_t rolesSeen_ = 0;
  mutable Face* charFace_ = nullptr;
  mutable Face* shadowFace_ = nullptr;
};
