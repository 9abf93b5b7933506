// The last step of a soldier's update: boarding a helicopter as its pilot or
// as a passenger, and the removal of a soldier who died or took a pilot seat,
// with his corpse, the chance of a medkit and the death sound.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"

#include "core/sounds.h"
#include "core/texts.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_keys.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

class BoardingStep : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_damage_world();
    }
    // The step as the soldier pass runs it, with the soldier current.
    void board_or_remove(SoldierRecord& s) {
        make_current(s);
        board_or_remove_soldier(s);
    }
    GameHarness game;
};

// [SECTION] seats

struct SeatCase {
    const char* label;
    int soldier_team;
    const char* riding_in;
    int heli_team;
    const char* pilot;  // "Pusty": nobody flies it
    const char* model;
    int passengers;
    float d;  // from the soldier's boarding point to the helicopter's centre
    int request;
    bool expect_pilot;
    const char* expect_riding_in;
    int expect_passengers;
    float below = 0;  // and this far below the boarding point
};

void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << c.label;
}

class Seats : public BoardingStep, public ::testing::WithParamInterface<SeatCase> {};

// The pilot seat of an empty helicopter of another team, then a passenger
// seat in a huey flown by his own team while he is on foot, 12 at most.
TEST_P(Seats, AreTakenByTeamModelAndReach) {
    const SeatCase& c = GetParam();
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", c.soldier_team);
    s.riding_in = c.riding_in;
    HelicopterRecord& h = add_helicopter_beside(s, c.d, c.heli_team, c.model, c.pilot);
    h.y += c.below;
    h.passengers = int8_t(c.passengers);
    request_board = c.request;
    board_or_remove(s);
    EXPECT_EQ(!in_soldier_list("Kolo"), c.expect_pilot);
    EXPECT_EQ(h.pilot_name, c.expect_pilot ? std::string("Kolo") : std::string(c.pilot));
    EXPECT_EQ(h.has_pilot, std::string(c.pilot) != "Pusty" || c.expect_pilot ? 1 : 0);
    EXPECT_EQ(h.passengers, c.expect_passengers);
    // A soldier who took the seat is gone from the list, record and all.
    if (!c.expect_pilot && in_soldier_list("Kolo")) {
        EXPECT_EQ(s.riding_in, c.expect_riding_in);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BoardingStep, Seats,
    ::testing::Values(
        SeatCase{"EmptyNeutralHelicopterTaken", 1, "", 0, "Pusty", "cobra", 0, 0, 1, true, "", 0},
        SeatCase{"EmptyEnemyHelicopterTaken", 1, "", 2, "Pusty", "Schweizer", 0, 30, 1, true, "",
                 0},
        SeatCase{"NeutralTakesAnEmptyTeam2Helicopter", 0, "", 2, "Pusty", "cobra", 0, 0, 1, true,
                 "", 0},
        SeatCase{"OwnTeamsEmptyHelicopterNotTaken", 1, "", 1, "Pusty", "cobra", 0, 0, 1, false, "",
                 0},
        SeatCase{"NeutralCannotTakeNeutral", 0, "", 0, "Pusty", "cobra", 0, 0, 1, false, "", 0},
        SeatCase{"JustWithinReach", 1, "", 0, "Pusty", "cobra", 0, 49.5f, 1, true, "", 0},
        SeatCase{"OutOfReach", 1, "", 0, "Pusty", "cobra", 0, 50, 1, false, "", 0},
        // The boarding point is 10 down from his corner, the centre 128 down.
        SeatCase{"JustWithinReachBelow", 1, "", 0, "Pusty", "cobra", 0, 0, 1, true, "", 0, 49.5f},
        SeatCase{"OutOfReachBelow", 1, "", 0, "Pusty", "cobra", 0, 0, 1, false, "", 0, 50},
        SeatCase{"NotAskedToBoard", 1, "", 0, "Pusty", "cobra", 0, 0, 0, false, "", 0},
        SeatCase{"EnemyFlownHelicopterLeftAlone", 1, "", 2, "Wrog", "huey", 0, 0, 1, false, "", 0},
        SeatCase{"PassengerInAFriendlyHuey", 1, "", 1, "Pilot", "huey", 3, 0, 1, false, "Pilot", 4},
        SeatCase{"TwelfthPassenger", 1, "", 1, "Pilot", "huey", 11, 0, 1, false, "Pilot", 12},
        SeatCase{"ThirteenthStaysOut", 1, "", 1, "Pilot", "huey", 12, 0, 1, false, "", 12},
        SeatCase{"AfterAJumpNoSeat", 1, " ", 1, "Pilot", "huey", 0, 0, 1, false, " ", 0},
        SeatCase{"AlreadyRiding", 1, "Inny", 1, "Pilot", "huey", 0, 0, 1, false, "Inny", 0},
        SeatCase{"CobraCarriesNoRiders", 1, "", 1, "Pilot", "cobra", 0, 0, 1, false, "", 0},
        SeatCase{"SchweizerCarriesNoRiders", 1, "", 1, "Pilot", "Schweizer", 0, 0, 1, false, "", 0},
        SeatCase{"PassengerOutOfReach", 1, "", 1, "Pilot", "huey", 0, 50, 1, false, "", 0},
        // the new pilot of a huey is counted once as its rider
        SeatCase{"HueyPilotCountedAsRider", 1, "", 0, "Pusty", "huey", 0, 0, 1, true, "", 1},
        SeatCase{"HueyPilotCountedFromMinusOne", 1, "", 0, "Pusty", "huey", -1, 0, 1, true, "", 0}),
    [](const ::testing::TestParamInfo<SeatCase>& info) { return std::string(info.param.label); });

struct LoadCase {
    const char* label;
    int heli, soldier, expect;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.label;
}

class PilotLoad : public BoardingStep, public ::testing::WithParamInterface<LoadCase> {};

// His rockets and guided missiles join the helicopter's, at most 100; sums
// that an int8 cannot hold are held before they are stored, never wrapped.
TEST_P(PilotLoad, AddsUpToAtMost100) {
    const LoadCase& c = GetParam();
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 2);
    s.rockets = int8_t(c.soldier);
    s.guided_missiles = int8_t(c.soldier);
    HelicopterRecord& h = add_helicopter_beside(s, 0, 0, "cobra");
    h.rockets = int8_t(c.heli);
    h.guided_missiles = int8_t(c.heli);
    request_board = 1;
    board_or_remove(s);
    EXPECT_EQ(h.rockets, c.expect);
    EXPECT_EQ(h.guided_missiles, c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    BoardingStep, PilotLoad,
    ::testing::Values(LoadCase{"BothEmpty", 0, 0, 0}, LoadCase{"Sum", 60, 30, 90},
                      LoadCase{"Exactly100", 60, 40, 100}, LoadCase{"CappedAt100", 60, 60, 100},
                      LoadCase{"PastAnInt8", 100, 100, 100},
                      LoadCase{"MostAnInt8Holds", 127, 127, 100},
                      LoadCase{"NegativeStock", -20, 5, -15},
                      LoadCase{"BelowAnInt8", -100, -100, -128}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.label); });

// The helicopter takes his name, team, aim and destination; his health,
// guns and grenades stay behind.
TEST_F(BoardingStep, APilotHandsOverHisNameTeamAimAndDestination) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 3);
    s.inaccuracy = 7;
    s.target_name = "Cel";
    s.has_target = 1;
    s.destination_x = 2345.5f;
    s.health = 42;
    s.grenades = 9;
    HelicopterRecord& h = add_helicopter_beside(s, 10, 0, "cobra");
    h.health = 90;
    request_board = 1;
    board_or_remove(s);
    EXPECT_EQ(h.pilot_name, "Kolo");
    EXPECT_EQ(h.team, 3);
    EXPECT_EQ(h.accuracy, 7);
    EXPECT_EQ(h.target_name, "Cel");
    EXPECT_EQ(h.has_target, 1);
    EXPECT_EQ(h.destination_x, 2345.5f);
    EXPECT_EQ(h.has_pilot, 1);
    EXPECT_EQ(h.health, 90);
    EXPECT_EQ(count_list(soldier_list), 0);
    EXPECT_EQ(count_list(corpse_list), 0);  // he did not die
    EXPECT_EQ(count_list(pickup_list), 0);
}

// Once a pilot seat is taken the helicopters after it are passed over, even
// a friendly huey within reach.
TEST_F(BoardingStep, OnlyTheFirstHelicopterWithinReachGetsThePilot) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    add_helicopter_beside(s, 200, 0, "cobra");  // out of reach
    HelicopterRecord& first = add_helicopter_beside(s, 5, 2, "cobra");
    HelicopterRecord& second = add_helicopter_beside(s, 0, 0, "cobra");
    HelicopterRecord& huey = add_helicopter_beside(s, 0, 1, "huey", "Pilot");
    request_board = 1;
    board_or_remove(s);
    EXPECT_EQ(first.pilot_name, "Kolo");
    EXPECT_EQ(second.pilot_name, "Pusty");
    EXPECT_EQ(second.has_pilot, 0);
    EXPECT_EQ(huey.passengers, 0);
}

// A passenger stays in the list; the helicopters he could not use do not
// stop him from finding one he can.
TEST_F(BoardingStep, APassengerStaysAndTakesTheFirstSeatHeCan) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    HelicopterRecord& cobra = add_helicopter_beside(s, 0, 1, "cobra", "Jeden");
    HelicopterRecord& full = add_helicopter_beside(s, 0, 1, "huey", "Dwa");
    full.passengers = 12;
    HelicopterRecord& huey = add_helicopter_beside(s, 0, 1, "huey", "Trzy");
    HelicopterRecord& later = add_helicopter_beside(s, 0, 1, "huey", "Cztery");
    request_board = 1;
    board_or_remove(s);
    EXPECT_EQ(s.riding_in, "Trzy");
    EXPECT_EQ(cobra.passengers, 0);
    EXPECT_EQ(full.passengers, 12);
    EXPECT_EQ(huey.passengers, 1);
    EXPECT_EQ(later.passengers, 0);  // he rides already
    EXPECT_TRUE(in_soldier_list("Kolo"));
}

// [SECTION] removal

// In the running game: Enter next to an empty helicopter; the player's
// soldier leaves the list as its pilot and the pass goes on with the soldier
// after him.
TEST_F(BoardingStep, ThePlayerBoardsWithEnterAndThePassGoesOn) {
    add_soldier(200, 500, "Cywil", 0);
    SoldierRecord& player = add_soldier(1000, 500, "Varnel", 2);
    player.rockets = 10;
    HelicopterRecord& h = add_helicopter_beside(player, 0, 0, "cobra");
    SoldierRecord& after = add_soldier(2000, 500, "Po", 0);
    add_explosion_beside(after, 65);
    game.tap(KEY_BOARD);
    EXPECT_FALSE(in_soldier_list("Varnel"));
    EXPECT_EQ(h.pilot_name, "Varnel");
    EXPECT_EQ(h.team, 2);
    EXPECT_EQ(h.has_pilot, 1);
    EXPECT_EQ(count_list(soldier_list), 2);
    EXPECT_EQ(after.health, 98);  // hurt in both frames
    EXPECT_EQ(count_list(corpse_list), 0);
}

// A non-player soldier below 0 leaves the list in the frame he dies, with a
// corpse where he lay; the soldier after him is still updated.
TEST_F(BoardingStep, ASoldierKilledInThePassIsRemovedWithACorpse) {
    SoldierRecord& dying = add_soldier(1000, 500, "Kolo", 0);
    SoldierRecord& after = add_soldier(2000, 500, "Po", 0);
    add_explosion_beside(dying, 0);
    add_explosion_beside(after, 65);
    ASSERT_TRUE(game.frame());
    EXPECT_FALSE(in_soldier_list("Kolo"));
    ASSERT_EQ(count_list(corpse_list), 1);
    EXPECT_EQ(corpse_list.begin()->x, 1000);
    EXPECT_EQ(after.health, 99);
}

// The player's soldier ends the program instead: no corpse and no medkit,
// whatever the draws.
TEST_F(BoardingStep, TheKilledPlayerLeavesNoCorpse) {
    add_soldier(200, 500, "Cywil", 0);
    SoldierRecord& player = add_soldier(1000, 500, "Varnel", 1);
    add_explosion_beside(player, 0);
    const size_t messages = pf::recorded_messages().size();
    EXPECT_FALSE(game.frame());
    ASSERT_EQ(pf::recorded_messages().size(), messages + 1);
    EXPECT_EQ(pf::recorded_messages().back().title, std::string("Przegrałeś"_pl));
    EXPECT_EQ(count_list(corpse_list), 0);
    EXPECT_EQ(count_list(pickup_list), 0);
}

// The step itself never removes the player's soldier.
TEST_F(BoardingStep, TheStepKeepsThePlayersSoldierBelowZero) {
    SoldierRecord& player = add_soldier(1000, 500, "Varnel", 1);
    player.health = -5;
    request_board = 0;
    board_or_remove(player);
    EXPECT_TRUE(in_soldier_list("Varnel"));
    EXPECT_EQ(count_list(corpse_list), 0);
}

struct DeathCase {
    const char* label;
    int health;
    bool removed;
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.label;
}

class Death : public BoardingStep, public ::testing::WithParamInterface<DeathCase> {};

// Below 0 he dies: a corpse of variant 1 to 10 and, one time in six, a
// medkit of 25 to 75 units at (x + 12, y + 5), drawn in that order.
TEST_P(Death, LeavesACorpseAndSometimesAMedkit) {
    int medkits = 0, seeds = 0;
    for (uint64_t seed = 1; seed <= 120; ++seed, ++seeds) {
        clear_list(corpse_list);
        clear_list(pickup_list);
        SoldierRecord& s = add_soldier(1000.5f, 480.25f, "Kolo", 2);
        s.health = int8_t(GetParam().health);
        request_board = 0;
        pf::seed_random(seed);
        int variant = 0, amount = 0;
        bool medkit = false;
        if (GetParam().removed) {
            variant = pf::random(9) + 1;
            medkit = pf::random(5) == 0;
            if (medkit) amount = pf::random(50) + 25;
        }
        const int32_t next = pf::random(1000000);
        pf::seed_random(seed);
        board_or_remove(s);
        ASSERT_EQ(pf::random(1000000), next) << "seed " << seed;
        ASSERT_EQ(!in_soldier_list("Kolo"), GetParam().removed);
        if (!GetParam().removed) {
            EXPECT_EQ(count_list(corpse_list), 0);
            clear_list(soldier_list);
            continue;
        }
        ASSERT_EQ(count_list(corpse_list), 1);
        const CorpseRecord& corpse = *corpse_list.begin();
        EXPECT_EQ(corpse.x, 1000.5f);
        EXPECT_EQ(corpse.y, 480.25f);
        EXPECT_EQ(corpse.variant, variant);
        EXPECT_GE(corpse.variant, 1);
        EXPECT_LE(corpse.variant, 10);
        EXPECT_EQ(corpse.age, 0);
        ASSERT_EQ(count_list(pickup_list), medkit ? 1 : 0);
        if (!medkit) continue;
        medkits += 1;
        const PickupRecord& p = *pickup_list.begin();
        EXPECT_EQ(p.x, 1012.5f);
        EXPECT_EQ(p.y, 485.25f);
        EXPECT_EQ(p.kind, 0);
        EXPECT_EQ(p.amount, amount);
        EXPECT_GE(p.amount, 25);
        EXPECT_LE(p.amount, 75);
    }
    if (GetParam().removed) {
        // One in six of 120: a few, not most.
        EXPECT_GT(medkits, 5);
        EXPECT_LT(medkits, 40);
    }
    EXPECT_EQ(seeds, 120);
}

INSTANTIATE_TEST_SUITE_P(BoardingStep, Death,
                         ::testing::Values(DeathCase{"AtZeroAlive", 0, false},
                                           DeathCase{"BelowZero", -1, true},
                                           DeathCase{"AtTheLowest", -128, true}),
                         [](const ::testing::TestParamInfo<DeathCase>& info) {
                             return std::string(info.param.label);
                         });

// Killed many times over in one frame, he stays dead and is removed; left to
// wrap, -128 - 1 would have made him healthy.
TEST_F(BoardingStep, ASoldierPastTheLowestHealthStaysDead) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 2);
    s.health = -128;
    add_explosion_beside(s, 65);
    make_current(s);
    apply_soldier_damage(s);
    EXPECT_EQ(s.health, -128);
    request_board = 0;
    board_or_remove(s);
    EXPECT_FALSE(in_soldier_list("Kolo"));
    EXPECT_EQ(count_list(corpse_list), 1);
}

struct SoundCase {
    const char* label;
    int health;
    bool boards;
    float dx, dy;  // from the listener's point to the soldier's
    int expect_volume;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.label;
}

class DeathSound : public BoardingStep, public ::testing::WithParamInterface<SoundCase> {};

// Sound 1, restarted at 100 - d / 5 (rounded, 0 to 100) from the listener's
// point (viewer_x - 12, viewer_y - 16), for a death and for a pilot seat.
TEST_P(DeathSound, IsPlayedAtItsDistance) {
    const SoundCase& c = GetParam();
    if (!load_death_sound(game.folder())) GTEST_SKIP() << "no sound service";
    SoldierRecord& s = add_soldier(1000 + c.dx, 500 + c.dy, "Kolo", 1);
    s.health = int8_t(c.health);
    viewer_x = 1000 + 12;
    viewer_y = 500 + 16;
    if (c.boards) add_helicopter_beside(s, 0, 0, "cobra");
    request_board = c.boards ? 1 : 0;
    const size_t before = pf::recorded_sounds().size();
    board_or_remove(s);
    ASSERT_EQ(pf::recorded_sounds().size(), before + 1);
    EXPECT_EQ(pf::recorded_sounds().back().sound, SOUND_DEATH);
    EXPECT_EQ(pf::recorded_sounds().back().volume, c.expect_volume);
    EXPECT_FALSE(pf::recorded_sounds().back().overlapping);
}

INSTANTIATE_TEST_SUITE_P(
    BoardingStep, DeathSound,
    ::testing::Values(SoundCase{"DeathNearby", -1, false, 0, 0, 100},
                      SoundCase{"DeathAt100", -1, false, 60, 80, 80},
                      // 97.5 and 98.5 both round to 98
                      SoundCase{"DeathRoundsUpToEven", -5, false, 12.5f, 0, 98},
                      SoundCase{"DeathRoundsDownToEven", -5, false, 0, 7.5f, 98},
                      SoundCase{"DeathAt500IsSilent", -1, false, 300, 400, 0},
                      SoundCase{"DeathFarAway", -1, false, 30000, 0, 0},
                      SoundCase{"PilotSeatAt250", 50, true, 0, 250, 50}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.label); });

TEST_F(BoardingStep, NoSoundWhenSoundIsOffOrNobodyLeaves) {
    if (!load_death_sound(game.folder())) GTEST_SKIP() << "no sound service";
    SoldierRecord& alive = add_soldier(1000, 500, "Zywy", 1);
    request_board = 0;
    const size_t before = pf::recorded_sounds().size();
    board_or_remove(alive);
    EXPECT_EQ(pf::recorded_sounds().size(), before);
    sound_enabled = 0;
    SoldierRecord& dead = add_soldier(1000, 500, "Kolo", 1);
    dead.health = -3;
    board_or_remove(dead);
    EXPECT_FALSE(in_soldier_list("Kolo"));
    EXPECT_EQ(pf::recorded_sounds().size(), before);
}

}  // namespace
