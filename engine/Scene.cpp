/*
 * Builds scenes, layers, color layers, shader programs and touches, and draws the color layers.
 * Each create() allocates an object, sets it up and leaves its first reference to the release
 * pool, so a caller that keeps the result must retain it. The LayerColor initializers all end in
 * the one that takes a width and height.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/ShaderProgram.h"
#include "engine/Touch.h"

namespace engine {

Scene* Scene::create() {
  auto* scene = new Scene();
  scene->init();
  scene->autorelease();
  return scene;
}

bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance().getVisibleSize());
  return true;
}

Layer* Layer::create() {
  auto* layer = new Layer();
  layer->init();
  layer->autorelease();
  return layer;
}

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance().getVisibleSize());
  return true;
}

LayerColor* LayerColor::create() {
  auto* layer = new LayerColor();
  layer->init();
  layer->autorelease();
  return layer;
}

LayerColor* LayerColor::create(Color4B color) {
  auto* layer = new LayerColor();
  layer->initWithColor(color);
  layer->autorelease();
  return layer;
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  auto* layer = new LayerColor();
  layer->initWithColor(color, width, height);
  layer->autorelease();
  return layer;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(Color4B color) {
  Size size = Director::getInstance().getVisibleSize();
  return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
  Layer::init();
  // Layer::init() has just set the visible size, so the requested size must be set after it.
  setContentSize(Size(width, height));
  setColor(Color3B(color.r, color.g, color.b));
  // Color3B has no alpha, so it is kept as the opacity; draw() joins opacity and color into one
  // Color4B again.
  setOpacity(color.a);
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) {
  const Size& size = getContentSize();
  if (opacity == 0 || size.width <= 0 || size.height <= 0) return;
  // The corners run counter-clockwise from the bottom left in local space; `transform` places them
  // on the screen.
  renderer.drawPolygon({Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)},
                       transform, Color4B(color.r, color.g, color.b, opacity));
}

ShaderProgram* ShaderProgram::create(const std::string& name) {
  auto* program = new ShaderProgram();
  program->name_ = name;
  program->autorelease();
  return program;
}

Touch* Touch::create(int id, Vec2 location) {
  auto* touch = new Touch();
  touch->id_ = id;
  // All three positions start out equal, so a new touch has not moved yet.
  touch->location_ = touch->previous_ = touch->start_ = location;
  touch->autorelease();
  return touch;
}

}  // namespace engine
