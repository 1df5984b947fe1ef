// The base of every screen: an engine scene that is also a View of the event bus, with a registry
// of the screen's named nodes and the pressed-button flash.
//
// A new scene starts in the release pool; the director's scene stack keeps it once it runs.
#pragma once

#include <map>
#include <string>

#include "engine/Ptr.h"
#include "engine/Scene.h"
#include "game/app/View.h"

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine

class AbstractScene : public engine::Scene, public View {
 public:
  ~AbstractScene() override;

  void onEnter() override;
  void onExit() override;

  void flashOn(engine::Node* sprite);
  void flashOff(engine::Node* sprite);
  void flash(engine::Node* sprite);
  void flashCallback(engine::Node* node);
  void handleFlashButton(engine::Ref* sender);
  void checkFlash(engine::MenuItemSprite* item);

  // The registry of named nodes (each kept alive by it).
  void setNamedNode(const std::string& name, engine::Node* node);
  engine::Node* getNamedNode(const std::string& name) const;
  const std::map<std::string, engine::Ptr<engine::Node>>& getNamedNodes() const { return namedNodes; }

  // What kind of screen this is ("title", "chapter", "game", "gallery"), set by whoever installs
  // it; the headless trace reports it.
  const std::string& getScreenName() const { return screenName; }
  void setScreenName(const std::string& name) { screenName = name; }

 protected:
  AbstractScene();

 private:
  std::map<std::string, engine::Ptr<engine::Node>> namedNodes;
  std::string screenName;
};
