/*
 * Draws doors, walls, traps, weapons and shots from plain shapes and puts the pictures into named
 * clips. Small painters take a frame number or a phase, such as how far a door is open, and return
 * one picture; clipOf numbers and names a list of them; the kind builders choose the phases and
 * the speeds. The painters keep no state, so the same arguments give the same picture. Apart from
 * that chain, sinkIntoGround takes a figure already drawn and shows it partly buried.
 */
#include "Props.h"

#include <cmath>
#include <string>

#include "Palette.h"
#include "Raster.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

std::string frameName(const std::string& key, const std::string& state, int i) {
  return key + "_" + state + "_" + std::to_string(i + 1) + ".png";
}

Clip clipOf(const std::string& key, const std::string& state, float fps, const std::vector<Image>& pictures,
            float duration = 1.f) {
  Clip c{state, fps, {}};
  for (std::size_t i = 0; i < pictures.size(); ++i)
    c.frames.push_back({frameName(key, state, static_cast<int>(i)), pictures[i], duration});
  return c;
}

// A door in its frame, `open` from 0 (shut) to 1 (slid fully aside).
Image door(int style, float open) {
  const int w = 56, h = 72;
  Image img(w, h);
  const Ramp frame = rampOf(style == 1 ? hex(0x8a96a8) : style == 2 ? hex(0x6a6e76) : hex(0x3a3a44));
  bevelRect(img, 4, 4, 48, 66, frame, 2);
  img.fillRect(8, 8, 40, 62, hex(0x14161c));
  Image leaf(w, h);
  const int shift = static_cast<int>(std::lround(open * 38));
  if (style == 1) {  // glass doors sliding apart
    const Ramp glass = rampOf(hex(0x8cc8e0));
    // Fully open gives a shift of 38, and each leaf moves by half, 19. The left one then covers
    // columns -11 to 8 and the right one 47 to 66, so one column of each stays visible in the
    // opening.
    bevelRect(leaf, 8 - shift / 2, 8, 20, 62, glass);
    bevelRect(leaf, 28 + shift / 2, 8, 20, 62, glass);
    for (int y = 12; y < 60; y += 9) line(leaf, {10.f - shift / 2, y + 6.f}, {16.f - shift / 2, y + 0.f}, glass.shine);
    leaf.fillRect(25 - shift / 2, 36, 2, 8, hex(0xd0d4dc)), leaf.fillRect(29 + shift / 2, 36, 2, 8, hex(0xd0d4dc));
  } else if (style == 2) {  // a roller shutter
    const Ramp shutter = rampOf(hex(0x9aa0a8));
    // Fully open, bottom is 12 and one slat is left at the top. Shut, the last slat starts at 68
    // and reaches past the opening, and the clearing loop below trims it at row 70.
    const int bottom = 70 - static_cast<int>(open * 58);
    for (int y = 8; y < bottom; y += 4) bevelRect(leaf, 8, y, 40, 4, shutter);
  } else {  // an iron gate swinging
    const Ramp iron = rampOf(hex(0x4a4a58));
    const int width = static_cast<int>(40 * (1 - open * 0.85f));
    for (int x = 8; x < 8 + width; x += 5) bevelRect(leaf, x, 10, 2, 60, iron);
    bevelRect(leaf, 8, 14, width, 2, iron), bevelRect(leaf, 8, 58, width, 2, iron);
    for (int x = 8; x < 8 + width; x += 5) leaf.set(x, 8, hex(0xc8a040)), leaf.set(x + 1, 9, hex(0xc8a040));
  }
  // Clears everything outside the 40 by 62 opening, so a leaf that slides away seems to vanish
  // into the frame. It must work on the leaf layer before that is drawn, or the frame itself would
  // be erased.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < 8 || x >= 48 || y < 8 || y >= 70) leaf.set(x, y, Rgba{});
  img.draw(leaf, 0, 0);
  outline(img, true);
  return img;
}

Image wall(int style) {
  const int w = 56, h = 72;
  Image img(w, h);
  if (style == 1) {  // brick
    // Every second row starts 6 pixels further left, half the brick spacing of 12. Starts left of
    // column 2 are moved to it, and the width is cut so that no brick passes column 53: one
    // starting at 48 is 6 wide.
    for (int y = 2; y < h - 2; y += 5)
      for (int x = ((y / 5) % 2) * 6 - 6; x < w; x += 12) bevelRect(img, std::max(2, x), y, std::min(11, w - 2 - std::max(2, x)), 4, rampOf(hex(0xa4442c)));
  } else if (style == 2) {  // concrete panels
    for (int x = 2; x < w - 2; x += 26) bevelRect(img, x, 2, 25, h - 4, rampOf(hex(0x9a9c9a)), 2);
  } else {  // chain-link fence
    for (int x = 2; x < w - 2; x += 4) line(img, {x + 0.f, 2}, {x + 6.f, h - 3.f}, hex(0xa0a8b0)), line(img, {x + 6.f, 2}, {x + 0.f, h - 3.f}, hex(0x8a9098));
    bevelRect(img, 0, 0, 3, h, rampOf(hex(0x707880))), bevelRect(img, w - 3, 0, 3, h, rampOf(hex(0x707880)));
  }
  outline(img, true);
  return img;
}

Kind doors() {
  const std::string k = "doors";
  Kind kind{k, {}, {}};
  for (int s = 1; s <= 3; ++s) {
    const std::string d = "door" + std::to_string(s);
    std::vector<Image> opening, closing;
    // Opening runs from 0.25 to 1 and closing from 0.75 to 0, so neither repeats the position the
    // door is already in when it starts.
    for (int i = 0; i < 4; ++i) opening.push_back(door(s, (i + 1) / 4.f)), closing.push_back(door(s, (3 - i) / 4.f));
    kind.clips.push_back(clipOf(k, d + "_idle", 2, {door(s, 0)}));
    kind.clips.push_back(clipOf(k, d + "_open", 10, opening));
    kind.clips.push_back(clipOf(k, d + "_close", 10, closing));
  }
  for (int s = 1; s <= 3; ++s) kind.clips.push_back(clipOf(k, "wall" + std::to_string(s) + "_idle", 2, {wall(s)}));
  return kind;
}

Image spikeFrame(float out) {
  Image img(48, 24);
  const Ramp steel = rampOf(hex(0xb8c0c8));
  bevelRect(img, 2, 18, 44, 4, rampOf(hex(0x4a4c52)));
  for (int i = 0; i < 5; ++i) {
    // The tips rise by up to 14 pixels: an out of 0.1, the idle state, puts them at 16.6, just
    // above the plate at 18, and 1 puts them at 4.
    const float x = 7 + i * 8.5f, top = 18 - out * 14;
    bevelPolygon(img, {{x - 3, 18}, {x + 3, 18}, {x, top}}, steel);
  }
  outline(img, true);
  return img;
}

Kind spikes() {
  const std::string k = "spikes";
  return Kind{k, {clipOf(k, "idle", 2, {spikeFrame(0.1f)}),
                  clipOf(k, "attack", 20, {spikeFrame(0.4f), spikeFrame(1.f), spikeFrame(0.9f), spikeFrame(0.5f)}, 2)}, {}};
}

Image hydrant(int frame, bool spraying) {
  Image img(72, 40);
  const Ramp red = rampOf(hex(0xd42a24));
  Image body(72, 40);
  capsule(body, {10, 37}, {10, 18}, 5, 4.5f, red);
  ellipse(body, {10, 16}, 5, 3.5f, red);
  capsule(body, {10, 26}, {17, 26}, 2, 2, rampOf(hex(0xe8c040)));
  bevelRect(body, 4, 36, 13, 3, rampOf(hex(0x6a6a70)));
  outline(body, true);
  img.draw(body, 0, 0);
  Image water(72, 40);
  const Ramp blue = rampOf(hex(0x5ab0f0));
  if (spraying) {
    for (int i = 0; i < 14; ++i) {
      // Moving half a drop per frame makes the jet flow. On frame 3 t can reach 1.04, where the
      // radius 2.6 - t is still about 1.56, so no drop shrinks to nothing.
      const float t = (i + frame * 0.5f) / 14.f;
      const float x = 18 + t * 50, y = 26 - std::sin(t * kPi) * 10 + t * 8;
      ellipse(water, {x, y}, 2.6f - t, 2.2f - t * 0.8f, blue);
    }
  } else {
    ellipse(water, {19, 27.f + frame * 3}, 1.2f, 1.6f, blue);
  }
  outline(water);
  img.draw(water, 0, 0);
  return img;
}

Kind waterSpray() {
  const std::string k = "water_spray";
  return Kind{k, {clipOf(k, "water_point", 4, {hydrant(0, false), hydrant(1, false), hydrant(2, false)}),
                  clipOf(k, "water_spray", 12, {hydrant(0, true), hydrant(1, true), hydrant(2, true), hydrant(3, true)})}, {}};
}

Image grenade(int frame) {
  Image img(16, 16);
  ellipse(img, {8, 9}, 4.f, 5.f, rampOf(hex(0x4a5a2a)));
  img.fillRect(6, 3, 4, 2, hex(0x8a8a90));
  const float a = frame * kPi / 2;
  line(img, {9, 3}, {9 + 3 * std::cos(a), 3 + 3 * std::sin(a)}, hex(0xc8c8d0));
  for (int y = 7; y < 14; y += 3) img.set(6, y, hex(0x2a3418)), img.set(9, y, hex(0x2a3418));
  outline(img, true);
  return img;
}

Image beacon(bool lit) {
  Image img(20, 20);
  bevelRect(img, 3, 10, 14, 8, rampOf(hex(0x3a3a40)));
  img.fillRect(5, 12, 10, 2, hex(0xe0c020));
  ellipse(img, {10, 8}, 3, 3, rampOf(lit ? hex(0xff3030) : hex(0x702020)));
  if (lit) img.set(4, 4, hex(0xffa0a0)), img.set(16, 4, hex(0xffa0a0)), img.set(10, 1, hex(0xffa0a0));
  outline(img, true);
  return img;
}

Image frags(int frame) {
  Image img(32, 24);
  // The dice are seeded anew in each call, so a fragment gets the same angle and speed in all
  // frames and flies in a straight line. The order and number of unit calls must therefore not
  // depend on the frame.
  Dice dice(77);
  for (int i = 0; i < 7; ++i) {
    const float a = dice.unit() * 2 * kPi, r = 3 + frame * 3.5f * (0.6f + dice.unit());
    const Vec p{16 + std::cos(a) * r, 14 + std::sin(a) * r * 0.6f};
    img.fillRect(static_cast<int>(p.x), static_cast<int>(p.y), 2, 2, i % 2 ? hex(0x6a6a70) : hex(0x9a9aa0));
  }
  outline(img);
  return img;
}

Image flame(int frame, bool left) {
  Image img(28, 20);
  for (int i = 0; i < 5; ++i) {
    const float t = i / 4.f;
    const float x = 4 + t * 20 + (frame % 2), y = 12 - std::sin(t * kPi + frame) * 2;
    ellipse(img, {x, y}, 5 - t * 3, 4 - t * 2, rampOf(mix(hex(0xffd040), hex(0xe83010), t)));
  }
  outline(img);
  return left ? img.flippedX() : img;
}

Image pipe(float angle) {
  Image img(32, 32);
  // Angle 0 points up and angles grow clockwise. The pipe looks the same after half a turn, so the
  // four pictures 45 degrees apart close the loop.
  const Vec c{16, 16}, d{std::sin(angle), -std::cos(angle)};
  capsule(img, c - d * 11.f, c + d * 11.f, 1.6f, 1.6f, rampOf(hex(0x8a9098)));
  outline(img, true);
  return img;
}

Kind weapons() {
  const std::string k = "weapons";
  return Kind{k, {clipOf(k, "grenade", 10, {grenade(0), grenade(1), grenade(2), grenade(3)}),
                  clipOf(k, "bomb_beacon", 4, {beacon(true), beacon(false)}),
                  clipOf(k, "attack2", 12, {pipe(0), pipe(kPi / 4), pipe(kPi / 2), pipe(3 * kPi / 4)})}, {}};
}

Kind projectiles() {
  const std::string k = "projectiles";
  Image bullet(12, 6);
  capsule(bullet, {3, 3}, {9, 3}, 1.5f, 1.5f, rampOf(hex(0xe8b040)));
  outline(bullet, true);
  return Kind{k, {clipOf(k, "bullet", 10, {bullet}),
                  clipOf(k, "grenade", 10, {grenade(0), grenade(1), grenade(2), grenade(3)}),
                  clipOf(k, "frags", 12, {frags(0), frags(1), frags(2), frags(3)}),
                  clipOf(k, "fire_left", 12, {flame(0, true), flame(1, true), flame(2, true)}),
                  clipOf(k, "fire_right", 12, {flame(0, false), flame(1, false), flame(2, false)})}, {}};
}

}  // namespace

Image sinkIntoGround(const Image& figure, float depth) {
  const int w = figure.width(), h = figure.height();
  const int ground = h - 2;
  // Depth runs from 0 to 1. At height 64 and depth 0.5 the figure moves down 30 rows; at depth 1
  // its top three rows are left. Rows pushed below the ground line are not copied, which buries
  // the feet first.
  const int shift = static_cast<int>(std::lround(depth * (h - 4)));
  Image out(w, h);
  for (int y = 0; y + shift <= ground; ++y)
    for (int x = 0; x < w; ++x) out.set(x, y + shift, figure.get(x, y));
  // The clods cover the edge where the figure is cut off; at depth 0 it stands free and gets none.
  if (depth > 0) {
    Image earth(w, h);
    const Ramp dirt = rampOf(hex(0x5a4632));
    for (int i = 0; i < 7; ++i) {
      const float x = w * 0.5f + (i - 3) * 5.5f;
      ellipse(earth, {x, ground - 1.5f - (i % 2)}, 3.5f, 2.5f, dirt);
    }
    outline(earth, true);
    out.draw(earth, 0, 0);
  }
  return out;
}

std::vector<Kind> drawProps() { return {doors(), spikes(), waterSpray(), weapons(), projectiles()}; }

}  // namespace art
