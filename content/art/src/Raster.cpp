/*
 * Paints shapes into an Image pixel by pixel and runs passes over finished layers. Both capsule
 * functions share one pixel walker, and the curved shaded shapes turn a pixel's offset from their
 * axis or centre into one of four ramp steps through shadeFor. Fills write with set, so a later
 * shape replaces an earlier one. The outline passes fill transparent pixels beside solid ones, so
 * they belong after a part is fully painted on an otherwise empty layer.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
// Light from the upper left (y down).
const Vec kLight{-0.62f, -0.78f};

// The argument is the dot product of a pixel's scaled offset and kLight, so it runs from about -1
// facing away to 1 facing the light. A value of 0, as on a capsule's axis, falls in step 1.
int shadeFor(float lit) {
  if (lit > 0.62f) return 3;
  if (lit > 0.2f) return 2;
  if (lit > -0.38f) return 1;
  return 0;
}

// Projects each pixel centre onto the segment and clamps t, which gives the round ends. The
// callback gets the offset divided by the local radius, so its length is 0 on the axis and 1 at
// the rim. When a equals b, t stays 0 and the result is a disc of radius ra.
template <typename Paint>
void eachCapsulePixel(Vec a, Vec b, float ra, float rb, Paint paint) {
  const float r = std::max(ra, rb);
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1));
  const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 1));
  const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1));
  const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 1));
  const Vec ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Vec p{x + 0.5f, y + 0.5f};
      float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.f;
      t = std::clamp(t, 0.f, 1.f);
      const Vec q = lerp(a, b, t);
      const Vec d = p - q;
      const float rr = ra + (rb - ra) * t;
      const float dist = std::sqrt(d.x * d.x + d.y * d.y);
      if (dist <= rr) paint(x, y, rr > 0 ? d * (1.f / rr) : Vec{});
    }
}

// Even-odd test: each edge crossed to the right of the point flips the answer. The y comparison
// also rejects horizontal edges, which keeps b.y - a.y from being zero in the division.
bool insidePolygon(const std::vector<Vec>& pts, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Vec a = pts[i], b = pts[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

Vec lerp(Vec a, Vec b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vec downDir(float degrees) {
  const float r = degrees * kPi / 180.f;
  return {std::sin(r), std::cos(r)};
}

void capsule(Image& img, Vec a, Vec b, float ra, float rb, const Ramp& ramp) {
  eachCapsulePixel(a, b, ra, rb, [&](int x, int y, Vec n) {
    img.set(x, y, ramp.shade(shadeFor(n.x * kLight.x + n.y * kLight.y)));
  });
}

void flatCapsule(Image& img, Vec a, Vec b, float ra, float rb, Rgba c) {
  eachCapsulePixel(a, b, ra, rb, [&](int x, int y, Vec) { img.set(x, y, c); });
}

void ellipse(Image& img, Vec c, float rx, float ry, const Ramp& ramp) {
  for (int y = static_cast<int>(c.y - ry - 1); y <= static_cast<int>(c.y + ry + 1); ++y)
    for (int x = static_cast<int>(c.x - rx - 1); x <= static_cast<int>(c.x + rx + 1); ++x) {
      const float nx = (x + 0.5f - c.x) / rx, ny = (y + 0.5f - c.y) / ry;
      if (nx * nx + ny * ny <= 1.f) img.set(x, y, ramp.shade(shadeFor(nx * kLight.x + ny * kLight.y)));
    }
}

void flatEllipse(Image& img, Vec c, float rx, float ry, Rgba col) {
  for (int y = static_cast<int>(c.y - ry - 1); y <= static_cast<int>(c.y + ry + 1); ++y)
    for (int x = static_cast<int>(c.x - rx - 1); x <= static_cast<int>(c.x + rx + 1); ++x) {
      const float nx = (x + 0.5f - c.x) / rx, ny = (y + 0.5f - c.y) / ry;
      if (nx * nx + ny * ny <= 1.f) img.set(x, y, col);
    }
}

void polygon(Image& img, const std::vector<Vec>& pts, Rgba c) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const Vec& p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  for (int y = static_cast<int>(std::floor(y0)); y <= static_cast<int>(std::ceil(y1)); ++y)
    for (int x = static_cast<int>(std::floor(x0)); x <= static_cast<int>(std::ceil(x1)); ++x)
      if (insidePolygon(pts, x + 0.5f, y + 0.5f)) img.set(x, y, c);
}

void bevelPolygon(Image& img, const std::vector<Vec>& pts, const Ramp& ramp) {
  // The shape goes to a separate mask first, so that its rims are found from its own edges and not
  // from whatever img already holds.
  Image mask(img.width(), img.height());
  polygon(mask, pts, hex(0xffffff));
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (mask.get(x, y).a == 0) continue;
      const bool lit = mask.get(x - 1, y).a == 0 || mask.get(x, y - 1).a == 0;
      const bool dark = mask.get(x + 1, y).a == 0 || mask.get(x, y + 1).a == 0;
      img.set(x, y, lit && !dark ? ramp.light : dark && !lit ? ramp.dark : ramp.mid);
    }
}

void bevelRect(Image& img, int x, int y, int w, int h, const Ramp& ramp, int rim) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // With w = 10 and rim = 1, column 0 is light and column 9 dark, but the top right and bottom
      // left corners count as both and get mid.
      const bool lit = i < rim || j < rim;
      const bool dark = i >= w - rim || j >= h - rim;
      img.set(x + i, y + j, lit && !dark ? ramp.light : dark && !lit ? ramp.dark : ramp.mid);
    }
}

void line(Image& img, Vec a, Vec b, Rgba c) {
  int x0 = static_cast<int>(std::floor(a.x)), y0 = static_cast<int>(std::floor(a.y));
  const int x1 = static_cast<int>(std::floor(b.x)), y1 = static_cast<int>(std::floor(b.y));
  // Bresenham's algorithm with dy held negative. From (0,0) to (3,1) it starts with err = 2 and
  // paints (0,0), (1,0), (2,1) and (3,1); both ends are included.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1, dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    img.set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void outline(Image& layer, bool corners) {
  // Neighbours are read from a copy; reading layer itself would let fresh rim pixels grow rims of
  // their own.
  const Image src = layer;
  static const int kSide[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  static const int kCorner[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (src.get(x, y).a != 0) continue;
      // Direct neighbours win over diagonals, and the first hit in table order gives the colour.
      // Alpha of 100 or less does not count as solid, so faint pixels cause no rim.
      Rgba found{};
      for (const auto& d : kSide)
        if (src.get(x + d[0], y + d[1]).a > 100) {
          found = src.get(x + d[0], y + d[1]);
          break;
        }
      if (found.a == 0 && corners)
        for (const auto& d : kCorner)
          if (src.get(x + d[0], y + d[1]).a > 100) {
            found = src.get(x + d[0], y + d[1]);
            break;
          }
      if (found.a != 0) layer.set(x, y, outlineOf(found));
    }
}

void outlineWith(Image& layer, Rgba c) {
  const Image src = layer;
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      if (src.get(x, y).a == 0 && (src.get(x + 1, y).a > 100 || src.get(x - 1, y).a > 100 ||
                                   src.get(x, y + 1).a > 100 || src.get(x, y - 1).a > 100))
        layer.set(x, y, c);
}

void tint(Image& img, Rgba c, float amount) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Rgba p = img.get(x, y);
      if (p.a != 0) img.set(x, y, withAlpha(mix(p, c, amount), p.a));
    }
}

}  // namespace art
