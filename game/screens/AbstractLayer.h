// The base of every overlay: an engine layer that is also a View (nobody listens to it: overlays
// fire through their scene's View), with a registry of named nodes and the button flash.
#pragma once

#include <map>
#include <string>

#include "engine/Layer.h"
#include "engine/Ptr.h"
#include "game/app/View.h"

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine

class AbstractLayer : public engine::Layer, public View {
 public:
  ~AbstractLayer() override;

  void onEnter() override;
  void onExit() override;

  void flashOn(engine::Node* sprite);
  void flashOff(engine::Node* sprite);
  void flash(engine::Node* sprite);
  void flashCallback(engine::Node* node);
  void handleFlashButton(engine::Ref* sender);
  void checkFlash(engine::MenuItemSprite* item);

  void setNamedNode(const std::string& name, engine::Node* node);
  engine::Node* getNamedNode(const std::string& name) const;
  const std::map<std::string, engine::Ptr<engine::Node>>& getNamedNodes() const { return namedNodes; }

 protected:
  AbstractLayer();

 private:
  std::map<std::string, engine::Ptr<engine::Node>> namedNodes;
};
