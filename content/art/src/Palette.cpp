/*
 * Does the colour arithmetic for shading and supplies repeatable pseudo-random numbers. A base
 * colour goes through HSV, where value, saturation and hue are changed, and comes back as the
 * shades of a ramp. Numbers may leave their range in between; fromHsv wraps the hue and clamps the
 * rest when converting back. Dice carries state from call to call, while hashNoise depends on its
 * arguments alone.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct Hsv {
  float h, s, v;
};

Hsv toHsv(Rgba c) {
  const float r = c.r / 255.f, g = c.g / 255.f, b = c.b / 255.f;
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  float h = 0;
  if (d > 0) {
    if (mx == r) h = 60.f * std::fmod((g - b) / d, 6.f);
    else if (mx == g) h = 60.f * ((b - r) / d + 2.f);
    else h = 60.f * ((r - g) / d + 4.f);
  }
  // fmod keeps the sign, so a red with more blue than green arrives negative: -30 becomes 330.
  if (h < 0) h += 360.f;
  return Hsv{h, mx > 0 ? d / mx : 0.f, mx};
}

Rgba fromHsv(Hsv c, std::uint8_t a) {
  const float s = std::clamp(c.s, 0.f, 1.f), v = std::clamp(c.v, 0.f, 1.f);
  float h = std::fmod(c.h, 360.f);
  if (h < 0) h += 360.f;
  const float cc = v * s, x = cc * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - cc;
  float r = 0, g = 0, b = 0;
  if (h < 60) r = cc, g = x;
  else if (h < 120) r = x, g = cc;
  else if (h < 180) g = cc, b = x;
  else if (h < 240) g = x, b = cc;
  else if (h < 300) r = x, b = cc;
  else r = cc, b = x;
  auto q = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
  return Rgba{q(r + m), q(g + m), q(b + m), a};
}

// Turns a hue towards a target hue by at most `amount` degrees.
float towards(float hue, float target, float amount) {
  // Gives the shortest signed way round the circle: from 350 to 55 it is 65, not -295.
  float d = std::fmod(target - hue + 540.f, 360.f) - 180.f;
  if (std::fabs(d) < amount) return target;
  return hue + (d > 0 ? amount : -amount);
}

}  // namespace

Rgba Ramp::shade(int level) const {
  switch (level) {
    case 0: return dark;
    case 1: return mid;
    case 2: return light;
    default: return shine;
  }
}

Rgba adjust(Rgba c, float valueScale, float saturationScale, float hueShift) {
  Hsv h = toHsv(c);
  // Near-grey colours keep their hue, which carries little meaning at such low saturation.
  if (h.s > 0.05f) h.h = towards(h.h, hueShift < 0 ? 250.f : 55.f, std::fabs(hueShift));
  h.v *= valueScale;
  h.s *= saturationScale;
  return fromHsv(h, c.a);
}

Ramp rampOf(Rgba base) {
  Ramp r;
  r.mid = base;
  r.dark = adjust(base, 0.74f, 1.08f, -10.f);
  r.light = adjust(base, 1.17f, 0.86f, 8.f);
  // Scaling a value above 0.92 by 1.17 would just clamp at 1, so bright bases are mixed with white
  // instead: a channel of 240 becomes 247.
  if (toHsv(base).v > 0.92f) r.light = mix(base, hex(0xffffff), 0.45f);
  r.shine = adjust(mix(base, hex(0xffffff), 0.5f), 1.1f, 0.8f, 10.f);
  r.outline = outlineOf(base);
  return r;
}

Ramp shadowed(const Ramp& r) {
  Ramp s = r;
  s.shine = r.light;
  s.light = r.mid;
  s.mid = r.dark;
  s.dark = adjust(r.dark, 0.8f, 1.05f, -6.f);
  return s;
}

Rgba outlineOf(Rgba c) {
  Rgba o = adjust(c, 0.33f, 1.1f, -18.f);
  o.a = 255;
  // Very dark or grey colours still get a visible, slightly blue-violet line.
  return mix(o, hex(0x1a1424), 0.45f);
}

Rgba mix(Rgba a, Rgba b, float t) {
  // t must stay within 0 to 1; the result is not clamped before it is narrowed to a byte.
  auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba withAlpha(Rgba c, std::uint8_t a) {
  c.a = a;
  return c;
}

std::uint32_t Dice::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// hi must be at least lo; range(1, 6) adds a remainder of 0 to 5 to 1.
int Dice::range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }

// A float holds 24 bits exactly, so the top 24 bits divided by 2^24 stay below 1.
float Dice::unit() { return (next() >> 8) / 16777216.f; }

float hashNoise(int x, int y, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777216.f;
}

}  // namespace art
