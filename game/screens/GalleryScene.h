// A viewer of every object kind's animation states: one object in the middle of a black screen,
// buttons to step through the kinds and through the current kind's states, and both names on
// screen. A developer's tool: nothing in the game flow installs it and it fires no events.
#pragma once

#include <string>
#include <vector>

#include "engine/Ptr.h"
#include "game/screens/AbstractScene.h"

namespace engine {
class Label;
}
class GameEvent;
class Man;
class Obj;
class UGLayer;

class GalleryScene : public AbstractScene {
 public:
  GalleryScene();
  static GalleryScene* create();
  ~GalleryScene() override;

  // The 39 kinds in browsing order.
  static const std::vector<std::string>& objectKeyList();

  void onNextCharacterClick(engine::Ref* sender);
  void onPreviousCharacterClick(engine::Ref* sender);
  void onNextAnimationClick(engine::Ref* sender);
  void onPreviousAnimationClick(engine::Ref* sender);

  // Every face of the object at its position, with the body's anchor, flip and scale.
  static void addFacesToLayer(Obj* object, engine::Node* layer, int z);
  static void removeFaces(Obj* object);

  void processEvent(GameEvent*) {}
  // Applies the clicks of the last frame once.
  void update(float dt) override;
  void onExit() override;

  const std::string& getCurrentKey() const { return objectKeys[static_cast<std::size_t>(characterIndex)]; }
  const std::vector<std::string>& getStateNames() const { return stateNames; }
  int getCharacterIndex() const { return characterIndex; }
  int getAnimationIndex() const { return animationIndex; }
  engine::Label* getCharacterLabel() const { return characterLabel; }
  engine::Label* getStateLabel() const { return stateLabel; }
  Man* getObject() const { return object.get(); }

 private:
  void initialize();
  void createLayers();
  void createLayersContent();
  void loadKind();
  void showState(const std::string& name);

  std::vector<std::string> objectKeys;
  int characterIndex = 0;
  int animationIndex = 0;
  bool characterChanged = false;
  bool animationChanged = false;
  engine::Ptr<Man> object;
  std::vector<std::string> stateNames;
  engine::Label* characterLabel = nullptr;  // children of the display layer
  engine::Label* stateLabel = nullptr;
  UGLayer* displayLayer = nullptr;  // child of this scene
};
