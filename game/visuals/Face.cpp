#include "game/visuals/Face.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>
#include <tuple>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/RepeatForever.h"
#include "engine/SpriteFrameCache.h"
#include "game/visuals/AnimationFileCache.h"

namespace {

engine::Action* loopedIf(engine::Action* action, bool loop) {
  if (action && loop) return engine::RepeatForever::create(action);
  return action;
}

// The first catalogue state (longest first) whose name occurs in the animation's name.
const FaceState* stateFor(const std::string& animationName, const AnimationList& catalogue) {
  for (const FaceState* state : catalogue) {
    if (state && animationName.find(state->getStateName()) != std::string::npos) return state;
  }
  return nullptr;
}

// stateFor of each of the file's animations. Every enemy and shot of a kind asks with the same
// catalogue, so the matches are kept with the file while the catalogue keeps its entries and names.
const std::vector<const FaceState*>& statesFor(const AnimationFile& file, const AnimationList& catalogue) {
  AnimationFile::Built& built = file.built();
  const auto& sources = file.getAnimations();
  bool same = built.states.size() == sources.size() && built.matchedEntries.size() == catalogue.size();
  for (std::size_t i = 0; same && i < catalogue.size(); ++i)
    same = built.matchedEntries[i] == catalogue[i] &&
           (!catalogue[i] || built.matchedNames[i] == catalogue[i]->getStateName());
  if (same) return built.states;
  built.states.clear();
  for (const AnimationFile::Animation& source : sources) built.states.push_back(stateFor(source.name, catalogue));
  built.matchedEntries.assign(catalogue.begin(), catalogue.end());
  built.matchedNames.clear();
  for (const FaceState* state : catalogue) built.matchedNames.push_back(state ? state->getStateName() : std::string());
  return built.states;
}

// Builds the animation of the frames the sprite-frame cache knows; nullptr when it knows none.
engine::Animation* buildAnimation(const AnimationFile::Animation& source) {
  engine::Animation* animation = nullptr;
  for (const AnimationFile::Frame& frame : source.frames) {
    engine::SpriteFrame* sprite = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame.frameName);
    if (!sprite) continue;
    if (!animation) animation = engine::Animation::create();
    animation->addSpriteFrame(sprite, frame.duration);
  }
  if (animation) animation->setDelayPerUnit(1.0f / source.fps);
  return animation;
}

}  // namespace

Face* Face::create() {
  auto* face = new Face();
  face->init();
  face->autorelease();
  return face;
}

Face* Face::createWithSpriteFrameName(const std::string& name) {
  auto* face = new Face();
  if (!face->initWithSpriteFrameName(name)) face->init();
  face->autorelease();
  return face;
}

Face::~Face() = default;

engine::Action* Face::getState(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : it->second.get();
}

const std::string& Face::findStateName() const {
  nameOfState_ = nullptr;
  for (const auto& entry : states_) {
    if (entry.second.get() == state_.get()) {
      nameOfState_ = &entry.first;
      break;
    }
  }
  nameFor_ = state_.get();
  return nameOfState_ ? *nameOfState_ : noName();
}

const std::string& Face::noName() {
  static const std::string none;
  return none;
}

void Face::setState(engine::Action* action) {
  if (action == state_.get() && !stateHeld_) return;
  stateHeld_ = false;
  if (state_) stopAction(state_.get());
  state_ = action;
  nameFor_ = nullptr;  // a new action may sit where a freed one was
  if (action) runAction(action);
}

void Face::registerState(const std::string& name, engine::Action* action) {
  if (!action) return;
  states_[name] = action;
  nameFor_ = nullptr;
}

void Face::registerState(const std::string& name, const std::string& pattern) {
  registerState(name, createState(pattern, 0.8f, true));
}

void Face::removeState(const std::string& name) {
  states_.erase(name);
  nameFor_ = nullptr;
}

void Face::hold() {
  if (state_ && state_->getTarget() == this) {
    stopAction(state_.get());
    stateHeld_ = true;
  }
  pause();
}

void Face::resumeHeld() {
  resume();
  if (stateHeld_ && state_) runAction(state_.get());
  stateHeld_ = false;
}

void Face::stopStates() {
  for (auto& entry : states_) {
    if (entry.second->getTarget() == this) stopAction(entry.second.get());
  }
  // The running state may have been replaced or removed since it started.
  if (state_ && state_->getTarget() == this) stopAction(state_.get());
  state_ = nullptr;
  stateHeld_ = false;
}

std::vector<engine::SpriteFrame*> Face::createFrameVector(const std::string& pattern, int from, int to) {
  auto& cache = engine::SpriteFrameCache::getInstance();
  // Effects ask for the same few patterns at every hit: the names are formatted and looked up once
  // per state of the sprite-frame cache (whose frames stay alive while it stays the same).
  static std::uint64_t lookedUpIn = 0;
  static std::map<std::tuple<std::string, int, int>, std::vector<engine::SpriteFrame*>> lookedUp;
  if (lookedUpIn != cache.getVersion()) {
    lookedUp.clear();
    lookedUpIn = cache.getVersion();
  }
  auto [entry, isNew] = lookedUp.try_emplace(std::make_tuple(pattern, from, to));
  std::vector<engine::SpriteFrame*>& frames = entry->second;
  if (isNew) {
    for (int i = from; i <= to; ++i) {
      char name[256];
      // Patterns are the game's own constants ("boss4_spawn%d.png"), never content.
      std::snprintf(name, sizeof name, pattern.c_str(), i, to);
      if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(name)) frames.push_back(frame);
    }
  }
  for (engine::SpriteFrame* frame : frames)
    if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
  return frames;
}

engine::Action* Face::createState(const std::string& pattern, int from, int to, float duration, bool loop,
                                  bool pingPong) {
  std::vector<engine::SpriteFrame*> frames = createFrameVector(pattern, from, to);
  if (frames.empty()) return nullptr;
  if (pingPong) frames.insert(frames.end(), frames.rbegin(), frames.rend());
  engine::Animation* animation =
      engine::Animation::createWithSpriteFrames(frames, duration / static_cast<float>(frames.size()));
  return loopedIf(engine::Animate::create(animation), loop);
}

engine::Action* Face::createState(const std::string& pattern, int count, float duration, bool loop, bool pingPong) {
  return createState(pattern, 1, count, duration, loop, pingPong);
}

engine::Action* Face::createState(const std::string& pattern, float duration, bool loop) {
  return createState(pattern, 1, 4, duration, loop, false);
}

void Face::initFaceForKey(const std::string& key, const AnimationList& catalogue) {
  const std::string fileName = AnimationFile::fileNameForKey(key);
  if (fileName.empty()) return;
  const AnimationFile* file = AnimationFileCache::getInstance().get(fileName);
  if (file) registerAnimations(*file, catalogue);
}

void Face::registerAnimations(const AnimationFile& file, const AnimationList& catalogue) {
  const AnimationFile::Built& built = buildFrom(file);
  auto& cache = engine::AnimationCache::getInstance();
  const auto& sources = file.getAnimations();
  for (std::size_t i = 0; i < sources.size(); ++i)
    if (built.animations[i]) cache.addAnimation(built.animations[i].get(), sources[i].name);

  if (engine::SpriteFrame* picture = built.picture.get()) {
    setSpriteFrame(picture);
    if (getTexture()) getTexture()->setAliasTexParameters();
  }

  const std::vector<const FaceState*>& states = statesFor(file, catalogue);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (!built.animations[i]) continue;
    const FaceState* state = states[i];
    if (!state) continue;
    // What the cache holds under the name: of two animations of one name the last built wins.
    registerState(state->getStateName(),
                  loopedIf(engine::Animate::create(built.animations[built.cachedAs[i]].get()), state->isLoop()));
  }
}

// The animations of the frames the sprite-frame cache knows, and the initial picture: the file's
// first frame, or failing that the first one the cache has. Built again once the cache changes.
const AnimationFile::Built& Face::buildFrom(const AnimationFile& file) {
  auto& frames = engine::SpriteFrameCache::getInstance();
  AnimationFile::Built& built = file.built();
  if (built.frameVersion == frames.getVersion()) return built;
  built.animations.clear();
  for (const AnimationFile::Animation& source : file.getAnimations()) built.animations.emplace_back(buildAnimation(source));
  const auto& sources = file.getAnimations();
  std::map<std::string_view, std::size_t> lastOfName;
  for (std::size_t i = 0; i < sources.size(); ++i)
    if (built.animations[i]) lastOfName[sources[i].name] = i;
  built.cachedAs.assign(sources.size(), 0);
  for (std::size_t i = 0; i < sources.size(); ++i)
    built.cachedAs[i] = built.animations[i] ? lastOfName[sources[i].name] : i;
  engine::SpriteFrame* picture = frames.getSpriteFrameByName(file.getFirstFrameName());
  for (const AnimationFile::Animation& source : file.getAnimations()) {
    for (const AnimationFile::Frame& frame : source.frames) {
      if (!picture) picture = frames.getSpriteFrameByName(frame.frameName);
    }
  }
  built.picture = picture;
  built.frameVersion = frames.getVersion();
  return built;
}

void Face::onExit() {
  engine::Sprite::onExit();
  removeAllChildrenWithCleanup(true);
}
