/*
 * Holds an image's size and pixels, reading a file in two steps: creation takes only the
 * dimensions from its header, and getPixels decodes the whole picture on first use. The handle
 * stored by a backend is released when it is replaced or the texture dies.
 */
#include "engine/Texture.h"

#include <stb_image.h>

#include <cstring>

namespace engine {

Texture* Texture::createFromFile(const std::string& fullPath) {
  int w = 0, h = 0, channels = 0;
  if (fullPath.empty() || !stbi_info(fullPath.c_str(), &w, &h, &channels) || w <= 0 || h <= 0) return nullptr;
  auto* texture = new Texture();
  texture->path_ = fullPath;
  texture->width_ = w;
  texture->height_ = h;
  texture->autorelease();
  return texture;
}

Texture* Texture::createFromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // The factors are widened before multiplying, so large dimensions do not overflow int.
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) return nullptr;
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->pixels_ = std::move(rgba);
  texture->decoded_ = true;
  texture->autorelease();
  return texture;
}

const std::vector<std::uint8_t>& Texture::getPixels() {
  if (!decoded_) {
    // Set before loading, so a file that fails to decode is not tried again on each call.
    decoded_ = true;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path_.c_str(), &w, &h, &channels, 4);
    // The file may have changed since creation; other dimensions are refused because the buffer
    // must match width_ and height_.
    if (data && w == width_ && h == height_) {
      pixels_.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    } else {
      // Unreadable after all: a transparent picture of the announced size.
      pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    }
    stbi_image_free(data);
  }
  return pixels_;
}

void Texture::setBackendHandle(void* handle, void (*release)(void*)) {
  if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
  backendHandle_ = handle;
  releaseHandle_ = release;
}

Texture::~Texture() {
  if (backendHandle_ && releaseHandle_) releaseHandle_(backendHandle_);
}

}  // namespace engine
