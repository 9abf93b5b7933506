// The end of a helicopter's update: the pilot leaving (on Enter or thrown out
// of a destroyed helicopter) with his riders put on foot, then the idle gun,
// the camera follow, the map bounds and the removal of a destroyed one.
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_keys.h"
#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/passes.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

class HelicopterLeaving : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_damage_world();
        clear_helicopter_requests();
        screen_width = 1024;
        screen_height = 768;
    }
    // The two steps as the pass runs them, with the helicopter current.
    void leave(HelicopterRecord& h, int exit_request) {
        make_heli_current(h);
        heli_exit = exit_request;
        leave_helicopter(h);
    }
    void finish(HelicopterRecord& h) {
        make_heli_current(h);
        finish_helicopter_step(h);
    }
    static void make_heli_current(const HelicopterRecord& h) {
        reset_list(helicopter_list);
        while (HelicopterRecord* each = next_element(helicopter_list))
            if (each == &h) return;
    }
    // A soldier of team 1 standing at the helicopter's boarding reach.
    static SoldierRecord& add_helicopter_soldier(const HelicopterRecord& h) {
        return add_soldier(h.x + 128 - 7, h.y + 128 - 10, "Pilot", 1);
    }
    static SoldierRecord* soldier_named(const std::string& name) {
        SoldierRecord* found = nullptr;
        for (SoldierRecord& s : soldier_list)
            if (s.name == name) found = &s;
        return found;
    }
    // What the leaving pilot's health draw will give for this seed: 0 or 100.
    static int32_t health_bonus_for_seed(uint64_t seed) {
        pf::seed_random(seed);
        const int32_t bonus = pf::random(1) * 100;
        pf::seed_random(seed);
        return bonus;
    }
    GameHarness game;
};

// [SECTION] leaving

TEST_F(HelicopterLeaving, EnterMakesThePilotASoldierBesideTheHull) {
    SoldierRecord& before = add_soldier(100, 100, "Kolo", 1);
    before.has_target = 1;
    HelicopterRecord& h = add_helicopter(1000, 500, 2, "cobra", "Varnel");
    h.rockets = 30;
    h.guided_missiles = 5;
    h.health = 40;
    h.destination_x = 777;
    const int32_t bonus = health_bonus_for_seed(91);
    leave(h, 1);

    // Appended after the soldiers there were.
    ASSERT_EQ(count_list(soldier_list), 2);
    const SoldierRecord& p = *std::next(soldier_list.begin());
    EXPECT_EQ(p.name, "Varnel");
    EXPECT_EQ(p.x, 1120);
    EXPECT_EQ(p.y, 620);
    EXPECT_EQ(p.health, std::min(60 + bonus, 100));
    EXPECT_EQ(p.helmet, 5);
    EXPECT_EQ(p.backpack, 0);
    EXPECT_EQ(p.rockets, 30);
    EXPECT_EQ(p.guided_missiles, 5);
    EXPECT_EQ(p.weapon, 5);
    EXPECT_EQ(p.inaccuracy, 1);
    EXPECT_EQ(p.has_parachute, 1);
    EXPECT_EQ(p.team, 2);
    EXPECT_EQ(p.important, 1);
    EXPECT_EQ(p.destination_x, 777);
    EXPECT_EQ(p.has_machine_gun, 0);
    EXPECT_EQ(p.has_shotgun, 0);
    EXPECT_EQ(p.has_pistol, 1);
    EXPECT_EQ(p.has_rifle, 0);
    // The rest as a new record starts.
    EXPECT_EQ(p.grenades, 0);
    EXPECT_EQ(p.weapon_ready, 0);
    EXPECT_EQ(p.has_target, 0);
    EXPECT_EQ(p.route_id, 0);
    EXPECT_EQ(p.route_step, 0);
    EXPECT_EQ(p.riding_in, "");
    EXPECT_EQ(p.vertical_speed, 0);
    EXPECT_EQ(p.pose, 0);

    // The helicopter is empty; its guided missiles stay, its rockets do not.
    EXPECT_EQ(h.pilot_name, "Pusty");
    EXPECT_EQ(h.team, 0);
    EXPECT_EQ(h.has_pilot, 0);
    EXPECT_EQ(h.rockets, 0);
    EXPECT_EQ(h.guided_missiles, 5);
    EXPECT_EQ(h.passengers, -1);
    EXPECT_EQ(heli_exit, 0);
}

TEST_F(HelicopterLeaving, NothingHappensWithoutARequestOrDestruction) {
    HelicopterRecord& h = add_helicopter(1000, 500, 2, "huey", "Varnel");
    h.passengers = 3;
    h.rockets = 9;
    leave(h, 0);
    EXPECT_EQ(count_list(soldier_list), 0);
    EXPECT_EQ(h.pilot_name, "Varnel");
    EXPECT_EQ(h.has_pilot, 1);
    EXPECT_EQ(h.rockets, 9);
    EXPECT_EQ(h.passengers, 3);
}

// A destroyed helicopter throws out its pilot; an empty one has none to throw.
TEST_F(HelicopterLeaving, DestructionThrowsOutOnlyAPilotWhoIsThere) {
    HelicopterRecord& manned = add_helicopter(1000, 500, 2, "cobra", "Pilot");
    manned.health = -1;
    leave(manned, 0);
    EXPECT_NE(soldier_named("Pilot"), nullptr);
    EXPECT_EQ(manned.has_pilot, 0);

    HelicopterRecord& empty = add_helicopter(2000, 500, 0, "cobra");
    empty.health = -1;
    leave(empty, 0);
    EXPECT_EQ(count_list(soldier_list), 1);
    EXPECT_EQ(empty.passengers, 0);
}

struct HealthCase {
    const char* label;
    int heli_health;
    int bonus;  // the draw: 0 or 100
    int expect;
};

void PrintTo(const HealthCase& c, std::ostream* os) {
    *os << c.label;
}

class PilotHealth : public HelicopterLeaving, public ::testing::WithParamInterface<HealthCase> {};

// The sum is worked out wide and capped at 100 before it is stored: the F4
// refill's 124 plus 120 would wrap an int8 to a dead pilot.
TEST_P(PilotHealth, IsTheHullsPlusTwentyOrAHundredAndTwentyCappedAtAHundred) {
    const HealthCase& c = GetParam();
    uint64_t seed = 1;
    while (health_bonus_for_seed(seed) != c.bonus) ++seed;
    HelicopterRecord& h = add_helicopter(1000, 500, 2, "cobra", "Pilot");
    h.health = int8_t(c.heli_health);
    leave(h, 1);
    ASSERT_NE(soldier_named("Pilot"), nullptr);
    EXPECT_EQ(soldier_named("Pilot")->health, c.expect);
}

INSTANTIATE_TEST_SUITE_P(Sums, PilotHealth,
                         ::testing::Values(HealthCase{"low_plus_20", 10, 0, 30},
                                           HealthCase{"low_plus_120", 10, 100, 100},
                                           HealthCase{"refilled_plus_20", 124, 0, 100},
                                           HealthCase{"refilled_plus_120", 124, 100, 100},
                                           HealthCase{"highest_plus_120", 127, 100, 100},
                                           HealthCase{"just_destroyed_plus_20", -1, 0, 19},
                                           HealthCase{"far_below_plus_20", -128, 0, -108},
                                           HealthCase{"far_below_plus_120", -128, 100, -8}),
                         [](const ::testing::TestParamInfo<HealthCase>& info) {
                             return std::string(info.param.label);
                         });

// Exactly one draw is made for the pilot's health and none for his riders.
TEST_F(HelicopterLeaving, MakesOneRandomDraw) {
    add_soldier(10, 10, "A", 1).riding_in = "Pilot";
    add_soldier(20, 10, "B", 1).riding_in = "Pilot";
    HelicopterRecord& h = add_helicopter(1000, 500, 1, "huey", "Pilot");
    pf::seed_random(7);
    pf::random(1);
    const int32_t next = pf::random(1000000);
    pf::seed_random(7);
    leave(h, 1);
    EXPECT_EQ(pf::random(1000000), next);
}

struct RiderCase {
    const char* label;
    const char* model;
    int passengers;  // before leaving
    int riders;      // soldiers riding in it
    int expect_after;
};

void PrintTo(const RiderCase& c, std::ostream* os) {
    *os << c.label;
}

class Riders : public HelicopterLeaving, public ::testing::WithParamInterface<RiderCase> {};

// Every rider is on foot where he sits and is taken off the count with the
// pilot's own count, since an empty helicopter is never recounted; the count
// never goes below -1.
TEST_P(Riders, AreOnFootAndOffTheCount) {
    const RiderCase& c = GetParam();
    for (int i = 0; i < c.riders; ++i) {
        SoldierRecord& s = add_soldier(300 + 30 * float(i), 200, "R" + std::to_string(i), 1);
        s.riding_in = "Pilot";
        s.pose = 3;
    }
    SoldierRecord& other = add_soldier(50, 50, "Other", 1);
    other.riding_in = "Someone";
    HelicopterRecord& h = add_helicopter(1000, 500, 1, c.model, "Pilot");
    h.passengers = int8_t(c.passengers);
    leave(h, 1);
    for (int i = 0; i < c.riders; ++i) {
        const SoldierRecord* s = soldier_named("R" + std::to_string(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->riding_in, "");
        EXPECT_EQ(s->x, 300 + 30 * float(i));  // put down where he sits
        EXPECT_EQ(s->y, 200);
    }
    EXPECT_EQ(other.riding_in, "Someone");
    EXPECT_EQ(h.passengers, c.expect_after);
}

INSTANTIATE_TEST_SUITE_P(Counts, Riders,
                         ::testing::Values(
                             // The pilot of a cobra was never counted.
                             RiderCase{"cobra_alone", "cobra", 0, 0, -1},
                             // The player's huey counted him once with his riders.
                             RiderCase{"players_huey_alone", "huey", 1, 0, 0},
                             RiderCase{"players_huey_five_riders", "huey", 6, 5, 0},
                             RiderCase{"players_huey_full", "huey", 12, 11, 0},
                             // A computer huey is recounted without its pilot.
                             RiderCase{"computer_huey_five_riders", "huey", 5, 5, -1},
                             // Left over from an earlier cycle: held at -1.
                             RiderCase{"already_minus_one", "cobra", -1, 0, -1},
                             RiderCase{"lowest_value", "cobra", -128, 0, -1}),
                         [](const ::testing::TestParamInfo<RiderCase>& info) {
                             return std::string(info.param.label);
                         });

// Boarding and leaving over and over leaves the count where one cycle does:
// the huey can always be boarded again, and its count never reaches a value
// that would make its thrust divisor 0 or below.
TEST_F(HelicopterLeaving, BoardAndLeaveCyclesDoNotDriftThePassengerCount) {
    for (const char* model : {"huey", "cobra"}) {
        clear_damage_world();
        HelicopterRecord& h = add_helicopter(1000, 500, 0, model);
        for (int cycle = 0; cycle < 30; ++cycle) {
            SoldierRecord& s = add_helicopter_soldier(h);
            request_board = 1;
            make_current(s);
            board_or_remove_soldier(s);
            ASSERT_EQ(h.has_pilot, 1) << "model " << model << " cycle " << cycle;
            leave(h, 1);
            EXPECT_EQ(h.passengers, std::string(model) == "huey" ? 0 : -1)
                << "model " << model << " cycle " << cycle;
            // The new pilot soldier boards again next cycle.
            clear_list(soldier_list);
        }
    }
}

// A pilot never steps out at a position that is not a number: where the
// hull's is not, he comes out at the upper-left bound's pilot point.
TEST_F(HelicopterLeaving, APilotOfAHullThatIsNotANumberStepsOutInsideTheMap) {
    HelicopterRecord& h = add_helicopter(0, 0, 2, "cobra", "Pilot");
    h.x = std::numeric_limits<float>::quiet_NaN();
    h.y = -std::numeric_limits<float>::infinity();
    leave(h, 1);
    const SoldierRecord* p = soldier_named("Pilot");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, -50 + 120);
    EXPECT_EQ(p->y, -100 + 120);
}

// [SECTION] finishing

TEST_F(HelicopterLeaving, AnEmptyHelicopterPointsItsGunAlongItsHull) {
    struct Case {
        int has_pilot, facing_left;
        float expect;
    };
    const Case cases[] = {{0, 0, 12 + 90}, {0, 1, 12 - 90}, {1, 0, 33}, {1, 1, 33}};
    for (const Case& c : cases) {
        HelicopterRecord& h = add_helicopter(1000, 500, 0, "cobra");
        h.has_pilot = int8_t(c.has_pilot);
        h.facing_left = int8_t(c.facing_left);
        h.tilt = 12;
        h.gun_angle = 33;  // left over from its pilot
        finish(h);
        EXPECT_EQ(h.gun_angle, c.expect)
            << "pilot " << c.has_pilot << " facing left " << c.facing_left;
    }
}

// The centre sits at the screen centre when the pointer does; the view leads
// the pointer.
TEST_F(HelicopterLeaving, TheCameraFollowsTheHelicopterOfTheFollowedName) {
    free_camera = 0;
    followed_unit_name = "Varnel";
    HelicopterRecord& h = add_helicopter(1000, 500, 1, "cobra", "Varnel");
    mouse_x = 512;
    mouse_y = 384;
    finish(h);
    EXPECT_EQ(scroll_x, 512 - 1128);
    EXPECT_EQ(scroll_y, 384 - 628);
    mouse_x = 612;  // 100 right of the centre: the centre is 100 left of it
    mouse_y = 334;
    finish(h);
    EXPECT_EQ(1128 + scroll_x, 412);
    EXPECT_EQ(628 + scroll_y, 434);
}

TEST_F(HelicopterLeaving, TheCameraStaysForTheFreeCameraOrAnotherName) {
    HelicopterRecord& h = add_helicopter(1000, 500, 1, "cobra", "Varnel");
    followed_unit_name = "Varnel";
    free_camera = 1;
    scroll_x = 5;
    scroll_y = 6;
    finish(h);
    EXPECT_EQ(scroll_x, 5);
    EXPECT_EQ(scroll_y, 6);
    free_camera = 0;
    followed_unit_name = "Kto inny";
    finish(h);
    EXPECT_EQ(scroll_x, 5);
    EXPECT_EQ(scroll_y, 6);
}

// After the pilot leaves, the empty helicopter no longer holds the camera.
TEST_F(HelicopterLeaving, TheCameraLetsGoWhenThePilotLeaves) {
    free_camera = 0;
    followed_unit_name = "Varnel";
    HelicopterRecord& h = add_helicopter(1000, 500, 1, "cobra", "Varnel");
    leave(h, 1);
    scroll_x = 5;
    finish(h);
    EXPECT_EQ(scroll_x, 5);
}

// A followed name of "Pusty": the last empty helicopter in list order has the
// view.
TEST_F(HelicopterLeaving, AFollowedEmptyNameFollowsTheLastEmptyHelicopter) {
    free_camera = 0;
    followed_unit_name = "Pusty";
    mouse_x = 512;
    mouse_y = 384;
    HelicopterRecord& first = add_helicopter(1000, 500, 0, "cobra");
    HelicopterRecord& second = add_helicopter(2000, 700, 0, "huey");
    finish(first);
    finish(second);
    EXPECT_EQ(scroll_x, 512 - 2128);
    EXPECT_EQ(scroll_y, 384 - 828);
}

struct BoundsCase {
    const char* label;
    float x, y;
    float expect_x, expect_y;
    bool horizontal_stopped, vertical_stopped, levelled;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.label;
}

class MapBounds : public HelicopterLeaving, public ::testing::WithParamInterface<BoundsCase> {};

// The map is 4000 x 2000.
TEST_P(MapBounds, HoldTheBoxCorner) {
    const BoundsCase& c = GetParam();
    HelicopterRecord& h = add_helicopter(c.x, c.y, 1, "cobra", "Pilot");
    h.horizontal_speed = 3;
    h.vertical_speed = 4;
    h.tilt = 17;
    finish(h);
    EXPECT_EQ(h.x, c.expect_x);
    EXPECT_EQ(h.y, c.expect_y);
    EXPECT_EQ(h.horizontal_speed, c.horizontal_stopped ? 0 : 3);
    EXPECT_EQ(h.vertical_speed, c.vertical_stopped ? 0 : 4);
    EXPECT_EQ(h.tilt, c.levelled ? 0 : 17);
}

const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
const float INFINITE = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Edges, MapBounds,
    ::testing::Values(
        BoundsCase{"inside", 1000, 500, 1000, 500, false, false, false},
        BoundsCase{"on_the_left_bound", -50, 500, -50, 500, false, false, false},
        BoundsCase{"past_the_left", -50.5f, 500, -50, 500, true, false, false},
        BoundsCase{"on_the_right_bound", 3800, 500, 3800, 500, false, false, false},
        BoundsCase{"past_the_right", 3800.5f, 500, 3800, 500, true, false, false},
        BoundsCase{"on_the_top_bound", 1000, -100, 1000, -100, false, false, false},
        BoundsCase{"past_the_top", 1000, -101, 1000, -100, false, true, false},
        BoundsCase{"resting_on_the_floor", 1000, 1845, 1000, 1845, false, false, false},
        BoundsCase{"below_the_floor", 1000, 1900, 1000, 1845, false, true, true},
        BoundsCase{"past_a_corner", 5000, -500, 3800, -100, true, true, false},
        BoundsCase{"infinitely_far_right", INFINITE, 500, 3800, 500, true, false, false},
        BoundsCase{"infinitely_far_up", 1000, -INFINITE, 1000, -100, false, true, false},
        BoundsCase{"x_not_a_number", NOT_A_NUMBER, 500, -50, 500, true, false, false},
        BoundsCase{"y_not_a_number", 1000, NOT_A_NUMBER, 1000, -100, false, true, false}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.label); });

// A view that is not a number would never come back.
TEST_F(HelicopterLeaving, ANonFiniteHelicopterDoesNotMoveTheView) {
    free_camera = 0;
    followed_unit_name = "Varnel";
    HelicopterRecord& h = add_helicopter(NOT_A_NUMBER, 500, 1, "cobra", "Varnel");
    scroll_x = 5;
    scroll_y = 6;
    finish(h);
    EXPECT_EQ(scroll_x, 5);
    EXPECT_EQ(scroll_y, 6);
}

TEST_F(HelicopterLeaving, ADestroyedHelicopterIsRemovedAndTheWalkGoesOn) {
    HelicopterRecord& first = add_helicopter(500, 500, 1, "cobra", "A");
    HelicopterRecord& doomed = add_helicopter(1000, 500, 1, "huey", "B");
    add_helicopter(1500, 500, 1, "Schweizer", "C");
    first.health = 0;  // 0 is not destroyed
    finish(first);
    EXPECT_EQ(count_list(helicopter_list), 3);
    doomed.health = -1;
    finish(doomed);
    ASSERT_EQ(count_list(helicopter_list), 2);
    // The one before it is current, so the pass's walk goes on with "C".
    EXPECT_EQ(next_element(helicopter_list)->pilot_name, "C");
    EXPECT_EQ(helicopter_list.begin()->pilot_name, "A");
}

// [SECTION] real frames

class HelicopterLeavingFrames : public HelicopterLeaving {
  protected:
    void SetUp() override {
        HelicopterLeaving::SetUp();
        simulation_running = 1;
        make_probe_images();
    }
};

// A huey destroyed with its pilot and five riders: all six are on foot in
// that frame and the huey is gone at the end of its update.
TEST_F(HelicopterLeavingFrames, ADestroyedHueyPutsEveryoneOnFootAndIsGone) {
    for (int i = 0; i < 5; ++i) {
        SoldierRecord& s = add_soldier(1100 + 10 * float(i), 600, "R" + std::to_string(i), 2);
        s.riding_in = "Pilot";
    }
    HelicopterRecord& h = add_helicopter(1000, 500, 2, "huey", "Pilot");
    h.passengers = 5;
    h.health = -1;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(helicopter_list), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(soldier_named("R" + std::to_string(i))->riding_in, "");
    const SoldierRecord* pilot = soldier_named("Pilot");
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->x, 1120);
    EXPECT_EQ(pilot->y, 620);
    // The pilot came in at the end of the list.
    EXPECT_EQ(std::prev(soldier_list.end())->name, "Pilot");
}

// Enter released and the guided-missile key held in one frame of the
// player's cobra: the leaving step comes before the weapons step, so the
// missile that he fires as he leaves is of team 0.
TEST_F(HelicopterLeavingFrames, AMissileFiredInTheFrameOfLeavingCarriesTeamZero) {
    HelicopterRecord& h = add_helicopter(1000, 500, 2, "cobra", player_name);
    h.guided_missiles = 5, h.guided_reload = 20;
    // Enter is seen held in one frame and released in the next.
    pf::script_key_down(KEY_HELI_EXIT);
    pf::examine_keyboard();
    update_helicopters();
    ASSERT_EQ(h.has_pilot, 1);
    pf::script_key_up(KEY_HELI_EXIT);
    pf::script_key_down(KEY_HELI_GUIDED_MISSILE);
    pf::examine_keyboard();
    update_helicopters();
    pf::script_key_up(KEY_HELI_GUIDED_MISSILE);
    pf::examine_keyboard();
    ASSERT_TRUE(in_soldier_list(player_name));
    EXPECT_EQ(h.has_pilot, 0);
    ASSERT_EQ(count_list(guided_missile_list), 1);
    EXPECT_EQ(guided_missile_list.begin()->team, 0);
}

// The player boards by Enter in one frame's soldier pass; destroyed, his
// helicopter throws him out, and the soldier made for him is the player and
// the followed unit again.
TEST_F(HelicopterLeavingFrames, ThePlayerThrownOutIsThePlayerAgain) {
    free_camera = 0;
    // Someone not of team 1 before him, or the mission would be won.
    add_soldier(200, 1000, "Cywil", 0);
    SoldierRecord& player = add_soldier(1000, 1000, player_name, 1);
    followed_unit_name = player_name;
    HelicopterRecord& h = add_helicopter_beside(player, 0, 0, "huey");
    game.tap(28);  // Enter: down in one frame, released in the next
    ASSERT_EQ(h.pilot_name, player_name);
    ASSERT_FALSE(in_soldier_list(player_name));
    EXPECT_EQ(h.passengers, 1);
    h.health = -1;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(helicopter_list), 0);
    ASSERT_TRUE(in_soldier_list(player_name));
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_found, 1);
    EXPECT_EQ(viewer_kind, "kolo");
}

}  // namespace
