// Loads each image file once and keeps its texture for the rest of the run.
#pragma once

#include <map>
#include <string>

#include "engine/Ptr.h"
#include "engine/Texture.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& getInstance();

  // Resolves `filename` through FileUtils; nullptr when missing or not a PNG. The cache owns it.
  Texture* addImage(const std::string& filename);
  Texture* getTextureForKey(const std::string& filename) const;
  void removeAllTextures();

 private:
  TextureCache() = default;
  std::map<std::string, Ptr<Texture>> textures_;  // by full path
};

}  // namespace engine
