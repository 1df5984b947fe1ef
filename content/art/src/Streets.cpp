/*
 * Composes whole street pictures back to front: sky, far skyline, buildings, ground, then props
 * and vehicles. The chapter selects a colour scheme and a plan of building painters; buildings,
 * props and vehicles are painted on empty layers, rimmed there and then drawn onto the picture.
 * Randomness comes from Dice objects seeded from the chapter and place numbers. Sky, skyline and
 * pavement details have their own, but buildings, furniture and vehicles share one, so an added or
 * removed draw in a painter shifts what follows it. Painters may run past the picture's edges and
 * rely on Image to cope.
 */
#include "Streets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Figure.h"
#include "Lettering.h"
#include "Palette.h"
#include "Raster.h"

namespace art {

namespace {

// The sky colours run from the top band down, and far colours the distant skyline. All fields are
// Rgba and the table below fills them by position, so a reordered or inserted field would shift
// colours without a compile error.
struct Scheme {
  Rgba sky[4];
  Rgba far;
  Rgba pavement, pavementJoint, kerb, road, marking;
};

const Scheme kSchemes[5] = {
    // Business district, morning.
    {{hex(0x8cc4ec), hex(0xa8d4f2), hex(0xc4e2f6), hex(0xe2f0fa)}, hex(0xa4b8cc), hex(0xc8ccd2), hex(0xa8aeb6), hex(0xe0e2e6),
     hex(0x5a5e68), hex(0xf0f0f0)},
    // City streets at dusk.
    {{hex(0x5a3a78), hex(0xb04a5a), hex(0xe8744a), hex(0xf8b060)}, hex(0x6a3a4a), hex(0x8a7a74), hex(0x6a5c58), hex(0xb4a49a),
     hex(0x3a3a44), hex(0xf0c040)},
    // Harbour warehouses.
    {{hex(0x3a8a94), hex(0x5aa8ac), hex(0x88c4c0), hex(0xb8dcd2)}, hex(0x4a7a80), hex(0x8a9490), hex(0x6a7470), hex(0xf0c420),
     hex(0x4a4e50), hex(0xf0c420)},
    // Night district.
    {{hex(0x140a28), hex(0x22123c), hex(0x34194e), hex(0x4a2262)}, hex(0x2a1a40), hex(0x4a4058), hex(0x36304a), hex(0x6a5a7a),
     hex(0x241e30), hex(0xff4ab0)},
    // The agency.
    {{hex(0x06080c), hex(0x0c1016), hex(0x121a22), hex(0x1a2630)}, hex(0x1a2430), hex(0x3a4048), hex(0x2a3038), hex(0x8a949e),
     hex(0x16181c), hex(0x40e0f0)},
};

using Painter = std::function<void(Image&, int x, int w, Dice&)>;

void sky(Image& img, const Scheme& s, int chapter) {
  const int bands[4] = {0, 18, 36, 52};
  for (int y = 0; y < kPavementTop; ++y) {
    int b = 0;
    while (b < 3 && y >= bands[b + 1]) ++b;
    for (int x = 0; x < img.width(); ++x) {
      // In the two rows before a seam, every other pixel already takes the next band's colour:
      // rows 16 and 17 mix bands 0 and 1 ahead of row 18. The b < 3 test comes first so that
      // bands[4] is never read.
      Rgba c = s.sky[b];
      // Dithered seams between bands instead of gradients.
      if (b < 3 && y >= bands[b + 1] - 2 && (x + y) % 2 == 0) c = s.sky[b + 1];
      img.set(x, y, c);
    }
  }
  Dice dice(static_cast<std::uint32_t>(chapter * 97));
  if (chapter == 1) {
    for (int x = 20; x < img.width(); x += 90 + dice.range(0, 60)) {
      const int y = 8 + dice.range(0, 16);
      for (int i = 0; i < 4; ++i) flatEllipse(img, {x + i * 7.f, y + (i % 2) * 2.f}, 7.f, 4.f, hex(0xf8fcff));
      for (int i = 0; i < 4; ++i) img.fillRect(x - 5 + i * 7, y + 4, 8, 1, hex(0xd8e8f4));
    }
  } else if (chapter == 2) {
    for (int x = 60; x < img.width(); x += 420) flatEllipse(img, {static_cast<float>(x), 50}, 14, 14, hex(0xffd890));
  } else if (chapter == 4) {
    for (int i = 0; i < img.width() / 6; ++i) img.set(dice.range(0, img.width() - 1), dice.range(0, 50), hex(0xe0d0ff));
    for (int x = 80; x < img.width(); x += 520) {
      flatEllipse(img, {static_cast<float>(x), 18}, 9, 9, hex(0xf0ecd0));
      flatEllipse(img, {x + 4.f, 16}, 8, 8, s.sky[0]);
    }
  } else if (chapter == 5) {
    for (int i = 0; i < img.width() / 10; ++i) img.set(dice.range(0, img.width() - 1), dice.range(0, 40), hex(0x4a6a80));
  }
}

// Fills the horizon with flat blocks. The first starts at -10 so that the left edge cuts through a
// building, and the step is w plus -4 to 6, so neighbours may overlap or leave a gap. With w at
// least 14, x moves on by 10 or more each time and the loop ends.
void skyline(Image& img, const Scheme& s, int chapter, std::uint32_t seed) {
  Dice dice(seed);
  const Rgba window = mix(s.far, chapter >= 4 ? hex(0xf0e080) : hex(0xffffff), 0.25f);
  for (int x = -10; x < img.width();) {
    const int w = dice.range(14, 40), h = dice.range(18, 52);
    const int top = kPavementTop - h;
    img.fillRect(x, top, w, h, s.far);
    if (chapter == 3 && dice.range(0, 3) == 0) {
      // A harbour crane: a lattice tower and its jib.
      const int cx = x + w / 2;
      img.fillRect(cx, 6, 3, kPavementTop - 6, hex(0xd8a020));
      img.fillRect(cx - 30, 8, 50, 3, hex(0xd8a020));
      for (int i = 0; i < 16; ++i) img.set(cx - 30 + i * 3, 9 + (i % 2), mix(s.far, hex(0xd8a020), 0.5f));
      line(img, {cx + 1.f, 4}, {cx - 28.f, 9}, hex(0x8a7a50));
      line(img, {cx - 24.f, 11}, {cx - 24.f, 30}, hex(0x3a3a3a));
    }
    for (int wy = top + 3; wy < kPavementTop - 3; wy += 5)
      for (int wx = x + 2; wx < x + w - 2; wx += 4)
        if (dice.range(0, 2) == 0) img.set(wx, wy, window);
    x += w + dice.range(-4, 6);
  }
}

Ramp ramp(std::uint32_t rgb) { return rampOf(hex(rgb)); }

// Paints only panes that fit whole, each with a one-pixel frame outside its glass, so gaps of two
// or more keep frames from overlapping. A pane is lit when its draw is 0, so a larger litOdds
// means fewer lit windows. From x0 = 4 to x1 = 40 with cw and gx both 5, panes start at 4, 14, 24
// and 34.
void windows(Image& img, int x0, int y0, int x1, int y1, int cw, int ch, int gx, int gy, Rgba glass, Rgba frame, Rgba lit,
             Dice& dice, int litOdds = 4) {
  for (int y = y0; y + ch <= y1; y += ch + gy)
    for (int x = x0; x + cw <= x1; x += cw + gx) {
      img.fillRect(x - 1, y - 1, cw + 2, ch + 2, frame);
      const bool on = dice.range(0, litOdds) == 0;
      img.fillRect(x, y, cw, ch, on ? lit : glass);
      img.set(x, y, on ? mix(lit, hex(0xffffff), 0.5f) : mix(glass, hex(0xffffff), 0.35f));
    }
}

void sign(Image& img, int cx, int y, const std::string& text, Rgba back, Rgba ink) {
  const int w = letteringWidth(text, 1) + 6;
  img.fillRect(cx - w / 2 - 1, y - 1, w + 2, 11, outlineOf(back));
  img.fillRect(cx - w / 2, y, w, 9, back);
  img.fillRect(cx - w / 2, y, w, 1, mix(back, hex(0xffffff), 0.35f));
  paintLettering(img, text, cx - w / 2 + 3, y + 1, 1, ink);
}

// Builds the glow on a copy of the letter layer: the first pass rings the letters in the full glow
// colour and the second rings that ring at alpha 110. Their order matters, since a pass only fills
// transparent pixels next to solid ones. The copy still holds the letters, so drawing it alone is
// enough.
void neon(Image& img, int cx, int y, const std::string& text, Rgba glow) {
  const int w = letteringWidth(text, 2);
  Image l(img.width(), img.height());
  paintLettering(l, text, cx - w / 2, y, 2, mix(glow, hex(0xffffff), 0.55f));
  Image halo = l;
  outlineWith(halo, glow);
  outlineWith(halo, withAlpha(glow, 110));
  img.draw(halo, 0, 0);
}

// --- Chapter 1: glass towers, a corporate lobby, a golf shop.
void glassTower(Image& img, int x, int w, Dice& d) {
  const int top = d.range(2, 14);
  const Ramp steel = ramp(0x8a98aa);
  bevelRect(img, x, top, w, kPavementTop - top, steel);
  const Rgba glass = hex(0x5a8ec4), glass2 = hex(0x78a8d8);
  for (int y = top + 3; y < kPavementTop - 4; y += 6)
    for (int xx = x + 3; xx < x + w - 3; xx += 5) {
      // The lighter panes follow picture coordinates instead of the dice, which lays them in
      // slanting streaks. At xx = 3, y = 9 the sum is 21, and 21 / 7 = 3 is a multiple of 3, so
      // that pane is light.
      img.fillRect(xx, y, 4, 5, ((xx + y * 2) / 7) % 3 == 0 ? glass2 : glass);
      img.set(xx, y, hex(0xd8ecff));
    }
  for (int i = 0; i < w; i += 9) line(img, {x + i + 0.f, top + 6.f}, {x + i + 8.f, top + 0.f}, withAlpha(hex(0xe8f4ff), 255));
  img.fillRect(x, top, w, 2, hex(0xe0e8f0));
}

void lobby(Image& img, int x, int w, Dice& d) {
  const int top = 6 + d.range(0, 12);
  bevelRect(img, x, top, w, kPavementTop - top, ramp(0xd8d4cc));
  // On a low facade the right limit collapses to x + 4, the same as the left one, so no pane fits
  // and the upper wall stays without windows.
  windows(img, x + 4, top + 4, kPavementTop - 30 > top + 8 ? x + w - 4 : x + 4, kPavementTop - 32, 5, 5, 3, 3, hex(0x7aaad8),
          hex(0xb8b4ac), hex(0xfff4c0), d, 12);
  img.fillRect(x, kPavementTop - 30, w, 2, hex(0xa8a49c));
  // A block can be as narrow as 21 pixels at the right end of a street, so the door shrinks with
  // it: at w = 30 it is 20 wide and starts at x + 5.
  const int doorW = std::min(w - 10, 34);
  const int dx = x + (w - doorW) / 2;
  bevelRect(img, dx, kPavementTop - 24, doorW, 24, ramp(0x6a9ac8));
  for (int i = 0; i < doorW; i += 8) img.fillRect(dx + i, kPavementTop - 24, 1, 24, hex(0x3a3a44));
  line(img, {dx + 2.f, kPavementTop - 4.f}, {dx + 12.f, kPavementTop - 22.f}, hex(0xc8e4f8));
  sign(img, x + w / 2, kPavementTop - 40, "CORP", hex(0x2a3a5a), hex(0xf0f0f0));
  img.fillRect(dx - 3, kPavementTop - 3, doorW + 6, 3, hex(0x9a948c));
  // Potted shrubs either side of the entrance.
  for (int px : {dx - 8, dx + doorW + 3}) {
    bevelRect(img, px, kPavementTop - 6, 6, 6, ramp(0x8a6a4a));
    flatEllipse(img, {px + 3.f, kPavementTop - 9.f}, 4, 4, hex(0x3a8a3a));
    img.set(px + 2, kPavementTop - 11, hex(0x6aba5a));
  }
}

void golfShop(Image& img, int x, int w, Dice& d) {
  const int top = 30 + d.range(0, 8);
  bevelRect(img, x, top, w, kPavementTop - top, ramp(0xe8e0d0));
  for (int i = 0; i < w; i += 6) img.fillRect(x + i, top + 12, 3, 6, hex(0x2a9a48)), img.fillRect(x + i + 3, top + 12, 3, 6, hex(0xf4f4f4));
  img.fillRect(x, top + 18, w, 1, hex(0x1a6a30));
  bevelRect(img, x + 4, top + 22, w - 8, kPavementTop - top - 26, ramp(0x8ab8d8));
  for (int i = 0; i < 3; ++i) line(img, {x + 10.f + i * 8, kPavementTop - 6.f}, {x + 12.f + i * 8, top + 28.f}, hex(0xd0d4dc));
  sign(img, x + w / 2, top + 2, "GOLF", hex(0x1a7a3a), hex(0xffffff));
  img.fillRect(x + w - 6, top - 14, 1, 14, hex(0x6a6a6a));
  polygon(img, {{x + w - 5.f, top - 14.f}, {x + w + 3.f, top - 11.f}, {x + w - 5.f, top - 8.f}}, hex(0xe82828));
}

// --- Chapter 2: brick, the police station, the fire station.
void brickBlock(Image& img, int x, int w, Dice& d) {
  const int top = d.range(14, 30);
  const Rgba brick = hex(0xa4442c), mortar = hex(0x7a3222);
  img.fillRect(x, top, w, kPavementTop - top, brick);
  // Each course is a mortar row and two brick rows. y / 3 grows by one per course, so its parity
  // shifts the upright joints by half a brick: y = 15 gives a shift of 3, y = 18 gives 0.
  for (int y = top; y < kPavementTop; y += 3) {
    img.fillRect(x, y, w, 1, mortar);
    for (int xx = x + ((y / 3) % 2) * 3; xx < x + w; xx += 6) img.set(xx, y + 1, mortar), img.set(xx, y + 2, mortar);
  }
  img.fillRect(x, top, w, 2, hex(0x5a2a1a));
  windows(img, x + 4, top + 6, x + w - 4, kPavementTop - 16, 5, 7, 5, 6, hex(0x3a2a3a), hex(0xd8c0a0), hex(0xffc860), d, 2);
  bevelRect(img, x + w / 2 - 5, kPavementTop - 14, 10, 14, ramp(0x5a3a2a));
}

void policeStation(Image& img, int x, int w, Dice& d) {
  const int top = 18 + d.range(0, 6);
  bevelRect(img, x, top, w, kPavementTop - top, ramp(0x9a9aa8));
  windows(img, x + 5, top + 14, x + w - 5, kPavementTop - 18, 6, 6, 4, 5, hex(0x3a4a6a), hex(0x6a6a78), hex(0xffe8a0), d, 3);
  sign(img, x + w / 2, top + 3, "POLICE", hex(0x1c3a8a), hex(0xffffff));
  bevelRect(img, x + w / 2 - 8, kPavementTop - 16, 16, 16, ramp(0x2a3a6a));
  flatEllipse(img, {x + w / 2.f - 12, kPavementTop - 18.f}, 2, 2, hex(0x4a8aff));
  flatEllipse(img, {x + w / 2.f + 12, kPavementTop - 18.f}, 2, 2, hex(0x4a8aff));
}

void fireStation(Image& img, int x, int w, Dice& d) {
  const int top = 16 + d.range(0, 6);
  bevelRect(img, x, top, w, kPavementTop - top, ramp(0xb4402c));
  sign(img, x + w / 2, top + 3, "FIRE DEPT", hex(0xf0f0e0), hex(0xb4201c));
  // Doors are 22 wide on a pitch of 26. A block of 58 gives 52 / 26 = 2 doors, while the lower
  // limit keeps one door on blocks narrower than 32.
  const int doors = std::max(1, (w - 6) / 26);
  for (int i = 0; i < doors; ++i) {
    const int dx = x + 4 + i * 26;
    bevelRect(img, dx, kPavementTop - 30, 22, 30, ramp(0xd83a2a));
    for (int y = kPavementTop - 28; y < kPavementTop; y += 4) img.fillRect(dx + 1, y, 20, 1, hex(0x8a2018));
    img.fillRect(dx + 3, kPavementTop - 26, 16, 5, hex(0xf0e8c0));
  }
  (void)d;
}

// --- Chapter 3: warehouses, containers, crates.
void warehouse(Image& img, int x, int w, Dice& d) {
  const int top = 22 + d.range(0, 8);
  const Rgba metal = hex(0x3a8a8a), rib = hex(0x2a6a6c);
  polygon(img, {{x + 0.f, top + 6.f}, {x + w / 2.f, top + 0.f}, {x + w + 0.f, top + 6.f}, {x + w + 0.f, kPavementTop + 0.f}, {x + 0.f, kPavementTop + 0.f}}, metal);
  for (int xx = x + 1; xx < x + w; xx += 3) img.fillRect(xx, top + 4, 1, kPavementTop - top - 4, rib);
  for (int i = 0; i < 5; ++i) {
    // The upper limit never drops below 1, which keeps the range valid on narrow blocks. Patches
    // come before the door and the sign, so they can't cover either.
    const int rx = x + d.range(0, std::max(1, w - 8)), ry = top + d.range(8, 30);
    img.fillRect(rx, ry, d.range(3, 8), d.range(2, 6), hex(0x9a5a30));
  }
  const int dw = std::min(w - 12, 36);
  bevelRect(img, x + (w - dw) / 2, kPavementTop - 30, dw, 30, ramp(0x6a7478));
  for (int y = kPavementTop - 28; y < kPavementTop; y += 3) img.fillRect(x + (w - dw) / 2 + 1, y, dw - 2, 1, hex(0x4a5256));
  sign(img, x + w / 2, top + 10, "DOCK " + std::to_string(d.range(1, 9)), hex(0xf0c420), hex(0x2a2a2a));
}

// Stacks whole containers only, on a pitch of 32 across and 16 up, with the middle row shifted by
// six. The bottom row has no gaps; higher rows skip a container when the draw is 0, and the
// backdrop shows there. A block of 44 has room for one per row.
void containers(Image& img, int x, int w, Dice& d) {
  const Rgba colours[] = {hex(0xb4502a), hex(0x2a8a8c), hex(0xe0b420), hex(0x6a4a8a), hex(0x3a6aa8)};
  for (int row = 0; row < 3; ++row) {
    const int y = kPavementTop - 16 * (row + 1);
    for (int xx = x + (row % 2) * 6; xx + 30 <= x + w; xx += 32) {
      if (row > 0 && d.range(0, 2) == 0) continue;
      const Rgba c = colours[d.range(0, 4)];
      bevelRect(img, xx, y, 30, 15, rampOf(c));
      for (int r = xx + 2; r < xx + 28; r += 3) img.fillRect(r, y + 2, 1, 11, adjust(c, 0.75f, 1.f, 0));
    }
  }
}

// --- Chapter 4: neon shops, a boarded amusement park, a cemetery gate.
void neonStrip(Image& img, int x, int w, Dice& d) {
  const int top = d.range(10, 26);
  bevelRect(img, x, top, w, kPavementTop - top, ramp(0x2e2240));
  windows(img, x + 4, top + 18, x + w - 4, kPavementTop - 20, 5, 6, 5, 6, hex(0x181020), hex(0x3a2a50), hex(0xd070e0), d, 3);
  const char* words[] = {"BAR", "CLUB", "OPEN", "HOTEL", "24H"};
  const Rgba glows[] = {hex(0xff3aa0), hex(0x3aff9a), hex(0x50c8ff)};
  // The upper limits 4 and 2 are the last indexes of the two arrays and must change with them.
  neon(img, x + w / 2, top + 5, words[d.range(0, 4)], glows[d.range(0, 2)]);
  bevelRect(img, x + w / 2 - 6, kPavementTop - 16, 12, 16, ramp(0x1a1424));
  img.fillRect(x + w / 2 - 6, kPavementTop - 17, 12, 1, hex(0xff3aa0));
}

void amusementPark(Image& img, int x, int w, Dice& d) {
  const float cx = x + w / 2.f, cy = 30;
  const Rgba frame = hex(0x5a4a7a);
  // The wheel has a fixed centre row and a radius of 24, so it spreads past a block of 44. Its
  // twelve spokes stand 30 degrees apart, and every third cabin, four in all, is green.
  for (int i = 0; i < 12; ++i) {
    const float a = i * 3.14159265f / 6;
    line(img, {cx, cy}, {cx + std::cos(a) * 24, cy + std::sin(a) * 24}, frame);
    img.fillRect(static_cast<int>(cx + std::cos(a) * 24) - 2, static_cast<int>(cy + std::sin(a) * 24), 4, 3, i % 3 ? hex(0x7a3a6a) : hex(0x3aff9a));
  }
  line(img, {cx, cy}, {cx - 14, kPavementTop - 10.f}, frame), line(img, {cx, cy}, {cx + 14, kPavementTop - 10.f}, frame);
  // Boarded fence in front.
  for (int xx = x; xx < x + w; xx += 7) {
    const int h = 18 + d.range(0, 5);
    bevelRect(img, xx, kPavementTop - h, 6, h, ramp(0x6a5040));
  }
  img.fillRect(x, kPavementTop - 12, w, 2, hex(0x4a3428));
  sign(img, x + w / 2, kPavementTop - 30, "CLOSED", hex(0xd8c040), hex(0x3a1a1a));
}

// Stones are painted first and the railings after them, so the fence stands in front. Each stone
// moves up to two pixels either way from its ten-pixel spacing, which breaks up the row. The green
// specks at the end use blend with alpha 90, so what lies under them still shows.
void cemetery(Image& img, int x, int w, Dice& d) {
  for (int i = 0; i < w / 10; ++i) {
    const int tx = x + 3 + i * 10 + d.range(-2, 2), h = d.range(8, 14);
    bevelRect(img, tx, kPavementTop - 6 - h, 7, h, ramp(0x6a6a7a));
    img.fillRect(tx + 2, kPavementTop - 2 - h, 3, 1, hex(0x3a3a48));
    flatEllipse(img, {tx + 3.5f, kPavementTop - 6.f - h}, 3.5f, 2.5f, hex(0x6a6a7a));
  }
  for (int xx = x; xx < x + w; xx += 4) {
    img.fillRect(xx, kPavementTop - 34, 1, 34, hex(0x1a1424));
    img.set(xx, kPavementTop - 35, hex(0x3aff9a));
  }
  img.fillRect(x, kPavementTop - 30, w, 1, hex(0x1a1424));
  img.fillRect(x, kPavementTop - 10, w, 1, hex(0x1a1424));
  for (int i = 0; i < w; i += 3)
    if (d.range(0, 3) == 0) img.blend(x + i, kPavementTop - d.range(1, 4), hex(0x3aff9a, 90));
}

// --- Chapter 5: the rooftop helipad, server halls, the hidden dojo.
void rooftop(Image& img, int x, int w, Dice& d) {
  img.fillRect(x, kPavementTop - 10, w, 10, hex(0x2a3038));
  img.fillRect(x, kPavementTop - 10, w, 1, hex(0x8a949e));
  for (int xx = x + 4; xx < x + w; xx += 16) {
    bevelRect(img, xx, kPavementTop - 22, 10, 12, ramp(0x4a525c));
    img.set(xx + 2, kPavementTop - 20, d.range(0, 1) ? hex(0x40e0f0) : hex(0xff4040));
  }
  img.fillRect(x + w / 2, 20, 1, kPavementTop - 30, hex(0x6a727c));
  flatEllipse(img, {x + w / 2.f, 20}, 1.5f, 1.5f, hex(0xff3030));
}

void serverHall(Image& img, int x, int w, Dice& d) {
  // The wall fills the block from row 0, which hides sky and skyline behind an indoor place.
  img.fillRect(x, 0, w, kPavementTop, hex(0x10161c));
  for (int y = 4; y < 14; y += 4) img.fillRect(x, y, w, 1, hex(0x4a5460));
  for (int xx = x + 2; xx + 14 <= x + w; xx += 16) {
    bevelRect(img, xx, 18, 14, kPavementTop - 18, ramp(0x2a3038));
    for (int y = 21; y < kPavementTop - 3; y += 3) {
      img.fillRect(xx + 2, y, 10, 1, hex(0x161a20));
      if (d.range(0, 2) == 0) img.set(xx + 2 + d.range(0, 9), y, d.range(0, 4) ? hex(0x40e0f0) : hex(0x40ff70));
    }
  }
  img.fillRect(x, 15, w, 2, hex(0x40e0f0));
}

void dojo(Image& img, int x, int w, Dice& d) {
  const int top = 14;
  img.fillRect(x, top, w, kPavementTop - top, hex(0x5a3a22));
  for (int xx = x + 2; xx + 16 <= x + w; xx += 18) {
    img.fillRect(xx, top + 10, 16, kPavementTop - top - 12, hex(0xe8dcc0));
    for (int gx = xx + 4; gx < xx + 16; gx += 4) img.fillRect(gx, top + 10, 1, kPavementTop - top - 12, hex(0x8a6a4a));
    for (int gy = top + 16; gy < kPavementTop - 2; gy += 8) img.fillRect(xx, gy, 16, 1, hex(0x8a6a4a));
  }
  polygon(img, {{x - 4.f, top + 2.f}, {x + w + 4.f, top + 2.f}, {x + w - 4.f, top - 6.f}, {x + 4.f, top - 6.f}}, hex(0x2a1a14));
  for (int xx = x + 10; xx < x + w; xx += 30) {
    flatEllipse(img, {xx + 0.f, top + 6.f}, 3, 4, hex(0xd82a2a));
    img.set(xx, top + 5, hex(0xffb0a0));
  }
  (void)d;
}

struct ChapterPlan {
  Painter lead[3];    // the leading building of places 1, 2, 3
  Painter filler;
};

// The plans are built once, on the first call, and handed out by reference. Chapters outside 1 to
// 5 are clamped, so 0 uses the first plan and 9 the last. The rows must stay in the same order as
// kSchemes.
const ChapterPlan& planOf(int chapter) {
  static const ChapterPlan kPlans[5] = {
      {{glassTower, lobby, golfShop}, glassTower},
      {{brickBlock, policeStation, fireStation}, brickBlock},
      {{warehouse, containers, containers}, warehouse},
      {{neonStrip, amusementPark, cemetery}, neonStrip},
      {{rooftop, serverHall, dojo}, serverHall},
  };
  return kPlans[std::clamp(chapter, 1, 5) - 1];
}

// The ground the fight happens on: pavement slabs, then the kerb and the road, each chapter in its
// own material; the agency's floors are a rooftop, a server hall and a dojo instead.
void pavement(Image& img, const Scheme& s, int chapter, int place) {
  const int kerbTop = 132;
  const int w = img.width();
  for (int y = kPavementTop; y < kStreetHeight; ++y)
    for (int x = 0; x < w; ++x) {
      const int ry = y - kPavementTop;
      Rgba c = s.pavement;
      bool joint = false;
      switch (chapter) {
        case 1:  // wide pale slabs
          // Each 14-row course moves by 12, half a slab: in the first course upright joints belong
          // to multiples of 24, in the second they fall at x = 12, 36 and so on.
          joint = ry % 14 == 0 || (x + (ry / 14) * 12) % 24 == 0;
          break;
        case 2:  // herringbone-ish pavers
          joint = ry % 6 == 0 || (x + (ry / 6) * 5) % 10 == 0;
          break;
        case 3:  // poured concrete with expansion joints
          joint = ry % 20 == 0 || x % 48 == 0;
          break;
        case 4:  // cobbles
          // The noise is looked up per 4 by 4 cell, so a low value turns a whole cell into joint
          // colour and breaks up the regular pattern.
          joint = hashNoise(x / 4 + (ry / 4) * 7, ry / 4, 5) < 0.2f || ry % 4 == 0 || (x + (ry / 4) * 2) % 5 == 0;
          break;
        default:
          if (place == 3) joint = x % 18 == 0 || (ry % 30 == 0 && x % 36 < 18);  // dojo planks
          else joint = ry % 16 == 0 || x % 16 == 0;                              // floor plates
          break;
      }
      // Joints take priority over the speckle. The third noise argument differs between the two
      // tests, so that dark and light specks don't come from the same lookup.
      if (joint) c = s.pavementJoint;
      else if (hashNoise(x, y, chapter) < 0.05f) c = adjust(s.pavement, 0.9f, 1.f, 0);
      else if (hashNoise(x, y, chapter + 9) < 0.03f) c = adjust(s.pavement, 1.08f, 1.f, 0);
      // The dojo replaces whatever was chosen above, speckle included; x / 18 matches the plank
      // width, so the two browns alternate by plank.
      if (chapter == 5 && place == 3) c = joint ? hex(0x6a4428) : (x / 18) % 2 ? hex(0xb8844c) : hex(0xa87440);
      if (chapter == 5 && place == 2 && joint && ((x + ry) / 8) % 6 == 0) c = hex(0x2a8090);
      img.set(x, y, c);
    }
  // The buildings' shadow on the pavement's top edge.
  for (int y = kPavementTop; y < kPavementTop + 3; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, adjust(img.get(x, y), 0.72f - 0.08f * (kPavementTop + 2 - y), 1.f, -6));
  // Kerb.
  for (int x = 0; x < w; ++x)
    for (int y = kerbTop; y < kerbTop + 4; ++y) {
      // The tests run in order and later ones build on earlier ones: the top row is lightened and
      // the bottom row darkened after the stripes or wood colour are set, so the edges show on
      // those too.
      Rgba c = s.kerb;
      if (chapter == 3 && ((x + y) / 4) % 2) c = hex(0x2a2a2a);
      if (chapter == 5 && place == 3) c = hex(0x4a2c18);
      if (y == kerbTop) c = mix(c, hex(0xffffff), 0.3f);
      if (y == kerbTop + 3) c = adjust(c, 0.6f, 1.f, 0);
      img.set(x, y, c);
    }
  // Road (or the far side of the floor).
  for (int y = kerbTop + 4; y < kStreetHeight; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = hashNoise(x, y, 3) < 0.08f ? adjust(s.road, 1.25f, 1.f, 0) : s.road;
      if (chapter == 5 && place == 3) c = (x / 24 + (y - kerbTop) / 12) % 2 ? hex(0x9a9a5a) : hex(0x8a8a4c);  // tatami
      img.set(x, y, c);
    }
  if (!(chapter == 5 && place != 1))
    for (int x = 8; x < w; x += 40) img.fillRect(x, 148, 20, 3, s.marking);
  // A separate dice keeps these details independent of how many draws the buildings used.
  Dice d(static_cast<std::uint32_t>(chapter * 37 + place));
  // Details that make a long street less even: drains, manholes, stains and puddles.
  for (int x = 40 + d.range(0, 60); x < w - 20; x += 90 + d.range(0, 120)) {
    const int kind = d.range(0, 3);
    if (chapter == 5) {
      if (place == 1) {  // helipad circle with its letter
        Image pad(w, kStreetHeight);
        for (int yy = kPavementTop + 4; yy < kerbTop; ++yy)
          for (int xx = x - 30; xx < x + 30; ++xx) {
            // r is a squared distance, so 0.8 to 1 is a thin ring: its inner edge lies at about
            // 0.89 of the radius, or 3 pixels inside the 28-pixel half width.
            const float nx = (xx - x) / 28.f, ny = (yy - 102) / 24.f, r = nx * nx + ny * ny;
            if (r < 1.f && r > 0.8f) pad.set(xx, yy, hex(0xf0c420));
          }
        paintLettering(pad, "H", x - 7, 95, 3, hex(0xf0f0f0));
        img.draw(pad, 0, 0);
        // Added on top of the loop's own step, so the next pad centre is at least 230 pixels away.
        x += 140;
      } else if (place == 2) {
        img.fillRect(x, kPavementTop + 20, 24, 16, hex(0x20262c));
        for (int yy = kPavementTop + 22; yy < kPavementTop + 34; yy += 3) img.fillRect(x + 2, yy, 20, 1, hex(0x40e0f0, 160));
      }
      continue;
    }
    const int y = kPavementTop + 10 + d.range(0, 40);
    if (kind == 0) {  // a drain grate by the kerb
      img.fillRect(x, kerbTop - 5, 14, 4, hex(0x2a2a30));
      for (int i = 1; i < 14; i += 2) img.fillRect(x + i, kerbTop - 4, 1, 2, hex(0x5a5a64));
    } else if (kind == 1) {  // a manhole on the road
      flatEllipse(img, {x + 0.f, 144}, 9, 4, adjust(s.road, 0.7f, 1.f, 0));
      flatEllipse(img, {x + 0.f, 144}, 7, 3, adjust(s.road, 1.2f, 1.f, 0));
      img.fillRect(x - 5, 144, 11, 1, adjust(s.road, 0.7f, 1.f, 0));
    } else if (kind == 2 && (chapter == 2 || chapter == 4 || chapter == 3)) {  // a puddle catching the sky
      flatEllipse(img, {x + 0.f, y + 0.f}, 10, 2.5f, mix(s.sky[1], s.pavementJoint, 0.6f));
      flatEllipse(img, {x - 2.f, y - 0.5f}, 5, 1.f, mix(s.sky[2], s.pavementJoint, 0.4f));
    } else {  // a crack or an oil stain
      // Chapter 1 also lands here on kind 2, since puddles are limited to chapters 2 to 4.
      if (chapter == 3) flatEllipse(img, {x + 0.f, y + 0.f}, 7, 2.f, hex(0x3a3e3e, 200));
      else {
        line(img, {x + 0.f, y + 0.f}, {x + 5.f, y + 3.f}, s.pavementJoint);
        line(img, {x + 5.f, y + 3.f}, {x + 11.f, y + 2.f}, s.pavementJoint);
      }
    }
  }
}

// Lamps, hydrants, bins and benches at the foot of the buildings.
void streetFurniture(Image& img, int chapter, Dice& d) {
  const Rgba lampLight = chapter == 4 ? hex(0xff7ad0) : chapter == 5 ? hex(0x80f0ff) : hex(0xfff0b0);
  for (int x = 30 + d.range(0, 40); x < img.width() - 10; x += 70 + d.range(0, 80)) {
    const int kind = d.range(0, 3);
    // outline only fills transparent pixels, so the prop needs an empty layer to get its rim
    // before it is drawn onto the street.
    Image prop(img.width(), img.height());
    const int base = kPavementTop + 4;
    if (kind == 0) {
      bevelRect(prop, x, base - 44, 2, 44, ramp(chapter == 5 ? 0x8a949e : 0x3a3e48));
      bevelRect(prop, x - 4, base - 46, 8, 3, ramp(0x3a3e48));
      prop.fillRect(x - 3, base - 43, 6, 1, lampLight);
    } else if (kind == 1 && chapter <= 3) {
      capsule(prop, {x + 0.f, base - 1.f}, {x + 0.f, base - 9.f}, 2.5f, 2.2f, ramp(0xd42a24));
      ellipse(prop, {x + 0.f, base - 10.f}, 2.5f, 1.8f, ramp(0xd42a24));
    } else if (kind == 2) {
      bevelRect(prop, x - 4, base - 11, 8, 11, ramp(chapter == 4 ? 0x3a4a3a : 0x4a6a4a));
      prop.fillRect(x - 5, base - 12, 10, 2, hex(0x2a3a2a));
    } else {
      // Besides kind 3, kind 1 ends here in chapters 4 and 5, which have no hydrants.
      bevelRect(prop, x - 10, base - 8, 20, 2, ramp(0x8a5a30));
      bevelRect(prop, x - 10, base - 13, 20, 2, ramp(0x8a5a30));
      prop.fillRect(x - 9, base - 6, 1, 6, hex(0x2a2a2a)), prop.fillRect(x + 8, base - 6, 1, 6, hex(0x2a2a2a));
    }
    outline(prop, true);
    img.draw(prop, 0, 0);
  }
}

// A parked car on the near side of the road, its wheels on row `ground`.
void car(Image& img, int x, int ground, Rgba paint, bool wrecked) {
  // The car is 52 pixels wide and faces right, with the red light at its tail. Wheels go on after
  // the body so that they overlap its lower edge, and outline comes last so that the whole car
  // gets one rim.
  Image c(img.width(), img.height());
  const Ramp body = rampOf(paint), glass = rampOf(hex(0x8ab8d8)), tyre = rampOf(hex(0x222228));
  const float g = static_cast<float>(ground);
  bevelPolygon(c, {{x + 0.f, g - 6}, {x + 2.f, g - 14}, {x + 12.f, g - 15}, {x + 18.f, g - 23}, {x + 36.f, g - 23},
                   {x + 42.f, g - 15}, {x + 50.f, g - 14}, {x + 52.f, g - 6}},
               body);
  bevelPolygon(c, {{x + 15.f, g - 15}, {x + 20.f, g - 21}, {x + 26.f, g - 21}, {x + 26.f, g - 15}}, glass);
  bevelPolygon(c, {{x + 28.f, g - 15}, {x + 28.f, g - 21}, {x + 35.f, g - 21}, {x + 39.f, g - 15}}, glass);
  c.fillRect(x + 1, ground - 10, 3, 2, hex(0xff4030));
  c.fillRect(x + 49, ground - 11, 3, 2, hex(0xfff0b0));
  c.fillRect(x + 26, ground - 13, 3, 1, body.dark);
  if (wrecked) {
    line(c, {x + 20.f, g - 20}, {x + 24.f, g - 16}, hex(0x202024));
    line(c, {x + 31.f, g - 19}, {x + 34.f, g - 17}, hex(0x202024));
    for (int i = 0; i < 6; ++i) c.set(x + 5 + i * 8, ground - 8 + (i % 2), hex(0x8a4a2a));
  }
  ellipse(c, {x + 12.f, g - 4}, 4.5f, 4.5f, tyre);
  ellipse(c, {x + 41.f, g - 4}, 4.5f, 4.5f, tyre);
  c.set(x + 12, ground - 4, hex(0xa0a4ac)), c.set(x + 41, ground - 4, hex(0xa0a4ac));
  outline(c, true);
  img.draw(c, 0, 0);
}

// The zoo's truck, broken down with its cage open.
void zooTruck(Image& img, int x, int ground) {
  // Uses the same layer method as car. The box takes 56 pixels and the cab 16, so the truck ends
  // at x + 72, within the 80 pixels that roadside keeps free at the right edge.
  Image t(img.width(), img.height());
  const float g = static_cast<float>(ground);
  bevelRect(t, x, ground - 30, 56, 24, rampOf(hex(0xe8d8a8)));
  for (int i = 0; i < 56; i += 8) t.fillRect(x + i, ground - 28, 1, 20, hex(0xa89868));
  paintLettering(t, "ZOO", x + 18, ground - 24, 2, hex(0x2a8a3a));
  t.fillRect(x + 44, ground - 28, 10, 20, hex(0x1a1a1a));
  for (int i = 0; i < 4; ++i) t.fillRect(x + 45 + i * 3, ground - 28, 1, 20, hex(0x8a8a90));
  bevelPolygon(t, {{x + 56.f, g - 6}, {x + 56.f, g - 22}, {x + 66.f, g - 22}, {x + 72.f, g - 14}, {x + 72.f, g - 6}},
               rampOf(hex(0x3a8a4a)));
  bevelRect(t, x + 58, ground - 20, 7, 6, rampOf(hex(0x8ab8d8)));
  ellipse(t, {x + 12.f, g - 4}, 4.5f, 4.5f, rampOf(hex(0x222228)));
  ellipse(t, {x + 62.f, g - 4}, 4.5f, 4.5f, rampOf(hex(0x222228)));
  outline(t, true);
  img.draw(t, 0, 0);
  // Steam from the engine.
  for (int i = 0; i < 3; ++i) flatEllipse(img, {x + 70.f + i * 3, g - 26.f - i * 6}, 3.f + i, 2.5f + i, hex(0xe8ecf0, 200));
}

void roadside(Image& img, int chapter, int place, Dice& d) {
  const int ground = kStreetHeight - 3;
  const Rgba paints[] = {hex(0xd83a2a), hex(0x2a6ad8), hex(0xe8c020), hex(0x3a9a5a), hex(0xe8e8ec), hex(0x303038)};
  // The first stop in chapter 3 from place 2 on uses this up, so a street has at most one truck
  // and the later stops get cars.
  bool truck = chapter == 3 && place >= 2;
  for (int x = 60 + d.range(0, 120); x < img.width() - 80; x += 160 + d.range(0, 220)) {
    if (truck) {
      zooTruck(img, x, ground);
      truck = false;
      continue;
    }
    if (chapter == 5) continue;
    const Rgba paint = chapter == 2 && d.range(0, 2) == 0 ? hex(0xf0c020) : paints[d.range(0, 5)];
    car(img, x, ground, chapter == 4 ? adjust(paint, 0.55f, 0.7f, -20) : paint, chapter == 4);
  }
}

}  // namespace

// Expects chapter 1 to 5 and place 1 to 3. The clamps guard the table lookups, while the helpers
// receive the numbers unchanged. The order of calls is the depth order; the ground comes after the
// buildings and so covers any part of them that reaches below the pavement's top edge.
Image drawStreet(int chapter, int place, int width) {
  const Scheme& s = kSchemes[std::clamp(chapter, 1, 5) - 1];
  Image img(width, kStreetHeight);
  sky(img, s, chapter);
  skyline(img, s, chapter, static_cast<std::uint32_t>(chapter * 131 + place * 17));
  Dice dice(static_cast<std::uint32_t>(chapter * 1009 + place * 71));
  const ChapterPlan& plan = planOf(chapter);
  const Painter& lead = plan.lead[std::clamp(place, 1, 3) - 1];
  for (int x = dice.range(0, 10); x < width;) {
    const int w = dice.range(44, 96);
    Image piece(width, kStreetHeight);
    // Half the blocks are the place's own landmark; the rest mix the chapter's other buildings.
    const int pick = dice.range(0, 5);
    // Picks 3 and 4 choose the two buildings that are not the lead: place 1 gives indexes 1 and 2,
    // place 2 gives 2 and 0, place 3 gives 0 and 1.
    const Painter& painter = pick < 3 ? lead : pick == 5 ? plan.filler : plan.lead[(place + pick) % 3];
    // The last block is cut to end at most 20 pixels beyond the right edge, which keeps its
    // centred door and sign near the visible part. x still moves on by the full w.
    painter(piece, x, std::min(w, width - x + 20), dice);
    outline(piece);
    img.draw(piece, 0, 0);
    x += w + dice.range(2, 10);
  }
  pavement(img, s, chapter, place);
  // Indoors (the server halls and the dojo) there is no street furniture.
  if (chapter != 5 || place == 1) streetFurniture(img, chapter, dice);
  roadside(img, chapter, place, dice);
  return img;
}

// Unlike drawStreet, it places three fixed buildings and adds no furniture or vehicles, which
// leaves the ground free for the ring. Passing place 1 to pavement gives chapter 5 its rooftop
// floor. The width must exceed 140, or the side buildings have no room.
Image drawArena(int chapter, int width) {
  const Scheme& s = kSchemes[std::clamp(chapter, 1, 5) - 1];
  Image img(width, kStreetHeight);
  sky(img, s, chapter);
  skyline(img, s, chapter, static_cast<std::uint32_t>(chapter * 7919));
  Dice dice(static_cast<std::uint32_t>(chapter * 4441));
  const ChapterPlan& plan = planOf(chapter);
  // A big central building of the chapter's leading kind, flanked by the others.
  const int centre = width / 2;
  Image piece(width, kStreetHeight);
  plan.lead[1](piece, 0, centre - 70, dice);
  plan.lead[2](piece, centre + 70, width - centre - 70, dice);
  // Reaches 66 pixels either side of the centre while the side blocks stop at 70, leaving gaps of
  // four pixels.
  plan.lead[0](piece, centre - 66, 132, dice);
  outline(piece);
  img.draw(piece, 0, 0);
  pavement(img, s, chapter, 1);
  // Arena marks: a ring painted on the ground where the fight happens.
  for (int x = 0; x < width; ++x) {
    // An ellipse around row 101 reaching 24 rows up and down, so it ends by row 125, above the
    // kerb at 132. r is squared: 0.9 to 1 is about the outer 5 percent of the radius, or some 10
    // pixels at the sides when width is 480.
    const float nx = (x - centre) / (width * 0.42f);
    for (int y = kPavementTop + 4; y < 130; ++y) {
      const float ny = (y - 101) / 24.f;
      const float r = nx * nx + ny * ny;
      if (r > 0.9f && r < 1.0f) img.set(x, y, withAlpha(mix(s.pavement, s.marking, 0.6f), 255));
    }
  }
  return img;
}

// Works at half size and doubles the result, so each painted pixel becomes a 2 by 2 block. An odd
// size loses one pixel: a width of 641 is halved to 320 and comes back as 640.
Image drawTitlePicture(int width, int height) {
  const int w = width / 2, h = height / 2;
  Image img = drawStreet(2, 2, w).cropped(0, 0, w, h);
  // Dim the street so the logo and the buttons stand out, keeping its dusk colours.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, mix(img.get(x, y), hex(0x1a1030), y < kPavementTop ? 0.45f : 0.35f));
  // The hero on the right, squared up to the crowd coming from the left.
  Look hero;
  hero.skin = hex(0xf2b486), hero.hair = hex(0x6a3418), hero.hairStyle = Hair::Spiky;
  hero.shirt = hero.sleeve = hex(0xf8f8f2), hero.longSleeves = false, hero.pants = hex(0x3868c0);
  hero.shoes = hex(0xd83028), hero.gloves = hex(0xd83030), hero.hat = Hat::Headband, hero.hatColour = hex(0xe82828);
  hero.belt = hex(0x5a3a20), hero.scale = 1.9f;
  Pose stance;
  stance.thighF = 22, stance.shinF = 2, stance.thighB = -20, stance.shinB = -10, stance.upperF = 25, stance.foreF = 150;
  stance.upperB = 5, stance.foreB = 145, stance.lean = 8;
  Look thug;
  thug.shirt = thug.sleeve = hex(0x2c3c74), thug.pants = hex(0x1c2448), thug.hat = Hat::Cap, thug.hatColour = hex(0x24306a);
  thug.badge = hex(0xf0c840), thug.scale = 1.5f;
  Pose menace = stance;
  menace.upperF = 20, menace.foreF = 60, menace.lean = 4;
  // Starts as a copy of thug, so thug has to be complete before this line and only the differences
  // are set. The empty badge colour below clears the one copied along.
  Look big = thug;
  big.shirt = hex(0xf0f0f0), big.sleeve = big.coat = big.pants = hex(0x1a1a20), big.tie = hex(0x101014), big.hat = Hat::None;
  big.hairStyle = Hair::Bald, big.eyes = Eyes::Sunglasses, big.scale = 1.7f, big.chestR = 6.f, big.skin = hex(0x8a5a3a);
  big.badge = Rgba{};
  Look cop = thug;
  cop.shirt = cop.sleeve = hex(0x5a8ad4), cop.hat = Hat::PoliceCap, cop.hatTrim = hex(0xf0c840), cop.weapon = Weapon::Baton;
  // The three pictures overlap, spanning x from 40 to 150, 82 to 172 and 4 to 94, so the order of
  // drawing decides who stands in front. They come after the dimming and so keep their full
  // colours.
  img.draw(drawFigure(big, menace, 110, 110), 40, h - 112);
  img.draw(drawFigure(thug, menace, 90, 90), 82, h - 94);
  img.draw(drawFigure(cop, menace, 90, 90), 4, h - 92);
  img.draw(drawFigure(hero, stance, 120, 120).flippedX(), w / 2 + 8, h - 122);
  return img.scaled(2);
}

}  // namespace art
