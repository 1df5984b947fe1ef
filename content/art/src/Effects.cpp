/*
 * Paints small pixel pictures in code and hands them back as one Kind. drawEffects runs each
 * painter once per frame number and stores the results as extras or as the frames of the two
 * projectile clips. The remaining clips hold no pictures: they name frames already stored, so one
 * set of explosion pictures serves four clips. The painters keep no state between calls, and the
 * two that scatter random pieces reseed their Dice with the same number each time, so a splash or
 * a blast keeps the same pieces throughout.
 */
#include "Effects.h"

#include <cmath>
#include <string>

#include "Palette.h"
#include "Raster.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

// The denser core is inset by 2 pixels across and 1.5 down, which leaves a fainter rim: a 16 by 6
// shadow has radii 8 and 3 with a core of 6 and 1.5.
Image shadow(int w, int h) {
  Image img(w, h);
  flatEllipse(img, {w * 0.5f, h * 0.5f}, w * 0.5f, h * 0.5f, hex(0x000000, 120));
  flatEllipse(img, {w * 0.5f, h * 0.5f}, w * 0.5f - 2, h * 0.5f - 1.5f, hex(0x000000, 190));
  return img;
}

// A star with `points` tips around c, radius r outside and ri inside, turned by `turn` radians.
std::vector<Vec> starShape(Vec c, float r, float ri, int points, float turn) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Tips fall on even i and dents on odd i. Taking off a quarter turn puts the first tip
    // straight up, since y grows downwards; six points give twelve corners 30 degrees apart.
    const float a = turn + i * kPi / points - kPi / 2;
    const float rr = i % 2 ? ri : r;
    pts.push_back(c + Vec{std::cos(a) * rr, std::sin(a) * rr});
  }
  return pts;
}

// The half-scale effects are drawn at the street's pixel size and blown up four times, so that
// shown at half scale their pixels match everyone else's.
constexpr int kHalfScaleBlowUp = 4;

Image hitFlash(int frame) {
  Image img(16, 16);
  const Vec c{8, 8};
  // One size per frame, so frame must stay within 0 to 3.
  const float grow[] = {0.5f, 1.f, 0.8f, 0.55f};
  const float g = grow[frame];
  if (frame < 3) {
    polygon(img, starShape(c, 8 * g, 2.6f * g, 6, frame * 0.3f), hex(0xffa020));
    polygon(img, starShape(c, 6 * g, 2.f * g, 6, frame * 0.3f), hex(0xfff060));
    flatEllipse(img, c, 2.6f * g + 0.5f, 2.6f * g + 0.5f, hex(0xffffff));
  } else {
    // The last frame has no star left, just six sparks 60 degrees apart on a ring of radius 6 and
    // one in the middle.
    for (int i = 0; i < 6; ++i) {
      const float a = i * kPi / 3 + 0.4f;
      const Vec p = c + Vec{std::cos(a), std::sin(a)} * 6.f;
      img.set(static_cast<int>(p.x), static_cast<int>(p.y), hex(0xfff060));
    }
    img.set(8, 8, hex(0xfff8d0));
  }
  // The outline goes on before the blow-up so that it is as coarse as the rest of the picture.
  outlineWith(img, hex(0xa04010));
  return img.scaled(kHalfScaleBlowUp);
}

Image blood(int frame) {
  Image img(26, 22);
  // Each drop takes three numbers in the same order whatever the frame, so it keeps its speed and
  // size and only t moves it. A draw that depended on frame would make the drops jump.
  Dice dice(31);
  const float t = (frame + 1) / 6.f;
  for (int i = 0; i < 8; ++i) {
    const float vx = 8 + dice.unit() * 16, vy = 12 + dice.unit() * 16, size = 1.2f + dice.unit() * 1.6f;
    // Height is upward speed less a growing fall: with vy 20 a drop is at y 14.5 when t is 0.5 and
    // back down at 18 when t is 1.
    const float x = 2 + vx * t, y = 20 - (vy * t - 18 * t * t);
    const float r = size * (1.1f - t * 0.5f);
    flatEllipse(img, {x, y}, r, r, hex(0xc01424));
    img.set(static_cast<int>(x - 0.5f), static_cast<int>(y - 0.5f), hex(0xf04a4a));
  }
  if (frame < 2) flatEllipse(img, {3, 19}, 3.f - frame, 2.f, hex(0xd01828));
  outlineWith(img, hex(0x5a0810));
  return img;
}

Image stars(int frame) {
  static const char* const kStar[7] = {"...#...", "...#...", "..###..", "#######", ".#####.", "..#.#..", ".#...#."};
  Image img(26, 16);
  for (int i = 0; i < 3; ++i) {
    // The three stars sit 120 degrees apart and turn 30 degrees a frame. After four frames each
    // has reached its neighbour's starting place, so the loop closes without a jump.
    const float a = frame * kPi / 6 + i * 2 * kPi / 3;
    const int cx = static_cast<int>(std::lround(13 + std::cos(a) * 8.f)), cy = static_cast<int>(std::lround(8 + std::sin(a) * 3.f));
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if (kStar[y][x] == '#') img.set(cx - 3 + x, cy - 3 + y, y < 3 ? hex(0xfff8a0) : hex(0xffd020));
  }
  outlineWith(img, hex(0x5a3a10));
  return img.scaled(kHalfScaleBlowUp);
}

Image explosion(int frame) {
  // Anchored at its bottom centre on the ground; fire for three frames, then smoke thinning out.
  const int n = 32;
  Image img(n, n);
  // The fixed seed gives the same seven blobs in each frame; t alone spreads, lifts and resizes
  // them.
  Dice dice(91);
  struct Blob {
    Vec c;
    float r;
  };
  std::vector<Blob> blobs;
  const float t = frame / 5.f;
  for (int i = 0; i < 7; ++i) {
    const float a = -kPi * dice.unit(), d = dice.unit();
    const float spread = 3 + 8 * std::min(1.f, t * 1.8f);
    // Fire swells by factors of 0.7, 0.98 and 1.26, then smoke shrinks by 1.22, 1.06 and 0.9.
    const float r = (3.5f + dice.unit() * 3) * (frame < 3 ? 0.7f + t * 1.4f : 1.3f - (t - 0.5f) * 0.8f);
    blobs.push_back({{16 + std::cos(a) * spread * d, 22 + std::sin(a) * spread * d - t * 8}, r});
  }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float heat = -1;
      for (const Blob& b : blobs) {
        const float dx = x + 0.5f - b.c.x, dy = y + 0.5f - b.c.y;
        // Heat is 1 at a blob's centre and 0 at its rim. Keeping the greatest value melts
        // overlapping blobs into one cloud.
        heat = std::max(heat, 1.f - std::sqrt(dx * dx + dy * dy) / b.r);
      }
      if (heat <= 0) continue;
      // The noise comes after the cut at zero, so it roughens the colour bands but not the edge of
      // the cloud.
      heat += (hashNoise(x, y, frame) - 0.5f) * 0.25f;
      Rgba c;
      if (frame < 3) {
        c = heat > 0.7f ? hex(0xfff6c0) : heat > 0.45f ? hex(0xffd040) : heat > 0.2f ? hex(0xff8a20) : hex(0xd83a18);
      } else {
        // Smoke breaks up as it rises.
        if (hashNoise(x / 2, y / 2, frame * 5) < (frame - 3) * 0.22f) continue;
        c = heat > 0.55f ? hex(0x8a8488) : heat > 0.25f ? hex(0x6a6468) : hex(0x4a4448);
        if (frame == 3 && heat > 0.6f) c = hex(0xe8702a);
      }
      img.set(x, y, c);
    }
  outlineWith(img, hex(0x2a1410));
  return img.scaled(kHalfScaleBlowUp);
}

Image bullet(int frame) {
  Image art(8, 3);
  art.fillRect(0, 1, 3, 1, hex(0xffb040, frame ? 120 : 200));
  art.fillRect(3, 0, 4, 3, hex(0xd89030));
  art.fillRect(4, 0, 2, 1, hex(0xffe8a0));
  art.set(7, 1, hex(0xfff0c0));
  return art.scaled(2);
}

Image laser(int frame) {
  Image art(30, 4);
  art.fillRect(0, 0, 30, 4, hex(0xff2020, 150));
  art.fillRect(0, 1, 30, 2, hex(0xff6060));
  // The bright core and the sparks swap rows between the two frames, which makes the beam flicker.
  art.fillRect(0, frame ? 1 : 2, 30, 1, hex(0xfff0f0));
  for (int x = frame; x < 30; x += 5) art.set(x, frame ? 0 : 3, hex(0xffffff, 200));
  return art.scaled(2);
}

// A gate of two glowing posts with chevrons pointing on, drawn chunky like the street.
Image endZone() {
  Image art(32, 52);
  const Ramp post = rampOf(hex(0x2ad070));
  Image glow(32, 52);
  glow.fillRect(4, 4, 24, 46, hex(0x60ffa0, 70));
  art.draw(glow, 0, 0);
  bevelRect(art, 1, 2, 4, 48, post);
  bevelRect(art, 27, 2, 4, 48, post);
  bevelRect(art, 1, 0, 30, 4, post);
  for (int i = 0; i < 3; ++i) {
    // The chevrons start at x 9, 15 and 21, so the last one's tip reaches 30 and lies over the
    // right post.
    const float x = 9 + i * 6.f;
    Image chevron(32, 52);
    polygon(chevron, {{x, 16}, {x + 3, 16}, {x + 9, 26}, {x + 3, 36}, {x, 36}, {x + 6, 26}}, i == 2 ? hex(0xffffa0) : hex(0xb0ffb0));
    art.draw(chevron, 0, 0);
  }
  outlineWith(art, hex(0x0a3a20));
  return art.scaled(2);
}

// The empty Image is what marks the frame as a reference to a picture stored under that name.
ClipFrame frameRef(const std::string& name, float duration = 1.f) { return {name, Image(), duration}; }

std::string numbered(const char* stem, int i) { return std::string(stem) + std::to_string(i) + ".png"; }

}  // namespace

Kind drawEffects() {
  Kind fx{"fx", {}, {}};
  auto extra = [&](const std::string& name, Image picture) { fx.extras.push_back({name, std::move(picture), 1}); };
  extra("shadow1.png", shadow(16, 6));
  extra("shadow2.png", shadow(40, 10));
  extra("shadow3.png", shadow(64, 14));
  // Painters count from 0 but names count from 1. The reference loops below must use the same
  // names and stay within these counts.
  for (int i = 0; i < 4; ++i) extra(numbered("hit_flash2_", i + 1), hitFlash(i));
  for (int i = 0; i < 6; ++i) extra(numbered("blood", i + 1), blood(i));
  for (int i = 0; i < 4; ++i) extra(numbered("stars", i + 1), stars(i));
  for (int i = 0; i < 6; ++i) extra(numbered("explosion", i + 1), explosion(i));
  extra("end-zone.png", endZone());

  // The projectiles' own clips come first: a shot's first picture is the file's first frame.
  fx.clips.push_back(Clip{"bullet", 12, {{"fx_bullet_1.png", bullet(0), 1}, {"fx_bullet_2.png", bullet(1), 1}}});
  fx.clips.push_back(Clip{"eye_laser", 16, {{"fx_eye_laser_1.png", laser(0), 1}, {"fx_eye_laser_2.png", laser(1), 1}}});
  // A shot is put in "idle" before its shooter picks its kind's state.
  fx.clips.push_back(Clip{"idle", 1, {frameRef("fx_bullet_1.png")}});
  // Rates set the lengths: six blood frames at 24 a second last 0.25 seconds, six explosion frames
  // at 10 last 0.6.
  Clip flash{"hit_flash2", 10, {}}, sparks{"hit_flash", 10, {}}, splash{"blood", 24, {}}, dizzy{"stars", 10, {}};
  Clip boom{"explosion", 10, {}}, ground{"ground_explosion", 10, {}}, wall{"wall_explosion", 10, {}};
  Clip glare{"eye_flash", 10, {}}, puff{"spawn", 10, {}}, shade{"shadow", 1, {}};
  for (int i = 1; i <= 4; ++i) flash.frames.push_back(frameRef(numbered("hit_flash2_", i)));
  for (int i = 1; i <= 4; ++i) sparks.frames.push_back(frameRef(numbered("hit_flash2_", i)));
  for (int i = 1; i <= 6; ++i) splash.frames.push_back(frameRef(numbered("blood", i)));
  for (int i = 1; i <= 4; ++i) dizzy.frames.push_back(frameRef(numbered("stars", i)));
  for (int i = 1; i <= 6; ++i) boom.frames.push_back(frameRef(numbered("explosion", i)));
  for (int i = 1; i <= 6; ++i) ground.frames.push_back(frameRef(numbered("explosion", i)));
  // Counting down from 7 plays the explosion backwards, from frame 6 to frame 1.
  for (int i = 1; i <= 6; ++i) wall.frames.push_back(frameRef(numbered("explosion", 7 - i)));
  for (int i = 1; i <= 2; ++i) glare.frames.push_back(frameRef(numbered("hit_flash2_", i)));
  // Frames 4 to 6 are the smoke alone, without the fire.
  for (int i = 4; i <= 6; ++i) puff.frames.push_back(frameRef(numbered("explosion", i)));
  shade.frames.push_back(frameRef("shadow2.png"));
  for (Clip* c : {&flash, &sparks, &splash, &dizzy, &boom, &ground, &wall, &glare, &puff, &shade}) fx.clips.push_back(*c);
  return fx;
}

}  // namespace art
