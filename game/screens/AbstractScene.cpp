/*
 * Sets up an engine scene on construction, forwards the flash calls to ButtonFlash, and looks up
 * nodes in a map that shares their ownership.
 */
#include "game/screens/AbstractScene.h"

#include "engine/MenuItemSprite.h"
#include "game/screens/ButtonFlash.h"

// Initialisation comes first, so a subclass constructor can add children straight away; the pool
// already owns one reference, so nobody deletes the scene by hand.
AbstractScene::AbstractScene() {
  engine::Scene::init();
  autorelease();
}

AbstractScene::~AbstractScene() = default;

void AbstractScene::onEnter() { engine::Scene::onEnter(); }

void AbstractScene::onExit() { engine::Scene::onExit(); }

void AbstractScene::flashOn(engine::Node* sprite) { ButtonFlash::flashOn(sprite); }

void AbstractScene::flashOff(engine::Node* sprite) { ButtonFlash::flashOff(sprite); }

void AbstractScene::flash(engine::Node* sprite) { ButtonFlash::flash(sprite); }

void AbstractScene::flashCallback(engine::Node* node) { ButtonFlash::flashOff(node); }

void AbstractScene::handleFlashButton(engine::Ref* sender) { ButtonFlash::handleFlashButton(sender); }

void AbstractScene::checkFlash(engine::MenuItemSprite* item) { ButtonFlash::checkFlash(item); }

void AbstractScene::setNamedNode(const std::string& name, engine::Node* node) { namedNodes[name] = node; }

// An unknown name gives null rather than an empty entry, so callers must check.
engine::Node* AbstractScene::getNamedNode(const std::string& name) const {
  auto it = namedNodes.find(name);
  return it == namedNodes.end() ? nullptr : it->second.get();
}
