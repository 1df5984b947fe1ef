// Drawing primitives for pixel art: shaded round segments and ellipses lit from the upper left,
// flat and bevelled polygons, lines, and the outline pass that gives every part its dark rim.
// Coordinates are pixels of the target picture, y pointing down; shapes are sampled at pixel
// centres, so nothing is anti-aliased.
#pragma once

#include <vector>

#include "Image.h"
#include "Palette.h"

namespace art {

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
Vec lerp(Vec a, Vec b, float t);
// Unit vector of an angle in degrees, 0 pointing down the picture, positive turning towards +x.
Vec downDir(float degrees);

// A round-ended segment whose radius runs from ra at a to rb at b, shaded as a cylinder.
void capsule(Image& img, Vec a, Vec b, float ra, float rb, const Ramp& ramp);
void flatCapsule(Image& img, Vec a, Vec b, float ra, float rb, Rgba c);
void ellipse(Image& img, Vec c, float rx, float ry, const Ramp& ramp);
void flatEllipse(Image& img, Vec c, float rx, float ry, Rgba c2);
void polygon(Image& img, const std::vector<Vec>& pts, Rgba c);
// A polygon with a light rim on its upper-left edges and a dark rim on its lower-right ones.
void bevelPolygon(Image& img, const std::vector<Vec>& pts, const Ramp& ramp);
void bevelRect(Image& img, int x, int y, int w, int h, const Ramp& ramp, int rim = 1);
void line(Image& img, Vec a, Vec b, Rgba c);

// Adds a one-pixel rim around every opaque pixel (4-neighbourhood), each rim pixel a dark shade
// of the colour beside it. `corners` also rounds the rim into the diagonals.
void outline(Image& layer, bool corners = false);
void outlineWith(Image& layer, Rgba c);
// Replaces every opaque pixel's colour by c, keeping alpha (silhouettes, flashes).
void tint(Image& img, Rgba c, float amount);

}  // namespace art
