// An RGBA picture with its origin at the top-left corner, and the colour type every drawing uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Rgba& o) const { return !(*this == o); }
};

// 0xRRGGBB, opaque.
constexpr Rgba hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
  return Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
              static_cast<std::uint8_t>(rgb), alpha};
}

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = Rgba{});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Outside the picture reads as transparent and writes are dropped.
  Rgba get(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : Rgba{}; }
  void set(int x, int y, Rgba c) {
    if (inside(x, y)) pixels_[index(x, y)] = c;
  }
  // Source-over blending of one pixel.
  void blend(int x, int y, Rgba c);
  void fillRect(int x, int y, int w, int h, Rgba c);
  void blendRect(int x, int y, int w, int h, Rgba c);
  // Draws src with its top-left corner at (x, y), source over.
  void draw(const Image& src, int x, int y);
  // Copies src as it is (alpha included), replacing what was there.
  void paste(const Image& src, int x, int y);

  Image flippedX() const;
  Image scaled(int factor) const;
  Image cropped(int x, int y, int w, int h) const;
  // The smallest rectangle holding every pixel with alpha > 0; all zero when there is none.
  void opaqueBounds(int& x, int& y, int& w, int& h) const;

  const std::vector<Rgba>& pixels() const { return pixels_; }
  bool operator==(const Image& o) const {
    return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
  }
  std::uint64_t hash() const;

  bool writePng(const std::string& path) const;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace art
