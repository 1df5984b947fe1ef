/*
 * Holds the pixel work behind Image: blending, rectangles, compositing, geometric copies, bounds,
 * hashing and PNG output. Pixels lie row by row with colour not premultiplied by alpha. Drawing
 * goes through set or blend, which drop coordinates outside the picture, so rectangles and source
 * images may hang over an edge. Flipping, scaling and cropping build new images and leave this one
 * unchanged.
 */
#include "Image.h"

#include <stb_image_write.h>

#include <algorithm>

namespace art {

Image::Image(int width, int height, Rgba fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Image::blend(int x, int y, Rgba c) {
  if (!inside(x, y) || c.a == 0) return;
  Rgba& d = pixels_[index(x, y)];
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Colours are averaged by their share of the resulting alpha. Alpha 128 over an opaque 255 gives
  // da = 127 and oa = 255, so an opaque background stays opaque; sa is above 0 here, so oa is
  // never a zero divisor.
  const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
  auto mixc = [&](int s, int t) { return static_cast<std::uint8_t>((s * sa + t * da) / oa); };
  d = Rgba{mixc(c.r, d.r), mixc(c.g, d.g), mixc(c.b, d.b), static_cast<std::uint8_t>(oa)};
}

void Image::fillRect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Image::blendRect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) blend(i, j, c);
}

void Image::draw(const Image& src, int x, int y) {
  for (int j = 0; j < src.height_; ++j)
    for (int i = 0; i < src.width_; ++i) blend(x + i, y + j, src.pixels_[src.index(i, j)]);
}

void Image::paste(const Image& src, int x, int y) {
  for (int j = 0; j < src.height_; ++j)
    for (int i = 0; i < src.width_; ++i) set(x + i, y + j, src.pixels_[src.index(i, j)]);
}

Image Image::flippedX() const {
  Image out(width_, height_);
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i) out.set(width_ - 1 - i, j, get(i, j));
  return out;
}

// A factor of zero or less yields an empty image, so the loops never divide by it.
Image Image::scaled(int factor) const {
  Image out(width_ * factor, height_ * factor);
  for (int j = 0; j < out.height_; ++j)
    for (int i = 0; i < out.width_; ++i) out.set(i, j, get(i / factor, j / factor));
  return out;
}

Image Image::cropped(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
  return out;
}

void Image::opaqueBounds(int& x, int& y, int& w, int& h) const {
  // The bounds start inverted, so x1 stays -1 only when no visible pixel was found.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int j = 0; j < height_; ++j)
    for (int i = 0; i < width_; ++i)
      if (pixels_[index(i, j)].a != 0) {
        x0 = std::min(x0, i), y0 = std::min(y0, j), x1 = std::max(x1, i), y1 = std::max(y1, j);
      }
  if (x1 < 0) {
    x = y = w = h = 0;
    return;
  }
  x = x0, y = y0, w = x1 - x0 + 1, h = y1 - y0 + 1;
}

std::uint64_t Image::hash() const {
  // The size goes into the seed, so equal pixels laid out 2 × 3 and 3 × 2 start differently (265
  // against 395).
  std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(width_ * 131 + height_);
  for (const Rgba& p : pixels_) {
    const std::uint32_t v = (p.r << 24) | (p.g << 16) | (p.b << 8) | p.a;
    h = (h ^ v) * 1099511628211ull;
  }
  return h;
}

bool Image::writePng(const std::string& path) const {
  if (empty()) return false;
  return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

}  // namespace art
