// The guns of the weapons step: burst rhythm, pellets and their spread, the
// bullets' start, the shots' sounds and the mounted machine guns.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/headless.h"

#include "core/sounds.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/weapons/weapons.h"

#include "tests/simulation/weapons_fixture.h"

namespace {

struct RhythmCase {
    const char* label;
    int weapon;
    int shots_per_burst;
    int cooldown_frames;
    int pellets;
};

void PrintTo(const RhythmCase& c, std::ostream* os) {
    *os << c.label;
}

class GunRhythm : public WeaponsTest, public ::testing::WithParamInterface<RhythmCase> {};

// What the rhythm gives while fire is held: the first burst waits the whole
// cool-down from taking the gun up, each burst fires one shot per frame, and
// the cool-down counts from the frame of a burst's last shot, so the next
// burst starts in the frame after the count is full.
std::vector<ShotFrame> expected_shots(const RhythmCase& c, int frame_count) {
    std::vector<ShotFrame> shots;
    for (int first = c.cooldown_frames + 1; first <= frame_count;
         first += c.shots_per_burst - 1 + c.cooldown_frames)
        for (int k = 0; k < c.shots_per_burst && first + k <= frame_count; ++k)
            shots.push_back({first + k, c.pellets});
    return shots;
}

TEST_P(GunRhythm, BurstsPausesAndPelletsWhileFireIsHeld) {
    const RhythmCase& c = GetParam();
    SoldierRecord& s = armed_soldier(c.weapon);
    const int frames = 350;
    EXPECT_EQ(hold_fire(s, frames), expected_shots(c, frames));
    EXPECT_EQ(s.weapon, c.weapon);
}

TEST_P(GunRhythm, AShotTakesTheFireRequestAndRestartsTheReloadTimer) {
    const RhythmCase& c = GetParam();
    SoldierRecord& s = armed_soldier(c.weapon);
    for (int frame = 0; frame < c.cooldown_frames; ++frame) weapons_frame(s, false);
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(s.reload_timer, 1000 + c.cooldown_frames);
    weapons_frame(s, true);
    EXPECT_EQ(count_list(bullet_list), c.pellets);
    EXPECT_EQ(request_fire, 0);
    EXPECT_EQ(s.reload_timer, 1);  // 0 at the shot, counted at the end of the step
}

INSTANTIATE_TEST_SUITE_P(Guns, GunRhythm,
                         ::testing::Values(RhythmCase{"Rifle", WEAPON_RIFLE, 3, 20, 1},
                                           RhythmCase{"MachineGun", WEAPON_MACHINE_GUN, 1, 5, 1},
                                           RhythmCase{"Shotgun", WEAPON_SHOTGUN, 1, 100, 10},
                                           RhythmCase{"Pistol", WEAPON_PISTOL, 1, 20, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WeaponsTest, LaunchersGrenadesAndTheEmptyHandFireNoBullets) {
    for (int weapon : {WEAPON_NONE, WEAPON_BAZOOKA, WEAPON_GUIDED_MISSILE, WEAPON_GRENADE}) {
        SoldierRecord& s = armed_soldier(weapon);
        // The last rocket and missile are kept; no grenade falls back to the
        // bazooka.
        s.rockets = s.guided_missiles = 1;
        s.grenades = 0;
        hold_fire(s, 300);
        EXPECT_EQ(count_list(bullet_list), 0) << "weapon " << weapon;
    }
    EXPECT_EQ(count_list(rocket_list) + count_list(guided_missile_list) + count_list(grenade_list),
              0);
}

TEST_F(WeaponsTest, TheCooldownCounterWrapsWithNoGunInHand) {
    SoldierRecord& s = armed_soldier(WEAPON_NONE);
    for (int frame = 0; frame < 127; ++frame) weapons_frame(s, false);
    EXPECT_EQ(s.burst_cooldown, 127);
    weapons_frame(s, false);
    EXPECT_EQ(s.burst_cooldown, -128);
    for (int frame = 0; frame < 127; ++frame) weapons_frame(s, false);
    EXPECT_EQ(s.burst_cooldown, -1);
    // Back at 0, the empty hand's cool-down: a burst of no shots.
    weapons_frame(s, false);
    EXPECT_EQ(s.burst_cooldown, 0);
    EXPECT_EQ(s.burst_shots_left, 0);
}

// The bazooka left the counter at 50; the machine gun, with a cool-down of 5,
// has to count it round through the wrap before its first burst.
TEST_F(WeaponsTest, AGunTakenUpByAFallBackKeepsTheCounter) {
    SoldierRecord& s = armed_soldier(WEAPON_BAZOOKA);
    s.rockets = 0;
    s.burst_cooldown = 49;
    const std::vector<ShotFrame> shots = hold_fire(s, 300);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(s.weapon, WEAPON_MACHINE_GUN);
    // 50 in frame 1, 127 in frame 78, -128 in 79, 5 in frame 212.
    EXPECT_EQ(shots.front().frame, 213);
}

TEST_F(WeaponsTest, ReselectingTheGunInHandRestartsTheCooldown) {
    SoldierRecord& s = armed_soldier(WEAPON_RIFLE);
    for (int frame = 0; frame < 21; ++frame) weapons_frame(s, true);  // the burst's first shot
    ASSERT_EQ(count_list(bullet_list), 1);
    ASSERT_EQ(s.burst_shots_left, 2);
    weapons_frame(s, true, true, WEAPON_RIFLE);
    // Reset before the shot: none in the frame of the switch, and readiness
    // starts again.
    EXPECT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(s.weapon_ready, 1);
    EXPECT_EQ(hold_fire(s, 25).front().frame, 20);
}

struct SpreadCase {
    const char* label;
    int weapon;
    std::set<double> offsets;  // degrees from the aim
};

void PrintTo(const SpreadCase& c, std::ostream* os) {
    *os << c.label;
}

class PelletSpread : public WeaponsTest, public ::testing::WithParamInterface<SpreadCase> {};

// Every pellet turns by a whole number from 0 to pellets, less half the
// pellets: a single bullet by half a degree either way, the shotgun's ten
// over the eleven whole degrees from -5 to +5.
TEST_P(PelletSpread, EachPelletTurnsByItsOwnDraw) {
    const SpreadCase& c = GetParam();
    SoldierRecord& s = armed_soldier(c.weapon);
    const int pellets = c.weapon == WEAPON_SHOTGUN ? 10 : 1;
    std::set<double> seen;
    for (int shot = 0; shot < 40; ++shot) {
        clear_list(bullet_list);
        s.burst_shots_left = 1;
        weapons_frame(s, true);
        ASSERT_EQ(count_list(bullet_list), pellets);
        for (const BulletRecord& b : bullets()) {
            const double offset = bullet_heading(b) - 90.0;
            const double half_degrees = std::round(offset * 2) / 2;
            ASSERT_NEAR(offset, half_degrees, 1e-3);
            seen.insert(half_degrees);
        }
    }
    EXPECT_EQ(seen, c.offsets);
}

INSTANTIATE_TEST_SUITE_P(
    Guns, PelletSpread,
    ::testing::Values(SpreadCase{"Rifle", WEAPON_RIFLE, {-0.5, 0.5}},
                      SpreadCase{"MachineGun", WEAPON_MACHINE_GUN, {-0.5, 0.5}},
                      SpreadCase{"Pistol", WEAPON_PISTOL, {-0.5, 0.5}},
                      SpreadCase{
                          "Shotgun", WEAPON_SHOTGUN, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.label); });

struct AimCase {
    const char* label;
    float aim_dx, aim_dy;  // the aim point from the bullets' reference point (x + 24, y + 26)
    double heading;
};

void PrintTo(const AimCase& c, std::ostream* os) {
    *os << c.label;
}

class GunAim : public WeaponsTest, public ::testing::WithParamInterface<AimCase> {};

// The bullet starts at (x + 12, y + 13) with the shooter's team and fall, 20
// pixels a frame along the aim from (x + 24, y + 26); an aim on an axis of
// that point has the heading 0 and the shot flies right.
TEST_P(GunAim, TheBulletFliesFromTheMuzzleTowardsTheAim) {
    const AimCase& c = GetParam();
    SoldierRecord& s = armed_soldier(WEAPON_MACHINE_GUN);
    s.vertical_speed = 2.5f;
    s.aim_x = s.x + 24 + c.aim_dx;
    s.aim_y = s.y + 26 + c.aim_dy;
    s.burst_shots_left = 1;
    weapons_frame(s, true);
    ASSERT_EQ(count_list(bullet_list), 1);
    const BulletRecord b = bullets().front();
    EXPECT_EQ(b.x, s.x + 12);
    EXPECT_EQ(b.y, s.y + 13);
    EXPECT_EQ(b.team, 3);
    EXPECT_NEAR(std::hypot(b.vx, b.vy - 2.5), 20, 1e-4);
    const double offset = heading_difference(bullet_heading(b, 2.5f), c.heading);
    EXPECT_NEAR(std::abs(offset), 0.5, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, GunAim,
    ::testing::Values(AimCase{"UpRight", 100, -100, 45}, AimCase{"DownRight", 100, 100, 135},
                      AimCase{"DownLeft", -100, 100, 225}, AimCase{"UpLeft", -100, -100, 315},
                      AimCase{"LevelLeft", -300, 0, 90}, AimCase{"StraightUp", 0, -300, 90},
                      AimCase{"OnTheReferencePoint", 0, 0, 90}),
    [](const auto& info) { return std::string(info.param.label); });

// An aim point that is not a number, or infinitely far on both axes, has no
// direction: the shot takes the level one and its speed stays finite.
TEST_F(WeaponsTest, AnUndefinedAimGivesAFiniteShot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (auto [ax, ay] : {std::pair{nan, nan}, {nan, 0.0f}, {-inf, -inf}, {inf, inf}}) {
        SoldierRecord& s = armed_soldier(WEAPON_SHOTGUN);
        s.aim_x = ax;
        s.aim_y = ay;
        s.burst_shots_left = 1;
        clear_list(bullet_list);
        weapons_frame(s, true);
        ASSERT_EQ(count_list(bullet_list), 10);
        for (const BulletRecord& b : bullets()) {
            ASSERT_TRUE(std::isfinite(b.vx) && std::isfinite(b.vy)) << "aim " << ax << " " << ay;
            EXPECT_NEAR(bullet_heading(b), 90, 5 + 1e-3);
        }
    }
}

struct SoundCase {
    const char* label;
    int weapon;
    int sound;
    int sound_enabled;
    float distance;  // from the viewer point
    int volume;      // -1: nothing played
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.label;
}

class GunSound : public WeaponsTest, public ::testing::WithParamInterface<SoundCase> {};

// A gun shot restarts its weapon's sound at 100 less a fifteenth of the
// distance from the viewer point, rounded, so from 1500 pixels on it is
// silent; nothing at all plays while sound is off.
TEST_P(GunSound, ShotsRestartTheirSoundAtTheDistancesVolume) {
    const SoundCase& c = GetParam();
    if (!load_weapon_sounds(game)) GTEST_SKIP() << "no dummy audio";
    SoldierRecord& s = armed_soldier(c.weapon);
    sound_enabled = c.sound_enabled;
    // Along a 3-4-5 triangle, so that the distance is exact.
    viewer_x = int32_t(std::lround(s.x + 12 + c.distance * 0.6));
    viewer_y = int32_t(std::lround(s.y + 16 - c.distance * 0.8));
    s.burst_shots_left = 1;
    const size_t before = pf::recorded_sounds().size();
    weapons_frame(s, true);
    ASSERT_GT(count_list(bullet_list), 0);
    const auto& sounds = pf::recorded_sounds();
    if (c.volume < 0) {
        EXPECT_EQ(sounds.size(), before);
        return;
    }
    ASSERT_EQ(sounds.size(), before + 1);  // one sound for all pellets
    EXPECT_EQ(sounds.back().sound, c.sound);
    EXPECT_FALSE(sounds.back().overlapping);
    EXPECT_EQ(sounds.back().volume, c.volume);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, GunSound,
    ::testing::Values(SoundCase{"RifleNear", WEAPON_RIFLE, SOUND_RIFLE, 1, 0, 100},
                      SoundCase{"MachineGunAt150", WEAPON_MACHINE_GUN, SOUND_MACHINE_GUN, 1, 150,
                                90},
                      SoundCase{"ShotgunAt750", WEAPON_SHOTGUN, SOUND_SHOTGUN, 1, 750, 50},
                      SoundCase{"PistolAt1485", WEAPON_PISTOL, SOUND_PISTOL, 1, 1485, 1},
                      SoundCase{"RifleAt1500", WEAPON_RIFLE, SOUND_RIFLE, 1, 1500, 0},
                      SoundCase{"RifleAt4000", WEAPON_RIFLE, SOUND_RIFLE, 1, 4000, 0},
                      SoundCase{"SoundOff", WEAPON_RIFLE, SOUND_RIFLE, 0, 0, -1}),
    [](const auto& info) { return std::string(info.param.label); });

MountedGunRecord& add_mounted_gun(float x, float y) {
    reset_list(mounted_gun_list);
    while (next_element(mounted_gun_list)) {
    }
    MountedGunRecord& g = *add_element(mounted_gun_list);
    g.x = x;
    g.y = y;
    return g;
}

// The soldier's point (x + 12, y + 15) is (512, 515); a gun reaches him when
// its centre (gun + 32) is less than 30 pixels away.
TEST_F(WeaponsTest, AnEmptyHandFiresEveryMountedGunInReachInEveryFrame) {
    if (!load_weapon_sounds(game)) GTEST_SKIP() << "no dummy audio";
    SoldierRecord& s = armed_soldier(WEAPON_NONE);
    s.vertical_speed = 1;
    s.aim_x = 900;
    s.aim_y = 515 - 32 + 32;  // level with the guns' centres
    MountedGunRecord& near = add_mounted_gun(512 - 32 + 29, 515 - 32);
    MountedGunRecord& far = add_mounted_gun(512 - 32 - 30, 515 - 32);
    MountedGunRecord& diagonal = add_mounted_gun(512 - 32 + 20, 515 - 32 - 20);
    const size_t sounds = pf::recorded_sounds().size();
    for (int frame = 1; frame <= 12; ++frame) {
        weapons_frame(s, true);
        ASSERT_EQ(count_list(bullet_list), 2 * frame);
        EXPECT_EQ(request_fire, 1);  // left for the launchers
    }
    EXPECT_EQ(pf::recorded_sounds().size(), sounds);
    EXPECT_EQ(far.gun_angle, 0);
    int k = 0;
    for (const BulletRecord& b : bullets()) {
        const MountedGunRecord& g = k++ % 2 == 0 ? near : diagonal;
        EXPECT_GE(b.x, g.x + 28);
        EXPECT_LE(b.x, g.x + 33);
        EXPECT_GE(b.y, g.y + 28);
        EXPECT_LE(b.y, g.y + 33);
        EXPECT_EQ(b.team, 3);
        // No spread with an empty hand: the heading from each gun's centre.
        EXPECT_NEAR(heading_difference(bullet_heading(b, 1), g.gun_angle), 0, 1e-3);
    }
    EXPECT_EQ(near.gun_angle, 90);
    // Aim 20 pixels below and far to the right of the diagonal gun's centre.
    const double expected = 90 + std::atan2(20.0, 900 - (diagonal.x + 32)) * 180 / std::numbers::pi;
    EXPECT_NEAR(heading_difference(diagonal.gun_angle, expected), 0, 1e-3);
}

TEST_F(WeaponsTest, AGunShotTakesTheRequestBeforeTheMountedGun) {
    SoldierRecord& s = armed_soldier(WEAPON_PISTOL);
    MountedGunRecord& gun = add_mounted_gun(512 - 32, 515 - 32);
    s.aim_y = 515;  // level with the gun's centre
    s.burst_shots_left = 1;
    weapons_frame(s, true);
    EXPECT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(bullets().front().x, s.x + 12);
    // Waiting for the pistol's next burst, the held request goes to the gun,
    // turned by the pistol's spread.
    weapons_frame(s, true);
    ASSERT_EQ(count_list(bullet_list), 2);
    EXPECT_NEAR(std::abs(gun.gun_angle - 90), 0.5, 1e-4);
}

// Each bullet of a mounted gun leaves from its corner + 28 + random(5) on
// either axis: over many shots every offset from 28 to 33 comes up, and no
// other.
TEST_F(WeaponsTest, AMountedGunsBulletLeavesFromAJitterOf28To33) {
    SoldierRecord& s = armed_soldier(WEAPON_NONE);
    const MountedGunRecord& gun = add_mounted_gun(512 - 32, 515 - 32);
    pf::seed_random(17);
    std::set<float> xs, ys;
    for (int frame = 0; frame < 200; ++frame) {
        clear_list(bullet_list);
        weapons_frame(s, true);
        ASSERT_EQ(count_list(bullet_list), 1);
        xs.insert(bullet_list.begin()->x - gun.x);
        ys.insert(bullet_list.begin()->y - gun.y);
    }
    const std::set<float> offsets = {28, 29, 30, 31, 32, 33};
    EXPECT_EQ(xs, offsets);
    EXPECT_EQ(ys, offsets);
}

class MountedGunAndLauncher : public WeaponsTest, public ::testing::WithParamInterface<int> {};

// The mounted guns come before the launchers in the step: the held request
// fires the gun, and the launcher then takes it in the same frame.
TEST_P(MountedGunAndLauncher, TheMountedGunFiresBeforeTheLauncherTakesTheRequest) {
    SoldierRecord& s = armed_soldier(GetParam());
    add_mounted_gun(512 - 32, 515 - 32);
    weapons_frame(s, true);
    EXPECT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(count_list(rocket_list) + count_list(guided_missile_list) + count_list(grenade_list),
              1);
    EXPECT_EQ(request_fire, 0);
}

INSTANTIATE_TEST_SUITE_P(Launchers, MountedGunAndLauncher,
                         ::testing::Values(WEAPON_BAZOOKA, WEAPON_GUIDED_MISSILE, WEAPON_GRENADE),
                         [](const auto& info) {
                             return std::string(info.param == WEAPON_BAZOOKA   ? "Bazooka"
                                                : info.param == WEAPON_GRENADE ? "Grenade"
                                                                               : "Launcher");
                         });

}  // namespace
