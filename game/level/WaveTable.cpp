/*
 * Turns a spawn point's type number into the list of enemies that appear there. The table is
 * constant data, searched by type, and callers get references into it rather than copies.
 * Level::callEnemies asks for one wave per spawn point, creates a Zombie for each entry in row
 * order and places it at the point's position plus the entry's offset. That order matters beyond
 * creation: the enemies join the level's list in the same sequence, and takesRightSide sends even
 * places in that list to the hero's right. Swapping two entries in a row can therefore change
 * which side each enemy attacks from.
 */
#include "game/level/WaveTable.h"

#include <algorithm>

namespace {

// Spawn type -> the enemies it brings, in creation order, with their offsets from the spawn point.
const std::vector<WaveTable::Wave> kWaves = {
    {2, {{"guard", 300, -80}, {"guard", 300, -150}}},
    {3, {{"guard", 0, -80}, {"guard", 200, -80}, {"guard", -200, -80}}},
    {4, {{"guard", 300, -80}, {"coder", 300, -150}, {"coder", -300, -150}}},
    {5, {{"golfer", 300, -80}, {"guard", -300, -150}}},
    {6, {{"coder", 300, -80}, {"laser_nerd", 300, -150}, {"guard", -300, -150}}},
    {7, {{"guard_big", 150, -80}, {"guard_big", -150, -80}, {"guard", -300, -120}}},
    {8, {{"guard_big", 300, -80}, {"guard", 300, -150}, {"guard", -300, -150}}},
    {9, {{"golfer", 300, -80}, {"guard_big", 300, -150}, {"golfer", -300, -120}}},
    {10, {{"laser_nerd", 300, -150}, {"guard_big", 300, -80}, {"laser_nerd", -300, -120}}},
    {11, {{"guard", 300, -80}, {"laser_nerd", 300, -150}, {"laser_nerd", -300, -80}, {"guard", -300, -150}}},
    {12, {{"guard_big", 300, -80}, {"coder", 300, -150}, {"guard", -300, -80}, {"guard_big", -300, -150}}},
    {13, {{"guard", 300, -150}, {"fist_cop", -300, -130}, {"pistol_cop", -300, -150}}},
    {14, {{"runner", 300, -80}, {"guard_big", -300, -150}, {"baton_cop", -300, -120}}},
    {15, {{"biker", 380, -90}, {"biker", 380, -140}, {"fist_cop", 300, -80}, {"guard_big", 300, -150}}},
    {16, {{"guard_big", 400, -120}, {"runner", 400, -150}, {"runner", -280, -80}, {"pistol_cop", -280, -150}}},
    {17, {{"biker", 380, -90}, {"biker", 380, -130}}},
    {18, {{"fist_fireman", 300, -90}, {"runner", 300, -120}, {"fist_cop", -300, -120}, {"laser_nerd", -300, -80}}},
    {19, {{"fist_fireman", 300, -90}, {"fist_cop", 300, -120}, {"laser_nerd", -300, -120}}},
    {20, {{"fist_fireman", 300, -90}, {"guard_big", 300, -130}, {"axe_fireman", -300, -120}}},
    {21, {{"fist_fireman", 300, -90}, {"pistol_cop", 300, -120}, {"runner", -300, -120}, {"pistol_cop", -300, -90}}},
    {22, {{"pistol_cop", 300, -90}, {"runner", 300, -120}, {"runner", -300, -120}, {"guard_big", -300, -90}}},
    {23, {{"biker", 300, -90}, {"biker", 300, -130}, {"guard_big", 300, -80}, {"runner", 300, -120}, {"runner", -300, -120}, {"pistol_cop", -300, -80}}},
    {24, {{"guard_big", 300, -80}, {"laser_nerd", 300, -100}, {"fist_cop", 300, -120}, {"fist_fireman", -300, -100}, {"laser_nerd", -300, -120}}},
    {25, {{"baton_cop", 300, -80}, {"fist_fireman", 300, -120}, {"pistol_cop", -300, -90}, {"axe_fireman", -300, -120}}},
    {26, {{"biker", 300, -80}, {"biker", 400, -150}, {"biker", 500, -80}, {"biker", 600, -150}, {"biker", 700, -120}}},
    {27, {{"guard_big", 300, -80}, {"fist_cop", 300, -120}, {"guard_big", -300, -80}, {"fist_fireman", -300, -120}}},
    {28, {{"guard", 300, -100}, {"riot_cop", 300, -140}, {"laser_nerd", -300, -125}, {"guard", -300, -135}}},
    {29, {{"forklift", 300, -120}, {"runner", 300, -150}, {"riot_cop", -310, -120}, {"worker", -290, -150}}},
    {30, {{"laser_nerd", 300, -120}, {"riot_cop", 300, -150}, {"laser_nerd", -300, -140}, {"riot_cop", -300, -150}, {"runner", -300, -120}}},
    {31, {{"gorilla", 300, -85}, {"gorilla", -300, -85}, {"runner", 300, -130}, {"runner", -300, -130}}},
    {32, {{"forklift", 300, -120}, {"riot_cop", 300, -130}, {"gorilla", 300, -145}, {"laser_nerd", -300, -130}}},
    {33, {{"forklift", 300, -90}, {"forklift", 350, -140}, {"runner", -300, -150}, {"laser_nerd", 300, -110}, {"worker", 300, -125}}},
    {34, {{"baton_cop", 300, -90}, {"worker", 310, -145}, {"axe_fireman", -300, -120}, {"pistol_cop", -310, -130}}},
    {35, {{"gorilla", 300, -90}, {"gorilla", -290, -90}, {"riot_cop", 300, -150}, {"runner", -300, -145}}},
    {36, {{"runner", -300, -140}, {"guard", -300, -120}, {"guard", -300, -110}}},
    {37, {{"riot_cop", 300, -110}, {"laser_nerd", 300, -130}, {"riot_cop", -300, -120}}},
    {38, {{"riot_cop", 300, -90}, {"riot_cop", 300, -145}, {"gorilla", -300, -100}, {"gorilla", -300, -110}}},
    {39, {{"forklift", 300, -100}, {"forklift", 400, -120}, {"forklift", 500, -140}, {"forklift", 600, -120}}},
    {40, {{"riot_cop", 300, -110}, {"riot_cop", 300, -120}, {"laser_nerd", 300, -145}, {"runner", -300, -140}, {"runner", -300, -150}}},
    {41, {{"worker", 300, -90}, {"guard", 300, -140}, {"worker", -300, -150}, {"guard", -300, -140}, {"gorilla", -300, -125}, {"gorilla", -300, -110}}},
    {42, {{"fist_fireman", 300, -90}, {"guard", 300, -145}, {"runner", -300, -130}, {"runner", -300, -150}}},
    {43, {{"fist_man", 300, -140}, {"rifle_man", 300, -130}, {"baseball_batter", -300, -145}, {"fist_man", -300, -90}}},
    {44, {{"riot_cop", 300, -120}, {"man_big", 300, -150}, {"runner", -300, -145}, {"man_big", -300, -100}}},
    {45, {{"riot_cop", 300, -145}, {"man_big", 300, -120}, {"riot_cop", -300, -120}, {"rifle_man", -300, -110}}},
    {46, {{"runner", 300, -150}, {"gorilla", 300, -120}, {"laser_nerd", -300, -130}, {"rifle_man", -305, -105}}},
    {47, {{"riot_cop", 300, -145}, {"fist_man", 300, -120}, {"riot_cop", -305, -95}, {"man_big", -295, -125}}},
    {48, {{"runner", 300, -145}, {"man_big", 300, -120}, {"rifle_man", -300, -140}, {"fist_man", -300, -100}}},
    {49, {{"mime", 300, -120}, {"rifle_man", 300, -145}, {"rifle_man", -300, -145}, {"runner", -300, -100}}},
    {50, {{"riot_cop", 300, -120}, {"man_big", -290, -120}, {"baton_cop", -300, -100}}},
    {51, {{"zombie", 280, -110}, {"zombie", 270, -140}, {"zombie", -260, -120}, {"zombie", -250, -145}}},
    {52, {{"zombie", -240, -100}, {"zombie", 250, -140}, {"mime", 300, -120}, {"man_big", -295, -120}, {"rifle_man", -305, -120}}},
    {53, {{"zombie", -150, -100}, {"zombie", -240, -120}, {"zombie", -240, -140}, {"zombie", 400, -140}, {"man_big", 400, -120}, {"man_big", -300, -120}}},
    {54, {{"zombie", -250, -100}, {"zombie", 380, -100}, {"riot_cop", 400, -120}, {"riot_cop", -300, -120}}},
    {55, {{"zombie", 290, -110}, {"zombie", 290, -140}, {"zombie", -290, -120}, {"mime", -300, -140}, {"rifle_man", 300, -140}}},
    {56, {{"zombie", -290, -140}, {"man_big", 300, -120}, {"man_big", -300, -120}}},
    {57, {{"riot_cop", 310, -95}, {"rifle_man", 310, -110}, {"fist_man", 310, -125}, {"riot_cop", -300, -100}, {"rifle_man", -300, -125}}},
    {58, {{"zombie", 300, -120}, {"zombie", -280, -145}, {"mime", 310, -145}, {"runner", -300, -90}}},
    {59, {{"mime", 300, -90}, {"man_big", 300, -145}, {"man_big", -295, -100}, {"rifle_man", -300, -145}}},
    {60, {{"agent", 300, -95}, {"agent", 300, -145}, {"guard", 310, -120}, {"agent", -300, -115}, {"guard", -305, -125}}},
    {61, {{"agent", 400, -130}, {"agent", -290, -135}, {"riot_cop", 400, -90}, {"rifle_man", 400, -140}, {"riot_cop", -300, -90}}},
    {62, {{"man_big", 380, -90}, {"agent", 380, -120}, {"laser_nerd", 380, -140}, {"guard", -320, -90}, {"baton_cop", -300, -130}}},
    {63, {{"rifle_man", 300, -85}, {"guard_big", 300, -135}, {"man_big", -300, -140}, {"rifle_man", -310, -135}}},
    {64, {{"agent", 300, -85}, {"agent", 300, -135}, {"agent", -300, -90}, {"laser_nerd", -300, -130}, {"laser_nerd", 340, -150}}},
    {65, {{"riot_cop", 350, -80}, {"agent", 350, -140}, {"riot_cop", -300, -80}, {"agent", -300, -140}}},
    {66, {{"rifle_man", 380, -90}, {"agent", 380, -110}, {"ninja", 380, -130}, {"man_big", -290, -85}, {"ninja", -290, -135}}},
    {67, {{"agent", 420, -85}, {"rifle_man", 420, -140}, {"riot_cop", 420, -130}, {"agent", -280, -85}, {"rifle_man", -275, -140}}},
    {68, {{"agent", 420, -90}, {"laser_nerd", 420, -110}, {"ninja", 420, -135}, {"man_big", -300, -90}, {"guard", -300, -110}, {"baton_cop", -300, -135}}},
    {69, {{"agent", 300, -90}, {"guard_big", 300, -105}, {"man_big", 300, -120}, {"riot_cop", 300, -135}, {"ninja", -305, -130}}},
    {70, {{"guard_big", 300, -95}, {"rifle_man", 300, -115}, {"riot_cop", 300, -135}, {"man_big", -300, -95}, {"riot_cop", -300, -135}, {"laser_nerd", -300, -115}}},
    {71, {{"agent", 350, -95}, {"laser_nerd", 350, -115}, {"ninja", 350, -135}, {"axe_fireman", -300, -95}, {"ninja", -300, -135}}},
    {72, {{"agent", 300, -90}, {"agent", -295, -90}, {"guard", 300, -110}, {"man_big", -300, -135}, {"guard", -300, -110}}},
    {73, {{"agent", 300, -90}, {"riot_cop", 300, -135}, {"pistol_cop", 300, -145}, {"mime", -300, -135}, {"rifle_man", -300, -125}, {"fist_cop", -300, -95}}},
    {74, {{"ninja", 300, -90}, {"laser_nerd", 300, -115}, {"guard_big", 300, -140}, {"laser_nerd", -300, -125}, {"guard_big", -300, -135}}},
    {75, {{"guard_big", 300, -90}, {"rifle_man", 300, -120}, {"riot_cop", 300, -140}, {"man_big", -300, -90}, {"riot_cop", -300, -135}}},
};

// The answer for a type without a row. It has to outlive the call because wave() returns a
// reference, so it sits at namespace scope beside the table instead of inside the function.
// LevelFile reads a missing or non-numeric "-type" as 0, and 0 has no row here, so such a number
// yields this empty list and a loop over it creates no enemies.
const std::vector<WaveTable::Entry> kNoEnemies;

}  // namespace

// Hands out the table itself, in row order, without copying. The reference stays good while the
// program runs, but the table is filled during static initialisation, so an initialiser of a
// global in another source file must not rely on it being ready. The same holds for wave().
const std::vector<WaveTable::Wave>& WaveTable::all() { return kWaves; }

// Accepts any int, negative ones included, and reports an unknown type as an empty list rather
// than an error. The entries are shared by every spawn point of the same type and hold only
// offsets, so the caller adds the position and the checkpoint. For type 5 at a point (1000, 200),
// the row gives a golfer at (1300, 120) and a guard at (700, 50).
const std::vector<WaveTable::Entry>& WaveTable::wave(int type) {
  // Matches on the stored type, not on the place in the table: the rows start at type 2, so type 2
  // sits at index 0 and using the type as an index would pick the wrong wave. Rows may therefore
  // be reordered or leave gaps in the numbers. Types must stay unique, though, since the search
  // stops at the first match and a second row with the same number would never be returned from
  // here. The scan is linear over a few dozen rows and callEnemies runs it once per spawn point,
  // not per frame. The lambda takes its row by reference so that comparing does not copy the
  // entries.
  auto it = std::find_if(kWaves.begin(), kWaves.end(), [type](const Wave& w) { return w.type == type; });
  // The end iterator must be tested before it is dereferenced. Both branches name lists that
  // already exist, so the result is a reference to one of them; putting a freshly built empty
  // vector in the first branch would create a temporary and leave the caller with a dangling
  // reference.
  return it == kWaves.end() ? kNoEnemies : it->entries;
}
