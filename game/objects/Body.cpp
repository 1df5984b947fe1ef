/*
 * Supplies the starting values both constructors rely on; a plain field left out here would start
 * indeterminate, having no initializer of its own.
 */
#include "game/objects/Body.h"

void Body::initialize() {
  rect_ = false;
  position_ = engine::Vec2(0, 0);
  velocity_ = engine::Vec2(0, 0);
  rotationVelocity_ = 0;
  physical_ = true;
  visible_ = true;
  priority_ = 0;
  rotation_ = 0;
  scaleX_ = 1.0f;
  scaleY_ = 1.0f;
  anchorPoint_ = engine::Vec2(0.5f, 0.5f);
  rotationSkewY_ = 0;
  rotationSkewX_ = 0;
  flipX_ = false;
  flipY_ = false;
  box2DBody_ = nullptr;
  freeze_ = false;
}
