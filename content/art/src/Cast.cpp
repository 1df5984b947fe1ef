/*
 * Draws the characters of the game and gathers them, with the machines and props, into one list of
 * kinds. A table of roles gives each character its key, build, pose style, canvas size and a
 * function that dresses a default look. drawCast goes through the table and lets the build choose
 * a builder; the builder asks for key poses by style and has figureClip draw one picture per pose.
 * Clip names must be states the game knows, because the animation file joins them to the key. The
 * few frames that belong to no clip go into the kind's extras.
 */
#include "Cast.h"

#include <functional>
#include <string>

#include "Figure.h"
#include "Machines.h"
#include "Motion.h"
#include "Props.h"
#include "Raster.h"

namespace art {

namespace {

// Decides which builder draws a role and so which clips it gets. Fighter, Shooter and Blocker
// share one builder, while the five boss values share another that adds clips for each boss.
enum class Build { Hero, Fighter, Shooter, Blocker, Boss1, Boss2, Boss3, Boss4, Boss5, Extra };

// One row of the cast table. The key starts the frame names and the animation names, and the style
// selects the poses but does not affect the clothes or the weapon.
struct Role {
  const char* key;
  Build build;
  Style style;
  // Canvas size in pixels, the same for every frame of the role. Roles that leave the scale alone
  // use 64 by 64, scales of 1.2 to 1.38 use 84 by 76, and the bosses at 1.45 to 1.55 use 104 by
  // 96. A larger scale may therefore need a larger canvas.
  int w, h;
  // Changes a default Look in place, so a row lists only what differs from the defaults.
  std::function<void(Look&)> dress;
};

Look dressed(const Role& role) {
  Look look;
  role.dress(look);
  return look;
}

// Frame files count from 1 while the index counts from 0: key "guard", state "idle" and index 0
// give "guard_idle_1.png".
std::string frameName(const std::string& key, const std::string& state, std::size_t i) {
  return key + "_" + state + "_" + std::to_string(i + 1) + ".png";
}

// A rim of flickering light around a figure in frenzy.
Image withAura(const Image& figure, int frame) {
  Image out(figure.width(), figure.height());
  Image glow = figure;
  // The second call works on the image the first has already outlined, which builds the rim from
  // two colours.
  outlineWith(glow, hex(0xffc040));
  outlineWith(glow, hex(0xff6a20));
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const Rgba g = glow.get(x, y);
      // Keeps only what the outlining added: pixels that are still empty, or that the figure
      // covers itself, are passed over.
      if (g.a == 0 || figure.get(x, y).a != 0) continue;
      // Each frame reads the noise three rows further on, so the gaps in the rim move from frame
      // to frame and the light seems to flicker. Pixels whose noise reaches 0.75 are left out.
      if (hashNoise(x, y + frame * 3, 41) < 0.75f) out.set(x, y, withAlpha(g, 210));
    }
  // Until here the output holds only the rim, so the figure has to be drawn in as well.
  out.draw(figure, 0, 0);
  return out;
}

// Draws one frame per key pose, in the order given, and takes each frame's duration from its pose.
// The speed applies to the whole clip. With aura set, the pose's index also serves as the frame
// number that makes the rim flicker.
Clip figureClip(const std::string& key, const std::string& state, float fps, const Look& look,
                const std::vector<KeyPose>& poses, int w, int h, bool aura = false) {
  Clip clip{state, fps, {}};
  for (std::size_t i = 0; i < poses.size(); ++i) {
    Image picture = drawFigure(look, poses[i].pose, w, h);
    if (aura) picture = withAura(picture, static_cast<int>(i));
    clip.frames.push_back({frameName(key, state, i), std::move(picture), poses[i].duration});
  }
  return clip;
}

// Marks the second pose, so the list must hold at least two. It is taken by value, which leaves
// the caller's own list unchanged.
std::vector<KeyPose> withTrail(std::vector<KeyPose> poses, int trail) {
  poses[1].pose.trail = trail;
  return poses;
}

// Works like withTrail, with the same need for two poses, but sets the muzzle flash on the second
// one.
std::vector<KeyPose> withFlash(std::vector<KeyPose> poses) {
  poses[1].pose.flash = true;
  return poses;
}

// Builds the player's larger set: movement, a single "hit" instead of a high and a low one, five
// combo blows, the same five in frenzy, and an aerial attack. The styles are written out here,
// with a Brawler run among Boxer poses, so changing the style in the role's row has no effect on
// these clips.
Kind heroKind(const Role& role) {
  const Look look = dressed(role);
  Kind kind{role.key, {}, {}};
  const std::string k = role.key;
  kind.clips.push_back(figureClip(k, "idle", 6, look, idlePoses(Style::Boxer), role.w, role.h));
  kind.clips.push_back(figureClip(k, "run", 12, look, runPoses(Style::Brawler), role.w, role.h));
  kind.clips.push_back(figureClip(k, "jump", 8, look, jumpPoses(Style::Boxer), role.w, role.h));
  kind.clips.push_back(figureClip(k, "hit", 10, look, hitHighPoses(Style::Boxer), role.w, role.h));
  kind.clips.push_back(figureClip(k, "ko", 10, look, knockOutPoses(Style::Boxer), role.w, role.h));
  kind.clips.push_back(figureClip(k, "get_up", 10, look, getUpPoses(Style::Boxer), role.w, role.h));
  // One trail value per combo blow, looked up with n - 1, so the second blow gets 3. The plain and
  // the frenzy blows both use this table, which must keep five entries to match the loops.
  const int trails[] = {1, 3, 1, 2, 1};
  for (int n = 1; n <= 5; ++n) {
    const std::string plain = "attack_" + std::to_string(n);
    kind.clips.push_back(figureClip(k, plain, 20, look, withTrail(comboPoses(n), trails[n - 1]), role.w, role.h));
  }
  for (int n = 1; n <= 5; ++n) {
    // Such a name also contains the plain state, as "frenzy_attack_1" contains "attack_1". The
    // game's rule that the longest state wins keeps the two apart.
    const std::string frenzy = "frenzy_attack_" + std::to_string(n);
    // The poses are fetched afresh for every blow, so the shortening below is applied once and
    // never builds up.
    std::vector<KeyPose> poses = withTrail(comboPoses(n), trails[n - 1]);
    // Frenzy blows come out faster.
    for (KeyPose& p : poses) p.duration *= 0.8f;
    // The clip's speed stays at 20, as for the plain blows; only the durations shrink, for example
    // from 1 to 0.8. The last argument turns on the aura.
    kind.clips.push_back(figureClip(k, frenzy, 20, look, poses, role.w, role.h, true));
  }
  kind.clips.push_back(figureClip(k, "aerial_attack", 20, look, withTrail(aerialPoses(), 2), role.w, role.h));
  return kind;
}

// Adds the clips that ordinary enemies have in common. Poses and speeds depend on the style alone,
// and the build is not looked at.
void addFighterClips(Kind& kind, const Role& role, const Look& look) {
  const std::string k = role.key;
  kind.clips.push_back(figureClip(k, "idle", 6, look, idlePoses(role.style), role.w, role.h));
  // Quick fighters such as the runner, the agent and the ninja run at 14 frames a second instead
  // of 10.
  kind.clips.push_back(figureClip(k, "run", role.style == Style::Quick ? 14.f : 10.f, look, runPoses(role.style), role.w, role.h));
  std::vector<KeyPose> attack = attackPoses(role.style);
  // The style decides this, not the build or the weapon in the look. A new gunman needs one of
  // these three styles, or he gets neither the flash nor a "shoot" clip.
  const bool gun = role.style == Style::Shooter || role.style == Style::Rifleman || role.style == Style::Laser;
  if (gun) attack = withFlash(attack);
  kind.clips.push_back(figureClip(k, "attack", 20, look, attack, role.w, role.h));
  if (gun) kind.clips.push_back(figureClip(k, "shoot", 20, look, withFlash(shootPoses(role.style)), role.w, role.h));
  kind.clips.push_back(figureClip(k, "hit_high", 10, look, hitHighPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "hit_low", 10, look, hitLowPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "ko", 10, look, knockOutPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "get_up", 10, look, getUpPoses(role.style), role.w, role.h));
  // Every fighter receives a block clip, which is why the Blocker build needs no builder of its
  // own.
  kind.clips.push_back(figureClip(k, "block", 10, look, blockPoses(role.style), role.w, role.h));
}

Kind fighterKind(const Role& role) {
  Kind kind{role.key, {}, {}};
  addFighterClips(kind, role, dressed(role));
  return kind;
}

// Gives every boss the same five clips and then adds those of the particular boss. Bosses have
// "die" where fighters have "ko" and "get_up", and no "hit_low".
Kind bossKind(const Role& role) {
  const Look look = dressed(role);
  const std::string k = role.key;
  Kind kind{k, {}, {}};
  kind.clips.push_back(figureClip(k, "idle", 6, look, idlePoses(role.style), role.w, role.h));
  // The speed is fixed at 10 for all bosses, so the Quick style of boss5 changes its poses here
  // but not the rate.
  kind.clips.push_back(figureClip(k, "run", 10, look, runPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "attack", 20, look, withTrail(attackPoses(role.style), 1), role.w, role.h));
  kind.clips.push_back(figureClip(k, "die", 4, look, diePoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "hit_high", 10, look, hitHighPoses(role.style), role.w, role.h));
  switch (role.build) {
    case Build::Boss1:
      kind.clips.push_back(figureClip(k, "jump", 8, look, jumpPoses(role.style), role.w, role.h));
      // The shooting poses are borrowed from the Shooter style because this boss's own style is
      // Heavy.
      kind.clips.push_back(figureClip(k, "shoot", 10, look, withFlash(shootPoses(Style::Shooter)), role.w, role.h));
      break;
    case Build::Boss2:
      kind.clips.push_back(figureClip(k, "spin", 14, look, spinPoses(role.style), role.w, role.h));
      break;
    case Build::Boss3:
      kind.clips.push_back(figureClip(k, "dash", 12, look, dashPoses(role.style), role.w, role.h));
      kind.clips.push_back(figureClip(k, "block", 10, look, blockPoses(role.style), role.w, role.h));
      break;
    case Build::Boss4: {
      // Sinking into the ground and rising out of it, cut at the ground line.
      std::vector<KeyPose> stand = idlePoses(role.style);
      Clip down{"spawn_down", 10, {}}, up{"spawn_up", 10, {}};
      const int steps = 5;
      // The depths run 0.2, 0.4, 0.6, 0.8 and 1.0, so the first frame is already partly sunk and
      // the last is fully under. The cast to float keeps the division from being done in integers.
      for (int i = 0; i < steps; ++i) {
        Image sunk = sinkIntoGround(drawFigure(look, stand[0].pose, role.w, role.h), (i + 1) / static_cast<float>(steps));
        down.frames.push_back({frameName(k, "spawn_down", static_cast<std::size_t>(i)), sunk, 1});
      }
      // Counting down gives depths of 0.8, 0.6, 0.4, 0.2 and 0, so the rise ends with the whole
      // figure standing.
      for (int i = steps - 1; i >= 0; --i) {
        Image risen = sinkIntoGround(drawFigure(look, stand[0].pose, role.w, role.h), i / static_cast<float>(steps));
        // steps - 1 - i turns the falling index into 0 to 4, so the files are still numbered 1 to
        // 5 in playing order.
        up.frames.push_back({frameName(k, "spawn_up", static_cast<std::size_t>(steps - 1 - i)), risen, 1});
      }
      kind.clips.push_back(down);
      kind.clips.push_back(up);
      // The strike from below: the king bursts out of the ground arms first, then sinks back
      // (the game plays these five frames forwards and backwards).
      Pose strike = attackPoses(role.style)[0].pose;
      // Only the arm angles and the face are replaced; the rest of the body keeps the first attack
      // pose.
      strike.upperF = -160, strike.foreF = -170, strike.upperB = -150, strike.foreB = -165, strike.face = FaceMode::Shout;
      // How deep the figure is sunk in each frame, from almost buried to almost clear of the
      // ground. The order matters, as the frames are numbered from it.
      const float depths[] = {0.97f, 0.8f, 0.55f, 0.3f, 0.08f};
      for (int i = 0; i < 5; ++i) {
        Image burst = sinkIntoGround(drawFigure(look, strike, role.w, role.h), depths[i]);
        // These go into the extras and not into a clip, so the animation file, which lists clips
        // only, does not mention them. The names are written out in full and would not follow a
        // change of the role's key.
        kind.extras.push_back({"boss4_spawn" + std::to_string(i + 1) + ".png", burst, 1});
      }
      break;
    }
    // Here too the shots use Shooter poses, since the boss's own style is Quick. The pistol they
    // show comes from the look in the table.
    case Build::Boss5:
      kind.clips.push_back(figureClip(k, "spin", 16, look, spinPoses(role.style), role.w, role.h));
      kind.clips.push_back(figureClip(k, "shoot", 20, look, withFlash(shootPoses(Style::Shooter)), role.w, role.h));
      break;
    // Not reached from drawCast, which sends only the five boss builds here.
    default:
      break;
  }
  return kind;
}

// The smallest set, five clips. There is no "get_up", "hit_low" or "block", so a role that needs
// those must have a fighter's build.
Kind extraKind(const Role& role) {
  const Look look = dressed(role);
  const std::string k = role.key;
  Kind kind{k, {}, {}};
  kind.clips.push_back(figureClip(k, "idle", 6, look, idlePoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "run", 10, look, runPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "attack", 20, look, attackPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "hit_high", 10, look, hitHighPoses(role.style), role.w, role.h));
  kind.clips.push_back(figureClip(k, "ko", 10, look, knockOutPoses(role.style), role.w, role.h));
  return kind;
}

// The whole cast, in the order in which drawCast returns it. Each function sets its fields in
// chains of comma expressions, and a chained assignment such as shirt = sleeve gives both the same
// value.
const Role kRoles[] = {
    {"player", Build::Hero, Style::Boxer, 64, 64,
     [](Look& l) {
       l.skin = hex(0xf2b486), l.hair = hex(0x6a3418), l.hairStyle = Hair::Spiky;
       l.shirt = l.sleeve = hex(0xf8f8f2), l.longSleeves = false;
       l.pants = hex(0x3868c0), l.shoes = hex(0xd83028), l.gloves = hex(0xd83030);
       l.hat = Hat::Headband, l.hatColour = hex(0xe82828);
       l.belt = hex(0x5a3a20);
     }},
    {"guard", Build::Fighter, Style::Brawler, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0x2c3c74), l.pants = hex(0x1c2448), l.hat = Hat::Cap, l.hatColour = hex(0x24306a);
       l.hatTrim = hex(0x141a38), l.badge = hex(0xf0c840), l.belt = hex(0x141418);
     }},
    {"guard_big", Build::Fighter, Style::Heavy, 84, 76,
     [](Look& l) {
       l.scale = 1.25f, l.chestR = 6.2f, l.hipR = 4.8f, l.armR = 2.3f, l.handR = 2.3f, l.headR = 5.2f;
       l.hairStyle = Hair::Bald, l.skin = hex(0xc88a62);
       l.shirt = l.sleeve = hex(0x24346a), l.pants = hex(0x182040), l.badge = hex(0xf0c840), l.belt = hex(0x141418);
       l.longSleeves = false;
     }},
    {"coder", Build::Fighter, Style::Brawler, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0x3c9c4c), l.hat = Hat::Hood, l.hatColour = hex(0x348a42), l.eyes = Eyes::Glasses;
       l.strap = hex(0x5a4030), l.hunch = 14, l.pants = hex(0x4a4c5c), l.shoes = hex(0x30303a), l.skin = hex(0xf0c8a0);
     }},
    {"golfer", Build::Fighter, Style::Swinger, 64, 64,
     [](Look& l) {
       // The Swinger style is shared by five roles that differ in what they hold: club, baton,
       // axe, wrench and bat. A change to its poses shows in all of them.
       l.shirt = l.sleeve = hex(0xf486b8), l.longSleeves = false, l.hat = Hat::Cap, l.hatColour = hex(0xf4f4f4);
       l.hatTrim = hex(0xd0d0d0), l.pants = hex(0xe0d8b8), l.shoes = hex(0xf0f0f0), l.weapon = Weapon::Club;
       l.belt = hex(0x303030), l.hair = hex(0xc8a060);
     }},
    {"laser_nerd", Build::Shooter, Style::Laser, 64, 64,
     [](Look& l) {
       // No weapon is set here, yet the Laser style still brings the flash and the "shoot" clip.
       l.shirt = l.sleeve = hex(0xeef2f6), l.coat = hex(0xeef2f6), l.coatLength = 9, l.eyes = Eyes::Goggles;
       l.eyeColour = hex(0xff3030), l.hairStyle = Hair::Spiky, l.hair = hex(0xd8d8d0), l.pants = hex(0x405070);
       l.tie = hex(0x3060c0), l.skin = hex(0xf4d0b0);
     }},
    {"fist_cop", Build::Fighter, Style::Brawler, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0x3060b8), l.longSleeves = false, l.pants = hex(0x1a2858), l.hat = Hat::PoliceCap;
       l.hatColour = hex(0x1c2a5c), l.hatTrim = hex(0xf0c840), l.badge = hex(0xf0c840), l.belt = hex(0x141418);
       l.skin = hex(0xb87850);
     }},
    {"pistol_cop", Build::Shooter, Style::Shooter, 64, 64,
     [](Look& l) {
       // The pistol in the look only puts the weapon in the picture; the shooting clips follow
       // from the Shooter style.
       l.shirt = l.sleeve = hex(0x5a8ad4), l.pants = hex(0x1c2a5c), l.hat = Hat::PoliceCap, l.hatColour = hex(0x1c2a5c);
       l.hatTrim = hex(0xf0c840), l.badge = hex(0xf0c840), l.tie = hex(0x1c2a5c), l.weapon = Weapon::Pistol;
       l.belt = hex(0x141418);
     }},
    {"baton_cop", Build::Fighter, Style::Swinger, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0x2850a8), l.pants = hex(0x18244c), l.hat = Hat::PoliceCap, l.hatColour = hex(0x18244c);
       l.hatTrim = hex(0xf0c840), l.badge = hex(0xf0c840), l.eyes = Eyes::Sunglasses, l.weapon = Weapon::Baton;
       l.weaponColour = hex(0x202024), l.belt = hex(0x141418), l.beard = true, l.hair = hex(0x2a1a10);
     }},
    {"riot_cop", Build::Blocker, Style::Boxer, 64, 64,
     [](Look& l) {
       // The shield comes from the look alone, because the Blocker build gives the same clips as
       // Fighter.
       l.shirt = l.sleeve = hex(0x30363e), l.pants = hex(0x24282e), l.hat = Hat::Helmet, l.hatColour = hex(0x283038);
       l.eyes = Eyes::Visor, l.shield = true, l.shieldColour = hex(0x3a4450), l.gloves = hex(0x1a1a1e);
       l.chestR = 5.2f, l.bands = hex(0x4a5260), l.shoes = hex(0x16161a);
     }},
    {"runner", Build::Fighter, Style::Quick, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0xf47a1c), l.pants = hex(0xe86a14), l.hat = Hat::Sweatband, l.hatColour = hex(0xf8f8f8);
       l.stripes = Rgba{}, l.bands = Rgba{}, l.thigh = 10, l.shin = 10, l.chestR = 4.2f, l.hipR = 3.7f, l.armR = 1.5f;
       l.shoes = hex(0xf0f0f0), l.skin = hex(0x9a6040), l.hair = hex(0x1a1010);
     }},
    {"fist_fireman", Build::Fighter, Style::Brawler, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0xc8a464), l.pants = hex(0xb89458), l.bands = hex(0xf4e040), l.hat = Hat::FireHelmet;
       l.hatColour = hex(0xd42a20), l.hatTrim = hex(0xf0c840), l.gloves = hex(0x3a3026), l.shoes = hex(0x202020);
       l.chestR = 5.f, l.beard = true;
     }},
    {"axe_fireman", Build::Fighter, Style::Swinger, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0xb08c50), l.pants = hex(0xa07e48), l.bands = hex(0xf4e040), l.hat = Hat::FireHelmet;
       l.hatColour = hex(0xc02418), l.hatTrim = hex(0xf0f0f0), l.gloves = hex(0x3a3026), l.shoes = hex(0x202020);
       l.chestR = 5.f, l.weapon = Weapon::Axe;
     }},
    {"worker", Build::Fighter, Style::Swinger, 64, 64,
     [](Look& l) {
       // Shirt and sleeves are set apart so that the arms differ in colour from the body.
       l.shirt = hex(0xff8c1c), l.sleeve = hex(0x5a6a8a), l.bands = hex(0xe8ecf0), l.hat = Hat::HardHat;
       l.hatColour = hex(0xf4d41c), l.pants = hex(0x3a4a6c), l.weapon = Weapon::Wrench, l.weaponColour = hex(0x9aa0aa);
       l.shoes = hex(0x5a3a20), l.gloves = hex(0xc8a060);
     }},
    {"gorilla", Build::Fighter, Style::Gorilla, 84, 76,
     [](Look& l) {
       // Nearly all proportions are replaced here, not only the scale. The hunch of 34 is the
       // largest in the table; the next is the coder's 14.
       l.scale = 1.3f, l.thigh = 6.5f, l.shin = 6.f, l.torso = 14, l.upperArm = 9.5f, l.foreArm = 9.5f, l.chestR = 6.5f;
       l.hipR = 5.f, l.armR = 2.6f, l.handR = 2.6f, l.legR = 2.6f, l.headR = 5.f, l.hunch = 34, l.neck = 0;
       l.skin = hex(0x4a4450), l.shirt = l.sleeve = l.pants = hex(0x4a3022), l.shoes = hex(0x3a261a);
       l.chestPatch = hex(0x8a8a94), l.hat = Hat::Hood, l.hatColour = hex(0x4a3022), l.gloves = hex(0x3a3440);
       l.footLen = 4, l.eyeColour = hex(0xf0d040), l.furry = true;
     }},
    {"fist_man", Build::Fighter, Style::Boxer, 64, 64,
     [](Look& l) {
       l.shirt = hex(0xb42434), l.sleeve = hex(0xb42434), l.longSleeves = false, l.tattoo = hex(0x2850a8);
       l.pants = hex(0x3a3a44), l.hairStyle = Hair::Bald, l.skin = hex(0xe0a070), l.chestR = 5.2f, l.armR = 2.f;
       l.gloves = hex(0xf0f0f0), l.beard = true, l.hair = hex(0x3a2010);
     }},
    {"rifle_man", Build::Shooter, Style::Rifleman, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0x66743e), l.camo = hex(0x3e4a26), l.pants = hex(0x5a6638), l.hat = Hat::Beret;
       l.hatColour = hex(0x7a1c1c), l.weapon = Weapon::Rifle, l.weaponColour = hex(0x2a2c30), l.shoes = hex(0x2a2218);
       l.belt = hex(0x3a3020), l.skin = hex(0xd09468);
     }},
    {"baseball_batter", Build::Fighter, Style::Swinger, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = hex(0xf4f4f0), l.longSleeves = false, l.stripes = Rgba{}, l.pants = hex(0xe8e8e4);
       l.hat = Hat::Cap, l.hatColour = hex(0x1c3090), l.hatTrim = hex(0x142060), l.weapon = Weapon::Bat;
       l.weaponColour = hex(0xd0985a), l.belt = hex(0x1c3090), l.shoes = hex(0x1c3090), l.chestPatch = Rgba{};
       l.badge = hex(0xd02020);
     }},
    {"man_big", Build::Blocker, Style::Heavy, 84, 76,
     [](Look& l) {
       l.scale = 1.38f, l.chestR = 6.4f, l.hipR = 5.2f, l.armR = 2.4f, l.handR = 2.4f, l.headR = 5.f, l.legR = 2.5f;
       l.shirt = hex(0xf0f0f0), l.sleeve = hex(0x1a1a20), l.coat = hex(0x1a1a20), l.tie = hex(0x101014);
       l.pants = hex(0x1a1a20), l.eyes = Eyes::Sunglasses, l.hairStyle = Hair::Bald, l.skin = hex(0x8a5a3a);
       l.shoes = hex(0x0e0e10);
     }},
    {"mime", Build::Fighter, Style::Mime, 64, 64,
     [](Look& l) {
       l.whiteFace = true, l.shirt = l.sleeve = hex(0xf0f0f0), l.stripes = hex(0x202024), l.pants = hex(0x18181c);
       l.hat = Hat::Beret, l.hatColour = hex(0x141418), l.gloves = hex(0xffffff), l.shoes = hex(0x101012);
       l.hair = hex(0x101010);
     }},
    {"zombie", Build::Fighter, Style::Shambler, 64, 64,
     [](Look& l) {
       l.skin = hex(0x8aa87a), l.shirt = l.sleeve = hex(0xb4b4a2), l.tie = hex(0x7a1c1c), l.pants = hex(0x4a4a3c);
       l.hairStyle = Hair::Long, l.hair = hex(0x3a3a2c), l.eyes = Eyes::Glow, l.eyeColour = hex(0xe8e040);
       l.longSleeves = false, l.shoes = hex(0x3a2a20), l.hunch = 6, l.torn = true;
     }},
    {"agent", Build::Fighter, Style::Quick, 64, 64,
     [](Look& l) {
       l.shirt = hex(0xf4f4f4), l.sleeve = hex(0x16161a), l.coat = hex(0x16161a), l.tie = hex(0x0e0e10);
       l.pants = hex(0x16161a), l.eyes = Eyes::Sunglasses, l.hairStyle = Hair::Slick, l.hair = hex(0x1a1410);
       l.shoes = hex(0x0a0a0c), l.skin = hex(0xe8b08a), l.earpiece = hex(0xe8e8f0);
     }},
    {"ninja", Build::Fighter, Style::Quick, 64, 64,
     [](Look& l) {
       l.shirt = l.sleeve = l.pants = hex(0x40245a), l.hat = Hat::Hood, l.hatColour = hex(0x381f50);
       l.mask = hex(0x381f50), l.belt = hex(0xb01c2c), l.shoes = hex(0x281838), l.gloves = hex(0x281838);
       l.chestR = 4.3f, l.armR = 1.6f;
     }},
    {"boss1", Build::Boss1, Style::Heavy, 104, 96,
     [](Look& l) {
       l.scale = 1.45f, l.chestR = 6.f, l.hipR = 5.4f, l.armR = 2.2f, l.handR = 2.2f, l.headR = 5.3f, l.legR = 2.4f;
       l.shirt = hex(0xe8e8e8), l.sleeve = hex(0x747884), l.coat = hex(0x747884), l.tie = hex(0xc01c24);
       l.pants = hex(0x60646e), l.hairStyle = Hair::Short, l.hair = hex(0x9a9a9a), l.beard = true;
       l.weapon = Weapon::Pistol, l.badge = hex(0xf0c840), l.shoes = hex(0x1a1a1c);
     }},
    {"boss2", Build::Boss2, Style::Heavy, 104, 96,
     [](Look& l) {
       l.scale = 1.55f, l.chestR = 6.4f, l.hipR = 5.6f, l.armR = 2.4f, l.handR = 2.4f, l.headR = 5.2f, l.legR = 2.6f;
       l.shirt = l.sleeve = hex(0x9c7038), l.pants = hex(0x8c6430), l.bands = hex(0xf4e040), l.hat = Hat::FireHelmet;
       l.hatColour = hex(0xe0b020), l.hatTrim = hex(0xd42a20), l.gloves = hex(0x2a2420), l.weapon = Weapon::Nozzle;
       l.beard = true, l.hair = hex(0x8a3a18), l.shoes = hex(0x1a1a1a);
     }},
    {"boss3", Build::Boss3, Style::Heavy, 104, 96,
     [](Look& l) {
       l.scale = 1.45f, l.chestR = 6.2f, l.hipR = 5.2f, l.armR = 2.4f, l.handR = 2.4f, l.headR = 5.4f, l.legR = 2.6f;
       l.shirt = l.sleeve = hex(0x2a323c), l.pants = hex(0x22282e), l.bands = hex(0xc8a440), l.hat = Hat::Helmet;
       l.hatColour = hex(0x20262c), l.eyes = Eyes::Visor, l.shield = true, l.shieldColour = hex(0x2c3642);
       l.gloves = hex(0x141418), l.shoes = hex(0x121214);
     }},
    {"boss4", Build::Boss4, Style::Shambler, 104, 96,
     [](Look& l) {
       // The look is used for the spawn frames as well as the clips, so a change here also alters
       // the pictures of the king rising and sinking.
       l.scale = 1.45f, l.skin = hex(0x9ab49a), l.shirt = l.sleeve = hex(0x4a3a58), l.pants = hex(0x382c44);
       l.cape = hex(0x52206a), l.hat = Hat::Crown, l.eyes = Eyes::Glow, l.eyeColour = hex(0xff4040);
       l.hairStyle = Hair::Long, l.hair = hex(0x4a4658), l.upperArm = 8.5f, l.foreArm = 8.5f, l.longSleeves = false;
       l.shoes = hex(0x2a2030), l.hunch = 8, l.headR = 5.f, l.torn = true;
     }},
    {"boss5", Build::Boss5, Style::Quick, 104, 96,
     [](Look& l) {
       l.scale = 1.5f, l.thigh = 10.5f, l.shin = 10.5f, l.torso = 14, l.chestR = 5.2f, l.headR = 5.f;
       l.shirt = hex(0x1e1e26), l.sleeve = hex(0xf2f2f6), l.coat = hex(0xf2f2f6), l.tie = hex(0xc01c24);
       l.pants = hex(0xe8e8ee), l.eyes = Eyes::Sunglasses, l.hairStyle = Hair::Slick, l.hair = hex(0x2a2630);
       l.shoes = hex(0xf4f4f8), l.weapon = Weapon::Pistol, l.weaponColour = hex(0xc0c4cc);
     }},
    {"baseball_pitcher", Build::Extra, Style::Mime, 64, 64,
     [](Look& l) {
       // The Mime style lends this role only its poses; the white face and striped shirt belong to
       // the mime's own look.
       l.shirt = l.sleeve = hex(0xe8e0d0), l.pants = hex(0xe8e0d0), l.hat = Hat::Cap, l.hatColour = hex(0xb01c24);
       l.belt = hex(0xb01c24), l.shoes = hex(0xb01c24), l.gloves = hex(0x8a5a2a), l.longSleeves = false;
     }},
    {"manly_man", Build::Extra, Style::Boxer, 84, 76,
     [](Look& l) {
       l.scale = 1.2f, l.chestR = 6.f, l.armR = 2.4f, l.handR = 2.2f, l.shirt = l.sleeve = hex(0x8a5a3a);
       l.longSleeves = false, l.pants = hex(0x2a3a5a), l.beard = true, l.hair = hex(0x2a1a10), l.skin = hex(0xe0a070);
       l.belt = hex(0xe0c040);
     }},
};

}  // namespace

// Draws everything anew on each call and returns the kinds in a fixed order: the roles as listed
// in the table, then the machines, then the props.
std::vector<Kind> drawCast() {
  std::vector<Kind> cast;
  for (const Role& role : kRoles) {
    switch (role.build) {
      case Build::Hero:
        cast.push_back(heroKind(role));
        break;
      case Build::Fighter:
      case Build::Shooter:
      case Build::Blocker:
        cast.push_back(fighterKind(role));
        break;
      case Build::Extra:
        cast.push_back(extraKind(role));
        break;
      // Takes Boss1 to Boss5. A value newly added to Build would also end up here and receive the
      // bosses' common clips unless it is given a case of its own.
      default:
        cast.push_back(bossKind(role));
        break;
    }
  }
  // The returned list lives until the loop ends, so its kinds can be moved out, which spares
  // copying all their pictures.
  for (Kind& machine : drawMachines()) cast.push_back(std::move(machine));
  for (Kind& prop : drawProps()) cast.push_back(std::move(prop));
  return cast;
}

}  // namespace art
