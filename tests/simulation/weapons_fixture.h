// Soldiers with weapons for the tests of the weapons step: the real game runs
// headless, and each test drives the step for one soldier frame by frame the
// way the soldier pass does, so nothing that flies later changes what the
// step added.
#pragma once
#include <gtest/gtest.h>
#include <vector>

#include "core/records.h"

#include "tests/support/game_harness.h"

class WeaponsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    GameHarness game;
};

// At (500, 500), team 3, every gun owned, ten of each ammunition, the weapon
// in hand fully ready and long since the last shot; the aim level to the
// right of the gun's reference point, and the followed unit's viewer point on
// him (full volume).
SoldierRecord& armed_soldier(int weapon);

// One frame of the step as the soldier pass runs it: the selection request
// cleared before the control step, then what the control asked for.
void weapons_frame(SoldierRecord& soldier, bool fire, bool select = false, int weapon = 0);
// The frames (1-based) of frame_count frames with fire held in which bullets
// were added, and how many in each.
struct ShotFrame {
    int frame;
    int bullets;
    bool operator==(const ShotFrame&) const = default;
};
std::vector<ShotFrame> hold_fire(SoldierRecord& soldier, int frame_count);

// The compass heading a bullet flies along, its shooter's fall taken out of
// its speed: 0 up, 90 right.
double bullet_heading(const BulletRecord& bullet, float shooter_fall = 0);
std::vector<BulletRecord> bullets();
// a - b as a turn of -180 to 180 degrees.
double heading_difference(double a, double b);

// A tone loaded as every sound the weapons play; false when the dummy audio
// cannot be opened.
bool load_weapon_sounds(const GameHarness& game);
