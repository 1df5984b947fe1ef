/*
 * Paints one character in one pose onto a transparent canvas. buildSkeleton turns the pose's
 * angles and the look's lengths into joint positions, and drawFigure then paints the body parts
 * from back to front between those joints. Each part gets an empty layer of the canvas's size, is
 * outlined there and is laid over the picture so far. Within a layer, alpha 0 means nothing is
 * painted yet, and many details use that to stay inside the shape beneath them, so the base shape
 * must come first. Figures face right, y grows downwards, and most lengths are in look units
 * multiplied by the scale.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

// Optional colours in a Look use alpha 0 for "not worn", so an optional part needs a colour with
// some alpha to appear.
bool present(Rgba c) { return c.a != 0; }

// Points of the skeleton, in canvas pixels once placed.
struct Skeleton {
  // F marks the limbs on the near side and B those on the far side, which are painted earlier and
  // in shadowed tones.
  Vec hip, chest, neck, head, shoulderF, shoulderB;
  Vec kneeF, ankleF, toeF, kneeB, ankleB, toeB;
  Vec elbowF, handF, elbowB, handB;
  Vec up, front;  // the torso's up direction and the direction the chest faces
  // A copy of the look's scale, for helpers that are given the skeleton but not the look.
  float s = 1.f;
};

// Positive degrees tip the figure over backwards: with y downwards, the up vector (0, -1) turned
// by 90 becomes (-1, 0).
Vec rotateBack(Vec v, float degrees) {
  const float r = degrees * kPi / 180.f, c = std::cos(r), sn = std::sin(r);
  return {v.x * c + v.y * sn, -v.x * sn + v.y * c};
}

// A shin angle of 0 gives a foot pointing straight to the right; an angle of 90 gives toes
// pointing up the canvas.
Vec toeOf(Vec ankle, float shinDegrees, float length) {
  // The foot points forward, square to the shin.
  const float r = shinDegrees * kPi / 180.f;
  return ankle + Vec{std::cos(r), -std::sin(r)} * length;
}

// Works in two stages: joints are first laid out around a hip at the origin, then rotated,
// squashed and moved onto the canvas together. Anything measured from the hip belongs in the first
// stage, before the loop over all joints.
Skeleton buildSkeleton(const Look& look, const Pose& pose, int w, int h) {
  const float s = look.scale;
  Skeleton k;
  k.s = s;
  // The look's hunch is added to the lean of each pose, and positive values tip the torso
  // forwards, to the right.
  const float lean = pose.lean + look.hunch;
  const Vec up{std::sin(lean * kPi / 180.f), -std::cos(lean * kPi / 180.f)};
  // A quarter turn from up: an upright torso with up (0, -1) faces (1, 0).
  const Vec front{-up.y, up.x};
  k.up = up;
  k.front = front;
  k.hip = {0, 0};
  k.chest = up * (look.torso * s * 0.62f);
  k.neck = up * (look.torso * s);
  // The head takes just 0.4 of the lean, so it stays more level than the torso: a lean of 20 tilts
  // it by 8.
  const float tilt = pose.headTilt + lean * 0.4f;
  const Vec headUp{std::sin(tilt * kPi / 180.f), -std::cos(tilt * kPi / 180.f)};
  k.head = k.neck + up * (look.neck * s) + headUp * (look.headR * s * 0.95f) + front * (0.6f * s);
  k.shoulderF = k.neck - up * (look.armR * s * 1.1f) + front * (0.3f * s);
  // The back shoulder sits further behind the neck than the front one sits ahead of it, so the far
  // arm is not wholly hidden by the near one.
  k.shoulderB = k.neck - up * (look.armR * s * 0.9f) - front * (1.2f * s);
  // Leg angles are used without the lean, so a figure can bend its torso while its legs stay as
  // posed.
  k.kneeF = Vec{0.6f * s, 0} + downDir(pose.thighF) * (look.thigh * s);
  k.ankleF = k.kneeF + downDir(pose.shinF) * (look.shin * s);
  k.kneeB = Vec{-0.6f * s, 0} + downDir(pose.thighB) * (look.thigh * s);
  k.ankleB = k.kneeB + downDir(pose.shinB) * (look.shin * s);
  k.toeF = toeOf(k.ankleF, pose.shinF, look.footLen * s);
  k.toeB = toeOf(k.ankleB, pose.shinB, look.footLen * s);
  float upperF = pose.upperF, foreF = pose.foreF, upperB = pose.upperB, foreB = pose.foreB;
  // Guard replaces all four arm angles of the pose, whatever they were.
  if (pose.guard) upperF = 35, foreF = 165, upperB = 20, foreB = 160;
  // Arm angles are relative to the torso, so the lean is added to both the upper arm and the
  // forearm.
  k.elbowF = k.shoulderF + downDir(upperF + lean) * (look.upperArm * s);
  k.handF = k.elbowF + downDir(foreF + lean) * (look.foreArm * s);
  k.elbowB = k.shoulderB + downDir(upperB + lean) * (look.upperArm * s);
  k.handB = k.elbowB + downDir(foreB + lean) * (look.foreArm * s);

  // Every joint must be in this list, because it drives the rotation, the squash and the final
  // shift. A joint left out would stay near the canvas origin.
  Vec* all[] = {&k.hip, &k.chest, &k.neck, &k.head, &k.shoulderF, &k.shoulderB, &k.kneeF, &k.ankleF, &k.toeF,
                &k.kneeB, &k.ankleB, &k.toeB, &k.elbowF, &k.handF, &k.elbowB, &k.handB};
  for (Vec* p : all) {
    *p = rotateBack(*p, pose.rotation);
    // Squash narrows the figure across the canvas after it has turned. The hip is still at the
    // origin, so both steps work around it.
    p->x *= pose.squash;
  }
  // These two are directions, not points, so they turn with the body but are neither squashed nor
  // shifted.
  k.up = rotateBack(k.up, pose.rotation);
  k.front = rotateBack(k.front, pose.rotation);

  // Rest the lowest point on the ground (or at the lift above it) and centre the hips.
  float lowest = -1e9f;
  // With y downwards the lowest point has the greatest y. Adding the radius rests the rim of a
  // limb on the ground instead of its centre line.
  auto low = [&](Vec p, float r) { lowest = std::max(lowest, p.y + r); };
  low(k.ankleF, look.footR * s);
  low(k.ankleB, look.footR * s);
  low(k.toeF, look.footR * s);
  low(k.toeB, look.footR * s);
  low(k.kneeF, look.legR * s);
  low(k.kneeB, look.legR * s);
  low(k.hip, look.hipR * s);
  low(k.chest, look.chestR * s);
  low(k.head, look.headR * s);
  low(k.handF, look.handR * s);
  low(k.handB, look.handR * s);
  const float ground = static_cast<float>(h) - 0.5f;
  // A grounded pose puts its lowest rim on the ground: on a canvas 64 high, with lowest at 20 and
  // no lift, the hip lands at y 43.5. Otherwise the lift is measured to the hip itself, so it has
  // to cover whatever hangs below the hip. The lift is in canvas pixels, while hipX is scaled.
  const Vec shift{w * 0.5f + pose.hipX * s, pose.grounded ? ground - pose.lift - lowest : ground - pose.lift};
  for (Vec* p : all) *p = *p + shift;
  return k;
}

// Paints `detail` onto `layer` only where the layer already has colour.
void overlay(Image& layer, const Image& detail) {
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x)
      if (layer.get(x, y).a != 0 && detail.get(x, y).a != 0) layer.set(x, y, detail.get(x, y));
}

// A band across the torso, square to its axis, at fraction t from the hip to the neck.
void torsoBand(Image& detail, const Skeleton& k, float t, float thickness, Rgba c) {
  const Vec mid = lerp(k.hip, k.neck, t);
  // The band runs far past both sides of the torso on purpose; overlay later trims it to the body.
  flatCapsule(detail, mid - k.front * 12.f * k.s, mid + k.front * 12.f * k.s, thickness, thickness, c);
}

// The shin is painted before the thigh and the shoe last, so the thigh covers the knee joint and
// the shoe covers the ankle.
void drawLeg(Image& layer, const Look& look, Vec hip, Vec knee, Vec ankle, Vec toe, bool back) {
  const float s = look.scale;
  Ramp pants = rampOf(look.pants), skin = rampOf(look.skin), shoes = rampOf(look.shoes);
  if (back) pants = shadowed(pants), skin = shadowed(skin), shoes = shadowed(shoes);
  if (look.shorts) {
    capsule(layer, knee, ankle, look.legR * s * 0.85f, look.legR * s * 0.75f, skin);
    capsule(layer, hip, knee, look.legR * s * 1.05f, look.legR * s * 0.9f, skin);
    // The short trouser leg ends at 55 percent of the thigh and is wider than the bare leg under
    // it, so it reads as cloth around skin.
    capsule(layer, hip, lerp(hip, knee, 0.55f), look.legR * s * 1.15f, look.legR * s * 1.05f, pants);
  } else {
    capsule(layer, knee, ankle, look.legR * s * 0.95f, look.legR * s * 0.85f, pants);
    capsule(layer, hip, knee, look.legR * s * 1.1f, look.legR * s, pants);
  }
  capsule(layer, ankle, toe, look.footR * s, look.footR * s * 0.9f, shoes);
}

void drawArm(Image& layer, const Look& look, Vec shoulder, Vec elbow, Vec hand, bool back) {
  const float s = look.scale;
  Ramp sleeve = rampOf(look.sleeve), skin = rampOf(look.skin);
  // Bare hands take the skin ramp before it is shadowed below, so on the far arm they are darkened
  // once, like the rest of the skin.
  Ramp glove = present(look.gloves) ? rampOf(look.gloves) : skin;
  if (back) sleeve = shadowed(sleeve), skin = shadowed(skin), glove = shadowed(glove);
  const float r = look.armR * s;
  if (look.longSleeves) {
    capsule(layer, elbow, hand, r * 0.95f, r * 0.85f, sleeve);
    capsule(layer, shoulder, elbow, r * 1.1f, r, sleeve);
  } else {
    capsule(layer, elbow, hand, r * 0.9f, r * 0.8f, skin);
    capsule(layer, shoulder, elbow, r, r * 0.95f, skin);
    capsule(layer, shoulder, lerp(shoulder, elbow, 0.45f), r * 1.15f, r * 1.1f, sleeve);
    // The mark sits at 70 percent of the upper arm, past the sleeve's end at 45, and shows on the
    // near arm only. It stays three pixels at any scale.
    if (present(look.tattoo) && !back) {
      const Vec t = lerp(shoulder, elbow, 0.7f);
      layer.set(static_cast<int>(t.x), static_cast<int>(t.y), look.tattoo);
      layer.set(static_cast<int>(t.x) + 1, static_cast<int>(t.y) + 1, look.tattoo);
      layer.set(static_cast<int>(t.x), static_cast<int>(t.y) + 1, adjust(look.tattoo, 0.8f, 1.f, 0));
    }
  }
  ellipse(layer, hand, look.handR * s, look.handR * s, glove);
}

void drawWeapon(Image& layer, const Look& look, const Skeleton& k, const Pose& pose) {
  if (look.weapon == Weapon::None) return;
  const float s = look.scale;
  Vec axis = k.handF - k.elbowF;
  const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  // If hand and elbow coincide there is no direction to take, so the weapon points right instead
  // of dividing by zero.
  axis = len > 0 ? axis * (1.f / len) : Vec{1, 0};
  // The weapon angle is relative to the forearm: 0 keeps the weapon in line with it, and 90 on a
  // level forearm (1, 0) gives (0, -1), straight up.
  const float r = pose.weapon * kPi / 180.f;
  // Turn the forearm's direction by the weapon angle (positive turns up and back over the hand).
  const Vec d{axis.x * std::cos(r) + axis.y * std::sin(r), -axis.x * std::sin(r) + axis.y * std::cos(r)};
  const Vec h = k.handF;
  const Ramp metal = rampOf(look.weaponColour);
  switch (look.weapon) {
    case Weapon::Pistol:
      capsule(layer, h, h + d * (5.f * s), 1.1f * s, 1.0f * s, metal);
      // This piece hangs straight down the canvas and does not follow d.
      capsule(layer, h, h + Vec{0, 2.2f * s}, 0.9f * s, 0.9f * s, metal);  // the grip
      break;
    case Weapon::Rifle:
      capsule(layer, h - d * (7.f * s), h - d * (2.f * s), 1.6f * s, 1.2f * s, rampOf(hex(0x6a4a2a)));
      capsule(layer, h - d * (2.f * s), h + d * (11.f * s), 1.2f * s, 0.8f * s, metal);
      break;
    case Weapon::Baton:
      capsule(layer, h - d * (2.f * s), h + d * (10.f * s), 1.0f * s, 1.0f * s, metal);
      break;
    case Weapon::Club:
      capsule(layer, h - d * (1.f * s), h + d * (15.f * s), 0.6f * s, 0.6f * s, rampOf(hex(0xc8ccd4)));
      // The head of the club stands square to the shaft: for a shaft pointing right, d (1, 0), it
      // extends 3 units downwards.
      capsule(layer, h + d * (15.f * s), h + d * (15.f * s) + Vec{d.y, -d.x} * (-3.f * s), 1.1f * s, 1.0f * s,
              rampOf(hex(0xa0a6b0)));
      break;
    case Weapon::Bat:
      capsule(layer, h - d * (2.f * s), h + d * (14.f * s), 0.9f * s, 1.9f * s, rampOf(look.weaponColour));
      break;
    case Weapon::Axe: {
      capsule(layer, h - d * (2.f * s), h + d * (12.f * s), 0.8f * s, 0.8f * s, rampOf(hex(0x8a5a30)));
      // side is square to the haft. The blade spreads along it, and the red piece below sticks out
      // the opposite way.
      const Vec top = h + d * (11.f * s), side{-d.y, d.x};
      bevelPolygon(layer, {top - d * (2.5f * s), top + side * (5.f * s) - d * (3.5f * s), top + side * (5.f * s) + d * (2.f * s),
                           top + d * (1.5f * s)},
                   rampOf(hex(0xb8bcc4)));
      capsule(layer, top - d * (1.f * s), top - side * (2.f * s), 1.f * s, 0.8f * s, rampOf(hex(0xc03028)));
      break;
    }
    case Weapon::Wrench:
      capsule(layer, h - d * (1.f * s), h + d * (8.f * s), 0.9f * s, 0.9f * s, metal);
      ellipse(layer, h + d * (9.f * s), 2.f * s, 2.f * s, metal);
      // Clears one pixel between the centre and the far edge of the round head to open the jaws.
      // The layer holds nothing but the weapon, so no other part gets a hole.
      layer.set(static_cast<int>(h.x + d.x * 10.f * s), static_cast<int>(h.y + d.y * 10.f * s), Rgba{});
      break;
    case Weapon::Nozzle:
      capsule(layer, h, h + d * (5.f * s), 1.2f * s, 0.8f * s, rampOf(hex(0xd8a838)));
      break;
    case Weapon::Laptop:
      // The box stays level with the canvas whatever the forearm does.
      bevelRect(layer, static_cast<int>(h.x - 4 * s), static_cast<int>(h.y - 1), static_cast<int>(8 * s),
                static_cast<int>(5 * s), rampOf(hex(0x70747c)));
      break;
    case Weapon::None:
      break;
  }
}

void drawFlash(Image& layer, Vec tip, float s) {
  const Rgba hot = hex(0xfff6c0), warm = hex(0xffc030), red = hex(0xe85a20);
  // Painted from the largest and reddest to the smallest and hottest, each shifted further right,
  // so the bright core sits towards the front. The flash points right whatever the arm's angle.
  flatEllipse(layer, tip, 3.2f * s, 2.2f * s, red);
  flatEllipse(layer, tip + Vec{0.5f * s, 0}, 2.2f * s, 1.5f * s, warm);
  flatEllipse(layer, tip + Vec{0.8f * s, 0}, 1.2f * s, 0.9f * s, hot);
  line(layer, tip + Vec{2.f * s, -2.5f * s}, tip + Vec{4.5f * s, -4.5f * s}, warm);
  line(layer, tip + Vec{2.f * s, 2.5f * s}, tip + Vec{4.5f * s, 4.5f * s}, warm);
}

// Tip of a held gun along the forearm, where shots and flashes leave.
Vec weaponTip(const Look& look, const Skeleton& k) {
  Vec axis = k.handF - k.elbowF;
  const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  axis = len > 0 ? axis * (1.f / len) : Vec{1, 0};
  // The drawn barrels end 11 and 5 units past the hand, so the flash is centred 2 units beyond the
  // muzzle. The weapon angle is not applied here, so the flash lines up with the barrel when that
  // angle is 0.
  const float reach = look.weapon == Weapon::Rifle ? 13.f : 7.f;
  return k.handF + axis * (reach * look.scale);
}

// Three level streaks end 3 units behind the tip, the middle one 12 units long and the outer ones
// 8.
void drawTrail(Image& out, Vec tip, float s) {
  for (int i = -1; i <= 1; ++i) {
    const float y = tip.y + i * 2.5f * s;
    const float len = (i == 0 ? 12.f : 8.f) * s;
    // Opacity grows towards the tip, from about 62 to 172 on the middle streak, which stays within
    // a byte. The length and the gap both scale, so the range is the same at any size.
    for (int x = static_cast<int>(tip.x - len - 3 * s); x < static_cast<int>(tip.x - 3 * s); ++x)
      out.blend(x, static_cast<int>(y), withAlpha(hex(0xfff4d0), static_cast<std::uint8_t>(90 + 110 * (x - (tip.x - len)) / len)));
  }
}

void drawShield(Image& layer, const Look& look, const Skeleton& k) {
  const float s = look.scale;
  // The shield is placed from the near hand but always stands upright, with 55 percent of its
  // height above this point.
  const Vec c = k.handF + Vec{2.5f * s, -2.f * s};
  const int w = static_cast<int>(6 * s), hgt = static_cast<int>(27 * s);
  const int x = static_cast<int>(c.x - w / 2), y = static_cast<int>(c.y - hgt * 0.55f);
  const Ramp body = rampOf(look.shieldColour);
  bevelRect(layer, x, y, w, hgt, body);
  // A clear viewing window near the top and a pale stripe across.
  layer.fillRect(x + 1, y + 2, w - 2, static_cast<int>(5 * s), mix(body.light, hex(0x9ad0e0), 0.5f));
  layer.fillRect(x + 1, y + static_cast<int>(12 * s), w - 2, 1, body.shine);
}

void drawHair(Image& layer, const Look& look, Vec head, float r, const Ramp& hair) {
  const Vec back = head + Vec{-r * 0.35f, -r * 0.1f};
  switch (look.hairStyle) {
    // A bald head gets one highlight pixel and returns before the hair cap is painted.
    case Hair::Bald:
      layer.set(static_cast<int>(head.x - r * 0.2f), static_cast<int>(head.y - r * 0.6f), rampOf(look.skin).shine);
      return;
    case Hair::Long:
      // Long hair adds a mass behind and below the skull first, then gets the same cap as the
      // other styles.
      capsule(layer, back, head + Vec{-r * 0.8f, r * 1.3f}, r * 0.8f, r * 0.55f, hair);
      break;
    default:
      break;
  }
  for (int y = static_cast<int>(head.y - r - 2); y <= static_cast<int>(head.y + r + 1); ++y)
    for (int x = static_cast<int>(head.x - r - 2); x <= static_cast<int>(head.x + r + 2); ++x) {
      // Only painted pixels are recoloured, so the cap follows the skull and cannot spill outside
      // it.
      if (layer.get(x, y).a == 0) continue;
      // nx and ny measure from the head's centre in radii, so 1 is the rim, negative nx is the
      // back and negative ny is the top.
      const float nx = (x + 0.5f - head.x) / r, ny = (y + 0.5f - head.y) / r;
      if (nx * nx + ny * ny > 1.15f) continue;
      const float topLimit = look.hairStyle == Hair::Slick ? -0.45f : -0.25f;
      // The hairline slopes down towards the face: at nx 1 the limit is -0.10, at nx -1 it is
      // -0.40. Slick hair starts higher, baring more forehead.
      const bool top = ny < topLimit + nx * 0.15f;
      const bool backSide = nx < -0.35f && ny < 0.35f;
      if (top || backSide) layer.set(x, y, hair.shade(ny < -0.6f && nx < 0.2f ? 2 : 1));
    }
  if (look.hairStyle == Hair::Spiky)
    for (int i = 0; i < 3; ++i) {
      const float ax = head.x - r * 0.7f + i * r * 0.55f;
      // The spikes' bases lie inside the cap and their tips stand above the back corner, so they
      // lean backwards.
      polygon(layer, {{ax - 1.5f, head.y - r * 0.7f}, {ax + 1.5f, head.y - r * 0.7f}, {ax - 1.5f, head.y - r * 1.45f}},
              hair.mid);
    }
}

void drawHat(Image& layer, const Look& look, Vec head, float r) {
  const Ramp hat = rampOf(look.hatColour);
  const Rgba trim = present(look.hatTrim) ? look.hatTrim : hat.dark;
  // Paints part of a ball 8 percent larger than the head. bottom is how far down it reaches and
  // frontLimit how far forward, both in radii of that ball; a frontLimit of 2 cuts nothing, since
  // nx cannot pass 1 inside the ball.
  auto dome = [&](float bottom, float frontLimit) {
    for (int y = static_cast<int>(head.y - r - 2); y <= static_cast<int>(head.y + r); ++y)
      for (int x = static_cast<int>(head.x - r - 2); x <= static_cast<int>(head.x + r + 2); ++x) {
        const float nx = (x + 0.5f - head.x) / (r * 1.08f), ny = (y + 0.5f - head.y) / (r * 1.08f);
        // The shade comes from how far the point faces up and to the left: (-0.62, -0.78) is
        // nearly a unit vector that way, and larger products pick a higher shade step.
        if (nx * nx + ny * ny <= 1.f && ny < bottom && nx < frontLimit)
          layer.set(x, y, hat.shade(nx * -0.62f + ny * -0.78f > 0.55f ? 2 : nx * -0.62f + ny * -0.78f > -0.2f ? 1 : 0));
      }
  };
  switch (look.hat) {
    case Hat::None:
      return;
    case Hat::Cap:
      dome(-0.3f, 2.f);
      // The peak runs to 1.55 radii in front of the centre, well past the face.
      flatCapsule(layer, head + Vec{r * 0.4f, -r * 0.35f}, head + Vec{r * 1.55f, -r * 0.3f}, 0.9f, 0.9f, trim);
      return;
    case Hat::PoliceCap:
      layer.fillRect(static_cast<int>(head.x - r * 1.05f), static_cast<int>(head.y - r * 1.25f), static_cast<int>(r * 2.2f),
                     static_cast<int>(r * 0.75f), hat.mid);
      layer.fillRect(static_cast<int>(head.x - r * 1.05f), static_cast<int>(head.y - r * 1.25f), static_cast<int>(r * 2.2f), 1,
                     hat.light);
      flatCapsule(layer, head + Vec{r * 0.3f, -r * 0.45f}, head + Vec{r * 1.45f, -r * 0.35f}, 0.8f, 0.8f, hex(0x15151c));
      layer.set(static_cast<int>(head.x + r * 0.45f), static_cast<int>(head.y - r * 0.95f), trim);
      return;
    case Hat::Helmet:
      // Stopping at 0.55 in front leaves the face open while the back and sides are covered down
      // to 0.35.
      dome(0.35f, 0.55f);
      return;
    case Hat::FireHelmet:
      dome(-0.2f, 2.f);
      // This brim reaches further behind the head (1.6 radii) than in front (1.2).
      flatCapsule(layer, head + Vec{-r * 1.6f, -r * 0.1f}, head + Vec{r * 1.2f, -r * 0.3f}, 1.0f, 0.8f, hat.dark);
      layer.set(static_cast<int>(head.x + r * 0.2f), static_cast<int>(head.y - r * 0.8f), trim);
      layer.set(static_cast<int>(head.x + r * 0.2f), static_cast<int>(head.y - r * 0.6f), trim);
      return;
    case Hat::HardHat:
      dome(-0.2f, 2.f);
      flatCapsule(layer, head + Vec{-r * 1.2f, -r * 0.25f}, head + Vec{r * 1.3f, -r * 0.25f}, 0.8f, 0.8f, hat.dark);
      return;
    case Hat::Beret:
      flatEllipse(layer, head + Vec{-r * 0.2f, -r * 0.75f}, r * 1.15f, r * 0.5f, hat.mid);
      flatEllipse(layer, head + Vec{-r * 0.45f, -r * 0.9f}, r * 0.55f, r * 0.25f, hat.light);
      return;
    case Hat::Headband:
    case Hat::Sweatband: {
      const float y0 = head.y - r * 0.45f;
      // The two rows of the band recolour only painted pixels, so the band bends with the head's
      // outline.
      for (int x = static_cast<int>(head.x - r - 1); x <= static_cast<int>(head.x + r + 1); ++x)
        for (int y = static_cast<int>(y0); y < static_cast<int>(y0 + 2); ++y)
          if (layer.get(x, y).a != 0) layer.set(x, y, y == static_cast<int>(y0) ? hat.light : hat.mid);
      // The two loose ends behind the head are the only difference between these two kinds.
      if (look.hat == Hat::Headband) {
        flatCapsule(layer, head + Vec{-r * 0.95f, -r * 0.4f}, head + Vec{-r * 1.8f, -r * 0.05f}, 0.7f, 0.6f, hat.mid);
        flatCapsule(layer, head + Vec{-r * 0.95f, -r * 0.3f}, head + Vec{-r * 1.6f, r * 0.45f}, 0.7f, 0.5f, hat.dark);
      }
      return;
    }
    case Hat::Hood:
      for (int y = static_cast<int>(head.y - r - 2); y <= static_cast<int>(head.y + r + 2); ++y)
        for (int x = static_cast<int>(head.x - r - 2); x <= static_cast<int>(head.x + r + 2); ++x) {
          const float nx = (x + 0.5f - head.x) / (r * 1.15f), ny = (y + 0.5f - head.y) / (r * 1.15f);
          // The second ellipse is the face opening, moved forward by 0.45 of the radius. Pixels
          // inside it are left alone, so the face painted earlier shows through.
          const float fx = (x + 0.5f - head.x - r * 0.45f) / (r * 0.62f), fy = (y + 0.5f - head.y - r * 0.05f) / (r * 0.72f);
          if (nx * nx + ny * ny <= 1.f && fx * fx + fy * fy > 1.f)
            layer.set(x, y, hat.shade(nx * -0.62f + ny * -0.78f > 0.3f ? 2 : 1));
        }
      return;
    case Hat::Crown: {
      const float y0 = head.y - r * 0.85f;
      const Ramp gold = rampOf(hex(0xe8b830));
      layer.fillRect(static_cast<int>(head.x - r * 0.8f), static_cast<int>(y0 - 2), static_cast<int>(r * 1.6f), 3, gold.mid);
      // Three points spaced 0.6 of the radius apart. Their width and height are in pixels and do
      // not grow with the head.
      for (int i = 0; i < 3; ++i)
        polygon(layer,
                {{head.x - r * 0.8f + i * r * 0.6f, y0 - 1.5f}, {head.x - r * 0.8f + i * r * 0.6f + 2.5f, y0 - 1.5f},
                 {head.x - r * 0.8f + i * r * 0.6f + 1.2f, y0 - 5.f}},
                gold.light);
      layer.set(static_cast<int>(head.x), static_cast<int>(y0 - 1), hex(0xd02040));
      return;
    }
  }
}

// Features are placed from the head's radius but drawn as single pixels, so they keep their size
// at any scale. Later steps overwrite earlier ones: the mask covers the beard, and eyewear covers
// the eyes.
void drawFace(Image& layer, const Look& look, const Pose& pose, Vec head, float r) {
  const int ex = static_cast<int>(head.x + r * 0.45f), ey = static_cast<int>(head.y - r * 0.1f);
  const Rgba dark = look.eyeColour;
  const Rgba mouth = hex(0x5a1a20);
  const Ramp skin = rampOf(look.skin);
  // Nose: one pixel past the profile shows which way the head faces.
  layer.set(static_cast<int>(head.x + r + 0.3f), static_cast<int>(head.y + r * 0.1f), skin.mid);
  layer.set(static_cast<int>(head.x - r * 0.15f), static_cast<int>(head.y + r * 0.1f), skin.dark);  // ear
  if (present(look.earpiece)) {
    const int x = static_cast<int>(head.x - r * 0.15f), y = static_cast<int>(head.y + r * 0.1f);
    layer.set(x, y, look.earpiece);
    // The wire goes down and back from the ear: one pixel back on the first two rows, two on the
    // third.
    for (int i = 1; i <= 3; ++i) layer.set(x - (i + 1) / 2, y + i, mix(look.earpiece, skin.dark, 0.4f));
  }
  if (look.beard)
    for (int y = static_cast<int>(head.y + r * 0.2f); y <= static_cast<int>(head.y + r + 1); ++y)
      for (int x = static_cast<int>(head.x - r * 0.2f); x <= static_cast<int>(head.x + r + 1); ++x)
        if (layer.get(x, y).a != 0) layer.set(x, y, rampOf(look.hair).mid);
  // The mask recolours painted pixels from just below the head's centre downwards; the mouth is
  // then skipped further on.
  if (present(look.mask))
    for (int y = static_cast<int>(head.y + r * 0.12f); y <= static_cast<int>(head.y + r + 1); ++y)
      for (int x = static_cast<int>(head.x - r * 0.4f); x <= static_cast<int>(head.x + r + 1); ++x)
        if (layer.get(x, y).a != 0) layer.set(x, y, rampOf(look.mask).shade(x < head.x + r * 0.3f ? 1 : 2));
  if (look.whiteFace) {
    layer.set(ex, ey - 2, hex(0x202028));
    layer.set(ex - 1, ey - 2, hex(0x202028));
  }
  // Out draws a five-pixel cross for the eye, Hurt a flat closed line, and the other modes an open
  // eye.
  switch (pose.face) {
    case FaceMode::Out:
      layer.set(ex - 1, ey - 1, dark), layer.set(ex + 1, ey - 1, dark), layer.set(ex, ey, dark);
      layer.set(ex - 1, ey + 1, dark), layer.set(ex + 1, ey + 1, dark);
      break;
    case FaceMode::Hurt:
      layer.set(ex, ey, dark), layer.set(ex - 1, ey, dark);
      break;
    default:
      if (look.eyes == Eyes::Glow) {
        layer.set(ex, ey, look.eyeColour), layer.set(ex + 1, ey, mix(look.eyeColour, hex(0xffffff), 0.5f));
      } else {
        layer.set(ex, ey, dark), layer.set(ex, ey + 1, dark);
      }
      break;
  }
  if (!present(look.mask)) {
    const int mx = static_cast<int>(head.x + r * 0.55f), my = static_cast<int>(head.y + r * 0.5f);
    if (pose.face == FaceMode::Shout || pose.face == FaceMode::Hurt) {
      layer.set(mx, my, mouth), layer.set(mx + 1, my, mouth), layer.set(mx, my + 1, mouth), layer.set(mx + 1, my + 1, mouth);
    } else {
      layer.set(mx, my, look.whiteFace ? hex(0x202028) : skin.dark), layer.set(mx + 1, my, look.whiteFace ? hex(0x202028) : skin.dark);
    }
  }
  switch (look.eyes) {
    case Eyes::Glasses:
      layer.set(ex - 1, ey - 1, hex(0x202028)), layer.set(ex, ey - 1, hex(0x202028)), layer.set(ex + 1, ey - 1, hex(0x202028));
      layer.set(ex + 1, ey, hex(0xc8e8f0)), layer.set(ex - 1, ey, hex(0x202028));
      layer.set(ex - 2, ey - 1, hex(0x202028)), layer.set(ex - 3, ey - 1, hex(0x202028));
      break;
    case Eyes::Goggles:
      // The flag that lights a gun's muzzle also lights the goggles. The glow replaces both the
      // goggles and their strap for that frame.
      if (pose.flash) {
        flatEllipse(layer, Vec{ex + 1.5f, ey + 0.5f}, 3.5f, 2.5f, withAlpha(look.eyeColour, 255));
        flatEllipse(layer, Vec{ex + 1.5f, ey + 0.5f}, 2.f, 1.2f, hex(0xfff0f0));
        break;
      }
      layer.fillRect(ex - 1, ey - 1, 3, 3, hex(0x303038));
      layer.set(ex, ey, look.eyeColour), layer.set(ex + 1, ey - 1, mix(look.eyeColour, hex(0xffffff), 0.6f));
      // The strap runs from the back of the head to the goggles, on painted pixels only.
      for (int x = static_cast<int>(head.x - r); x < ex - 1; ++x)
        if (layer.get(x, ey).a != 0) layer.set(x, ey, hex(0x303038));
      break;
    case Eyes::Sunglasses:
      layer.fillRect(ex - 1, ey - 1, 3, 2, hex(0x101014));
      layer.set(ex + 1, ey - 1, hex(0x6a7080));
      for (int x = static_cast<int>(head.x - r * 0.2f); x < ex - 1; ++x) layer.set(x, ey - 1, hex(0x101014));
      break;
    case Eyes::Visor:
      // The visor reaches a little past the profile, over empty pixels too. Its top row is opaque,
      // and the rest is blended so the face stays visible.
      for (int y = static_cast<int>(head.y - r * 0.4f); y <= static_cast<int>(head.y + r * 0.45f); ++y)
        for (int x = static_cast<int>(head.x + r * 0.05f); x <= static_cast<int>(head.x + r + 2); ++x)
          if (layer.get(x, y).a != 0 || x <= static_cast<int>(head.x + r + 1))
            layer.blend(x, y, withAlpha(hex(0x6ab8d8), y == static_cast<int>(head.y - r * 0.4f) ? 255 : 170));
      break;
    default:
      break;
  }
}

void drawTorso(Image& layer, const Look& look, const Skeleton& k) {
  const float s = look.scale;
  const Ramp shirt = rampOf(look.shirt);
  // A positive coatLength means a long coat. It is painted before the shirt, reaches that far
  // below the hip and is wider than the shirt, so it shows around it.
  if (present(look.coat) && look.coatLength > 0) {
    const Ramp coat = rampOf(look.coat);
    capsule(layer, k.hip + k.up * (-look.coatLength * s), k.neck - k.up * (look.chestR * s * 0.5f), look.hipR * s * 1.2f,
            look.chestR * s * 1.05f, coat);
  }
  // The rounded end adds a whole chest radius beyond its end point, so the axis stops short of the
  // neck.
  capsule(layer, k.hip, k.neck - k.up * (look.chestR * s * 0.55f), look.hipR * s, look.chestR * s, shirt);
  if (present(look.coat) && look.coatLength <= 0) {
    // An open jacket: the shirt shows as a strip at the front.
    Image detail(layer.width(), layer.height());
    // The jacket is the shirt's shape moved back by 1.2 units: at scale 1 with a chest radius of 5
    // its front edge is at 3.9, leaving about a pixel of shirt. overlay trims what sticks out
    // behind.
    capsule(detail, k.hip - k.front * (1.2f * s), k.neck - k.up * (look.chestR * s * 0.55f) - k.front * (1.2f * s),
            look.hipR * s * 1.05f, look.chestR * s * 1.02f, rampOf(look.coat));
    overlay(layer, detail);
  }
  // All markings below share this layer and are trimmed to the torso in one go at the end, so they
  // may overshoot. Where they overlap, the later one wins.
  Image detail(layer.width(), layer.height());
  if (present(look.camo))
    for (int y = 0; y < detail.height(); ++y)
      for (int x = 0; x < detail.width(); ++x) {
        // Halving the coordinates makes patches of 2 by 2 pixels. The pattern is tied to the
        // canvas, not to the body.
        const float n = hashNoise(x / 2, y / 2, 7);
        if (n < 0.3f) detail.set(x, y, look.camo);
        else if (n > 0.78f) detail.set(x, y, adjust(look.camo, 0.6f, 1.f, 0));
      }
  // Two rows of every three are coloured, the second one darker, and the stripes stay level
  // however the torso leans.
  if (present(look.stripes))
    for (int y = 0; y < detail.height(); y += 3)
      for (int x = 0; x < detail.width(); ++x) detail.set(x, y, look.stripes), detail.set(x, y + 1, adjust(look.stripes, 0.8f, 1.f, 0));
  if (present(look.chestPatch))
    ellipse(detail, lerp(k.hip, k.neck, 0.55f) + k.front * (look.chestR * s * 0.45f), look.chestR * s * 0.6f,
            look.torso * s * 0.32f, rampOf(look.chestPatch));
  if (present(look.bands)) {
    torsoBand(detail, k, 0.3f, 0.8f * s, look.bands);
    torsoBand(detail, k, 0.68f, 0.8f * s, look.bands);
  }
  if (present(look.strap))
    flatCapsule(detail, k.neck - k.front * (2.f * s), k.hip + k.front * (3.f * s), 0.7f * s, 0.7f * s, look.strap);
  if (present(look.tie))
    flatCapsule(detail, k.neck + k.front * (look.chestR * s * 0.6f) - k.up * (1.5f * s),
                lerp(k.hip, k.neck, 0.35f) + k.front * (look.chestR * s * 0.7f), 0.6f * s, 0.9f * s, look.tie);
  if (present(look.badge)) {
    const Vec b = lerp(k.hip, k.neck, 0.7f) + k.front * (look.chestR * s * 0.35f);
    detail.set(static_cast<int>(b.x), static_cast<int>(b.y), look.badge);
    detail.set(static_cast<int>(b.x) + 1, static_cast<int>(b.y), mix(look.badge, hex(0xffffff), 0.5f));
    detail.set(static_cast<int>(b.x), static_cast<int>(b.y) + 1, adjust(look.badge, 0.7f, 1.f, 0));
  }
  if (present(look.belt)) flatCapsule(detail, k.hip - k.front * (8.f * s), k.hip + k.front * (8.f * s), 0.7f * s, 0.7f * s, look.belt);
  // Tears come last so that skin shows through every marking. Each tear is a 2 by 2 block, while
  // its skin tone varies by single pixels.
  if (look.torn)
    for (int y = 0; y < detail.height(); ++y)
      for (int x = 0; x < detail.width(); ++x)
        if (hashNoise(x / 2, y / 2, 13) < 0.14f) detail.set(x, y, hashNoise(x, y, 14) < 0.5f ? rampOf(look.skin).mid : rampOf(look.skin).dark);
  overlay(layer, detail);
}

void drawCape(Image& layer, const Look& look, const Skeleton& k, const Pose& pose) {
  if (!present(look.cape)) return;
  const float s = look.scale;
  const Ramp cape = shadowed(rampOf(look.cape));
  const Vec top = k.shoulderB;
  // Off the ground the hem trails 3 units further behind the body.
  const float sway = pose.grounded ? 0.f : 3.f;
  const Vec bottom = k.hip - k.up * (look.thigh * s * 1.4f) - k.front * ((6.f + sway) * s);
  bevelPolygon(layer, {top + k.front * (2.f * s), top - k.front * (2.5f * s), bottom - k.front * (3.f * s), bottom + k.front * (4.f * s)},
               cape);
  // A ragged hem.
  for (int i = 0; i < 4; ++i) {
    // i / 3 puts the four notches at both hem corners and at the thirds between. Odd ones are cut
    // two pixels deep, even ones one pixel with a dark pixel above. The outline is added later and
    // so follows the cuts.
    const Vec p = lerp(bottom - k.front * (3.f * s), bottom + k.front * (4.f * s), i / 3.f);
    layer.set(static_cast<int>(p.x), static_cast<int>(p.y), Rgba{});
    layer.set(static_cast<int>(p.x), static_cast<int>(p.y) - 1, i % 2 ? Rgba{} : cape.dark);
  }
}

}  // namespace

// The calls below run from the farthest part to the nearest, so their order decides what hides
// what.
Image drawFigure(const Look& look, const Pose& pose, int w, int h) {
  const Skeleton k = buildSkeleton(look, pose, w, h);
  const float s = look.scale;
  Image out(w, h);
  // Outlining each part on its own layer draws a line between overlapping limbs, which one shared
  // layer would lose.
  auto compose = [&](const std::function<void(Image&)>& paint) {
    Image layer(w, h);
    paint(layer);
    // Fur darkens or lightens scattered painted pixels. It runs before the outline, so the outline
    // keeps an even colour.
    if (look.furry)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Rgba c = layer.get(x, y);
          if (c.a == 0) continue;
          const float n = hashNoise(x, y, 29);
          if (n < 0.22f) layer.set(x, y, adjust(c, 0.82f, 1.f, -4));
          else if (n > 0.9f) layer.set(x, y, adjust(c, 1.15f, 0.95f, 4));
        }
    outline(layer, true);
    out.draw(layer, 0, 0);
  };
  compose([&](Image& l) { drawCape(l, look, k, pose); });
  compose([&](Image& l) { drawArm(l, look, k.shoulderB, k.elbowB, k.handB, true); });
  compose([&](Image& l) { drawLeg(l, look, k.hip + k.front * (-0.6f * s), k.kneeB, k.ankleB, k.toeB, true); });
  compose([&](Image& l) { drawLeg(l, look, k.hip + k.front * (0.6f * s), k.kneeF, k.ankleF, k.toeF, false); });
  compose([&](Image& l) { drawTorso(l, look, k); });
  compose([&](Image& l) {
    const float r = look.headR * s;
    const Ramp hair = rampOf(look.hair);
    // The skull must be first, since hair and hat bands recolour its pixels. The face then goes
    // over the hair, and the hat over both.
    ellipse(l, k.head, r, r * 1.04f, rampOf(look.whiteFace ? hex(0xf4f0ea) : look.skin));
    drawHair(l, look, k.head, r, hair);
    drawFace(l, look, pose, k.head, r);
    drawHat(l, look, k.head, r);
  });
  // The weapon goes under the near arm so that the hand closes over its handle.
  compose([&](Image& l) { drawWeapon(l, look, k, pose); });
  compose([&](Image& l) { drawArm(l, look, k.shoulderF, k.elbowF, k.handF, false); });
  // Painted after the near arm, the shield hides the hand that holds it.
  if (look.shield) compose([&](Image& l) { drawShield(l, look, k); });
  if (pose.flash && look.weapon != Weapon::None) compose([&](Image& l) { drawFlash(l, weaponTip(look, k), s); });
  // Trails 1, 2 and 3 follow the near hand, the near foot and the far hand; other values draw
  // none. They are blended straight onto the finished picture, so they get no outline or fur.
  if (pose.trail == 1) drawTrail(out, k.handF, s);
  if (pose.trail == 2) drawTrail(out, k.toeF, s);
  if (pose.trail == 3) drawTrail(out, k.handB, s);
  return out;
}

}  // namespace art
