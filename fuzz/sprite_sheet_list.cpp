// Sprite-sheet lists (atlas property lists) on arbitrary bytes, framed against a 64 × 64 texture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PropertyList.h"
#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one texture serves every input; the Ptr keeps it alive through the drain that ends
  // each run.
  static engine::Ptr<engine::Texture> texture(
      engine::Texture::createFromPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)));
  engine::Value root;
  std::string error;
  if (engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), root, &error) &&
      root.isDictionary()) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithDictionary(root.asValueMap(), texture.get(), &error);
    for (const std::string& name : cache.getSpriteFrameNames()) {
      const engine::Rect& rect = cache.getSpriteFrameByName(name)->getRect();
      // An accepted frame must lie wholly inside the texture: x 60 with width 8 ends at 68, past
      // 64, and traps.
      if (rect.minX() < 0 || rect.minY() < 0 || rect.maxX() > 64 || rect.maxY() > 64) __builtin_trap();
    }
    // The cache is one shared instance, so it is emptied here; otherwise the next run's loop would
    // check these frames again.
    cache.removeSpriteFrames();
  }
  engine::ReleasePool::current().drain();
  return 0;
}
