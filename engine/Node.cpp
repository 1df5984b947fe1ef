/*
 * Keeps the node tree and passes stage events, transforms, tint and drawing through it. Adding a
 * child to a running node makes it enter at once, and removing it runs its exit first, so running_
 * follows the tree. Sibling order is repaired lazily: changes set childrenUnsorted_, and reads
 * through getChildren, findChild or visit sort before use. Actions, timed callbacks and listeners
 * live in the director's managers, keyed by the node, which pauses, resumes and removes them
 * there.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ShaderProgram.h"

namespace engine {
namespace {

// Update callbacks share the scheduler's keys with schedule(), so a callback scheduled under this
// name would replace the node's update.
constexpr const char* kUpdateKey = "engine.update";

Director& director() { return Director::getInstance(); }

}  // namespace

Node* Node::create() {
  auto* node = new Node();
  node->init();
  // The caller gets no reference of its own: it must add the node to a parent or retain it to keep
  // it.
  node->autorelease();
  return node;
}

Node::Node() : orderOfArrival_(nextArrival_++) {}

Node::~Node() {
  // Scheduled callbacks such as the update lambda hold a bare pointer to this node, so they must
  // go before it does.
  director().getScheduler().unscheduleAllForTarget(this);
  director().getEventDispatcher().removeEventListenersForTarget(this);
  for (Node* child : children_) {
    // A child that someone else retains outlives this node, so its parent pointer is cleared
    // before the release. No exit or cleanup calls are made here.
    child->parent_ = nullptr;
    child->release();
  }
}

// --- Children ---------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  // A child that already has a parent is ignored, not moved; callers detach it first.
  if (!child || child == this || child->parent_) return;
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  // A fresh arrival number places the child after siblings of equal z-order. With z-orders 0, 0, 5
  // in place, adding another 5 keeps the order, while adding a 0 marks the list for sorting.
  child->orderOfArrival_ = nextArrival_++;
  // Drawing order puts it after every sibling of lower or equal z-order.
  if (!children_.empty() && drawsBefore(child, children_.back())) childrenUnsorted_ = true;
  children_.push_back(child);
  // Off stage, the child waits for this node's own onEnter to reach it.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (child) child->tag_ = tag;
  addChild(child, localZOrder);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
  // The exit calls run while the child still has its parent, so overrides can reach it. The
  // release comes last because it may destroy the child.
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup, actions and callbacks stay registered, paused by onExit, and resume if the
  // node enters again.
  if (cleanup) child->cleanup();
  children_.erase(children_.begin() + std::ptrdiff_t(index));
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  auto it = findChild(child);
  if (it != children_.end()) detachChild(child, std::size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Exits may remove further children; take them one at a time from the end.
  while (!children_.empty()) {
    // An exit may have changed the order, so each round sorts again; children leave topmost first.
    sortChildren();
    Node* child = children_.back();
    detachChild(child, children_.size() - 1, cleanup);
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : getChildren())
    if (child->tag_ == tag) return child;
  return nullptr;
}

Scene* Node::getScene() const {
  // Climbs to the root, which may be this node itself; a tree whose root is not a Scene gives
  // nullptr.
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// Arrivals come from one counter shared by all nodes, so two siblings never tie. This strict order
// is what lets findChild use a binary search.
bool Node::drawsBefore(const Node* a, const Node* b) {
  return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                            : a->orderOfArrival_ < b->orderOfArrival_;
}

void Node::sortChildren() const {
  if (!childrenUnsorted_) return;
  // Sorting works on a const node because the list and the flag are mutable.
  childrenUnsorted_ = false;
  // Insertion: between two reads only a few children move.
  for (std::size_t i = 1; i < children_.size(); ++i) {
    // Shifts later-drawn siblings up until the moving child fits. If A in A, B, C goes from z 0 to
    // 1, where B is 1 and C is 2, its new arrival puts it behind B: B, A, C after one shift.
    Node* moving = children_[i];
    std::size_t j = i;
    for (; j > 0 && drawsBefore(moving, children_[j - 1]); --j) children_[j] = children_[j - 1];
    children_[j] = moving;
  }
}

std::vector<Node*>::iterator Node::findChild(Node* child) {
  sortChildren();
  // The order has no ties, so the first position not before the child is the child itself, or it
  // is not in the list.
  auto at = std::lower_bound(children_.begin(), children_.end(), child, drawsBefore);
  return at != children_.end() && *at == child ? at : children_.end();
}

void Node::setLocalZOrder(int z) {
  if (parent_)
    parent_->reorderChild(this, z);
  else
    localZOrder_ = z;
}

// --- Geometry ---------------------------------------------------------------------------

Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

AffineTransform Node::getNodeToParentTransform() const {
  // parent ← translate(position) · rotate · scale · translate(−anchor)
  Vec2 anchor = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
  // The sign turns clockwise degrees into the counter-clockwise angle the matrix uses: at 90
  // degrees c is 0 and s is -1, so (1, 0) maps to (0, -1).
  float radians = -rotation_ * 3.14159265358979f / 180.0f;  // clockwise degrees
  float c = std::cos(radians), s = std::sin(radians);
  AffineTransform t;
  t.a = c * scaleX_;
  t.b = s * scaleX_;
  t.c = -s * scaleY_;
  t.d = c * scaleY_;
  // Chosen so that the anchor lands exactly on the position. A 100x40 node centred at (200, 100)
  // with scale 2 gets (100, 60), its bottom-left corner.
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor's matrix goes on the left, so the node's own transform applies first. Nothing is
  // cached; the cost grows with depth.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  // Gives (0, 0) at the node's position, unless the anchor is ignored for positioning, as the
  // anchor is subtracted even then.
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// --- Look -------------------------------------------------------------------------------

std::uint8_t Node::getDisplayedOpacity() const {
  unsigned value = opacity_;
  // Stops at the first ancestor that does not cascade, even if those above it do. Each step rounds
  // down: 128 under a parent of 128 gives 64.
  for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) value = value * p->opacity_ / 255;
  return std::uint8_t(value);
}

Color3B Node::getDisplayedColor() const {
  unsigned r = color_.r, g = color_.g, b = color_.b;
  // Colour cascading is off by default, so this normally returns the node's own colour.
  for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
    r = r * p->color_.r / 255;
    g = g * p->color_.g / 255;
    b = b * p->color_.b / 255;
  }
  return Color3B(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

void Node::setShaderProgram(ShaderProgram* program) { shaderProgram_ = program; }
// The slot is held as a Ref; the downcast holds because setShaderProgram is its only writer.
ShaderProgram* Node::getShaderProgram() const { return static_cast<ShaderProgram*>(shaderProgram_.get()); }

// --- Stage --------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are notified, so a child added during their onEnter enters through
  // addChild.
  running_ = true;
  director().getScheduler().resumeTarget(this);
  director().getActionManager().resumeTarget(this);
  // Copy: a child's onEnter may add or remove siblings.
  std::vector<Ptr<Node>> children(getChildren().begin(), getChildren().end());
  // Skips children that a sibling has removed meanwhile, or that have already entered through
  // addChild.
  for (auto& child : children)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  std::vector<Ptr<Node>> children(getChildren().begin(), getChildren().end());
  // Children leave before this node pauses, the reverse of onEnter; running_ stays true until they
  // are done.
  for (auto& child : children)
    if (child->parent_ == this && child->running_) child->onExit();
  director().getScheduler().pauseTarget(this);
  director().getActionManager().pauseTarget(this);
  running_ = false;
}

void Node::onEnterTransitionDidFinish() {
  std::vector<Ptr<Node>> children(getChildren().begin(), getChildren().end());
  for (auto& child : children)
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  std::vector<Ptr<Node>> children(getChildren().begin(), getChildren().end());
  for (auto& child : children)
    if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<Ptr<Node>> children(getChildren().begin(), getChildren().end());
  // Runs whether or not the children are on stage; the copied references keep them alive through
  // the calls.
  for (auto& child : children) child->cleanup();
}

// --- Actions ----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  // The last argument starts the action paused when the node is off stage; onEnter resumes it.
  if (action) director().getActionManager().addAction(action, this, !running_);
  return action;
}
void Node::stopAction(Action* action) { director().getActionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { director().getActionManager().removeActionByTag(tag, this); }
void Node::stopAllActions() { director().getActionManager().removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return director().getActionManager().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
  return director().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- Scheduling -------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
  // Like actions, the callback starts paused off stage and waits for onEnter.
  director().getScheduler().schedule([this](float dt) { update(dt); }, this, kUpdateKey, priority, !running_);
}
void Node::unscheduleUpdate() { director().getScheduler().unschedule(kUpdateKey, this); }
void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key, int priority) {
  director().getScheduler().schedule(std::move(callback), this, key, priority, !running_);
}
void Node::unschedule(const std::string& key) { director().getScheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return director().getScheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { director().getScheduler().unscheduleAllForTarget(this); }

void Node::pause() {
  // running_ is untouched, so leaving the stage and entering again also ends a manual pause.
  director().getScheduler().pauseTarget(this);
  director().getActionManager().pauseTarget(this);
}
void Node::resume() {
  director().getScheduler().resumeTarget(this);
  director().getActionManager().resumeTarget(this);
}

// --- Drawing ----------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
                 Color3B parentColor) {
  // Hiding a node skips its whole subtree, whatever the children's own flags say.
  if (!visible_) return;
  AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  std::uint8_t opacity = std::uint8_t(unsigned(opacity_) * parentOpacity / 255);
  Color3B color(std::uint8_t(unsigned(color_.r) * parentColor.r / 255),
                std::uint8_t(unsigned(color_.g) * parentColor.g / 255),
                std::uint8_t(unsigned(color_.b) * parentColor.b / 255));
  // Without cascading, children start again from full opacity or white, which also cuts off what
  // this node inherited. At opacity 128 under 128 they receive 64 with cascading and 255 without.
  std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
  Color3B childColor = cascadeColor_ ? color : Color3B::white();
  // Sorting makes the negative z-orders a prefix of the list: with -2, -1, 0, 3 the first two
  // draw, then this node, then the rest over it.
  sortChildren();
  std::size_t i = 0;
  // Children below zero first, then this node, then the rest.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, transform, childOpacity, childColor);
  draw(renderer, transform, opacity, color);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, childOpacity, childColor);
}

// A plain node draws nothing itself but still places and tints its children.
void Node::draw(Renderer&, const AffineTransform&, std::uint8_t, Color3B) {}

}  // namespace engine
