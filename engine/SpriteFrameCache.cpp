/*
 * Turns atlas property lists into named sprite frames and looks them up. A file load parses the
 * list, works out the texture path, gets the texture from TextureCache and hands both to
 * addSpriteFramesWithDictionary, which checks and stores the frames one by one. The text parsers
 * write their output only on success, and the dictionary loader depends on that for its defaults.
 * The shared state is the frame map and a version counter that moves with each change to it.
 */
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// Reads the numbers of a "{a,b}" or "{{a,b},{c,d}}" text; false unless exactly `count` finite
// numbers separated by braces, commas and spaces.
bool parseNumbers(const std::string& text, float* out, int count) {
  // Only brace balance and the number count are checked, not the nesting: "{1,2,3,4}" reads the
  // same as "{{1,2},{3,4}}".
  int found = 0;
  const char* p = text.c_str();
  int depth = 0;
  while (*p) {
    char c = *p;
    if (c == '{') {
      ++depth;
      ++p;
    } else if (c == '}') {
      // A closing brace before its opening one fails here, even if the totals would match in the
      // end.
      if (--depth < 0) return false;
      ++p;
    } else if (c == ',' || c == ' ' || c == '\t') {
      ++p;
    } else {
      char* end = nullptr;
      float v = std::strtof(p, &end);
      // The count is tested before the write below, so a surplus number fails instead of running
      // past the end of out.
      if (end == p || !std::isfinite(v) || found >= count) return false;
      out[found++] = v;
      p = end;
    }
  }
  return depth == 0 && found == count;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
  static SpriteFrameCache instance;
  return instance;
}

bool SpriteFrameCache::parseRect(const std::string& text, Rect& out) {
  float v[4];
  // Negative positions pass here, as the texture bounds are checked by the loader; negative sizes
  // do not.
  if (!parseNumbers(text, v, 4) || v[2] < 0 || v[3] < 0) return false;
  out = Rect(v[0], v[1], v[2], v[3]);
  return true;
}

bool SpriteFrameCache::parsePoint(const std::string& text, Vec2& out) {
  float v[2];
  if (!parseNumbers(text, v, 2)) return false;
  out = Vec2(v[0], v[1]);
  return true;
}

bool SpriteFrameCache::parseSize(const std::string& text, Size& out) {
  float v[2];
  if (!parseNumbers(text, v, 2) || v[0] < 0 || v[1] < 0) return false;
  out = Size(v[0], v[1]);
  return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, std::string* error) {
  Value root;
  std::string message;
  if (!PropertyList::parseFile(plist, root, &message)) {
    if (error) *error = message;
    return false;
  }
  if (!root.isDictionary()) {
    if (error) *error = plist + ": the top level is not a dictionary";
    return false;
  }
  std::string textureName = root["metadata"]["textureFileName"].asString();
  std::string fullPlist = FileUtils::getInstance().fullPathForFilename(plist);
  std::string texturePath;
  if (textureName.empty()) {
    std::string base = fullPlist;
    // The dot must come after the last slash, so a dot in a directory name is not taken for an
    // extension: "/ui/hero.plist" gives "/ui/hero.png", while "/a.b/hero" just gains ".png".
    std::size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > base.rfind('/')) base.resize(dot);
    texturePath = base + ".png";
  } else {
    texturePath = textureName[0] == '/' ? textureName : FileUtils::directoryOf(fullPlist) + textureName;
  }
  Texture* texture = TextureCache::getInstance().addImage(texturePath);
  if (!texture) {
    if (error) *error = plist + ": texture " + texturePath + " missing or unreadable";
    return false;
  }
  if (!addSpriteFramesWithDictionary(root.asValueMap(), texture, &message)) {
    if (error) *error = plist + ": " + message;
    return false;
  }
  // Skipped frames are reported although the load succeeds, so callers must judge by the return
  // value, not by the text. With nothing skipped, error keeps its former content.
  if (error && !message.empty()) *error = plist + ": " + message;
  return true;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture* texture, std::string* error) {
  auto framesIt = dict.find("frames");
  if (framesIt == dict.end() || !framesIt->second.isDictionary()) {
    if (error) *error = "no \"frames\" dictionary";
    return false;
  }
  std::string skipped;
  // A null texture counts as 0x0, so each frame with an area is skipped as lying outside.
  Size textureSize = texture ? texture->getContentSize() : Size();
  for (const auto& [name, entry] : framesIt->second.asValueMap()) {
    Rect rect;
    // Touching the edge is allowed: in a texture 64 wide, {{56,0},{8,8}} ends at 64 and fits,
    // while {{60,0},{8,8}} ends at 68 and is skipped.
    if (!parseRect(entry["frame"].asString(), rect) || rect.minX() < 0 || rect.minY() < 0 ||
        rect.maxX() > textureSize.width || rect.maxY() > textureSize.height) {
      skipped += (skipped.empty() ? "" : ", ") + name;
      continue;
    }
    Vec2 offset;
    // A malformed offset or sourceSize does not reject the frame; the default set just before
    // stays.
    if (entry.hasKey("offset")) parsePoint(entry["offset"].asString(), offset);
    Size source = rect.size;
    if (entry.hasKey("sourceSize")) parseSize(entry["sourceSize"].asString(), source);
    // A name already in the map gets the new frame in place of the old one.
    frames_[name] = SpriteFrame::create(texture, rect, offset, source);
    ++version_;
  }
  if (error) *error = skipped.empty() ? "" : "frames skipped (bad or outside the texture): " + skipped;
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frames_[name] = frame;
  ++version_;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

// Names come out in ascending order, as the map is sorted by key.
std::vector<std::string> SpriteFrameCache::getSpriteFrameNames() const {
  std::vector<std::string> names;
  for (const auto& entry : frames_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
