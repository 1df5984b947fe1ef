/*
 * Shows one object at a time and steps through kinds and states by index. A click just moves an
 * index and raises a flag; update() then does the work, so faces are swapped outside the menu
 * callback. loadKind() replaces the object, its faces and the list of states, and restarts the
 * state index at 0. The faces are children of the display layer, not of the object, so they have
 * to be added and removed along with it.
 */
#include "game/screens/GalleryScene.h"

#include "engine/Director.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemLabel.h"
#include "game/model/GameModel.h"
#include "game/model/Utils.h"
#include "game/objects/Man.h"
#include "game/screens/UGLayer.h"
#include "game/screens/UGLayerColor.h"
#include "game/screens/UGMenu.h"
#include "game/visuals/Face.h"

namespace {

constexpr int kLabelSize = 20;
// The names and buttons are drawn over the object (its faces lie at z-order 1), so a big kind
// never hides them.
constexpr int kTextZ = 2;

// Steps past either end come round to the other. The remainder of a negative number is negative in
// C++, hence the added count: with 39 kinds, -1 becomes 38 and 39 becomes 0. An empty list gives 0
// and avoids a division by zero.
int wrapped(int index, int count) {
  if (count <= 0) return 0;
  return ((index % count) + count) % count;
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. The position
// in this list is the character index, and the string is the key given to initFaces().
const std::vector<std::string>& GalleryScene::objectKeyList() {
  static const std::vector<std::string> keys = {
      "agent", "axe_fireman", "baseball_batter", "baseball_pitcher", "baton_cop", "biker", "boss1", "boss2",
      "boss3", "boss4", "boss5", "coder", "doors", "fist_cop", "fist_fireman", "fist_man", "forklift", "fx",
      "golfer", "gorilla", "guard_big", "guard", "laser_nerd", "manly_man", "mime", "ninja", "pistol_cop",
      "player", "projectiles", "rifle_man", "riot_cop", "runner", "man_big", "spikes", "tank", "water_spray",
      "weapons", "worker", "zombie"};
  return keys;
}

// The keys are copied before initialize() runs, which already reads the first of them for the
// label.
GalleryScene::GalleryScene() : objectKeys(objectKeyList()) { initialize(); }

GalleryScene* GalleryScene::create() { return new GalleryScene(); }

GalleryScene::~GalleryScene() = default;

void GalleryScene::initialize() {
  createLayers();
  createLayersContent();
  // Listeners that take no touch and no key: the viewer reacts only through its menu.
  engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
  engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
  dispatcher.addEventListenerWithSceneGraphPriority(touches, this);
  engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
  dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
}

void GalleryScene::createLayers() {
  // Added before the display layer at the same z-order, so it is drawn behind it.
  UGLayerColor* black = UGLayerColor::create();
  black->initWithColor(engine::Color4B(0, 0, 0, 255));
  addChild(black);
  displayLayer = UGLayer::create();
  addChild(displayLayer);
}

void GalleryScene::createLayersContent() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  const float w = screen.width;
  const float h = screen.height;

  characterLabel = Utils::createLabel(objectKeys.front(), kLabelSize);
  characterLabel->setDimensions(0, 0);
  characterLabel->setPosition(w * 0.5f, h - 50);
  displayLayer->addChild(characterLabel, kTextZ);
  stateLabel = Utils::createLabel("", kLabelSize);
  stateLabel->setDimensions(0, 0);
  stateLabel->setPosition(w * 0.5f, 50);
  displayLayer->addChild(stateLabel, kTextZ);

  UGMenu* menu = UGMenu::create();
  menu->setPosition(0, 0);
  displayLayer->addChild(menu, kTextZ);
  struct ButtonSpec {
    const char* text;
    void (GalleryScene::*callback)(engine::Ref*);
    float dx;
    float dy;
  };
  // Offsets are from the middle of the screen: at 480 by 320, NEXT OBJ lies at (140, 210). Kinds
  // are on the left, states on the right.
  const ButtonSpec buttons[] = {
      {"NEXT OBJ", &GalleryScene::onNextCharacterClick, -100, 50},
      {"PREVIOUS OBJ", &GalleryScene::onPreviousCharacterClick, -100, -50},
      {"NEXT STATE", &GalleryScene::onNextAnimationClick, 100, 50},
      {"PREVIOUS STATE", &GalleryScene::onPreviousAnimationClick, 100, -50},
  };
  for (const ButtonSpec& spec : buttons) {
    engine::MenuItemLabel* item = Utils::createButtonLabel(spec.text, kLabelSize);
    // Copied so that the lambda holds the method pointer itself and not a reference into the local
    // table.
    auto callback = spec.callback;
    item->setCallback([this, callback](engine::Ref* sender) { (this->*callback)(sender); });
    item->setPosition(w * 0.5f + spec.dx, h * 0.5f + spec.dy);
    menu->addChild(item);
  }

  // Comes last, since it writes to both labels and adds faces to the display layer.
  loadKind();
}

// The old faces leave the layer while the object still exists, because they are found through it;
// dropped first, they would stay on screen under the new kind. The position is set before the
// faces are added, as they copy it once.
void GalleryScene::loadKind() {
  if (object) {
    removeFaces(object.get());
    object = nullptr;
  }
  stateNames.clear();
  // An index from the previous kind could lie past the end of the new list.
  animationIndex = 0;

  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  object = Man::create();
  object->initFaces(getCurrentKey(), GameModel::getInstance()->getAnimations());
  object->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.5f));
  addFacesToLayer(object.get(), displayLayer, 1);

  stateNames = object->getListStates();
  characterLabel->setString(getCurrentKey());
  showState(stateNames.empty() ? std::string() : stateNames.front());
}

// An empty name, from a kind without states, clears the label and leaves the object as it is.
void GalleryScene::showState(const std::string& name) {
  if (!name.empty()) object->setState(name, "char");
  stateLabel->setString(name);
}

void GalleryScene::addFacesToLayer(Obj* obj, engine::Node* layer, int z) {
  Body* body = obj->getBody();
  for (Face* face : obj->getFaces()) {
    face->setPosition(obj->getPosition());
    // Without a body the faces get the position alone and keep their own anchor, flip and scale.
    if (body) {
      face->setAnchorPoint(body->getAnchorPoint());
      face->setFlippedX(body->isFlipX());
      face->setScale(body->getScaleX(), body->getScaleY());
    }
    layer->addChild(face, z);
  }
}

void GalleryScene::removeFaces(Obj* obj) {
  for (Face* face : obj->getFaces()) face->removeFromParentAndCleanup(true);
}

// Two clicks within one frame move the index by two but load a single kind.
void GalleryScene::onNextCharacterClick(engine::Ref*) {
  characterIndex = wrapped(characterIndex + 1, static_cast<int>(objectKeys.size()));
  characterChanged = true;
  engine::log("Character: %d", characterIndex);
}

void GalleryScene::onPreviousCharacterClick(engine::Ref*) {
  characterIndex = wrapped(characterIndex - 1, static_cast<int>(objectKeys.size()));
  characterChanged = true;
  engine::log("Character: %d", characterIndex);
}

// Counts in the list of the kind now shown, even if a change of kind is already waiting for
// update().
void GalleryScene::onNextAnimationClick(engine::Ref*) {
  animationIndex = wrapped(animationIndex + 1, static_cast<int>(stateNames.size()));
  animationChanged = true;
  engine::log("Animation: %d", animationIndex);
}

void GalleryScene::onPreviousAnimationClick(engine::Ref*) {
  animationIndex = wrapped(animationIndex - 1, static_cast<int>(stateNames.size()));
  animationChanged = true;
  engine::log("Animation: %d", animationIndex);
}

void GalleryScene::update(float) {
  // The kind goes before the state: loadKind() resets the index and refills the names, so a state
  // click from the same frame shows the first state of the new kind rather than using an old
  // index.
  if (characterChanged) {
    characterChanged = false;
    loadKind();
  }
  if (animationChanged) {
    animationChanged = false;
    // With no states the index is 0, which would still be out of range.
    if (!stateNames.empty()) showState(stateNames[static_cast<std::size_t>(animationIndex)]);
  }
}

void GalleryScene::onExit() {
  AbstractScene::onExit();
  removeAllChildrenWithCleanup(true);
  // The layer tree held these, so the plain pointers are cleared once the children are gone.
  characterLabel = nullptr;
  stateLabel = nullptr;
  displayLayer = nullptr;
}
