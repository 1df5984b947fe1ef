// An image in memory: decoded from PNG, sized in pixels, sampled nearest-neighbour or linearly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Texture : public Ref {
 public:
  // Decodes a PNG file (full path). Returns nullptr (autoreleased otherwise) when it cannot.
  static Texture* createFromFile(const std::string& fullPath);
  // Wraps RGBA8 pixels, rows top to bottom.
  static Texture* createFromPixels(int width, int height, std::vector<std::uint8_t> rgba);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(float(width_), float(height_)); }
  const std::string& getPath() const { return path_; }

  // RGBA8, rows top to bottom; decoded on first use when the texture came from a file.
  const std::vector<std::uint8_t>& getPixels();

  // Nearest-neighbour sampling (pixel art) or linear.
  void setAliasTexParameters() { aliased_ = true; }
  void setAntiAliasTexParameters() { aliased_ = false; }
  bool isAliased() const { return aliased_; }

  // Backends keep their own copy (a GPU texture) here; it is theirs to free in ~Texture via the hook.
  void* getBackendHandle() const { return backendHandle_; }
  void setBackendHandle(void* handle, void (*release)(void*));

  ~Texture() override;

 private:
  Texture() = default;
  std::string path_;
  int width_ = 0;
  int height_ = 0;
  bool decoded_ = false;
  bool aliased_ = true;
  std::vector<std::uint8_t> pixels_;
  void* backendHandle_ = nullptr;
  void (*releaseHandle_)(void*) = nullptr;
};

}  // namespace engine
