/*
 * Sets up an engine layer on construction, forwards the flash calls to ButtonFlash, and keeps a
 * name-to-node map that holds a reference to what it stores.
 */
#include "game/screens/AbstractLayer.h"

#include "engine/MenuItemSprite.h"
#include "game/screens/ButtonFlash.h"

// The layer is already initialised and in the release pool when a subclass constructor body runs,
// so subclasses must not call autorelease again.
AbstractLayer::AbstractLayer() {
  engine::Layer::init();
  autorelease();
}

AbstractLayer::~AbstractLayer() = default;

void AbstractLayer::onEnter() { engine::Layer::onEnter(); }

void AbstractLayer::onExit() { engine::Layer::onExit(); }

void AbstractLayer::flashOn(engine::Node* sprite) { ButtonFlash::flashOn(sprite); }

void AbstractLayer::flashOff(engine::Node* sprite) { ButtonFlash::flashOff(sprite); }

void AbstractLayer::flash(engine::Node* sprite) { ButtonFlash::flash(sprite); }

void AbstractLayer::flashCallback(engine::Node* node) { ButtonFlash::flashOff(node); }

void AbstractLayer::handleFlashButton(engine::Ref* sender) { ButtonFlash::handleFlashButton(sender); }

void AbstractLayer::checkFlash(engine::MenuItemSprite* item) { ButtonFlash::checkFlash(item); }

// Reusing a name replaces the earlier node and drops the map's reference to it.
void AbstractLayer::setNamedNode(const std::string& name, engine::Node* node) { namedNodes[name] = node; }

engine::Node* AbstractLayer::getNamedNode(const std::string& name) const {
  auto it = namedNodes.find(name);
  return it == namedNodes.end() ? nullptr : it->second.get();
}
