/*
 * Draws the picture sets of two vehicles with riders and of a tank, and names each picture as a
 * PNG file. Control runs one way: a kind builder sets up a look and poses, asks its frame painter
 * for pictures, collects them in clips and copies the clips into the kind. The painters stack
 * separately outlined layers on one canvas, so the order of the draw calls decides what hides
 * what. Nothing is shared between calls, so a picture depends on its arguments alone.
 */
#include "Machines.h"

#include <cmath>
#include <string>

#include "Figure.h"
#include "Palette.h"
#include "Raster.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

// File names count from 1 while callers pass indexes from 0: the first drive picture of the biker
// is biker_drive_1.png.
std::string frameName(const std::string& key, const std::string& state, int i) {
  return key + "_" + state + "_" + std::to_string(i + 1) + ".png";
}

void wheel(Image& img, Vec c, float r, float turn) {
  // The wheel gets its own layer so that the outline follows the wheel's edge and not whatever is
  // already on the canvas.
  Image layer(img.width(), img.height());
  ellipse(layer, c, r, r, rampOf(hex(0x26262c)));
  ellipse(layer, c, r * 0.55f, r * 0.55f, rampOf(hex(0x9aa0aa)));
  // Each line runs through the centre, so three of them 60 degrees apart look like six spokes, and
  // the pattern repeats after every 60 degrees of turn. Half a line is r * 0.5 long, which keeps
  // it inside the hub disc of r * 0.55.
  for (int i = 0; i < 3; ++i) {
    const float a = turn + i * kPi / 3;
    line(layer, c + Vec{std::cos(a), std::sin(a)} * (r * 0.5f), c - Vec{std::cos(a), std::sin(a)} * (r * 0.5f), hex(0x5a5e66));
  }
  layer.set(static_cast<int>(c.x), static_cast<int>(c.y), hex(0xd8dce4));
  outline(layer, true);
  img.draw(layer, 0, 0);
}

void puff(Image& img, Vec c, float r, float shade) {
  Image layer(img.width(), img.height());
  ellipse(layer, c, r, r * 0.85f, rampOf(mix(hex(0x707078), hex(0xc8c8cc), shade)));
  outline(layer);
  img.draw(layer, 0, 0);
}

Image bikeFrame(const Look& rider, Pose pose, int frame, float bob) {
  const int w = 96, h = 60;
  Image img(w, h);
  const float turn = frame * kPi / 6;
  // The wheels ignore bob and stay on the road; a positive bob moves the bodywork down, because y
  // grows downwards.
  wheel(img, {20, 50}, 9.f, turn);
  wheel(img, {76, 50}, 9.f, turn);
  Image body(w, h);
  const Ramp red = rampOf(hex(0xd42424)), chrome = rampOf(hex(0xc8ccd4)), black = rampOf(hex(0x202024));
  capsule(body, {20, 49}, {40, 42}, 1.6f, 1.6f, chrome);           // swing arm
  // The fork's upper end follows bob while the lower end stays at the front axle, so the fork
  // shortens as the body sinks. The swing arm above is fixed at both ends.
  capsule(body, {64, 26 + bob}, {76, 49}, 1.5f, 1.3f, chrome);    // fork
  bevelPolygon(body, {{36, 44 + bob}, {58, 44 + bob}, {54, 36 + bob}, {38, 36 + bob}}, rampOf(hex(0x5a5e68)));  // engine
  capsule(body, {14, 44 + bob}, {40, 46 + bob}, 1.5f, 1.5f, chrome);  // exhaust
  bevelPolygon(body, {{34, 30 + bob}, {64, 28 + bob}, {62, 37 + bob}, {38, 38 + bob}}, red);  // tank
  bevelPolygon(body, {{12, 33 + bob}, {38, 31 + bob}, {36, 36 + bob}, {14, 38 + bob}}, black);  // seat and tail
  bevelPolygon(body, {{8, 34 + bob}, {16, 33 + bob}, {16, 38 + bob}, {9, 39 + bob}}, red);       // tail fairing
  bevelPolygon(body, {{62, 24 + bob}, {72, 26 + bob}, {74, 34 + bob}, {64, 36 + bob}}, red);     // front fairing
  flatEllipse(body, {73, 30 + bob}, 1.6f, 2.2f, hex(0xfff0a0));                                 // headlight
  body.set(9, 35 + static_cast<int>(bob), hex(0xff3030));
  outline(body, true);
  img.draw(body, 0, 0);
  // The rider has to move with the seat: bob is subtracted from the lift, so a bob of 1 takes 28.5
  // down to 27.5. The pose is a by-value copy, which leaves the caller's pose unchanged for its
  // next frames. He is drawn last and so covers the bike.
  pose.grounded = false;
  pose.lift = 28.5f - bob;
  pose.hipX = -24.f / rider.scale;
  img.draw(drawFigure(rider, pose, w, h), 0, 0);
  return img;
}

Kind biker() {
  Look rider;
  rider.shirt = rider.sleeve = hex(0x26262a), rider.pants = hex(0x1c1c20), rider.shoes = hex(0x121214);
  rider.hat = Hat::Helmet, rider.hatColour = hex(0x1e1e22), rider.eyes = Eyes::Visor, rider.gloves = hex(0x101012);
  rider.strap = hex(0x6a6e78), rider.chestR = 4.8f;
  Pose ride;
  ride.thighF = 72, ride.shinF = 20, ride.thighB = 68, ride.shinB = 12, ride.lean = 24, ride.upperF = 62, ride.foreF = 78;
  ride.upperB = 58, ride.foreB = 74;
  const std::string k = "biker";
  Kind kind{k, {}, {}};
  Clip drive{"drive", 14, {}}, idle{"idle", 6, {}}, run{"run", 14, {}}, attack{"attack", 20, {}};
  for (int i = 0; i < 4; ++i) drive.frames.push_back({frameName(k, "drive", i), bikeFrame(rider, ride, i, i % 2 ? 1.f : 0.f), 1});
  // Both idle pictures use wheel frame 0, so the wheels stand still while the body trembles by
  // half a pixel.
  for (int i = 0; i < 2; ++i) idle.frames.push_back({frameName(k, "idle", i), bikeFrame(rider, ride, 0, i ? 0.5f : 0.f), 1});
  // Run reuses the drive pictures and timings. The copies must be renamed, or both clips would
  // list the same file names.
  run.frames = drive.frames;
  for (std::size_t i = 0; i < run.frames.size(); ++i) run.frames[i].name = frameName(k, "run", static_cast<int>(i));
  Pose kick = ride;
  kick.thighF = 80, kick.shinF = 85, kick.face = FaceMode::Shout;
  attack.frames.push_back({frameName(k, "attack", 0), bikeFrame(rider, ride, 0, 0), 2});
  attack.frames.push_back({frameName(k, "attack", 1), bikeFrame(rider, kick, 1, 0), 3});
  attack.frames.push_back({frameName(k, "attack", 2), bikeFrame(rider, ride, 2, 0), 2});
  Clip hitHigh{"hit_high", 10, {}}, hitLow{"hit_low", 10, {}}, ko{"ko", 10, {}}, getUp{"get_up", 10, {}};
  Pose hurt = ride;
  hurt.lean = 0, hurt.headTilt = -20, hurt.face = FaceMode::Hurt;
  hitHigh.frames.push_back({frameName(k, "hit_high", 0), bikeFrame(rider, hurt, 0, -1), 3});
  hitLow.frames.push_back({frameName(k, "hit_low", 0), bikeFrame(rider, hurt, 1, 1), 3});
  for (int i = 0; i < 4; ++i) {
    // A fresh picture is drawn for each step and gets puffs 0 to i, so the smoke grows from one
    // puff to four. Puff 3 sits at (66, 22) with radius 6 and shade 0.75: later puffs are higher,
    // bigger and paler.
    Image crash = bikeFrame(rider, hurt, i, static_cast<float>(i % 2));
    for (int p = 0; p <= i; ++p) puff(crash, {30.f + p * 12.f, 40.f - p * 6.f}, 3.f + p, p / 4.f);
    ko.frames.push_back({frameName(k, "ko", i), crash, i == 3 ? 3.f : 1.f});
  }
  getUp.frames.push_back({frameName(k, "get_up", 0), bikeFrame(rider, ride, 0, 0), 3});
  // The clips are copied here, so frames added to the local variables after this loop would be
  // lost.
  for (Clip* c : {&drive, &idle, &run, &attack, &hitHigh, &hitLow, &ko, &getUp}) kind.clips.push_back(*c);
  return kind;
}

Image forkliftFrame(const Look& driver, const Pose& pose, int frame, float forkLift, float bob) {
  const int w = 100, h = 72;
  Image img(w, h);
  const Ramp yellow = rampOf(hex(0xf0c020)), dark = rampOf(hex(0x3a3c44)), steel = rampOf(hex(0x8a9099));
  Image back(w, h);
  // Mast and forks stand in front of the cab.
  bevelRect(back, 70, 6, 5, 56, steel);
  // The inner mast and the forks rise by the same forkLift and stay joined. At 14, the highest
  // value used, the mast top reaches row 0 of the picture, so a larger lift would need a taller
  // canvas.
  bevelRect(back, 75, static_cast<int>(14 - forkLift), 3, 44, dark);
  bevelRect(back, 76, static_cast<int>(56 - forkLift), 22, 3, dark);
  outline(back, true);
  img.draw(back, 0, 0);
  Image cab(w, h);
  capsule(cab, {30, 18 + bob}, {30, 40 + bob}, 1.2f, 1.2f, dark);
  capsule(cab, {62, 18 + bob}, {64, 42 + bob}, 1.2f, 1.2f, dark);
  bevelRect(cab, 26, static_cast<int>(15 + bob), 40, 3, dark);
  outline(cab, true);
  img.draw(cab, 0, 0);
  // The driver goes over the cab posts but under the body drawn next, so the side panel covers the
  // part of him behind it.
  Pose seated = pose;
  seated.grounded = false, seated.lift = 30.f - bob, seated.hipX = -6.f;
  img.draw(drawFigure(driver, seated, w, h), 0, 0);
  Image body(w, h);
  bevelPolygon(body, {{12, 38 + bob}, {28, 36 + bob}, {28, 62 + bob}, {10, 62 + bob}}, rampOf(hex(0xd8a818)));  // counterweight
  bevelPolygon(body, {{26, 42 + bob}, {70, 42 + bob}, {70, 62 + bob}, {26, 62 + bob}}, yellow);
  bevelRect(body, 34, static_cast<int>(46 + bob), 26, 4, rampOf(hex(0x202024)));
  body.fillRect(12, static_cast<int>(52 + bob), 14, 2, hex(0x202024));
  for (int x = 12; x < 26; x += 4) body.fillRect(x, static_cast<int>(52 + bob), 2, 2, hex(0xf0c020));
  body.set(14, static_cast<int>(40 + bob), hex(0xff7020));
  outline(body, true);
  img.draw(body, 0, 0);
  // The wheels turn 36 degrees per frame, so against the 60 degree spoke pattern the four drive
  // frames show spokes at 0, 36, 12 and 48 degrees.
  wheel(img, {24, 62}, 9.f, frame * kPi / 5);
  wheel(img, {60, 62}, 9.f, frame * kPi / 5);
  return img;
}

Kind forklift() {
  Look driver;
  driver.shirt = hex(0xff8c1c), driver.sleeve = hex(0x4a5a7a), driver.bands = hex(0xe8ecf0);
  driver.hat = Hat::HardHat, driver.hatColour = hex(0xf0f0f0), driver.pants = hex(0x3a4a6c), driver.beard = true;
  Pose sit;
  sit.thighF = 80, sit.shinF = 10, sit.thighB = 78, sit.shinB = 4, sit.upperF = 50, sit.foreF = 80, sit.upperB = 45, sit.foreB = 70;
  sit.lean = 6;
  const std::string k = "forklift";
  Kind kind{k, {}, {}};
  Clip drive{"drive", 12, {}}, idle{"idle", 4, {}}, attack{"attack", 20, {}}, hitHigh{"hit_high", 10, {}};
  Clip hitLow{"hit_low", 10, {}}, ko{"ko", 10, {}}, getUp{"get_up", 10, {}}, run{"run", 12, {}};
  for (int i = 0; i < 4; ++i) drive.frames.push_back({frameName(k, "drive", i), forkliftFrame(driver, sit, i, 0, i % 2 ? 1.f : 0.f), 1});
  for (int i = 0; i < 4; ++i) run.frames.push_back({frameName(k, "run", i), forkliftFrame(driver, sit, i, 0, i % 2 ? 1.f : 0.f), 1});
  idle.frames.push_back({frameName(k, "idle", 0), forkliftFrame(driver, sit, 0, 0, 0), 1});
  idle.frames.push_back({frameName(k, "idle", 1), forkliftFrame(driver, sit, 0, 0, 1), 1});
  for (int i = 0; i < 3; ++i)
    attack.frames.push_back({frameName(k, "attack", i), forkliftFrame(driver, sit, i, i == 1 ? 14.f : 5.f, 0), i == 1 ? 3.f : 2.f});
  Pose hurt = sit;
  hurt.face = FaceMode::Hurt, hurt.lean = -12;
  hitHigh.frames.push_back({frameName(k, "hit_high", 0), forkliftFrame(driver, hurt, 0, 0, -1), 3});
  hitLow.frames.push_back({frameName(k, "hit_low", 0), forkliftFrame(driver, hurt, 1, 0, 1), 3});
  for (int i = 0; i < 4; ++i) {
    // Unlike the biker's crash, every picture here uses wheel frame 0, so the truck stands still
    // and just the smoke grows.
    Image smoke = forkliftFrame(driver, hurt, 0, 0, 0);
    for (int p = 0; p <= i; ++p) puff(smoke, {16.f + p * 5.f, 30.f - p * 7.f}, 3.f + p, p / 4.f);
    ko.frames.push_back({frameName(k, "ko", i), smoke, i == 3 ? 3.f : 1.f});
  }
  getUp.frames.push_back({frameName(k, "get_up", 0), forkliftFrame(driver, sit, 0, 0, 0), 3});
  for (Clip* c : {&drive, &idle, &run, &attack, &hitHigh, &hitLow, &ko, &getUp}) kind.clips.push_back(*c);
  return kind;
}

Image tankFrame(int frame, float recoil, bool flash) {
  const int w = 128, h = 72;
  Image img(w, h);
  const Ramp olive = rampOf(hex(0x6a7a3a)), dark = rampOf(hex(0x3a3e30)), steel = rampOf(hex(0x50545a));
  Image hull(w, h);
  // Recoil moves both ends of the barrel left. The barrel is drawn before the turret, which hides
  // its root at x 70, or 66 at full recoil, so no gap opens.
  capsule(hull, {Vec{70 - recoil, 26}}, {108 - recoil, 24}, 2.4f, 2.f, steel);  // barrel
  bevelPolygon(hull, {{40, 34}, {48, 18}, {80, 16}, {88, 34}}, olive);          // turret
  bevelPolygon(hull, {{10, 50}, {18, 34}, {110, 34}, {118, 50}}, olive);        // hull
  flatCapsule(hull, {54, 22}, {70, 21}, 1.f, 1.f, adjust(hex(0x6a7a3a), 0.7f, 1.f, 0));
  hull.set(60, 26, hex(0xe0e0d0)), hull.set(61, 26, hex(0xe0e0d0)), hull.set(60, 27, hex(0xe0e0d0));
  outline(hull, true);
  img.draw(hull, 0, 0);
  Image tread(w, h);
  capsule(tread, {16, 58}, {112, 58}, 9.f, 9.f, dark);
  for (int i = 0; i < 7; ++i) {
    const float x = 20 + i * 15.f;
    ellipse(tread, {x, 58}, 5.f, 5.f, steel);
    const float a = frame * kPi / 4 + i;
    tread.set(static_cast<int>(x + 3 * std::cos(a)), static_cast<int>(58 + 3 * std::sin(a)), hex(0x2a2a2e));
  }
  // The pads are 9 pixels apart and shift 3 per frame: they start at 10, 13 and 16, and a fourth
  // frame would start at 10 again. The three-picture drive clip therefore loops without a jump in
  // the pads.
  for (int x = 10 + (frame % 3) * 3; x < 118; x += 9) tread.fillRect(x, 48, 2, 2, hex(0x26282a)), tread.fillRect(x, 66, 2, 2, hex(0x26282a));
  outline(tread, true);
  img.draw(tread, 0, 0);
  // The flash is not outlined, so it gets no dark rim, and the smaller, paler ellipses must come
  // later to lie on top.
  if (flash) {
    Image f(w, h);
    flatEllipse(f, {116, 24}, 8, 5, hex(0xff8020));
    flatEllipse(f, {117, 24}, 5, 3, hex(0xffe060));
    flatEllipse(f, {118, 24}, 2.5f, 1.5f, hex(0xfffff0));
    img.draw(f, 0, 0);
  }
  return img;
}

Kind tank() {
  const std::string k = "tank";
  Kind kind{k, {}, {}};
  Clip idle{"idle", 4, {}}, drive{"drive", 12, {}}, shoot{"shoot", 12, {}};
  idle.frames.push_back({frameName(k, "idle", 0), tankFrame(0, 0, false), 1});
  for (int i = 0; i < 3; ++i) drive.frames.push_back({frameName(k, "drive", i), tankFrame(i, 0, false), 1});
  shoot.frames.push_back({frameName(k, "shoot", 0), tankFrame(0, 0, false), 2});
  shoot.frames.push_back({frameName(k, "shoot", 1), tankFrame(0, 4, true), 2});
  shoot.frames.push_back({frameName(k, "shoot", 2), tankFrame(0, 2, false), 2});
  kind.clips = {idle, drive, shoot};
  return kind;
}

}  // namespace

std::vector<Kind> drawMachines() { return {biker(), forklift(), tank()}; }

}  // namespace art
