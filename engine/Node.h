// The node tree: every visible thing is a node with a place, a look and children drawn over it.
//
// Coordinates: a node's position is the point of its parent's space where its anchor point lies;
// the anchor is a fraction of the content size ((0.5, 0.5) is the centre). Rotation is in degrees,
// clockwise. Children are kept sorted by z-order; children with equal z-order keep the order in
// which they were added (or last reordered). Lower z-order draws first (under).
//
// Ownership: a parent owns one reference on each child. A node is "running" while it is in the
// tree of the running scene; only then do its actions, scheduled callbacks and input listeners
// work (they are paused, not lost, while it is off stage).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class ShaderProgram;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  // Second-phase initialisation of factories; subclasses extend it.
  virtual bool init() { return true; }
  ~Node() override;

  // --- Children ---------------------------------------------------------------------------
  void addChild(Node* child);  // z-order 0 (or the child's own z-order if already set)
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  // Removing with cleanup also stops the child's (and its subtree's) actions and callbacks.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);

  // Children in drawing order.
  const std::vector<Node*>& getChildren() const {
    sortChildren();
    return children_;
  }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;  // the first in drawing order
  Node* getParent() const { return parent_; }
  // The scene this node is in, or nullptr.
  Scene* getScene() const;

  // --- Order and identity -----------------------------------------------------------------
  // Moves `child` to z-order `z`; it goes after the siblings that already have that z-order.
  // The game re-sorts every face by depth each frame, so this only marks the children to be put
  // in order when next read; arrivals are unique, so that order is the same as at every move.
  void reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrival_++;
    childrenUnsorted_ = true;
  }
  int getLocalZOrder() const { return localZOrder_; }
  void setLocalZOrder(int z);
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // A retained object carried for the owner (released when replaced or with the node).
  Ref* getUserObject() const { return userObject_.get(); }
  void setUserObject(Ref* object) { userObject_ = object; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

  // --- Geometry ---------------------------------------------------------------------------
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { position_ = Vec2(x, y); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }

  virtual void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  // Scenes and layers place their bottom-left corner at their position whatever the anchor.
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  virtual void setContentSize(Size size) { contentSize_ = size; }
  const Size& getContentSize() const { return contentSize_; }

  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
  void setScaleX(float sx) { scaleX_ = sx; }
  void setScaleY(float sy) { scaleY_ = sy; }
  float getScale() const { return scaleX_; }  // meaningful when both scales are equal
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }

  // The node's rectangle (0, 0, content size) in its parent's space.
  Rect getBoundingBox() const;
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  // World space is the scene's space: design pixels, origin at the bottom left.
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // Node space relative to the anchor point.
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;

  // --- Look ---------------------------------------------------------------------------
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // Visible, and so is every ancestor: only then is it drawn (and can its menu be tapped).
  bool isVisibleUpToRoot() const {
    for (const Node* node = this; node; node = node->parent_)
      if (!node->visible_) return false;
    return true;
  }

  // 0 (transparent) to 255. With cascading on (the default) children are multiplied by it.
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t getOpacity() const { return opacity_; }
  // The opacity the node is drawn with: its own times its ancestors' (while they cascade).
  std::uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

  // A tint: the picture's colours are multiplied by it (white leaves them unchanged). It does
  // not cascade unless enabled.
  virtual void setColor(Color3B color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  Color3B getDisplayedColor() const;
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // A custom-shader slot kept for the game; the renderers draw every node the same way.
  void setShaderProgram(ShaderProgram* program);
  ShaderProgram* getShaderProgram() const;

  // --- Life on stage ------------------------------------------------------------------
  bool isRunning() const { return running_; }
  // Called when the node (with its parent) enters or leaves the running scene; overrides must
  // call the base, which notifies the children and resumes or pauses actions and callbacks.
  virtual void onEnter();
  virtual void onExit();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  // Stops the node's actions and scheduled callbacks, and its children's.
  virtual void cleanup();

  // --- Actions --------------------------------------------------------------------------
  // Starts `action` on this node (the action manager keeps it); returns it.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- Scheduled callbacks ------------------------------------------------------------
  // Calls update(dt) every frame at `priority` (lower first).
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  // Calls `callback` every frame under `key`; rescheduling a key replaces it.
  void schedule(std::function<void(float)> callback, const std::string& key, int priority = 0);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Pauses or resumes this node's actions and callbacks (not its children's).
  void pause();
  void resume();

  // --- Drawing ------------------------------------------------------------------------
  // Draws the node and its children, back to front. Called by the director.
  virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
                     Color3B parentColor);
  // Draws this node alone with its world transform and displayed opacity and colour.
  virtual void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color);

  // Order of arrival: ties of z-order are broken by it. Internal, for the touch dispatcher.
  std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

 protected:
  Node();
  // Drawing order of siblings: by z-order, then by arrival.
  static bool drawsBefore(const Node* a, const Node* b);
  // Where a child of this node sits in the (sorted) children, or end().
  std::vector<Node*>::iterator findChild(Node* child);
  // Puts the children back in drawing order after moves (they are sorted when read).
  void sortChildren() const;
  void detachChild(Node* child, std::size_t index, bool cleanup);

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;  // each retained; in drawing order unless childrenUnsorted_
  mutable bool childrenUnsorted_ = false;

 private:
  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool running_ = false;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = false;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  int localZOrder_ = 0;
  int tag_ = INVALID_TAG;
  std::uint64_t orderOfArrival_ = 0;
  static inline std::uint64_t nextArrival_ = 1;  // the next arrival handed out, to any node
  Ptr<Ref> userObject_;
  void* userData_ = nullptr;
  Ptr<Ref> shaderProgram_;
};

}  // namespace engine
