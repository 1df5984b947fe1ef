// The content check's graphics: sheets, frames, images, fonts and animation files, each read with
// the same engine loaders the game uses.
#include "game/content/ContentCheck.h"
#include "game/content/ContentManifest.h"

#include <stb_image.h>

#include "engine/BitmapFont.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

namespace {

// Used in place of a file name when a frame is missing, since the frame cannot be traced to one
// sheet.
constexpr char kSheets[] = "sprite sheets";
// The printable ASCII range from space to tilde, both ends included: 95 characters that every font
// must cover.
constexpr unsigned kFirstPrintable = 32;
constexpr unsigned kLastPrintable = 126;

// Returns the entry only if it exists with the wanted type, else nullptr. Asking for Real accepts
// any number, so an FPS written as 12 passes as well as 12.5. The result points into dict and is
// valid only as long as dict is.
const engine::Value* member(const engine::Value& dict, const char* key, engine::Value::Type type) {
  if (!dict.isDictionary() || !dict.hasKey(key)) return nullptr;
  const engine::Value& value = dict[key];
  if (type == engine::Value::Type::Real) return value.isNumber() ? &value : nullptr;
  return value.getType() == type ? &value : nullptr;
}

// The game decodes images on first use and draws an undecodable one transparent: decode it
// here, so that a damaged image is named instead of silently missing.
bool decodes(const std::string& fullPath) {
  int width = 0, height = 0, channels = 0;
  // stbi_load returns null for a file it cannot decode. The 4 asks for four channels per pixel
  // whatever the file stores.
  unsigned char* pixels = stbi_load(fullPath.c_str(), &width, &height, &channels, 4);
  stbi_image_free(pixels);
  return pixels && width > 0 && height > 0;
}

// The image named in the sheet's metadata wins; otherwise the sheet's extension is swapped, so
// hero.plist gives hero.png.
std::string textureOf(const std::string& sheet, const engine::Value& root) {
  const engine::Value& name = root["metadata"]["textureFileName"];
  if (name.isString() && !name.asString().empty()) return name.asString();
  return sheet.substr(0, sheet.rfind('.')) + ".png";
}

}  // namespace

void ContentCheck::checkGraphics() {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  // A copy of the paths, put back at the end. In between only the checked directory is searched,
  // so a file found elsewhere cannot hide a missing one.
  const std::vector<std::string> searchPaths = files.getSearchPaths();
  files.setSearchPaths({directory_});
  // Frames cached earlier would make a missing sheet look complete, so the cache starts empty.
  // checkSpriteSheets then fills it, and must run before checkFrames and checkAnimations, which
  // look names up in it.
  engine::SpriteFrameCache::getInstance().removeSpriteFrames();
  checkSpriteSheets();
  checkFrames();
  checkImages();
  checkFonts();
  checkAnimations();
  // Fonts and frames loaded for the check leave the caches here, so later loads under the old
  // search paths are not answered with them.
  engine::BitmapFont::purgeCache();
  engine::SpriteFrameCache::getInstance().removeSpriteFrames();
  engine::ReleasePool::current().drain();
  files.setSearchPaths(searchPaths);
}

void ContentCheck::checkSpriteSheets() {
  for (const char* sheet : ContentManifest::spriteSheets()) {
    std::string bytes;
    if (!read(sheet, bytes)) continue;
    std::string error;
    engine::Value root;
    // Parsed here as well as by the cache, because root is needed afterwards to find the image
    // name.
    if (!engine::PropertyList::parse(bytes, root, &error)) {
      fault(sheet, "not a property list: " + error);
      continue;
    }
    // Error text counts as a fault even when the call reports success.
    if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet, &error) || !error.empty()) {
      fault(sheet, error.empty() ? "cannot be loaded" : error);
      continue;
    }
    const std::string texture = textureOf(sheet, root);
    if (!decodes(path(texture))) fault(sheet, "its image " + texture + " does not decode");
  }
}

void ContentCheck::checkFrames() {
  const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
  for (const std::string& name : ContentManifest::spriteFrames())
    if (!cache.hasSpriteFrame(name)) fault(kSheets, "no frame \"" + name + "\"");
}

void ContentCheck::checkImages() {
  for (const char* name : ContentManifest::images()) {
    std::string bytes;
    // read comes first, so a missing or empty image gets that one fault and is not also reported
    // as undecodable.
    if (read(name, bytes) && !decodes(path(name))) fault(name, "not a whole PNG image");
  }
}

void ContentCheck::checkFonts() {
  for (const char* name : ContentManifest::fonts()) {
    std::string bytes;
    if (!read(name, bytes)) continue;
    std::string error;
    engine::BitmapFont* font = engine::BitmapFont::load(name, &error);
    if (!font) {
      fault(name, error.empty() ? "cannot be loaded" : error);
      continue;
    }
    for (const std::string& page : font->getPageFiles())
      if (!decodes(path(page))) fault(name, "its page " + page + " does not decode");
    for (unsigned c = kFirstPrintable; c <= kLastPrintable; ++c) {
      const engine::BitmapFont::Glyph* glyph = font->getGlyph(c);
      if (!glyph) {
        // Having the glyph is not enough: it must also sit on a page that loaded, or there is no
        // image to draw it from.
        fault(name, "no glyph for '" + std::string(1, static_cast<char>(c)) + "'");
      } else if (!font->getPage(glyph->page)) {
        fault(name, "glyph '" + std::string(1, static_cast<char>(c)) + "' is on a page that did not load");
      }
    }
  }
}

// Checks each kind's animation file in two steps: every animation's fields and frames first, then
// whether the names gathered on the way cover the states the kind needs. A broken animation or
// frame is reported and skipped, so the rest of the file is still examined.
void ContentCheck::checkAnimations() {
  const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
  using Type = engine::Value::Type;
  for (const ContentManifest::KindStates& kind : ContentManifest::animationKinds()) {
    const std::string name = ContentManifest::animationFile(kind.key);
    std::string bytes;
    if (!read(name, bytes)) continue;
    engine::Value root;
    std::string error;
    if (!engine::PropertyList::parse(bytes, root, &error)) {
      fault(name, "not a property list: " + error);
      continue;
    }
    const engine::Value* animations = member(root, "Animations", Type::Array);
    if (!animations) {
      fault(name, "no \"Animations\" array");
      continue;
    }
    std::vector<std::string> names;
    size_t frames = 0;
    for (const engine::Value& animation : animations->asValueVector()) {
      const engine::Value* properties = member(animation, "Properties", Type::Dictionary);
      const engine::Value* title = properties ? member(*properties, "Animation", Type::String) : nullptr;
      const engine::Value* fps = properties ? member(*properties, "FPS", Type::Real) : nullptr;
      const engine::Value* list = member(animation, "Frames", Type::Array);
      if (!title || !fps || !list) {
        fault(name, "an animation without Properties (Animation, FPS) and Frames");
        continue;
      }
      const std::string label = "animation \"" + title->asString() + "\"";
      // Recorded before the FPS and frames are judged, so an animation with a bad frame is not
      // also reported as a missing state. One skipped above is not recorded and can lead to both
      // faults.
      names.push_back(title->asString());
      if (fps->asDouble() <= 0) fault(name, label + " has no positive FPS");
      for (const engine::Value& frame : list->asValueVector()) {
        const engine::Value* frameName = member(frame, "FrameName", Type::String);
        const engine::Value* duration = member(frame, "Duration", Type::Real);
        if (!frameName || !duration) {
          fault(name, label + " has a frame without FrameName and Duration");
          continue;
        }
        // Counts frames that have both fields, even if the duration or the frame name turns out
        // bad; the test for no frames below relies on this.
        ++frames;
        if (duration->asDouble() <= 0) fault(name, label + " has a frame without a positive Duration");
        if (!cache.hasSpriteFrame(frameName->asString()))
          fault(name, label + " names the missing frame \"" + frameName->asString() + "\"");
      }
    }
    if (frames == 0) fault(name, "names no frame");
    for (const char* state : kind.states) {
      bool found = false;
      // A state is covered when its text occurs anywhere in an animation name: "hero_run_2" would
      // satisfy "run". Case matters.
      for (const std::string& animation : names) found = found || animation.find(state) != std::string::npos;
      if (!found) fault(name, std::string("no animation for the state \"") + state + "\"");
    }
  }
}
