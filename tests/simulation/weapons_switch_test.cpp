// Which weapon a soldier holds: the fall-back from a used-up weapon, the
// switch to the wanted one once the weapon in hand is ready, and readiness.
#include <gtest/gtest.h>
#include <string>

#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/weapons/weapons.h"

#include "tests/simulation/weapons_fixture.h"

namespace {

// What a soldier owns; unset fields own nothing.
struct Kit {
    int rockets = 0, missiles = 0, grenades = 0;
    bool machine_gun = false, shotgun = false, rifle = false, pistol = false;
};

void equip(SoldierRecord& s, const Kit& kit) {
    s.rockets = int8_t(kit.rockets);
    s.guided_missiles = int8_t(kit.missiles);
    s.grenades = int8_t(kit.grenades);
    s.has_machine_gun = kit.machine_gun;
    s.has_shotgun = kit.shotgun;
    s.has_rifle = kit.rifle;
    s.has_pistol = kit.pistol;
}

constexpr bool ALL = true;

struct FallBackCase {
    const char* label;
    int weapon;
    Kit kit;
    int after_one_frame;
    int after_two_frames;
};

void PrintTo(const FallBackCase& c, std::ostream* os) {
    *os << c.label;
}

class FallBack : public WeaponsTest, public ::testing::WithParamInterface<FallBackCase> {};

TEST_P(FallBack, AUsedUpWeaponIsReplacedAtTheStartOfTheStep) {
    const FallBackCase& c = GetParam();
    SoldierRecord& s = armed_soldier(c.weapon);
    equip(s, c.kit);
    s.weapon_ready = 50;
    weapons_frame(s, false);
    EXPECT_EQ(s.weapon, c.after_one_frame);
    // Readiness starts again from 0 at a fall-back and counts at the step's end.
    EXPECT_EQ(s.weapon_ready, c.after_one_frame == c.weapon ? 51 : 1);
    weapons_frame(s, false);
    EXPECT_EQ(s.weapon, c.after_two_frames);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, FallBack,
    ::testing::Values(
        FallBackCase{"BazookaWithOneRocketStays", WEAPON_BAZOOKA, {.rockets = 1}, 2, 2},
        FallBackCase{"EmptyBazookaToMachineGun",
                     WEAPON_BAZOOKA,
                     {.machine_gun = ALL, .shotgun = ALL, .rifle = ALL, .pistol = ALL},
                     3,
                     3},
        FallBackCase{
            "NegativeRocketsCountAsNone", WEAPON_BAZOOKA, {.rockets = -3, .pistol = ALL}, 5, 5},
        // The tests run in order on the weapon as they leave it: several in one frame.
        FallBackCase{"EmptyBazookaDownToThePistol", WEAPON_BAZOOKA, {.pistol = ALL}, 5, 5},
        FallBackCase{"EmptyBazookaNoGunsToEmptyHand", WEAPON_BAZOOKA, {}, 0, 0},
        FallBackCase{"MachineGunNotOwnedToShotgun", WEAPON_MACHINE_GUN, {.shotgun = ALL}, 4, 4},
        FallBackCase{"ShotgunNotOwnedToRifle", WEAPON_SHOTGUN, {.rifle = ALL}, 1, 1},
        FallBackCase{"RifleNotOwnedToPistol", WEAPON_RIFLE, {.pistol = ALL}, 5, 5},
        FallBackCase{"PistolNotOwnedToEmptyHand", WEAPON_PISTOL, {.rifle = ALL}, 0, 0},
        FallBackCase{"OwnedPistolStays", WEAPON_PISTOL, {.pistol = ALL}, 5, 5},
        // The launcher and grenade tests come after the guns', so those hands
        // fall further only in the next frame.
        FallBackCase{"EmptyLauncherToBazooka", WEAPON_GUIDED_MISSILE, {.rockets = 4}, 2, 2},
        FallBackCase{
            "EmptyLauncherEmptyBazookaToRifle", WEAPON_GUIDED_MISSILE, {.rifle = ALL}, 2, 1},
        FallBackCase{"LauncherWithOneMissileStays", WEAPON_GUIDED_MISSILE, {.missiles = 1}, 6, 6},
        FallBackCase{"NoGrenadesToBazooka", WEAPON_GRENADE, {.rockets = 4}, 2, 2},
        FallBackCase{"NoGrenadesNothingElseToEmptyHand", WEAPON_GRENADE, {}, 2, 0},
        FallBackCase{"OneGrenadeStays", WEAPON_GRENADE, {.grenades = 1}, 7, 7},
        FallBackCase{"EmptyHandStays", WEAPON_NONE, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The fall-back clears the selection, so a switch asked for in that frame
// is not made.
TEST_F(WeaponsTest, AFallBackCancelsTheSwitchOfItsFrame) {
    SoldierRecord& s = armed_soldier(WEAPON_BAZOOKA);
    s.rockets = 0;
    weapons_frame(s, false, true, WEAPON_RIFLE);
    EXPECT_EQ(s.weapon, WEAPON_MACHINE_GUN);
    EXPECT_EQ(request_select, 0);
}

struct SwitchCase {
    const char* label;
    int wanted;
    Kit kit;
    bool taken;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.label;
}

class Switch : public WeaponsTest, public ::testing::WithParamInterface<SwitchCase> {};

// From an empty, ready hand; the step ends by counting readiness.
TEST_P(Switch, TheWantedWeaponIsTakenWhenTheSoldierHasIt) {
    const SwitchCase& c = GetParam();
    SoldierRecord& s = armed_soldier(WEAPON_NONE);
    equip(s, c.kit);
    weapons_frame(s, false, true, c.wanted);
    EXPECT_EQ(s.weapon, c.taken ? c.wanted : WEAPON_NONE);
    EXPECT_EQ(s.weapon_ready, c.taken ? 1 : 100);
    EXPECT_EQ(request_select, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Owned, Switch,
    ::testing::Values(
        SwitchCase{"EmptyHandAlways", WEAPON_NONE, {}, true},
        SwitchCase{"Rifle", WEAPON_RIFLE, {.rifle = ALL}, true},
        SwitchCase{"RifleNotOwned", WEAPON_RIFLE, {.pistol = ALL}, false},
        SwitchCase{"BazookaOneRocket", WEAPON_BAZOOKA, {.rockets = 1}, true},
        SwitchCase{"BazookaNoRockets", WEAPON_BAZOOKA, {.missiles = 5}, false},
        SwitchCase{"MachineGun", WEAPON_MACHINE_GUN, {.machine_gun = ALL}, true},
        SwitchCase{"MachineGunNotOwned", WEAPON_MACHINE_GUN, {.shotgun = ALL}, false},
        SwitchCase{"Shotgun", WEAPON_SHOTGUN, {.shotgun = ALL}, true},
        SwitchCase{"ShotgunNotOwned", WEAPON_SHOTGUN, {.machine_gun = ALL}, false},
        SwitchCase{"Pistol", WEAPON_PISTOL, {.pistol = ALL}, true},
        SwitchCase{"PistolNotOwned", WEAPON_PISTOL, {.rifle = ALL}, false},
        SwitchCase{"LauncherOneMissile", WEAPON_GUIDED_MISSILE, {.missiles = 1}, true},
        SwitchCase{"LauncherNoMissiles", WEAPON_GUIDED_MISSILE, {.rockets = 5}, false},
        // The next fall-back turns it into the bazooka.
        SwitchCase{"GrenadeEvenWithNone", WEAPON_GRENADE, {}, true},
        SwitchCase{"NoSuchWeapon", 8, {.rifle = ALL}, false},
        SwitchCase{"NegativeWeapon", -1, {.rifle = ALL}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WeaponsTest, ASwitchWaitsForFullReadiness) {
    SoldierRecord& s = armed_soldier(WEAPON_PISTOL);
    s.weapon_ready = 0;
    for (int frame = 1; frame <= 100; ++frame) {
        weapons_frame(s, false, true, WEAPON_RIFLE);
        ASSERT_EQ(s.weapon, WEAPON_PISTOL) << "frame " << frame;
        ASSERT_EQ(s.weapon_ready, frame);
    }
    weapons_frame(s, false, true, WEAPON_RIFLE);
    EXPECT_EQ(s.weapon, WEAPON_RIFLE);
    EXPECT_EQ(s.weapon_ready, 1);
    for (int frame = 0; frame < 300; ++frame) weapons_frame(s, false);
    EXPECT_EQ(s.weapon_ready, 100);  // held there
}

TEST_F(WeaponsTest, SelectingGrenadesWithNoneLeavesTheBazookaOrLess) {
    SoldierRecord& s = armed_soldier(WEAPON_RIFLE);
    s.grenades = 0;
    s.rockets = 0;
    s.has_machine_gun = s.has_shotgun = 0;
    weapons_frame(s, false, true, WEAPON_GRENADE);
    EXPECT_EQ(s.weapon, WEAPON_GRENADE);
    // The grenade's test comes after the bazooka's: it falls one step...
    weapons_frame(s, false);
    EXPECT_EQ(s.weapon, WEAPON_BAZOOKA);
    // ...and on through the machine gun and the shotgun in the next frame.
    weapons_frame(s, false);
    EXPECT_EQ(s.weapon, WEAPON_RIFLE);
}

}  // namespace
