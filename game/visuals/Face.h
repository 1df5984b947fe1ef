// A sprite with named animation states, one of which runs at a time. Objects switch states by
// name; the face stops the running action and starts the new one.
//
// States come from the object kind's animation file (AnimationFile.h describes its shape) and from
// numbered sprite-frame patterns.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/AnimationFile.h"

class Face : public engine::Sprite {
 public:
  using StateMap = std::map<std::string, engine::Ptr<engine::Action>>;

  // An empty face (no picture until a state or a frame is set). Autoreleased.
  static Face* create();
  // A face showing a sprite frame of the cache (empty when the name is unknown). Autoreleased.
  static Face* createWithSpriteFrameName(const std::string& name);
  ~Face() override;

  virtual bool isAllowUpdate() const { return allowUpdate_; }
  virtual void setAllowUpdate(bool value) { allowUpdate_ = value; }
  // getName and getOOVector are asked for every face each frame; no face kind changes them.
  virtual const std::string& getName() const final { return name_; }
  virtual void setName(const std::string& value) {
    name_ = value;
    const bool isChar = value == "char";
    const bool isShadow = value == "shadow";
    if (isChar != isChar_ || isShadow != isShadow_) ++roleChanges_;
    isChar_ = isChar;
    isShadow_ = isShadow;
  }
  // The two faces that are drawn by depth; asked every frame, so kept apart from the name text.
  bool isCharFace() const { return isChar_; }
  bool isShadowFace() const { return isShadow_; }
  // Counts the faces that became or stopped being a "char" or "shadow" face (never 0): whoever
  // remembers which face has that role knows the answer still holds while this stays the same.
  static std::uint64_t roleChanges() { return roleChanges_; }
  // A face moved by its skeleton rather than by frame animations.
  bool isBone() const { return bone_; }
  virtual engine::Vec2 getOOVector() const final { return ooVector_; }
  virtual void setOOVector(engine::Vec2 value) { ooVector_ = value; }
  virtual const StateMap& getStates() const { return states_; }

  // The action registered under name, or nullptr.
  engine::Action* getState(const std::string& name) const;
  // The action now running (or last run: a finished state stays the face's state), or nullptr.
  engine::Action* getState() const { return state_.get(); }
  // The first name (in name order) the running state is registered under; "" when it is none.
  const std::string& getStateName() const {
    if (!state_) return noName();
    if (nameFor_ == state_.get()) return nameOfState_ ? *nameOfState_ : noName();
    return findStateName();
  }
  // Whether asking for the state of that name would switch nothing: it is the one running (not
  // held) and its name maps to it.
  bool isRunningState(std::string_view name) const {
    return state_ && !stateHeld_ && getStateName() == name;
  }
  // Switches to action; the running one is not restarted. nullptr stops the face.
  void setState(engine::Action* action);
  // An unknown name stops the running state and leaves the face still.
  void setState(const std::string& name) { setState(getState(name)); }

  // nullptr is not registered. A later registration replaces an earlier one of the same name.
  void registerState(const std::string& name, engine::Action* action);
  // The frames 1 to 4 of pattern over 0.8 s, looping.
  void registerState(const std::string& name, const std::string& pattern);
  void removeState(const std::string& name);
  // Stops every registered state that runs on the face (a running state keeps its face alive).
  void stopStates();
  // For a face nobody sees for a while: its running state is stopped (it stays the state) and
  // its other actions are paused. resumeHeld() starts the state again from its beginning and
  // resumes the rest.
  void hold();
  void resumeHeld();
  bool isStateHeld() const { return stateHeld_; }

  // Registers the animations of an already read file (the animation cache receives them too).
  void registerAnimations(const AnimationFile& file, const AnimationList& catalogue);

  // Frames named by pattern formatted with (i, to) for i from from to to; names missing from the
  // sprite-frame cache are left out. Textures are switched to nearest-neighbour sampling.
  static std::vector<engine::SpriteFrame*> createFrameVector(const std::string& pattern, int from, int to);
  // A frame animation of the pattern's frames over duration seconds (ping-pong plays them forth
  // and back: f1..fn fn..f1), once or forever. nullptr when no frame exists.
  static engine::Action* createState(const std::string& pattern, int from, int to, float duration, bool loop,
                                     bool pingPong);
  static engine::Action* createState(const std::string& pattern, int count, float duration, bool loop,
                                     bool pingPong);
  static engine::Action* createState(const std::string& pattern, float duration, bool loop);

  // Loads "ani-<key>.plist" and registers its animations as states: each under the longest
  // catalogue name its own name contains, looping as that entry says. A file that cannot be used
  // registers nothing; a key that is not a plain name (a path) reads no file.
  void initFaceForKey(const std::string& key, const AnimationList& catalogue);

  // Leaving the stage also removes the face's children.
  void onExit() override;

  // No face kind places itself otherwise: the object step sets these on every face each frame.
  void setAnchorPoint(engine::Vec2 anchor) final { Sprite::setAnchorPoint(anchor); }
  void setVisible(bool visible) final { Sprite::setVisible(visible); }

 protected:
  Face() = default;
  // For the skeletal face.
  explicit Face(bool bone) : bone_(bone) {}

 private:
  static const AnimationFile::Built& buildFrom(const AnimationFile& file);
  const std::string& findStateName() const;
  static const std::string& noName();

  inline static std::uint64_t roleChanges_ = 1;
  bool bone_ = false;
  bool allowUpdate_ = true;
  bool isChar_ = false;
  bool isShadow_ = false;
  std::string name_;
  engine::Vec2 ooVector_;
  StateMap states_;
  engine::Ptr<engine::Action> state_;  // one of states_ (kept even if it is removed from them)
  bool stateHeld_ = false;             // state_ was stopped by hold()
  // getStateName's last answer, for nameFor_ and the states as they were; the bot and the trace
  // ask every frame.
  mutable const engine::Action* nameFor_ = nullptr;
  mutable const std::string* nameOfState_ = nullptr;
};
