// Feeds arbitrary bytes to the animation-file reader and registers what it accepts on a face: a
// bad file must be refused or give fewer states, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/AnimationFile.h"
#include "game/visuals/Face.h"

namespace {

struct Setup {
  Setup() {
    AnimationCatalogue::load(catalogue);
    engine::Texture* sheet = engine::Texture::createFromPixels(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    for (const char* name : {"a1.png", "a2.png", "guard_idle1.png"})
      engine::SpriteFrameCache::getInstance().addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 8, 8)),
                                                             name);
  }
  ~Setup() {
    AnimationCatalogue::clear(catalogue);
    engine::ReleasePool::current().drain();
  }
  AnimationList catalogue;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  AnimationFile file;
  if (file.parse(std::string(reinterpret_cast<const char*>(data), size))) {
    engine::Ptr<Face> face(Face::create());
    face->registerAnimations(file, setup.catalogue);
  }
  // What a frame would release: the face and the animations it made.
  engine::ReleasePool::current().drain();
  return 0;
}
