#include "SoundEffects.h"

#include "Synth.h"

namespace media {
namespace {

Tone tone(Wave wave, double startHz, double endHz, double decay, double sustain, double volume) {
  Tone t;
  t.wave = wave;
  t.startHz = startHz;
  t.endHz = endHz;
  t.decay = decay;
  t.sustain = sustain;
  t.volume = volume;
  t.attack = 0.001;
  t.release = 0.02;
  return t;
}

// A body blow: a low sine knocked down in pitch, with a dull burst of noise on top.
void thud(AudioBuffer& out) {
  Synth::play(out, 0, 0.12, tone(Wave::Sine, 140, 45, 0.12, 0.0, 0.9));
  Tone hit = tone(Wave::Noise, 9000, 3000, 0.04, 0.0, 0.5);
  hit.lowpassHz = 1200;
  Synth::play(out, 0, 0.05, hit);
}

// A face hit: a bright, very short crack over a small knock.
void crack(AudioBuffer& out) {
  Tone snap = tone(Wave::Noise, 40000, 30000, 0.05, 0.0, 0.8);
  snap.highpassHz = 1500;
  Synth::play(out, 0, 0.06, snap);
  Synth::play(out, 0, 0.07, tone(Wave::Pulse, 420, 160, 0.07, 0.0, 0.35));
}

// Swishes of the combo: air through a band that sweeps upwards; `lift` raises each one.
void swish(AudioBuffer& out, double lift) {
  Tone air = tone(Wave::Noise, 44100, 44100, 0.12, 0.0, 0.9);
  air.attack = 0.03;
  air.bandStartHz = 700 * lift;
  air.bandEndHz = 2600 * lift;
  air.bandQ = 3.0;
  Synth::play(out, 0, 0.11, air);
  Tone whoosh = tone(Wave::Triangle, 260 * lift, 520 * lift, 0.1, 0.0, 0.04);
  whoosh.attack = 0.02;
  Synth::play(out, 0, 0.1, whoosh);
}
void swish1(AudioBuffer& out) { swish(out, 1.0); }
void swish2(AudioBuffer& out) { swish(out, 1.25); }
void swish3(AudioBuffer& out) { swish(out, 1.55); }
void swish4(AudioBuffer& out) { swish(out, 1.9); }

// A coin: two quick pulse notes, the second a fourth higher and held.
void coin(AudioBuffer& out) {
  Synth::play(out, 0.0, 0.06, tone(Wave::Pulse, Synth::midiHz(83), Synth::midiHz(83), 0.06, 0.8, 0.4));
  Synth::play(out, 0.06, 0.22, tone(Wave::Pulse, Synth::midiHz(88), Synth::midiHz(88), 0.22, 0.0, 0.4));
}

// A door slammed shut: a deep knock and the rattle of its frame.
void door(AudioBuffer& out) {
  Synth::play(out, 0, 0.15, tone(Wave::Sine, 95, 55, 0.15, 0.0, 0.9));
  Tone rattle = tone(Wave::Noise, 2500, 1200, 0.25, 0.0, 0.35);
  rattle.lowpassHz = 900;
  Synth::play(out, 0.01, 0.28, rattle);
}

// Breaking glass: a sharp crash and a scatter of high shards falling after it.
void glass(AudioBuffer& out) {
  Tone crash = tone(Wave::Noise, 44100, 44100, 0.15, 0.0, 0.6);
  crash.highpassHz = 3000;
  Synth::play(out, 0, 0.18, crash);
  const double shards[][2] = {{0.02, 3520}, {0.07, 4186}, {0.12, 2960}, {0.18, 3951}, {0.25, 3322}, {0.31, 4699}};
  for (const auto& s : shards) Synth::play(out, s[0], 0.05, tone(Wave::Sine, s[1], s[1] * 0.98, 0.05, 0.0, 0.25));
}

// A referee's whistle: a high sine with a fast trill.
void whistle(AudioBuffer& out) {
  Tone t = tone(Wave::Sine, 2700, 2650, 0.05, 0.8, 0.5);
  t.attack = 0.015;
  t.release = 0.05;
  t.vibratoHz = 28;
  t.vibratoDepth = 0.6;
  Synth::play(out, 0, 0.33, t);
}

// Frenzy: a growl that climbs, saw and noise together.
void roar(AudioBuffer& out) {
  Tone growl = tone(Wave::Saw, 70, 320, 0.1, 0.9, 0.45);
  growl.attack = 0.03;
  growl.release = 0.06;
  growl.lowpassHz = 2200;
  growl.vibratoHz = 22;
  growl.vibratoDepth = 0.8;
  Synth::play(out, 0, 0.34, growl);
  Tone breath = tone(Wave::Noise, 44100, 44100, 0.2, 0.5, 0.25);
  breath.attack = 0.03;
  breath.release = 0.06;
  breath.bandStartHz = 300;
  breath.bandEndHz = 1400;
  breath.bandQ = 2.0;
  Synth::play(out, 0, 0.34, breath);
}

// The checkpoint beep: one bright square blip.
void beep(AudioBuffer& out) {
  Tone t = tone(Wave::Pulse, Synth::midiHz(93), Synth::midiHz(93), 0.09, 0.5, 0.45);
  t.duty = 0.25;
  Synth::play(out, 0, 0.09, t);
  Synth::play(out, 0, 0.09, tone(Wave::Pulse, Synth::midiHz(105), Synth::midiHz(105), 0.06, 0.0, 0.12));
}

// A heavy landing: a deep boom with a scuff of grit.
void landing(AudioBuffer& out) {
  Synth::play(out, 0, 0.2, tone(Wave::Sine, 90, 32, 0.2, 0.0, 1.0));
  Tone grit = tone(Wave::Noise, 6000, 2000, 0.1, 0.0, 0.45);
  grit.lowpassHz = 1500;
  Synth::play(out, 0, 0.12, grit);
}

}  // namespace

const std::vector<SoundEffect>& SoundEffects::all() {
  static const std::vector<SoundEffect> table = {
      {1001, "thud", 0.18, thud},        {1002, "crack", 0.14, crack},
      {1003, "swish", 0.15, swish1},     {1004, "swish", 0.15, swish2},
      {1005, "swish", 0.15, swish3},     {1006, "swish", 0.15, swish4},
      {1007, "coin", 0.32, coin},        {1008, "door", 0.36, door},
      {1009, "glass", 0.4, glass},       {1010, "whistle", 0.4, whistle},
      {1011, "frenzy roar", 0.4, roar},  {1012, "checkpoint beep", 0.13, beep},
      {1013, "landing", 0.25, landing},
  };
  return table;
}

}  // namespace media
