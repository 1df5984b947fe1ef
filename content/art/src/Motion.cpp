/*
 * Turns a fighting style into lists of key poses, one function per state such as idle, run or
 * knock-out. Typically a function starts from the stance of the style, overwrites the joint angles
 * that matter and returns the poses with their durations, so a field that is not set keeps its
 * stance value. Some build on others: attacks of the gun styles come from the shooting poses,
 * dying from the last knock-out pose and dashing from the run cycle, so a change there shows up in
 * both. No state is kept between calls.
 */
#include "Motion.h"

#include <cmath>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;

// Sets up a common guard first and then lets a style overwrite parts of it; Brawler changes
// nothing. Joint names ending in F belong to the lead limb and those ending in B to the rear one.
// A style added to the enum without a case here would silently stand like Brawler.
Pose stance(Style style) {
  Pose p;
  p.thighF = 16, p.shinF = 2, p.thighB = -14, p.shinB = -8;
  p.upperF = 30, p.foreF = 115, p.upperB = 10, p.foreB = 105;
  p.lean = 4;
  switch (style) {
    case Style::Boxer:
      p.upperF = 20, p.foreF = 150, p.upperB = 5, p.foreB = 145, p.lean = 8;
      break;
    case Style::Swinger:
      p.upperF = 20, p.foreF = 70, p.weapon = -40, p.upperB = -5, p.foreB = 40;
      break;
    case Style::Shooter:
      p.upperF = 10, p.foreF = 40, p.weapon = 30, p.upperB = -5, p.foreB = 20;
      break;
    case Style::Rifleman:
      p.upperF = 40, p.foreF = 100, p.upperB = 30, p.foreB = 95, p.weapon = -20;
      break;
    case Style::Heavy:
      p.thighF = 14, p.thighB = -14, p.upperF = 20, p.foreF = 60, p.upperB = -10, p.foreB = 40, p.lean = 2;
      break;
    case Style::Quick:
      p.thighF = 26, p.shinF = 0, p.thighB = -24, p.shinB = -20, p.lean = 10;
      break;
    case Style::Shambler:
      p.thighF = 8, p.thighB = -6, p.upperF = 80, p.foreF = 95, p.upperB = 70, p.foreB = 90, p.lean = 10, p.headTilt = 15;
      break;
    case Style::Gorilla:
      p.thighF = 22, p.shinF = -4, p.thighB = -18, p.shinB = -16, p.upperF = 20, p.foreF = 5, p.upperB = 0, p.foreB = -5;
      break;
    case Style::Mime:
      p.upperF = 70, p.foreF = 150, p.upperB = 60, p.foreB = 160, p.lean = 0;
      break;
    case Style::Laser:
      p.upperF = 5, p.foreF = 50, p.upperB = -5, p.foreB = 40, p.lean = 6;
      break;
    case Style::Brawler:
      break;
  }
  return p;
}

// Bends both knees by `amount` degrees (the hips sink; grounded poses keep the feet down).
Pose crouch(Pose p, float amount) {
  // The angles of thigh and shin move apart, by 1.6 times the amount in front and 1.5 times
  // behind. From the common stance an amount of 10 turns the front leg from 16 and 2 to 26 and -4.
  p.thighF += amount, p.shinF -= amount * 0.6f, p.thighB += amount * 0.5f, p.shinB -= amount;
  return p;
}

}  // namespace

std::vector<KeyPose> idlePoses(Style style) {
  std::vector<KeyPose> out;
  for (int i = 0; i < 4; ++i) {
    const float b = std::sin(i * kPi / 2) * 1.f;  // 0, 1, 0, -1
    // The crouch amount goes 3, 6, 3, 0, so the figure breathes without ever bending its knees
    // less than the stance does.
    Pose p = crouch(stance(style), 3 + 3 * b);
    p.upperF += 2 * b, p.upperB += 2 * b, p.lean += b;
    if (style == Style::Mime) p.foreF += 8 * b, p.foreB -= 8 * b;
    out.push_back({p, 1});
  }
  return out;
}

std::vector<KeyPose> runPoses(Style style) {
  std::vector<KeyPose> out;
  const bool heavy = style == Style::Heavy || style == Style::Shambler || style == Style::Gorilla;
  const float stride = style == Style::Quick ? 40.f : heavy ? 24.f : 34.f;
  for (int i = 0; i < 6; ++i) {
    const float ph = i * 2 * kPi / 6;
    Pose p = stance(style);
    p.lean = style == Style::Quick ? 18 : heavy ? 8 : 12;
    if (style == Style::Shambler) p.lean = 14;
    auto leg = [&](float phase, float& thigh, float& shin) {
      // A positive cosine means the thigh angle is growing, so the leg is swinging forward. At
      // phase 60 degrees with stride 34 the thigh is at 29.4, the fold is 35 and the shin ends at
      // -13.6; at 180 degrees the fold is 0 and the shin trails the thigh by 8.
      thigh = stride * std::sin(phase);
      // The knee folds most while the leg swings forward off the ground.
      const float fold = std::max(0.f, std::cos(phase)) * (heavy ? 40.f : 70.f);
      shin = thigh - 8 - fold;
    };
    leg(ph, p.thighF, p.shinF);
    // The rear leg runs half a cycle behind, so at most one knee gets the extra fold at a time.
    leg(ph + kPi, p.thighB, p.shinB);
    // Styles that hold their arms still keep them from the stance; Swinger and Shooter swing the
    // rear arm alone. In the default case each arm swings against the leg that has the same
    // letter.
    switch (style) {
      case Style::Shambler:
      case Style::Mime:
      case Style::Rifleman:
        break;
      case Style::Swinger:
      case Style::Shooter:
        p.upperB = -30 * std::sin(ph), p.foreB = p.upperB + 60;
        break;
      case Style::Gorilla:
        p.upperF = 15 - 25 * std::sin(ph), p.foreF = p.upperF - 10;
        p.upperB = 15 + 25 * std::sin(ph), p.foreB = p.upperB - 10;
        break;
      default:
        p.upperF = -38 * std::sin(ph) + 10, p.foreF = p.upperF + 80;
        p.upperB = 38 * std::sin(ph) + 10, p.foreB = p.upperB + 80;
        break;
    }
    // Frames 0 and 3, where the legs pass each other, stay at lift 0; the other four have a cosine
    // of 0.5 in size and rise by 1.5.
    p.lift = std::fabs(std::cos(ph)) < 0.6f ? 1.5f : 0.f;
    out.push_back({p, 1});
  }
  return out;
}

std::vector<KeyPose> attackPoses(Style style) {
  // All three start as the stance, so a case lists just what differs. The gun styles leave through
  // shootPoses and return four poses, not three, so callers must not count on a fixed length.
  Pose wind = stance(style), hit = stance(style), back = stance(style);
  switch (style) {
    case Style::Swinger:
      // Over the shoulder, then a full swing down and through.
      wind.upperF = -150, wind.foreF = -120, wind.weapon = 20, wind.lean = -8;
      hit.upperF = 95, hit.foreF = 100, hit.weapon = 0, hit.lean = 16, hit.thighF = 28, hit.thighB = -22;
      back.upperF = 60, back.foreF = 40, back.weapon = -20, back.lean = 8;
      break;
    case Style::Heavy:
      wind.upperF = -60, wind.foreF = 10, wind.lean = -10;
      hit.upperF = 92, hit.foreF = 92, hit.lean = 20, hit.thighF = 30, hit.thighB = -24, hit.face = FaceMode::Shout;
      back.upperF = 50, back.foreF = 80, back.lean = 10;
      break;
    case Style::Gorilla:
      wind.upperF = -170, wind.foreF = -170, wind.upperB = -160, wind.foreB = -165, wind.lean = -6, wind.face = FaceMode::Shout;
      hit.upperF = 80, hit.foreF = 40, hit.upperB = 70, hit.foreB = 30, hit.lean = 30;
      back.upperF = 40, back.foreF = 20, back.upperB = 30, back.foreB = 10, back.lean = 15;
      break;
    case Style::Quick:
      // A high side kick.
      wind.thighF = 70, wind.shinF = -20, wind.lean = -5;
      hit.thighF = 92, hit.shinF = 95, hit.thighB = -10, hit.shinB = -12, hit.lean = -20, hit.upperF = -20, hit.foreF = 40;
      back.thighF = 50, back.shinF = 0;
      break;
    case Style::Shambler:
      wind.upperF = 120, wind.foreF = 140, wind.upperB = 110, wind.foreB = 130, wind.lean = 4;
      hit.upperF = 85, hit.foreF = 80, hit.upperB = 80, hit.foreB = 75, hit.lean = 24, hit.face = FaceMode::Shout;
      back.lean = 16;
      break;
    case Style::Shooter:
    case Style::Laser:
    case Style::Rifleman:
      return shootPoses(style);
    case Style::Mime:
      wind.upperF = 10, wind.foreF = 170, wind.lean = -6;
      hit.upperF = 90, hit.foreF = 90, hit.lean = 14, hit.upperB = -40, hit.foreB = -20;
      back.upperF = 70, back.foreF = 120;
      break;
    case Style::Boxer:
    case Style::Brawler:
      // Boxer and Brawler share these numbers, but fields left alone still come from their own
      // stance, for example the rear forearm in the wind-up: 145 for Boxer and 105 for Brawler.
      wind.upperF = -10, wind.foreF = 120, wind.lean = -4, wind.thighF = 12;
      hit.upperF = 90, hit.foreF = 90, hit.lean = 14, hit.thighF = 26, hit.thighB = -22, hit.upperB = -10, hit.foreB = 110;
      back.upperF = 60, back.foreF = 110, back.lean = 8;
      break;
  }
  return {{wind, 3}, {hit, 2}, {back, 2}};
}

std::vector<KeyPose> shootPoses(Style style) {
  Pose aim = stance(style), fire = stance(style), kick = stance(style);
  if (style == Style::Rifleman) {
    aim.upperF = 75, aim.foreF = 92, aim.upperB = 55, aim.foreB = 92, aim.weapon = 0;
    // Fire and kick are copied from aim, so aim must be complete before this line. Here fire is
    // the same pose as aim, yet it stays its own entry, which keeps four entries of 2 for every
    // branch.
    fire = aim;
    kick = aim, kick.lean = -4, kick.upperF = 72, kick.foreF = 97, kick.weapon = -4;
  } else if (style == Style::Laser) {
    aim.lean = 12, aim.headTilt = 10, aim.upperF = 40, aim.foreF = 130;
    fire = aim, fire.face = FaceMode::Shout;
    kick = aim, kick.lean = 2;
  } else {
    aim.upperF = 88, aim.foreF = 90, aim.weapon = 0, aim.lean = 2;
    fire = aim;
    kick = aim, kick.upperF = 95, kick.foreF = 110, kick.lean = -3;
  }
  return {{aim, 2}, {fire, 2}, {kick, 2}, {aim, 2}};
}

std::vector<KeyPose> blockPoses(Style style) {
  Pose a = crouch(stance(style), 6);
  a.guard = true;
  a.lean = -4;
  Pose b = a;
  b.lean = -9, b.hipX = -1.5f;
  return {{a, 2}, {b, 3}};
}

std::vector<KeyPose> hitHighPoses(Style style) {
  Pose a = stance(style);
  a.lean = -20, a.headTilt = -20, a.upperF = -40, a.foreF = 10, a.upperB = -60, a.foreB = -20, a.face = FaceMode::Hurt;
  a.thighF = 24, a.thighB = -6, a.hipX = -2;
  Pose b = a;
  b.lean = -10, b.headTilt = -8, b.hipX = -1;
  return {{a, 2}, {b, 3}};
}

std::vector<KeyPose> hitLowPoses(Style style) {
  Pose a = crouch(stance(style), 12);
  a.lean = 34, a.headTilt = 20, a.upperF = 30, a.foreF = -20, a.upperB = 20, a.foreB = -30, a.face = FaceMode::Hurt;
  a.hipX = -2;
  Pose b = a;
  b.lean = 22;
  return {{a, 2}, {b, 3}};
}

std::vector<KeyPose> knockOutPoses(Style style) {
  // Thrown backwards: tipped, airborne, a bounce off the ground, then flat on the back.
  Pose a = stance(style);
  a.rotation = 30, a.lean = -10, a.upperF = 120, a.foreF = 150, a.upperB = 100, a.foreB = 130, a.thighF = 40, a.shinF = 10;
  a.lift = 4, a.face = FaceMode::Hurt, a.hipX = 2;
  // Each pose is a copy of the one before, so unset fields carry on: the Hurt face lasts into b,
  // and Out set in c stays for d. Rotation grows 30, 65, 86, 90 while lift goes 4, 7, 3, 0.
  Pose b = a;
  b.rotation = 65, b.lift = 7, b.thighF = 55, b.shinF = 35, b.thighB = 25, b.shinB = 0, b.hipX = 4;
  b.upperF = 150, b.foreF = 170;
  Pose c = b;
  c.rotation = 86, c.lift = 3, c.upperF = 150, c.foreF = 160, c.upperB = 60, c.foreB = 85, c.thighF = 30, c.shinF = 45;
  c.thighB = 10, c.shinB = 25, c.face = FaceMode::Out, c.hipX = 6;
  Pose d = c;
  d.rotation = 90, d.lift = 0, d.upperF = 168, d.foreF = 176, d.upperB = 12, d.foreB = 28, d.thighF = 8, d.shinF = 4;
  // Lean and head tilt are cleared because they were carried along from the earlier poses;
  // otherwise the body would not lie flat.
  d.thighB = -3, d.shinB = -2, d.lean = 0, d.headTilt = 0;
  return {{a, 1}, {b, 1}, {c, 1}, {d, 3}};
}

std::vector<KeyPose> getUpPoses(Style style) {
  Pose a = stance(style);
  // Propped up on an elbow, then on one knee, then crouched.
  a.rotation = 60, a.upperF = -40, a.foreF = 30, a.upperB = -60, a.foreB = -10, a.thighF = 60, a.shinF = 30, a.thighB = 40,
  a.shinB = 20, a.hipX = 4, a.headTilt = 20;
  // Starts again from the stance instead of copying a, so the rotation of 60 does not carry over
  // and the figure is upright from here on.
  Pose b = stance(style);
  b.thighF = 80, b.shinF = 0, b.thighB = 100, b.shinB = 175, b.lean = 20, b.upperF = 40, b.foreF = 20, b.hipX = 1;
  Pose c = crouch(stance(style), 25);
  c.lean = 16;
  return {{a, 1}, {b, 1}, {c, 2}};
}

std::vector<KeyPose> diePoses(Style style) {
  std::vector<KeyPose> ko = knockOutPoses(style);
  // Taking the last knock-out pose makes dying begin exactly where the fall ended, with the face
  // still Out.
  Pose a = ko.back().pose;
  Pose b = a;
  b.upperF = 140, b.foreF = 110, b.thighF = 20, b.shinF = 30;
  return {{a, 3}, {b, 1}};
}

std::vector<KeyPose> jumpPoses(Style style) {
  Pose a = stance(style);
  a.thighF = 70, a.shinF = -20, a.thighB = 20, a.shinB = -70, a.upperF = -150, a.foreF = -140, a.upperB = -120, a.foreB = -100;
  a.lean = 6;
  Pose b = a;
  b.thighF = 60, b.shinF = -10, b.upperF = -130, b.foreF = -120;
  return {{a, 1}, {b, 1}};
}

std::vector<KeyPose> spinPoses(Style style) {
  std::vector<KeyPose> out;
  const float squash[] = {1.f, 0.45f, -1.f, -0.45f};
  // Squash passes through 1, 0.45, -1 and -0.45, with the sign changing for the second half of the
  // turn; the joint angles are the same in all four poses.
  for (float q : squash) {
    Pose p = stance(style);
    p.upperF = 90, p.foreF = 95, p.upperB = -90, p.foreB = -95, p.lean = 0, p.squash = q, p.weapon = 0;
    p.thighF = 14, p.thighB = -14;
    out.push_back({p, 1});
  }
  return out;
}

std::vector<KeyPose> dashPoses(Style style) {
  std::vector<KeyPose> run = runPoses(style);
  std::vector<KeyPose> out;
  // Takes run frames 0, 2 and 4 and keeps their legs and lift. The fixed limit of 6 relies on
  // runPoses returning at least five poses.
  for (int i = 0; i < 6; i += 2) {
    Pose p = run[i].pose;
    p.lean = 26, p.upperF = 60, p.foreF = 90, p.upperB = 40, p.foreB = 80, p.face = FaceMode::Shout;
    out.push_back({p, 1});
  }
  return out;
}

std::vector<KeyPose> comboPoses(int punch) {
  Pose base = stance(Style::Boxer);
  Pose wind = base, hit = base, back = base;
  switch (punch) {
    case 1:  // jab with the lead hand
      wind.upperF = 10, wind.foreF = 140, wind.lean = 2;
      hit.upperF = 92, hit.foreF = 90, hit.lean = 12, hit.thighF = 24;
      back.upperF = 60, back.foreF = 120, back.lean = 6;
      return {{wind, 1.5f}, {hit, 2.5f}, {back, 1.5f}};
    case 2:  // cross with the rear hand
      wind.lean = -4, wind.upperB = -30, wind.foreB = 80;
      hit.upperB = 90, hit.foreB = 88, hit.upperF = 10, hit.foreF = 150, hit.lean = 18, hit.thighF = 28, hit.thighB = -24;
      back.upperB = 50, back.foreB = 120, back.lean = 8;
      return {{wind, 1.5f}, {hit, 2.5f}, {back, 1.5f}};
    case 3:  // uppercut
      // The crouch replaces the whole wind pose, so it has to come before the single angles, which
      // it would otherwise wipe out.
      wind = crouch(base, 14), wind.upperF = -20, wind.foreF = 40, wind.lean = 16;
      hit.upperF = 140, hit.foreF = 175, hit.lean = -6, hit.thighF = 20, hit.shinF = 4, hit.headTilt = -8;
      back.upperF = 90, back.foreF = 160;
      return {{wind, 2}, {hit, 2.5f}, {back, 1.5f}};
    case 4:  // front kick
      wind.thighF = 60, wind.shinF = -30, wind.lean = -4;
      hit.thighF = 88, hit.shinF = 92, hit.thighB = -8, hit.shinB = -10, hit.lean = -16, hit.upperF = 30, hit.foreF = 150;
      back.thighF = 40, back.shinF = -10;
      return {{wind, 1.5f}, {hit, 2.5f}, {back, 2}};
    // Any number outside 1 to 4 ends up here, not just 5. This is the longest hit, 7 in all
    // against 5.5 for the jab.
    default:  // the finisher: a leaping haymaker
      wind = crouch(base, 20), wind.upperF = -70, wind.foreF = -20, wind.lean = -10, wind.face = FaceMode::Shout;
      hit.upperF = 95, hit.foreF = 95, hit.upperB = -70, hit.foreB = -40, hit.lean = 24, hit.thighF = 40, hit.shinF = 10,
      hit.thighB = -40, hit.shinB = -60, hit.lift = 5, hit.face = FaceMode::Shout;
      back.upperF = 70, back.foreF = 110, back.lean = 10;
      return {{wind, 2.5f}, {hit, 2.5f}, {back, 2}};
  }
}

std::vector<KeyPose> aerialPoses() {
  Pose tuck = stance(Style::Boxer);
  tuck.thighF = 80, tuck.shinF = -40, tuck.thighB = 30, tuck.shinB = -60, tuck.lean = 0;
  Pose kick = tuck;
  kick.thighF = 62, kick.shinF = 58, kick.thighB = -10, kick.shinB = -80, kick.lean = -18, kick.upperF = -40, kick.foreF = 0,
  kick.face = FaceMode::Shout;
  // The tuck is a brief lead-in of 1; the kick is held for 10, so one picture covers a long
  // flight.
  return {{tuck, 1}, {kick, 10}};
}

}  // namespace art
