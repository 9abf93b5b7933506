// The helicopters' weapons: the gun's chance per model, its bullets and
// sound; the cobra's rockets and guided missiles with their reload counters
// and launch sound.
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/sound.h"

#include "geometry/geometry.h"

#include "core/sounds.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/helicopter_pilot_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/simulation/weapons_fixture.h"

namespace {

using HelicopterWeapons = HelicopterPilotTest;

// Level, facing right, at (1000, 500), its gun mount where the flight step
// put it, a target, full reload counters, ten of each launcher round.
HelicopterRecord& armed_helicopter(const std::string& model) {
    HelicopterRecord& h = pilot_helicopter(1000, 500, 3, model);
    h.has_target = 1;
    h.gun_x = 1100;
    h.gun_y = 600;
    h.gun_angle = 135;
    h.rockets = h.guided_missiles = 10;
    h.rocket_reload = h.guided_reload = 20;
    h.aim_x = 2000;
    h.aim_y = 900;
    return h;
}

struct Requests {
    bool gun = false, rocket = false, guided = false;
};

// The weapons step as the pass runs it: the requests cleared, then set.
void weapons_frame(HelicopterRecord& h, Requests r) {
    clear_helicopter_requests();
    heli_fire_gun = r.gun ? 1 : 0;
    heli_fire_rocket = r.rocket ? 1 : 0;
    heli_fire_guided = r.guided ? 1 : 0;
    fire_helicopter_weapons(h);
}

bool load_helicopter_sounds(const GameHarness& game) {
    return load_weapon_sounds(game) && pf::load_sound(SOUND_HELI_GUN, "dzwieki\\ton.wav");
}

int sounds_of(int n, size_t from) {
    int count = 0;
    const auto& sounds = pf::recorded_sounds();
    for (size_t k = from; k < sounds.size(); ++k) count += sounds[k].sound == n ? 1 : 0;
    return count;
}

struct GunCase {
    const char* label;
    const char* model;
    int low, high;  // bullets in 700 firing frames
    int draws;      // random numbers per firing frame without a bullet
};

void PrintTo(const GunCase& c, std::ostream* os) {
    *os << c.label;
}

class GunChance : public HelicopterWeapons, public ::testing::WithParamInterface<GunCase> {};

// 1 in 2 for the cobra, 1 in 4 for the huey, 1 in 7 for the Schweizer; the
// cobra's draw is made for every model first, so the others draw twice.
TEST_P(GunChance, BulletsComeAtTheModelsRate) {
    const GunCase& c = GetParam();
    HelicopterRecord& h = armed_helicopter(c.model);
    for (int frame = 0; frame < 700; ++frame) weapons_frame(h, {.gun = true});
    EXPECT_GE(count_list(bullet_list), c.low);
    EXPECT_LE(count_list(bullet_list), c.high);

    clear_list(bullet_list);
    const int draws = random_draws([&] { weapons_frame(h, {.gun = true}); });
    // One bullet adds its two offsets.
    EXPECT_EQ(draws, c.draws + 2 * count_list(bullet_list));
}

INSTANTIATE_TEST_SUITE_P(Helicopters, GunChance,
                         ::testing::Values(GunCase{"Cobra", "cobra", 300, 400, 1},
                                           GunCase{"Huey", "huey", 135, 215, 2},
                                           GunCase{"Schweizer", "Schweizer", 70, 135, 2},
                                           GunCase{"UnknownModel", "", 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// 20 pixels a frame along the gun from just below and right of the mount,
// of the helicopter's team, nothing of its own speed.
TEST_F(HelicopterWeapons, BulletsFlyAlongTheGunFromTheMount) {
    HelicopterRecord& h = armed_helicopter("cobra");
    h.horizontal_speed = 5;
    h.vertical_speed = -3;
    for (int frame = 0; frame < 50; ++frame) weapons_frame(h, {.gun = true});
    ASSERT_GT(count_list(bullet_list), 5);
    for (const BulletRecord& b : bullet_list) {
        EXPECT_GE(b.x, 1115);
        EXPECT_LE(b.x, 1117);
        EXPECT_GE(b.y, 615);
        EXPECT_LE(b.y, 617);
        EXPECT_EQ(b.team, 3);
        EXPECT_NEAR(b.vx, 20 * std::sqrt(0.5), 1e-4);
        EXPECT_NEAR(b.vy, 20 * std::sqrt(0.5), 1e-4);
    }
}

TEST_F(HelicopterWeapons, GunWithoutATargetNeverFires) {
    if (!load_helicopter_sounds(game)) GTEST_SKIP() << "no dummy audio";
    sound_enabled = 1;
    HelicopterRecord& h = armed_helicopter("cobra");
    h.has_target = 0;
    const size_t before = pf::recorded_sounds().size();
    EXPECT_EQ(random_draws([&] {
                  for (int frame = 0; frame < 100; ++frame)
                      weapons_frame(h, {.gun = true, .rocket = true, .guided = true});
              }),
              0);
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_EQ(count_list(guided_missile_list), 0);
    EXPECT_EQ(pf::recorded_sounds().size(), before);
}

// The gun sound restarts in every firing frame, bullet or none.
TEST_F(HelicopterWeapons, GunSoundsInEveryFiringFrame) {
    if (!load_helicopter_sounds(game)) GTEST_SKIP() << "no dummy audio";
    sound_enabled = 1;
    HelicopterRecord& h = armed_helicopter("Schweizer");
    viewer_x = int32_t(h.gun_x);
    viewer_y = int32_t(h.gun_y);
    const size_t before = pf::recorded_sounds().size();
    for (int frame = 0; frame < 700; ++frame) weapons_frame(h, {.gun = true});
    EXPECT_EQ(sounds_of(SOUND_HELI_GUN, before), 700);
    EXPECT_LT(count_list(bullet_list), 135);
    EXPECT_FALSE(pf::recorded_sounds().back().overlapping);
}

struct VolumeCase {
    const char* label;
    float distance;  // from the gun mount to the listener, to the right
    int volume;
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << c.label;
}

class GunVolume : public HelicopterWeapons, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(GunVolume, FallsWithTheListenersDistanceFromTheMount) {
    const VolumeCase& c = GetParam();
    if (!load_helicopter_sounds(game)) GTEST_SKIP() << "no dummy audio";
    sound_enabled = 1;
    HelicopterRecord& h = armed_helicopter("huey");
    viewer_x = int32_t(h.gun_x + c.distance);
    viewer_y = int32_t(h.gun_y);
    weapons_frame(h, {.gun = true});
    ASSERT_FALSE(pf::recorded_sounds().empty());
    EXPECT_EQ(pf::recorded_sounds().back().sound, SOUND_HELI_GUN);
    EXPECT_EQ(pf::recorded_sounds().back().volume, c.volume);
}

INSTANTIATE_TEST_SUITE_P(Helicopters, GunVolume,
                         ::testing::Values(VolumeCase{"AtTheMount", 0, 100},
                                           VolumeCase{"At600", 600, 70},
                                           VolumeCase{"At1990", 1990, 0},  // 0.5, to even
                                           VolumeCase{"At2000", 2000, 0},
                                           VolumeCase{"At5000", 5000, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Fired as soon as the reload is full, then every 20 frames; the last round
// is never fired.
struct LaunchCase {
    const char* label;
    const char* model;
    bool guided;
    int rounds, reload;
    std::vector<int> frames;
    int left;
};

void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.label;
}

class Launchers : public HelicopterWeapons, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launchers, FireAtTheReloadPaceAndKeepTheLastRound) {
    const LaunchCase& c = GetParam();
    HelicopterRecord& h = armed_helicopter(c.model);
    int8_t& rounds = c.guided ? h.guided_missiles : h.rockets;
    int8_t& reload = c.guided ? h.guided_reload : h.rocket_reload;
    rounds = int8_t(c.rounds);
    reload = int8_t(c.reload);
    std::vector<int> frames;
    for (int frame = 1; frame <= 300; ++frame) {
        const int before = c.guided ? count_list(guided_missile_list) : count_list(rocket_list);
        weapons_frame(h, {.rocket = !c.guided, .guided = c.guided});
        const int after = c.guided ? count_list(guided_missile_list) : count_list(rocket_list);
        if (after > before) {
            frames.push_back(frame);
            EXPECT_EQ(reload, 1);
        }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(rounds, c.left);
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(c.guided ? count_list(rocket_list) : count_list(guided_missile_list), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Helicopters, Launchers,
    ::testing::Values(
        LaunchCase{
            "CobraRockets", "cobra", false, 10, 0, {21, 41, 61, 81, 101, 121, 141, 161, 181}, 1},
        LaunchCase{"CobraRocketsReloaded", "cobra", false, 3, 20, {1, 21}, 1},
        LaunchCase{"CobraLastRocket", "cobra", false, 1, 20, {}, 1},
        LaunchCase{"CobraReloadAbove20", "cobra", false, 10, 21, {}, 10},
        LaunchCase{"CobraGuided", "cobra", true, 4, 5, {16, 36, 56}, 1},
        LaunchCase{"CobraLastGuided", "cobra", true, 1, 20, {}, 1},
        LaunchCase{"HueyRockets", "huey", false, 10, 20, {}, 10},
        LaunchCase{"HueyGuided", "huey", true, 10, 20, {}, 10},
        LaunchCase{"SchweizerRockets", "Schweizer", false, 10, 20, {}, 10},
        LaunchCase{"SchweizerGuided", "Schweizer", true, 10, 20, {}, 10}),
    [](const auto& info) { return std::string(info.param.label); });

// The counters run for every helicopter, occupied or empty, and stop at 20;
// one above 20 stays.
TEST_F(HelicopterWeapons, ReloadCountersRunWithoutRequests) {
    HelicopterRecord& h = pilot_helicopter(1000, 500, 0, "huey", "Pusty");
    h.rocket_reload = 0;
    h.guided_reload = 15;
    for (int frame = 0; frame < 10; ++frame) weapons_frame(h, {});
    EXPECT_EQ(h.rocket_reload, 10);
    EXPECT_EQ(h.guided_reload, 20);
    h.rocket_reload = 50;
    weapons_frame(h, {});
    EXPECT_EQ(h.rocket_reload, 50);
}

// The rocket leaves (x + 120, y + 120) and is driven from (x + 112, y + 112)
// towards the aim point, whichever way the helicopter faces.
TEST_F(HelicopterWeapons, RocketIsDrivenTowardsTheAimPoint) {
    scroll_x = -300;
    scroll_y = -100;
    for (int facing : {0, 1}) {
        clear_list(rocket_list);
        HelicopterRecord& h = armed_helicopter("cobra");
        h.facing_left = int8_t(facing);
        h.pilot_name = "Strzelec";
        // World (800, 1000): left of and below (1112, 612).
        h.aim_x = 800 + scroll_x;
        h.aim_y = 1000 + scroll_y;
        weapons_frame(h, {.rocket = true});
        ASSERT_EQ(count_list(rocket_list), 1);
        const RocketRecord& r = *rocket_list.begin();
        EXPECT_EQ(r.x, 1120);
        EXPECT_EQ(r.y, 620);
        EXPECT_EQ(r.flies_right, 0);
        EXPECT_EQ(r.owner_name, "Strzelec");
        EXPECT_EQ(r.team, 3);
        EXPECT_EQ(r.vx, 0);
        EXPECT_EQ(r.vy, 0);
        // The rocket pass pushes it along -(cos angle, sin angle).
        const double a = r.angle * std::numbers::pi / 180;
        const double dx = 800 - 1112, dy = 1000 - 612, len = std::hypot(dx, dy);
        EXPECT_NEAR(-std::cos(a), dx / len, 1e-5);
        EXPECT_NEAR(-std::sin(a), dy / len, 1e-5);
        EXPECT_EQ(h.rockets, 9);
    }
}

TEST_F(HelicopterWeapons, RocketAimedAlongAnAxisGoesRight) {
    HelicopterRecord& h = armed_helicopter("cobra");
    h.aim_x = 500;  // to the left, level with (x + 112, y + 112)
    h.aim_y = 612;
    weapons_frame(h, {.rocket = true});
    ASSERT_EQ(count_list(rocket_list), 1);
    EXPECT_EQ(rocket_list.begin()->angle, -180);
}

struct GuidedCase {
    const char* label;
    int facing_left;
    float tilt, heading;
};

void PrintTo(const GuidedCase& c, std::ostream* os) {
    *os << c.label;
}

class GuidedHeading : public HelicopterWeapons, public ::testing::WithParamInterface<GuidedCase> {};

// Straight ahead of a level helicopter, turned with its tilt.
TEST_P(GuidedHeading, MissileLeavesAheadOfTheHull) {
    const GuidedCase& c = GetParam();
    HelicopterRecord& h = armed_helicopter("cobra");
    h.facing_left = int8_t(c.facing_left);
    h.tilt = c.tilt;
    weapons_frame(h, {.guided = true});
    ASSERT_EQ(count_list(guided_missile_list), 1);
    const GuidedMissileRecord& m = *guided_missile_list.begin();
    EXPECT_EQ(m.heading, c.heading);
    EXPECT_EQ(m.x, 1120);
    EXPECT_EQ(m.y, 620);
    EXPECT_EQ(m.team, 3);
    EXPECT_EQ(h.guided_missiles, 9);
    EXPECT_EQ(h.guided_reload, 1);
}

INSTANTIATE_TEST_SUITE_P(Helicopters, GuidedHeading,
                         ::testing::Values(GuidedCase{"RightLevel", 0, 0, 90},
                                           GuidedCase{"LeftLevel", 1, 0, 270},
                                           GuidedCase{"RightTilted", 0, 10, 100},
                                           GuidedCase{"LeftTilted", 1, -10, 260}),
                         [](const auto& info) { return std::string(info.param.label); });

// One launch in six is heard, as an overlapping copy; with sound off there
// is no sound and no draw for it, and the launches are the same.
TEST_F(HelicopterWeapons, LaunchSoundIsOneInSixAndDrawsOnlyWithSoundOn) {
    if (!load_helicopter_sounds(game)) GTEST_SKIP() << "no dummy audio";
    const auto launch_both = [](HelicopterRecord& h) {
        h.rocket_reload = h.guided_reload = 20;
        h.rockets = h.guided_missiles = 10;
        weapons_frame(h, {.rocket = true, .guided = true});
    };
    HelicopterRecord& h = armed_helicopter("cobra");
    sound_enabled = 0;
    EXPECT_EQ(random_draws([&] { launch_both(h); }), 0);
    EXPECT_EQ(count_list(rocket_list), 1);
    EXPECT_EQ(count_list(guided_missile_list), 1);

    sound_enabled = 1;
    EXPECT_EQ(random_draws([&] { launch_both(h); }), 2);
    const size_t before = pf::recorded_sounds().size();
    for (int k = 0; k < 300; ++k) launch_both(h);
    const int heard = sounds_of(SOUND_LAUNCH, before);
    EXPECT_GT(heard, 60);  // about 100 of 600
    EXPECT_LT(heard, 140);
    EXPECT_TRUE(pf::recorded_sounds().back().overlapping);
    EXPECT_EQ(sounds_of(SOUND_HELI_GUN, before), 0);
}

// Through real frames a computer cobra with an enemy soldier level with it
// fires its gun and rockets but never a guided missile. The soldier stands on
// a narrow ledge, far enough that no bullet reaches him in these frames.
TEST_F(HelicopterWeapons, ComputerCobraFightsThroughThePass) {
    simulation_running = 1;
    HelicopterRecord& h = armed_helicopter("cobra");
    h.y = 40;
    h.destination_x = 3000;
    h.gun_x = 1100;
    h.gun_y = 150;
    add_soldier(1800, 30, "Wrog", 1);
    add_rock_floor(63, 1700, 1900);
    ASSERT_EQ(game.frames(25), 25);
    int own_bullets = 0;
    for (const BulletRecord& b : bullet_list) own_bullets += b.team == 3 ? 1 : 0;
    EXPECT_GT(own_bullets, 0);
    EXPECT_EQ(h.rockets, 8);  // the first frame and the 21st
    EXPECT_EQ(h.guided_missiles, 10);
    EXPECT_EQ(count_list(guided_missile_list), 0);
}

}  // namespace
