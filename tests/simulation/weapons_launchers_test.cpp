// The bazooka, the guided-missile launcher and the grenade: when they fire,
// what they add, in which direction, and with which sound.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <tuple>

#include "platform/headless.h"

#include "core/sounds.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/weapons/weapons.h"

#include "tests/simulation/weapons_fixture.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

int launched(int weapon) {
    if (weapon == WEAPON_BAZOOKA) return count_list(rocket_list);
    if (weapon == WEAPON_GUIDED_MISSILE) return count_list(guided_missile_list);
    return count_list(grenade_list);
}

int8_t& ammunition(SoldierRecord& s, int weapon) {
    if (weapon == WEAPON_BAZOOKA) return s.rockets;
    if (weapon == WEAPON_GUIDED_MISSILE) return s.guided_missiles;
    return s.grenades;
}

struct RoundsCase {
    const char* label;
    int weapon;
    int rounds;
    int readiness;
    std::vector<int> launch_frames;
    int rounds_left;
};

void PrintTo(const RoundsCase& c, std::ostream* os) {
    *os << c.label;
}

class Launches : public WeaponsTest, public ::testing::WithParamInterface<RoundsCase> {};

// Fire held for 400 frames from a hand readied to the given point, long
// after the last shot. The launchers need full readiness and more than 100
// frames since the last shot and never fire their last round; the grenade
// needs no readiness, more than 40 frames and throws every one.
TEST_P(Launches, FireHeldLaunchesAtTheWeaponsPace) {
    const RoundsCase& c = GetParam();
    SoldierRecord& s = armed_soldier(c.weapon);
    ammunition(s, c.weapon) = int8_t(c.rounds);
    s.weapon_ready = int8_t(c.readiness);
    std::vector<int> frames;
    for (int frame = 1; frame <= 400; ++frame) {
        const int before = launched(c.weapon);
        weapons_frame(s, true);
        if (launched(c.weapon) > before) {
            frames.push_back(frame);
            EXPECT_EQ(request_fire, 0);
            EXPECT_EQ(s.reload_timer, 1);
        }
        if (s.weapon != c.weapon) break;  // the last grenade gone
    }
    EXPECT_EQ(frames, c.launch_frames);
    EXPECT_EQ(ammunition(s, c.weapon), c.rounds_left);
    EXPECT_EQ(count_list(bullet_list), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, Launches,
    ::testing::Values(RoundsCase{"BazookaReady", WEAPON_BAZOOKA, 3, 100, {1, 102}, 1},
                      RoundsCase{"BazookaReadying", WEAPON_BAZOOKA, 3, 0, {101, 202}, 1},
                      RoundsCase{"BazookaOneRocketNeverFires", WEAPON_BAZOOKA, 1, 100, {}, 1},
                      RoundsCase{"LauncherReady", WEAPON_GUIDED_MISSILE, 3, 100, {1, 102}, 1},
                      RoundsCase{"LauncherReadying", WEAPON_GUIDED_MISSILE, 3, 0, {101, 202}, 1},
                      RoundsCase{
                          "LauncherOneMissileNeverFires", WEAPON_GUIDED_MISSILE, 1, 100, {}, 1},
                      RoundsCase{"GrenadesNeedNoReadiness", WEAPON_GRENADE, 3, 0, {1, 42, 83}, 0},
                      RoundsCase{"OneGrenadeIsThrown", WEAPON_GRENADE, 1, 100, {1}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WeaponsTest, AnyShotRestartsTheLaunchersWait) {
    SoldierRecord& s = armed_soldier(WEAPON_GRENADE);
    weapons_frame(s, true);
    ASSERT_EQ(count_list(grenade_list), 1);
    // Straight to the bazooka, ready: it still waits for the grenade's 100 frames.
    s.weapon = WEAPON_BAZOOKA;
    int first = 0;
    for (int frame = 1; frame <= 200 && first == 0; ++frame) {
        weapons_frame(s, true);
        if (count_list(rocket_list) > 0) first = frame;
    }
    EXPECT_EQ(first, 101);
}

struct RocketCase {
    const char* label;
    float aim_dx, aim_dy;  // the aim from the rocket's reference point (x + 8, y - 6)
    float angle;
    int flies_right;
};

void PrintTo(const RocketCase& c, std::ostream* os) {
    *os << c.label;
}

class RocketAim : public WeaponsTest, public ::testing::WithParamInterface<RocketCase> {};

// The angle is the arc tangent of the rounded differences; a shot straight
// up or down has an infinite quotient and an aim on the reference point none
// at all, which gives 0.
TEST_P(RocketAim, TheRocketTakesTheAngleOfTheRoundedAim) {
    const RocketCase& c = GetParam();
    SoldierRecord& s = armed_soldier(WEAPON_BAZOOKA);
    s.inaccuracy = 0;
    s.aim_x = std::isnan(c.aim_dx) ? NaN : s.x + 8 + c.aim_dx;
    s.aim_y = std::isnan(c.aim_dy) ? NaN : s.y - 6 + c.aim_dy;
    weapons_frame(s, true);
    ASSERT_EQ(count_list(rocket_list), 1);
    const RocketRecord& r = *rocket_list.begin();
    EXPECT_NEAR(r.angle, c.angle, 1e-4);
    EXPECT_EQ(r.flies_right, c.flies_right);
    EXPECT_EQ(r.x, s.x + 4);
    EXPECT_EQ(r.y, s.y - 3);
    EXPECT_EQ(r.owner_name, "Strzelec");
    EXPECT_EQ(r.team, 3);
    EXPECT_EQ(r.vx, 0);
    EXPECT_EQ(r.vy, 0);
    EXPECT_EQ(s.rockets, 9);
}

INSTANTIATE_TEST_SUITE_P(Directions, RocketAim,
                         ::testing::Values(RocketCase{"LevelRight", 100, 0, 0, 1},
                                           RocketCase{"LevelLeft", -100, 0, 0, 0},
                                           RocketCase{"UpRight", 100, -100, -45, 1},
                                           RocketCase{"DownRight", 100, 100, 45, 1},
                                           RocketCase{"UpLeft", -100, -100, 45, 0},
                                           RocketCase{"DownLeft", -100, 100, -45, 0},
                                           RocketCase{"StraightUp", 0, -100, 90, 0},
                                           RocketCase{"StraightDown", 0, 100, -90, 0},
                                           RocketCase{"RoundedOntoTheUpright", 0.4f, -100, 90, 0},
                                           RocketCase{"OnTheReferencePoint", 0, 0, 0, 0},
                                           RocketCase{"AimNotANumber", NaN, NaN, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

struct InaccuracyCase {
    const char* label;
    int inaccuracy;
    std::set<double> offsets;
};

void PrintTo(const InaccuracyCase& c, std::ostream* os) {
    *os << c.label;
}

class RocketSpread : public WeaponsTest, public ::testing::WithParamInterface<InaccuracyCase> {};

TEST_P(RocketSpread, EachRocketTurnsByADrawUpToTheInaccuracy) {
    const InaccuracyCase& c = GetParam();
    SoldierRecord& s = armed_soldier(WEAPON_BAZOOKA);
    s.inaccuracy = int8_t(c.inaccuracy);
    s.aim_y = s.y - 6;  // level: the angle is the spread alone
    std::set<double> seen;
    for (int shot = 0; shot < 100; ++shot) {
        s.rockets = 10;
        s.reload_timer = 1000;
        weapons_frame(s, true);
    }
    ASSERT_EQ(count_list(rocket_list), 100);
    for (const RocketRecord& r : rocket_list) seen.insert(r.angle);
    EXPECT_EQ(seen, c.offsets);
}

INSTANTIATE_TEST_SUITE_P(Inaccuracy, RocketSpread,
                         ::testing::Values(InaccuracyCase{"None", 0, {0}},
                                           InaccuracyCase{"Three", 3, {-1.5, -0.5, 0.5, 1.5}},
                                           InaccuracyCase{"Six", 6, {-3, -2, -1, 0, 1, 2, 3}},
                                           // From a file: no spread at all.
                                           InaccuracyCase{"Negative", -4, {2}}),
                         [](const auto& info) { return std::string(info.param.label); });

struct ThrowCase {
    const char* label;
    float aim_dx, aim_dy;  // the aim from the launch point (x + 12, y + 16)
    float heading;
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.label;
}

class Thrown : public WeaponsTest,
               public ::testing::WithParamInterface<std::tuple<int, ThrowCase>> {};

// Both start at (x + 12, y + 16) with the heading 450 less the heading of the
// rounded vector from the aim to the launch point (360 more for one pointing
// down-left). A vector on an axis, and the aim on the launch point, give 450:
// to the right.
TEST_P(Thrown, MissilesAndGrenadesHeadForTheAim) {
    const auto& [weapon, c] = GetParam();
    SoldierRecord& s = armed_soldier(weapon);
    s.aim_x = std::isnan(c.aim_dx) ? NaN : s.x + 12 + c.aim_dx;
    s.aim_y = std::isnan(c.aim_dy) ? NaN : s.y + 16 + c.aim_dy;
    weapons_frame(s, true);
    ASSERT_EQ(launched(weapon), 1);
    if (weapon == WEAPON_GUIDED_MISSILE) {
        const GuidedMissileRecord& m = *guided_missile_list.begin();
        EXPECT_EQ(m.x, s.x + 12);
        EXPECT_EQ(m.y, s.y + 16);
        EXPECT_EQ(m.team, 3);
        EXPECT_NEAR(m.heading, c.heading, 1e-4);
    } else {
        const GrenadeRecord& g = *grenade_list.begin();
        EXPECT_EQ(g.x, s.x + 12);
        EXPECT_EQ(g.y, s.y + 16);
        EXPECT_EQ(g.fuse, 0);
        EXPECT_EQ(g.fall, 0);
        EXPECT_NEAR(g.heading, c.heading, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Thrown,
    ::testing::Combine(::testing::Values(WEAPON_GUIDED_MISSILE, WEAPON_GRENADE),
                       ::testing::Values(ThrowCase{"UpRight", 100, -100, 45},
                                         ThrowCase{"DownRight", 100, 100, 135},
                                         ThrowCase{"DownLeft", -100, 100, 225},
                                         ThrowCase{"UpLeft", -100, -100, 315},
                                         ThrowCase{"LevelRight", 100, 0, 450},
                                         ThrowCase{"LevelLeft", -100, 0, 450},
                                         ThrowCase{"StraightUp", 0, -100, 450},
                                         ThrowCase{"OnTheLaunchPoint", 0, 0, 450},
                                         ThrowCase{"RoundedOntoTheLaunchPoint", 0.3f, -0.4f, 450},
                                         ThrowCase{"AimNotANumber", NaN, NaN, 450})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == WEAPON_GRENADE ? "Grenade" : "Missile") +
               std::get<1>(info.param).label;
    });

struct LaunchSoundCase {
    const char* label;
    int weapon;
    int sound_enabled;
    bool heard;
};

void PrintTo(const LaunchSoundCase& c, std::ostream* os) {
    *os << c.label;
}

class LaunchSound : public WeaponsTest, public ::testing::WithParamInterface<LaunchSoundCase> {};

// Launches start a copy of the launch sound beside any still playing; a
// grenade is thrown in silence.
TEST_P(LaunchSound, LaunchesPlayAnOverlappingLaunchSound) {
    const LaunchSoundCase& c = GetParam();
    if (!load_weapon_sounds(game)) GTEST_SKIP() << "no dummy audio";
    SoldierRecord& s = armed_soldier(c.weapon);
    sound_enabled = c.sound_enabled;
    const size_t before = pf::recorded_sounds().size();
    for (int shot = 0; shot < 2; ++shot) {
        s.reload_timer = 1000;
        weapons_frame(s, true);
    }
    ASSERT_EQ(launched(c.weapon), 2);
    const auto& sounds = pf::recorded_sounds();
    ASSERT_EQ(sounds.size(), before + (c.heard ? 2 : 0));
    for (size_t k = before; k < sounds.size(); ++k) {
        EXPECT_EQ(sounds[k].sound, SOUND_LAUNCH);
        EXPECT_TRUE(sounds[k].overlapping);
    }
    if (c.heard) {
        EXPECT_NE(sounds[before].channel, sounds[before + 1].channel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, LaunchSound,
    ::testing::Values(LaunchSoundCase{"Bazooka", WEAPON_BAZOOKA, 1, true},
                      LaunchSoundCase{"Launcher", WEAPON_GUIDED_MISSILE, 1, true},
                      LaunchSoundCase{"BazookaSoundOff", WEAPON_BAZOOKA, 0, false},
                      LaunchSoundCase{"LauncherSoundOff", WEAPON_GUIDED_MISSILE, 0, false},
                      LaunchSoundCase{"Grenade", WEAPON_GRENADE, 1, false}),
    [](const auto& info) { return std::string(info.param.label); });

struct LaunchVolumeCase {
    const char* label;
    int weapon;
    float distance;  // from the viewer point
    int volume;
};

void PrintTo(const LaunchVolumeCase& c, std::ostream* os) {
    *os << c.label;
}

class LaunchVolume : public WeaponsTest, public ::testing::WithParamInterface<LaunchVolumeCase> {};

// A launch sounds at 100 less a thirtieth of the distance from the viewer
// point, so from 3000 pixels on it is silent.
TEST_P(LaunchVolume, FallsByOneForEveryThirtyPixels) {
    const LaunchVolumeCase& c = GetParam();
    if (!load_weapon_sounds(game)) GTEST_SKIP() << "no dummy audio";
    SoldierRecord& s = armed_soldier(c.weapon);
    // Along a 3-4-5 triangle, so that the distance is exact.
    viewer_x = int32_t(std::lround(s.x + 12 + c.distance * 0.6));
    viewer_y = int32_t(std::lround(s.y + 16 - c.distance * 0.8));
    const size_t before = pf::recorded_sounds().size();
    weapons_frame(s, true);
    ASSERT_EQ(launched(c.weapon), 1);
    const auto& sounds = pf::recorded_sounds();
    ASSERT_EQ(sounds.size(), before + 1);
    EXPECT_EQ(sounds.back().volume, c.volume);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, LaunchVolume,
    ::testing::Values(LaunchVolumeCase{"BazookaNear", WEAPON_BAZOOKA, 0, 100},
                      LaunchVolumeCase{"BazookaAt300", WEAPON_BAZOOKA, 300, 90},
                      LaunchVolumeCase{"LauncherAt1500", WEAPON_GUIDED_MISSILE, 1500, 50},
                      LaunchVolumeCase{"LauncherAt2970", WEAPON_GUIDED_MISSILE, 2970, 1},
                      LaunchVolumeCase{"BazookaAt3000", WEAPON_BAZOOKA, 3000, 0}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
