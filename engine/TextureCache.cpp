/*
 * Shares one texture among all names that resolve to the same full path. A failed load is not
 * stored, so a later addImage tries the file again.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
  static TextureCache instance;
  return instance;
}

Texture* TextureCache::addImage(const std::string& filename) {
  std::string path = FileUtils::getInstance().fullPathForFilename(filename);
  if (path.empty()) return nullptr;
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();
  Texture* texture = Texture::createFromFile(path);
  if (!texture) return nullptr;
  textures_[path] = texture;
  return texture;
}

// Looks up without loading: an image not yet added gives null.
Texture* TextureCache::getTextureForKey(const std::string& filename) const {
  std::string path = FileUtils::getInstance().fullPathForFilename(filename);
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.get();
}

// Drops the cache's own references; the next addImage reads the file anew.
void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
