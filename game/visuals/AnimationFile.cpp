/*
 * Reads an animation property list into plain structs, checking every value it uses. load() and
 * parse() both produce a value tree and pass it to read(), which goes down through readAnimation()
 * and readFrame(). The first fault stops the descent and its message travels back through the
 * error pointer. Results are stored only after the whole tree has passed, so a failed call leaves
 * the object empty.
 */
#include "game/visuals/AnimationFile.h"

#include <cmath>

#include "engine/PropertyList.h"

namespace {

// Returns false so that a check can report and leave in one statement; callers that want no
// message pass null.
bool fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Dots and slashes are not accepted, so a key cannot form a path to another directory.
bool isPlainNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool readFrame(const engine::Value& value, AnimationFile::Frame& out, std::string* error) {
  if (!value.isDictionary()) return fail(error, "a frame is not a dictionary");
  const engine::Value& name = value["FrameName"];
  const engine::Value& duration = value["Duration"];
  if (!name.isString()) return fail(error, "a frame has no FrameName string");
  if (!duration.isNumber()) return fail(error, "frame " + name.asString() + " has no Duration number");
  out.frameName = name.asString();
  out.duration = duration.asFloat();
  // Written as a negated comparison so that NaN, which fails every comparison, is refused along
  // with negative values. A duration of 0 passes.
  if (!(out.duration >= 0) || std::isinf(out.duration)) {
    return fail(error, "frame " + out.frameName + " has a Duration that is negative or not finite");
  }
  return true;
}

bool readAnimation(const engine::Value& value, AnimationFile::Animation& out, std::string* error) {
  if (!value.isDictionary()) return fail(error, "an animation is not a dictionary");
  const engine::Value& properties = value["Properties"];
  if (!properties.isDictionary()) return fail(error, "an animation has no Properties dictionary");
  const engine::Value& name = properties["Animation"];
  const engine::Value& fps = properties["FPS"];
  if (!name.isString()) return fail(error, "an animation has no Animation name string");
  out.name = name.asString();
  if (!fps.isNumber()) return fail(error, "animation " + out.name + " has no FPS number");
  out.fps = fps.asFloat();
  // Zero is refused here, unlike for a duration, because frame times are divided by the FPS. The
  // negation catches NaN too.
  if (!(out.fps > 0) || std::isinf(out.fps)) return fail(error, "animation " + out.name + " has an FPS not above 0");
  const engine::Value& frames = value["Frames"];
  if (!frames.isArray()) return fail(error, "animation " + out.name + " has no Frames array");
  out.frames.clear();
  for (const engine::Value& frame : frames.asValueVector()) {
    AnimationFile::Frame read;
    if (!readFrame(frame, read, error)) return false;
    out.frames.push_back(std::move(read));
  }
  return true;
}

}  // namespace

// For example, "door1" gives "ani-door1.plist", while "../door1" gives an empty string at its
// first dot.
std::string AnimationFile::fileNameForKey(const std::string& key) {
  if (key.empty()) return "";
  for (char c : key) {
    if (!isPlainNameChar(c)) return "";
  }
  return "ani-" + key + ".plist";
}

bool AnimationFile::read(const engine::Value& root, std::string* error) {
  // Old results go first, so that none of the early returns below leaves data from a previous
  // file.
  animations_.clear();
  firstFrameName_.clear();
  if (!root.isDictionary()) return fail(error, "the top level is not a dictionary");
  const engine::Value& list = root["Animations"];
  if (!list.isArray()) return fail(error, "there is no Animations array");
  std::vector<Animation> animations;
  std::string first;
  for (const engine::Value& value : list.asValueVector()) {
    Animation animation;
    if (!readAnimation(value, animation, error)) return false;
    // Must run before the move below empties the animation. If the first animation has no frames
    // and the second begins with "run1.png", that name is taken.
    if (first.empty() && !animation.frames.empty()) first = animation.frames.front().frameName;
    animations.push_back(std::move(animation));
  }
  if (first.empty()) return fail(error, "no animation names a frame");
  animations_ = std::move(animations);
  firstFrameName_ = std::move(first);
  return true;
}

bool AnimationFile::parse(const std::string& text, std::string* error) {
  engine::Value root;
  if (!engine::PropertyList::parse(text, root, error)) {
    // read() is not reached on this path, so the old results have to be cleared here.
    animations_.clear();
    firstFrameName_.clear();
    return false;
  }
  return read(root, error);
}

bool AnimationFile::load(const std::string& fileName, std::string* error) {
  engine::Value root;
  if (!engine::PropertyList::parseFile(fileName, root, error)) {
    animations_.clear();
    firstFrameName_.clear();
    return false;
  }
  return read(root, error);
}
