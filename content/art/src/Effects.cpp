#include "Effects.h"

#include <cmath>
#include <string>

#include "Palette.h"
#include "Raster.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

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
    const float a = turn + i * kPi / points - kPi / 2;
    const float rr = i % 2 ? ri : r;
    pts.push_back(c + Vec{std::cos(a) * rr, std::sin(a) * rr});
  }
  return pts;
}

Image hitFlash(int frame) {
  // Drawn at twice the world's pixel density: the game shows it at half scale.
  Image img(64, 64);
  const Vec c{32, 32};
  const float grow[] = {0.45f, 1.f, 0.85f, 0.55f};
  const float g = grow[frame];
  if (frame < 3) {
    polygon(img, starShape(c, 30 * g, 9 * g, 8, frame * 0.2f), hex(0xffa020));
    polygon(img, starShape(c, 22 * g, 7 * g, 8, frame * 0.2f), hex(0xfff060));
    flatEllipse(img, c, 9 * g, 9 * g, hex(0xffffff));
  } else {
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4 + 0.4f;
      const Vec p = c + Vec{std::cos(a), std::sin(a)} * 24.f;
      flatEllipse(img, p, 3, 3, hex(0xfff060));
      flatEllipse(img, p, 1.5f, 1.5f, hex(0xffffff));
    }
    flatEllipse(img, c, 5, 5, hex(0xfff8d0, 200));
  }
  outlineWith(img, hex(0xa04010));
  return img;
}

Image blood(int frame) {
  Image img(26, 22);
  Dice dice(31);
  const float t = (frame + 1) / 6.f;
  for (int i = 0; i < 8; ++i) {
    const float vx = 8 + dice.unit() * 16, vy = 12 + dice.unit() * 16, size = 1.2f + dice.unit() * 1.6f;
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
  Image img(64, 40);
  for (int i = 0; i < 3; ++i) {
    const float a = frame * kPi / 6 + i * 2 * kPi / 3;
    const Vec c{32 + std::cos(a) * 22, 20 + std::sin(a) * 9};
    const float r = 6.5f + std::sin(a) * 1.5f;
    polygon(img, starShape(c, r, r * 0.45f, 5, a), hex(0xffe030));
    flatEllipse(img, c + Vec{-1, -1}, 1.5f, 1.5f, hex(0xfffff0));
  }
  outlineWith(img, hex(0x8a5a10));
  outlineWith(img, hex(0x3a2410));
  return img;
}

Image explosion(int frame) {
  // Half-scale like the hit flash; anchored at its bottom centre on the ground.
  Image img(128, 128);
  Dice dice(91);
  const float t = frame / 5.f;
  const int blobs = 9;
  for (int i = 0; i < blobs; ++i) {
    const float a = dice.unit() * kPi - kPi, d = dice.unit();
    const float spread = 18 + 34 * std::min(1.f, t * 1.6f);
    Vec c{64 + std::cos(a) * spread * d, 80 + std::sin(a) * spread * d * 0.9f - t * 30};
    const float r = (14 + dice.unit() * 10) * (frame < 3 ? 0.6f + t : 1.2f - (t - 0.4f) * 0.6f);
    if (frame < 3) {
      ellipse(img, c, r, r, rampOf(hex(0xe84818)));
      flatEllipse(img, c + Vec{-r * 0.2f, -r * 0.2f}, r * 0.62f, r * 0.62f, hex(0xffa028));
      flatEllipse(img, c + Vec{-r * 0.3f, -r * 0.3f}, r * 0.3f, r * 0.3f, hex(0xfff0a0));
    } else {
      const std::uint8_t alpha = static_cast<std::uint8_t>(255 - (frame - 3) * 60);
      const Ramp smoke = rampOf(mix(hex(0x4a4448), hex(0x8a8488), dice.unit()));
      Image puff(128, 128);
      ellipse(puff, c, r, r * 0.9f, smoke);
      if (frame == 3) flatEllipse(puff, c + Vec{r * 0.1f, r * 0.3f}, r * 0.4f, r * 0.3f, hex(0xe85a18));
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
          if (puff.get(x, y).a) img.set(x, y, withAlpha(puff.get(x, y), alpha));
    }
  }
  outlineWith(img, hex(0x3a1a14));
  return img;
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
    const float x = 9 + i * 6.f;
    Image chevron(32, 52);
    polygon(chevron, {{x, 16}, {x + 3, 16}, {x + 9, 26}, {x + 3, 36}, {x, 36}, {x + 6, 26}}, i == 2 ? hex(0xffffa0) : hex(0xb0ffb0));
    art.draw(chevron, 0, 0);
  }
  outlineWith(art, hex(0x0a3a20));
  return art.scaled(2);
}

ClipFrame frameRef(const std::string& name, float duration = 1.f) { return {name, Image(), duration}; }

std::string numbered(const char* stem, int i) { return std::string(stem) + std::to_string(i) + ".png"; }

}  // namespace

Kind drawEffects() {
  Kind fx{"fx", {}, {}};
  auto extra = [&](const std::string& name, Image picture) { fx.extras.push_back({name, std::move(picture), 1}); };
  extra("shadow1.png", shadow(16, 6));
  extra("shadow2.png", shadow(40, 10));
  extra("shadow3.png", shadow(64, 14));
  for (int i = 0; i < 4; ++i) extra(numbered("hit_flash2_", i + 1), hitFlash(i));
  for (int i = 0; i < 6; ++i) extra(numbered("blood", i + 1), blood(i));
  for (int i = 0; i < 4; ++i) extra(numbered("stars", i + 1), stars(i));
  for (int i = 0; i < 6; ++i) extra(numbered("explosion", i + 1), explosion(i));
  extra("end-zone.png", endZone());

  // The projectiles' own clips come first: a shot's first picture is the file's first frame.
  fx.clips.push_back(Clip{"bullet", 12, {{"fx_bullet_1.png", bullet(0), 1}, {"fx_bullet_2.png", bullet(1), 1}}});
  fx.clips.push_back(Clip{"eye_laser", 16, {{"fx_eye_laser_1.png", laser(0), 1}, {"fx_eye_laser_2.png", laser(1), 1}}});
  Clip flash{"hit_flash2", 10, {}}, sparks{"hit_flash", 10, {}}, splash{"blood", 24, {}}, dizzy{"stars", 10, {}};
  Clip boom{"explosion", 10, {}}, ground{"ground_explosion", 10, {}}, wall{"wall_explosion", 10, {}};
  Clip glare{"eye_flash", 10, {}}, puff{"spawn", 10, {}}, shade{"shadow", 1, {}};
  for (int i = 1; i <= 4; ++i) flash.frames.push_back(frameRef(numbered("hit_flash2_", i)));
  for (int i = 1; i <= 4; ++i) sparks.frames.push_back(frameRef(numbered("hit_flash2_", i)));
  for (int i = 1; i <= 6; ++i) splash.frames.push_back(frameRef(numbered("blood", i)));
  for (int i = 1; i <= 4; ++i) dizzy.frames.push_back(frameRef(numbered("stars", i)));
  for (int i = 1; i <= 6; ++i) boom.frames.push_back(frameRef(numbered("explosion", i)));
  for (int i = 1; i <= 6; ++i) ground.frames.push_back(frameRef(numbered("explosion", i)));
  for (int i = 1; i <= 6; ++i) wall.frames.push_back(frameRef(numbered("explosion", 7 - i)));
  for (int i = 1; i <= 2; ++i) glare.frames.push_back(frameRef(numbered("hit_flash2_", i)));
  for (int i = 4; i <= 6; ++i) puff.frames.push_back(frameRef(numbered("explosion", i)));
  shade.frames.push_back(frameRef("shadow2.png"));
  for (Clip* c : {&flash, &sparks, &splash, &dizzy, &boom, &ground, &wall, &glare, &puff, &shade}) fx.clips.push_back(*c);
  return fx;
}

}  // namespace art
