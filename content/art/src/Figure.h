// A side-view fighter built from parts: legs, torso, head, arms and what they hold, each drawn
// on its own layer with its own outline so that overlapping limbs stay readable. A Look says what
// the figure is (proportions, colours, clothes, headgear, weapon), a Pose where its joints are.
#pragma once

#include "Image.h"
#include "Palette.h"
#include "Raster.h"

namespace art {

enum class Hat { None, Cap, PoliceCap, Helmet, FireHelmet, HardHat, Beret, Headband, Sweatband, Hood, Crown };
enum class Hair { Short, Bald, Long, Spiky, Slick };
enum class Eyes { Plain, Glasses, Goggles, Sunglasses, Visor, Glow };
enum class Weapon { None, Pistol, Rifle, Baton, Club, Bat, Axe, Wrench, Nozzle, Laptop };
enum class FaceMode { Normal, Hurt, Out, Shout };

struct Look {
  float scale = 1.f;
  // Lengths in pixels at scale 1.
  float thigh = 9.f, shin = 9.f, torso = 13.f, upperArm = 7.f, foreArm = 7.f;
  float headR = 5.5f, neck = 1.0f;
  float chestR = 5.0f, hipR = 4.2f;
  float armR = 1.9f, legR = 2.2f, handR = 2.1f, footLen = 3.5f, footR = 1.6f;
  float hunch = 0.f;  // extra forward lean of the torso, degrees
  Rgba skin = hex(0xe0a47a), hair = hex(0x3a2a20), shirt = hex(0x888888), sleeve = hex(0x888888);
  Rgba pants = hex(0x3a4a70), shoes = hex(0x2a2420), gloves{}, belt{};
  bool longSleeves = true;
  bool shorts = false;
  Hat hat = Hat::None;
  Rgba hatColour{}, hatTrim{};
  Hair hairStyle = Hair::Short;
  Eyes eyes = Eyes::Plain;
  Rgba eyeColour = hex(0x1e1a2a);
  // Optional details; alpha 0 means "none".
  Rgba badge{}, earpiece{}, tie{}, bands{}, stripes{}, camo{}, strap{}, tattoo{}, chestPatch{}, coat{}, cape{}, mask{};
  float coatLength = 0.f;
  bool whiteFace = false, beard = false, shield = false;
  bool torn = false;   // ripped clothes showing skin
  bool furry = false;  // speckled fur instead of smooth cloth
  Rgba shieldColour = hex(0x2c3440);
  Weapon weapon = Weapon::None;
  Rgba weaponColour = hex(0x2a2a30);
};

struct Pose {
  float lean = 0.f;  // torso, degrees from upright, positive forward
  float headTilt = 0.f;
  // Limb angles in degrees from straight down, positive towards the front.
  float thighF = 0.f, shinF = 0.f, thighB = 0.f, shinB = 0.f;
  float upperF = 10.f, foreF = 30.f, upperB = -10.f, foreB = 20.f;
  float hipX = 0.f;
  float lift = 0.f;      // height above the ground, pixels
  float rotation = 0.f;  // whole body, degrees; positive tips it backwards
  float weapon = 0.f;    // weapon angle relative to the forearm
  float squash = 1.f;    // horizontal scale (turning during a spin)
  FaceMode face = FaceMode::Normal;
  bool grounded = true;  // the lowest point touches the ground (plus lift)
  bool guard = false;    // forearms raised in front of the face (block)
  bool flash = false;    // muzzle flash at the weapon's tip, or a glare from laser goggles
  int trail = 0;         // speed lines behind the striking limb: 1 lead hand, 2 lead foot, 3 rear hand
};

// Draws the figure facing right into a canvas of w × h; its feet stand on the bottom row but one.
Image drawFigure(const Look& look, const Pose& pose, int w, int h);

}  // namespace art
