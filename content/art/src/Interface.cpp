/*
 * Paints the buttons, boards, logo, bars and icons of the interface and returns them paired with
 * file names. The helpers each return a finished image, and the two public functions assemble
 * lists from them. Many pictures start from a shared base (bevelPanel, board or roundIcon) and add
 * details on top, so the order of calls decides what covers what. Lettering and symbols are often
 * painted on a transparent layer of the same size, outlined there and then drawn onto the base,
 * which keeps the outline around the symbol alone. No state is kept between calls.
 */
#include "Interface.h"

#include <cmath>

#include "Lettering.h"
#include "Palette.h"
#include "Raster.h"

namespace art {

namespace {

// A rounded panel: dark rim, bright border, body in bands from light (top) to dark (bottom).
Image bevelPanel(int w, int h, Rgba base, Rgba border, int radius = 4) {
  Image img(w, h);
  const Ramp r = rampOf(base);
  // Tests a pixel against the panel shrunk by inset on every side. The point is clamped to the
  // rectangle of corner centres, and its distance to the clamped point must not exceed the corner
  // radius; along straight edges that distance stays within it. The radius shrinks with the inset,
  // so the rings follow the same corners.
  auto inside = [&](int x, int y, int inset) {
    const int rr = std::max(0, radius - inset);
    const int x0 = inset, y0 = inset, x1 = w - 1 - inset, y1 = h - 1 - inset;
    if (x < x0 || y < y0 || x > x1 || y > y1) return false;
    const int cx = x < x0 + rr ? x0 + rr : x > x1 - rr ? x1 - rr : x;
    const int cy = y < y0 + rr ? y0 + rr : y > y1 - rr ? y1 - rr : y;
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= rr * rr;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y, 0)) continue;
      // The tests run from the outside in: failing inset 1 means the one-pixel rim, failing inset
      // 2 the border, and what remains is the body.
      if (!inside(x, y, 1)) img.set(x, y, outlineOf(base));
      else if (!inside(x, y, 2)) img.set(x, y, y < h / 2 ? border : adjust(border, 0.75f, 1.f, -6));
      else {
        // The bands are measured over the full height, rim included. With h = 44 the body is shine
        // in rows 2 to 7, light to 21, mid to 36 and dark to 41.
        const float t = static_cast<float>(y) / h;
        Rgba c = t < 0.18f ? r.shine : t < 0.5f ? r.light : t < 0.82f ? r.mid : r.dark;
        img.set(x, y, c);
      }
    }
  return img;
}

// A board: dark translucent fill inside a bright double frame.
Image board(int w, int h, Rgba border, const std::string& title = "") {
  Image img(w, h);
  const int r = 8;
  auto inside = [&](int x, int y, int inset) {
    const int rr = std::max(0, r - inset);
    const int x0 = inset, y0 = inset, x1 = w - 1 - inset, y1 = h - 1 - inset;
    if (x < x0 || y < y0 || x > x1 || y > y1) return false;
    const int cx = x < x0 + rr ? x0 + rr : x > x1 - rr ? x1 - rr : x;
    const int cy = y < y0 + rr ? y0 + rr : y > y1 - rr ? y1 - rr : y;
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= rr * rr;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y, 0)) continue;
      // Each pixel takes the first ring it falls in: ring 0 is dark, rings 1 to 3 are border with
      // the middle one lightened, ring 4 is dark again. From inset 5 on the fill is translucent,
      // with a checker of lighter pixels above row 14.
      if (!inside(x, y, 1)) img.set(x, y, hex(0x0a0a14));
      else if (!inside(x, y, 4)) img.set(x, y, inside(x, y, 2) && !inside(x, y, 3) ? mix(border, hex(0xffffff), 0.5f) : border);
      else if (!inside(x, y, 5)) img.set(x, y, hex(0x0a0a14));
      else img.set(x, y, ((x + y) % 2 == 0 && y < 14) ? hex(0x2a2a48, 230) : hex(0x14142a, 215));
    }
  // Corner rivets.
  for (int cx : {8, w - 9})
    for (int cy : {8, h - 9}) {
      img.fillRect(cx - 1, cy - 1, 3, 3, mix(border, hex(0xffffff), 0.3f));
      img.set(cx - 1, cy - 1, hex(0xffffff));
    }
  if (!title.empty()) {
    const int tw = letteringWidth(title, 2);
    // The black copy goes first, one pixel right and down, so the coloured title leaves it visible
    // as a shadow.
    paintLettering(img, title, (w - tw) / 2 + 1, 13, 2, hex(0x000000));
    paintLettering(img, title, (w - tw) / 2, 12, 2, mix(border, hex(0xffffff), 0.6f));
  }
  return img;
}

Image roundIcon(int size, Rgba base) {
  Image img(size, size);
  const float c = size * 0.5f;
  // Discs are stacked from large to small, each leaving a ring of the last. At size 36 the radii
  // are 17.5, 16 and 14.
  flatEllipse(img, {c, c}, c - 0.5f, c - 0.5f, outlineOf(base));
  flatEllipse(img, {c, c}, c - 2, c - 2, hex(0xf0f0f0));
  ellipse(img, {c, c}, c - 4, c - 4, rampOf(base));
  return img;
}

Image logo() {
  const std::string name = "BRAWLVEX";
  const int scale = 6;
  const int w = letteringWidth(name, scale) + 24, h = 7 * scale + 24;
  Image img(w, h);
  Image letters(w, h);
  paintBandedLettering(letters, name, 12, 8, scale, hex(0xfff070), hex(0xffb020), hex(0xe84818));
  // Chunky slanted look: shift rows right as they go up.
  Image slanted(w, h);
  // Integer division moves the rows in steps of eight. The letters fill rows 8 to 49, so their top
  // shifts by 58 / 8 - 2 = 5 pixels and their bottom by 17 / 8 - 2 = 0, which the side margin of
  // 12 absorbs.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) slanted.set(x + (h - y) / 8 - 2, y, letters.get(x, y));
  // Copied before the outlines are added, so the shadow has the shape of the bare letters.
  Image shadow = slanted;
  tint(shadow, hex(0x200810), 1.f);
  img.draw(shadow, 3, 4);
  // Each outline works on the result of the one before, so the order of the three colours matters.
  outlineWith(slanted, hex(0x3a0c0c));
  outlineWith(slanted, hex(0xfff8e0));
  outlineWith(slanted, hex(0x1a0808));
  img.draw(slanted, 0, 0);
  // A strike underline.
  bevelRect(img, 14, h - 9, w - 30, 5, rampOf(hex(0xd02828)));
  return img;
}

Image titleBanner(const std::string& text, Rgba base) {
  // The extra 40 pixels are the margin of 20 on both sides; the text is painted at x = 20 to
  // match.
  const int w = letteringWidth(text, 3) + 40, h = 36;
  Image img = bevelPanel(w, h, base, mix(base, hex(0xffffff), 0.6f), 6);
  Image letters(w, h);
  paintLettering(letters, text, 20, 8, 3, hex(0xffffff));
  outlineWith(letters, hex(0x101020));
  img.draw(letters, 0, 0);
  return img;
}

Image pauseIcon() {
  Image img = roundIcon(36, hex(0x2c4c9c));
  // The two bars cover columns 12 to 15 and 20 to 23, leaving 12 free on either side of the
  // 36-pixel icon.
  bevelRect(img, 12, 10, 4, 16, rampOf(hex(0xf4f4f4)));
  bevelRect(img, 20, 10, 4, 16, rampOf(hex(0xf4f4f4)));
  return img;
}

Image closeIcon() {
  Image img = roundIcon(36, hex(0xc82828));
  // One loop draws both diagonals through (18, 18); t widens each to three pixels per row.
  for (int i = -7; i <= 7; ++i)
    for (int t = -1; t <= 1; ++t) {
      img.set(18 + i + t, 18 + i, hex(0xffffff));
      img.set(18 + i + t, 18 - i, hex(0xffffff));
    }
  return img;
}

Image letterIcon(const std::string& letter, Rgba base) {
  Image img = bevelPanel(44, 44, base, mix(base, hex(0xffffff), 0.55f), 8);
  Image l(44, 44);
  // At scale 4 a glyph is 28 pixels tall, so starting at row 8 leaves 8 above and below.
  paintLettering(l, letter, (44 - letteringWidth(letter, 4)) / 2, 8, 4, hex(0xffffff));
  outlineWith(l, outlineOf(base));
  img.draw(l, 0, 0);
  return img;
}

Image starIcon(int size, Rgba colour, Rgba back) {
  // A backing colour with alpha 0 means no panel, just the star on a transparent picture.
  Image img = back.a ? bevelPanel(size, size, back, mix(back, hex(0xffffff), 0.55f), size / 5) : Image(size, size);
  std::vector<Vec> pts;
  const float c = size * 0.5f, r = size * 0.36f;
  for (int i = 0; i < 10; ++i) {
    // Ten corners lie 36 degrees apart, beginning straight up because y grows downwards. Even ones
    // use the full radius and odd ones 0.45 of it, which makes five points.
    const float a = -3.14159265f / 2 + i * 3.14159265f / 5;
    const float rr = i % 2 ? r * 0.45f : r;
    // A star reaches r upwards but only about 0.81 r downwards, so the centre is set one pixel
    // lower.
    pts.push_back({c + std::cos(a) * rr, c + 1 + std::sin(a) * rr});
  }
  Image star(size, size);
  bevelPolygon(star, pts, rampOf(colour));
  outline(star, false);
  img.draw(star, 0, 0);
  return img;
}

Image chapterBox(bool locked) {
  const int w = 200, h = 176;
  Image img = board(w, h, locked ? hex(0x6a6a78) : hex(0x3aa0e8));
  if (locked) {
    // This covers the same 160 × 115 area that the unlocked frame below surrounds with 2 pixels on
    // each side. fillRect replaces the board's pixels, so the area ends up with alpha 240.
    img.fillRect(20, 41, 160, 115, hex(0x0c0c16, 240));
    const Ramp steel = rampOf(hex(0xa8acb8)), gold = rampOf(hex(0xe8b830));
    Image lock(w, h);
    // The shackle comes before the body, whose top edge at row 92 then hides the ends of the legs
    // at row 96.
    capsule(lock, {92, 96}, {92, 78}, 3, 3, steel);
    capsule(lock, {108, 96}, {108, 78}, 3, 3, steel);
    capsule(lock, {92, 76}, {108, 76}, 3, 3, steel);
    bevelRect(lock, 84, 92, 32, 26, gold, 2);
    lock.fillRect(98, 100, 4, 9, hex(0x3a2a10));
    outline(lock, true);
    img.draw(lock, 0, 0);
    paintLettering(img, "LOCKED", (w - letteringWidth("LOCKED", 2)) / 2, 128, 2, hex(0xc8c8d4));
  } else {
    // A frame for the level preview the game lays over it.
    bevelRect(img, 18, 39, 164, 119, rampOf(hex(0x1a3050)), 2);
  }
  return img;
}

Image bar(int w, int h, Rgba accent) {
  Image img(w, h);
  img.fillRect(0, 0, w, h, hex(0x0a0a12));
  img.fillRect(1, 1, w - 2, h - 2, mix(accent, hex(0xffffff), 0.55f));
  // The trough is 4 pixels smaller than the bar both ways. The barFill sizes in drawSpecialImages
  // rely on this: 104 × 12 takes a fill of 100 × 8, and 244 × 16 one of 240 × 12, so change them
  // together.
  img.fillRect(2, 2, w - 4, h - 4, hex(0x1a1a26));
  for (int x = 3; x < w - 3; x += 2) img.set(x, 3, hex(0x24243a));
  // Clearing the corners needs set, because blending a transparent colour changes nothing.
  img.set(0, 0, Rgba{}), img.set(w - 1, 0, Rgba{}), img.set(0, h - 1, Rgba{}), img.set(w - 1, h - 1, Rgba{});
  return img;
}

Image barFill(int w, int h, Rgba colour) {
  Image img(w, h);
  const Ramp r = rampOf(colour);
  for (int y = 0; y < h; ++y) {
    // With h = 8, row 0 is shine, rows 1 to 3 light, 4 to 6 mid and row 7 dark.
    const Rgba c = y == 0 ? r.shine : y < h / 2 ? r.light : y < h - 1 ? r.mid : r.dark;
    img.fillRect(0, y, w, 1, c);
  }
  for (int x = 6; x < w; x += 8) img.fillRect(x, 0, 1, h, withAlpha(r.dark, 255));
  return img;
}

Image heartIcon() {
  Image img(16, 16);
  Image heart(16, 16);
  const Ramp red = rampOf(hex(0xe82838));
  ellipse(heart, {5, 6}, 3.6f, 3.6f, red);
  ellipse(heart, {11, 6}, 3.6f, 3.6f, red);
  // The triangle joins the two round lobes into one shape before the outline is drawn, so no line
  // runs between them.
  polygon(heart, {{1.5f, 7}, {14.5f, 7}, {8, 14.5f}}, red.mid);
  heart.set(4, 4, hex(0xffffff)), heart.set(5, 4, red.shine);
  outlineWith(heart, hex(0x3a0810));
  img.draw(heart, 0, 0);
  return img;
}

Image flameIcon() {
  Image img(16, 16);
  polygon(img, {{8, 1}, {13, 8}, {12.5f, 13}, {8, 15}, {3.5f, 13}, {3, 8}, {6, 6}}, hex(0xff7020));
  polygon(img, {{8, 6}, {11, 11}, {8, 14}, {5, 11}}, hex(0xffd040));
  img.set(8, 12, hex(0xfffff0));
  outlineWith(img, hex(0x4a1808));
  return img;
}

Image stickKnob() {
  Image img(72, 72);
  flatEllipse(img, {36, 36}, 35.5f, 35.5f, hex(0x101018));
  flatEllipse(img, {36, 36}, 33.5f, 33.5f, hex(0xd8dce8));
  ellipse(img, {36, 36}, 31, 31, rampOf(hex(0x5a6478)));
  ellipse(img, {36, 36}, 18, 18, rampOf(hex(0x8a94a8)));
  for (int i = 0; i < 4; ++i) {
    const float a = i * 3.14159265f / 2;
    // Each arrowhead sits 25 pixels from the centre, with d pointing outwards and s across it. For
    // i = 0 the tip is (65, 36) and the base runs from (59, 40) to (59, 32), which falls between
    // the inner disc of radius 18 and the outer one of 31.
    const Vec c{36 + std::cos(a) * 25, 36 + std::sin(a) * 25};
    const Vec d{std::cos(a), std::sin(a)}, s{-d.y, d.x};
    polygon(img, {c + d * 4.f, c - d * 2.f + s * 4.f, c - d * 2.f - s * 4.f}, hex(0xf0f0f0));
  }
  return img;
}

Image actionButton(const std::string& letter, Rgba base) {
  Image img(64, 64);
  flatEllipse(img, {32, 32}, 31.5f, 31.5f, hex(0x101018));
  flatEllipse(img, {32, 32}, 29.5f, 29.5f, mix(base, hex(0xffffff), 0.6f));
  ellipse(img, {32, 32}, 27, 27, rampOf(base));
  Image l(64, 64);
  paintLettering(l, letter, 32 - letteringWidth(letter, 5) / 2, 15, 5, hex(0xffffff));
  outlineWith(l, outlineOf(base));
  img.draw(l, 0, 0);
  return img;
}

Image nextArrow() {
  Image img(80, 48);
  Image arrow(80, 48);
  polygon(arrow, {{4, 14}, {46, 14}, {46, 4}, {76, 24}, {46, 44}, {46, 34}, {4, 34}}, hex(0xffd830));
  // A lighter shape over the upper part serves as a highlight; "GO" is painted after it so that
  // the word stays on top.
  polygon(arrow, {{6, 16}, {48, 16}, {48, 8}, {70, 22}, {6, 22}}, hex(0xfff08a));
  paintLettering(arrow, "GO", 12, 18, 2, hex(0x3a2008));
  outlineWith(arrow, hex(0x4a2a08));
  outlineWith(arrow, hex(0xfffff0));
  img.draw(arrow, 0, 0);
  return img;
}

}  // namespace

std::vector<NamedImage> drawInterfaceFrames() {
  const Rgba blue = hex(0x2e5cc8), bright = hex(0x8ad0ff);
  return {
      {"logo.png", logo()},
      {"chapter-title.png", titleBanner("SELECT LEVEL", hex(0xc83a20))},
      {"button.png", bevelPanel(200, 44, blue, bright, 6)},
      {"pause-button.png", bevelPanel(200, 40, blue, bright, 6)},
      {"button-small.png", bevelPanel(120, 40, blue, bright, 6)},
      {"button-close.png", closeIcon()},
      {"pause.png", pauseIcon()},
      {"button-rate.png", starIcon(44, hex(0xffd030), hex(0xd86a18))},
      {"button-share-fb.png", letterIcon("F", hex(0x3a5aa8))},
      {"button-share-tw.png", letterIcon("T", hex(0x2aa0e0))},
      {"box-pause.png", board(260, 220, hex(0x3aa0e8), "PAUSED")},
      {"box-option.png", board(300, 180, hex(0x3aa0e8), "OPTIONS")},
      {"box-confirm.png", board(320, 140, hex(0xe8703a))},
      {"box-share.png", board(320, 240, hex(0x3ac880))},
      {"box-chapter.png", chapterBox(false)},
      {"box-chapter-lock.png", chapterBox(true)},
  };
}

std::vector<NamedImage> drawSpecialImages(const Image& titlePicture) {
  // Alpha 178 of 255 makes this black about 70 percent opaque, so a scene beneath it would still
  // show through.
  Image fade(760, 340, hex(0x000000, 178));
  return {
      {"special-analog.png", stickKnob()},
      {"special-button-a.png", actionButton("A", hex(0x2a9a48))},
      {"special-button-b.png", actionButton("B", hex(0xd02a28))},
      {"special-bar-hp.png", bar(104, 12, hex(0xe82838))},
      {"special-bar-hp-content.png", barFill(100, 8, hex(0xe82838))},
      {"special-bar-angry.png", bar(104, 12, hex(0xff8a20))},
      {"special-bar-angry-content.png", barFill(100, 8, hex(0xff8a20))},
      {"special-bar-wp.png", bar(104, 12, hex(0x3a8ae8))},
      {"special-bar-wp-content.png", barFill(100, 8, hex(0x3a8ae8))},
      {"special-boss-bar-hp.png", bar(244, 16, hex(0xa040e0))},
      {"special-boss-bar-hp-content.png", barFill(240, 12, hex(0xa040e0))},
      {"special-icon-hp.png", heartIcon()},
      {"special-icon-angry.png", flameIcon()},
      {"special-icon-wp.png", starIcon(16, hex(0x5ab0ff), Rgba{})},
      {"special-next-arrow.png", nextArrow()},
      {"special-fade-background.png", fade},
      {"special-title_bkg-hd.png", titlePicture},
  };
}

}  // namespace art
