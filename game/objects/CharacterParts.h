// Pieces the hero and the enemies build alike: the translucent shadow face, the length of a state
// on the "char" face, the four points of a backwards fall and the shadow's scale in the air.
#pragma once

#include <string>

#include "game/objects/Obj.h"
#include "game/objects/RefVector.h"
#include "game/objects/ThePoint.h"
#include "game/visuals/Face.h"

class CharacterParts {
 public:
  CharacterParts() = delete;

  // A face named "shadow" showing the sprite frame, at opacity 150 with nearest-neighbour sampling.
  static Face* createShadow(const std::string& frameName);
  // Seconds the state's action lasts on the object's "char" face; 0 when either is missing.
  static float stateDuration(const Obj& object, const std::string& state);
  // The fall points away from the side faced: (x -/+ 20, 20), (30, -10), (35, 0), (37, -10).
  static void appendFall(RefVector<ThePoint>& points, float x, bool facingLeft);
  // Scales the "shadow" face by body scale x ((1 - lift / jumpHeight) x 0.7 + 0.3).
  // Inline: every character asks each frame.
  static void scaleShadow(const Obj& object, float lift, float jumpHeight) {
    Face* shadow = object.getShadowFace();
    Body* body = object.getBody();
    if (!shadow || !body) return;
    // Without a jump height to measure the lift against, the shadow stays at its ground size
    // (the ratio would not be a number).
    const float lifted = jumpHeight > 0 ? lift / jumpHeight : 0.0f;
    shadow->setScale(body->getScale() * ((1 - lifted) * 0.7f + 0.3f));
  }
};
