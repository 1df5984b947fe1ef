// Colour ramps: every material is drawn with an outline colour and three or four shades of its
// base colour, shadows cooler and lights warmer, as pixel artists shade by hand.
#pragma once

#include "Image.h"

namespace art {

struct Ramp {
  Rgba outline, dark, mid, light, shine;
  // Shade 0 is the darkest fill, 3 the highlight.
  Rgba shade(int level) const;
};

Ramp rampOf(Rgba base);
// The same material one step further from the light (limbs on the far side of a body).
Ramp shadowed(const Ramp& r);

Rgba mix(Rgba a, Rgba b, float t);
Rgba withAlpha(Rgba c, std::uint8_t a);
// Moves a colour's value by `valueScale` and its hue `hueShift` degrees (negative = cooler).
Rgba adjust(Rgba c, float valueScale, float saturationScale, float hueShift);
// A dark shade of the local colour, for outlines next to a pixel of colour c.
Rgba outlineOf(Rgba c);

// A small deterministic generator: the same seed gives the same art on every build.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  std::uint32_t next();
  int range(int lo, int hi);  // inclusive
  float unit();               // [0, 1)
 private:
  std::uint32_t state_;
};

// A fixed per-pixel noise value in [0, 1), for patterns such as camouflage and brick grain.
float hashNoise(int x, int y, int salt);

}  // namespace art
