// The computer soldier's control step, called on its own: what it asks for
// with and without a target, on a route, at close range and unarmed, and the
// order of its random draws.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"

#include "core/world.h"

#include "simulation/soldiers/soldier_keys.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/route_graphs.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// The route row every test's soldier follows; it is both s.route_id and the row written in
// route_table.
constexpr int16_t ROUTE = 3;

// The numbers that random(n) gives, one per n, after seed.
std::vector<int32_t> draws(uint64_t seed, std::initializer_list<int32_t> ns) {
    // Reseeding first makes each call replay the same numbers from the start, so a test can
    // recompute what the control step drew.
    pf::seed_random(seed);
    std::vector<int32_t> out;
    for (int32_t n : ns) out.push_back(pf::random(n));
    return out;
}

// The first seed whose draws of ns pass the test; the generator is seeded
// with it.
template <class Test>
uint64_t seed_where(std::initializer_list<int32_t> ns, Test test) {
    // Seeds are tried from 1 upwards until the test accepts their draws; the generator is then
    // reseeded, because draws left it after those numbers, not before them.
    for (uint64_t seed = 1;; ++seed)
        if (test(draws(seed, ns))) {
            pf::seed_random(seed);
            return seed;
        }
}

class ComputerControl : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        clear_waypoints();
        s.x = 500;
        s.y = 500;
        s.team = 2;
        s.health = 100;
        s.route_id = ROUTE;
        // A route step of -1 is what the soldier holds when no route is being followed, as the
        // route tests expect after the goal.
        s.route_step = -1;
        // The shotgun cases show the shotgun is taken only below 49 pixels from the aim, so an aim
        // 5000 away keeps it out of every other test.
        s.aim_x = 5000;  // far: no shotgun
        s.aim_y = 5000;
        s.weapon = 1;
        // Set to 6 so that a step which asks for no weapon can be seen leaving request_weapon
        // unchanged.
        request_weapon = 6;
    }
    // No random weapon wish in this call (random(1000) is not 0 first).
    void control_without_wish() {
        // The first draw of the step is random(1000) and a 0 there starts a random weapon wish, so
        // any other first draw keeps the wish out of the test.
        seed_where({1000}, [](const std::vector<int32_t>& d) { return d[0] != 0; });
        control_computer_soldier(s);
    }
    GameHarness game;
    // A record outside the soldier list; the control step is handed it directly.
    SoldierRecord s;
};

TEST_F(ComputerControl, AlwaysWantsToBoardAndClearsTheOtherRequests) {
    request_fire = 1;
    request_move = 1;
    request_select = 1;
    request_board = 0;
    control_without_wish();
    EXPECT_EQ(request_board, 1);
    EXPECT_EQ(request_fire, 0);
    EXPECT_EQ(request_move, 0);
    EXPECT_EQ(request_select, 0);
}

struct Chase {
    const char* name;
    int health;
    float aim_x;
    int move;
};
void PrintTo(const Chase& c, std::ostream* out) {
    *out << c.name;
}
class ComputerChase : public ComputerControl, public ::testing::WithParamInterface<Chase> {};

// With a target he always fires, but walks towards aim_x only above 50 health: 51 walks, 50
// stands; an aim level with x 500 gives move 0.
TEST_P(ComputerChase, FiresAndWalksTowardsTheTargetOnlyAbove50) {
    const Chase c = GetParam();
    s.has_target = 1;
    s.health = int8_t(c.health);
    s.aim_x = c.aim_x;
    s.aim_y = 300;
    // Route step 2 with a waypoint present would be advanced if route work ran; its staying at 2
    // shows fighting skips it.
    s.route_step = 2;  // kept for later; no route work while fighting
    add_waypoint(0, 0);
    control_without_wish();
    EXPECT_EQ(request_fire, 1);
    EXPECT_EQ(request_move, c.move);
    EXPECT_EQ(request_jump, 0);
    EXPECT_EQ(s.route_step, 2);
}

const Chase CHASES[] = {
    {"Health51Right", 51, 900, +1}, {"Health51Left", 51, 100, -1}, {"Health51Level", 51, 500, 0},
    {"Health50", 50, 900, 0},       {"Health1", 1, 100, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, ComputerChase, ::testing::ValuesIn(CHASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct Shotgun {
    const char* name;
    float distance;
    int has_target;
    int has_shotgun;
    int wished;  // request_weapon before the step
    int weapon;  // in his hand afterwards
};
void PrintTo(const Shotgun& c, std::ostream* out) {
    *out << c.name;
}
class ComputerShotgun : public ComputerControl, public ::testing::WithParamInterface<Shotgun> {};

TEST_P(ComputerShotgun, TakesTheShotgunBelow49PixelsAtOnce) {
    const Shotgun c = GetParam();
    s.has_target = int8_t(c.has_target);
    s.has_shotgun = int8_t(c.has_shotgun);
    s.weapon_ready = 37;
    // The offsets form a 3-4-5 triangle, so the aim lies exactly `distance` away: 48 gives (28.8,
    // -38.4).
    s.aim_x = s.x + c.distance * 0.6f;
    s.aim_y = s.y - c.distance * 0.8f;
    request_weapon = c.wished;
    control_without_wish();
    // At 48 the weapon becomes 4 with or without a target; when request_weapon is already 4 the
    // hand keeps weapon 1.
    EXPECT_EQ(s.weapon, c.weapon);
    EXPECT_EQ(s.weapon_ready, 37);  // no switch, no readiness reset
    EXPECT_EQ(request_select, 0);
}

const Shotgun SHOTGUNS[] = {
    {"At48", 48, 1, 1, 1, 4},
    {"At48NoTarget", 48, 0, 1, 1, 4},
    {"At49", 49, 1, 1, 1, 1},
    {"At48WithoutShotgun", 48, 1, 0, 1, 1},
    {"At48ShotgunWished", 48, 1, 1, 4, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, ComputerShotgun, ::testing::ValuesIn(SHOTGUNS),
                         [](const auto& info) { return std::string(info.param.name); });

struct Arming {
    const char* name;
    int weapon, rockets, pistol, rifle, shotgun, machine_gun;
    int select, wished;  // request_select and request_weapon afterwards
};
void PrintTo(const Arming& c, std::ostream* out) {
    *out << c.name;
}
class ComputerArming : public ComputerControl, public ::testing::WithParamInterface<Arming> {};

// A soldier holding weapon 0 asks for a gun through request_select and request_weapon instead of
// changing it himself.
TEST_P(ComputerArming, AnUnarmedSoldierAsksForHisBestGun) {
    const Arming c = GetParam();
    s.weapon = int8_t(c.weapon);
    s.rockets = int8_t(c.rockets);
    s.has_pistol = int8_t(c.pistol);
    s.has_rifle = int8_t(c.rifle);
    s.has_shotgun = int8_t(c.shotgun);
    s.has_machine_gun = int8_t(c.machine_gun);
    control_without_wish();
    EXPECT_EQ(request_select, c.select);
    EXPECT_EQ(request_weapon, c.wished);
}

// The cases rank the guns as 3 over 4 over 1 over 5; rockets alone, or weapon 2 already in hand,
// ask for nothing and leave request_weapon at 6.
const Arming ARMINGS[] = {
    {"PistolAndMachineGun", 0, 0, 1, 0, 0, 1, 1, 3},
    {"PistolOnly", 0, 0, 1, 0, 0, 0, 1, 5},
    {"PistolAndRifle", 0, 0, 1, 1, 0, 0, 1, 1},
    {"RifleAndShotgun", 0, 0, 0, 1, 1, 0, 1, 4},
    {"AllFour", 0, 0, 1, 1, 1, 1, 1, 3},
    {"OnlyRockets", 0, 5, 0, 0, 0, 0, 0, 6},
    {"NothingAtAll", 0, 1, 0, 0, 0, 0, 0, 6},
    {"AlreadyArmed", 2, 0, 1, 0, 0, 1, 0, 6},
};
INSTANTIATE_TEST_SUITE_P(Cases, ComputerArming, ::testing::ValuesIn(ARMINGS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerControl, IdleSoldiersAskForWhatThePlayerSelectedLast) {
    // The player's "2" leaves request_weapon at 2 for everybody.
    SoldierRecord player;
    // The key goes down and then up, with the keyboard examined after each, so the player's
    // selection runs as a full press and leaves request_weapon at 2, shared by every soldier.
    pf::script_key_down(KEY_WEAPON_1 + 1);
    pf::examine_keyboard();
    control_player_soldier(player);
    pf::script_key_up(KEY_WEAPON_1 + 1);
    pf::examine_keyboard();
    control_player_soldier(player);
    ASSERT_EQ(request_weapon, 2);

    s.rockets = 5;
    s.weapon_ready = 100;
    // Neither the random(1000) nor the random(500) draw is 0, so no wish of his own; ready at 100
    // with rockets, he selects whatever request_weapon already holds.
    seed_where({1000, 500}, [](const std::vector<int32_t>& d) { return d[0] != 0 && d[1] != 0; });
    control_computer_soldier(s);
    EXPECT_EQ(request_select, 1);
    EXPECT_EQ(request_weapon, 2);

    // Not ready yet: no wish.
    s.weapon_ready = 99;
    control_without_wish();
    EXPECT_EQ(request_select, 0);
}

TEST_F(ComputerControl, AnIdleWishNowAndThenPicksAWeaponOfItsOwn) {
    s.weapon_ready = 100;
    const uint64_t seed = seed_where(
        {1000, 500, 6}, [](const std::vector<int32_t>& d) { return d[0] != 0 && d[1] == 0; });
    control_computer_soldier(s);
    EXPECT_EQ(request_select, 1);
    EXPECT_EQ(request_weapon, draws(seed, {1000, 500, 6})[2] + 1);
}

TEST_F(ComputerControl, ARandomWishNowAndThenAsksForWeapons1To5) {
    const uint64_t seed =
        seed_where({1000, 4}, [](const std::vector<int32_t>& d) { return d[0] == 0; });
    control_computer_soldier(s);
    EXPECT_EQ(request_select, 1);
    EXPECT_EQ(request_weapon, draws(seed, {1000, 4})[1] + 1);
}

struct Destination {
    const char* name;
    float x, destination_x;
    bool redrawn;
};
void PrintTo(const Destination& c, std::ostream* out) {
    *out << c.name;
}
class ComputerDestination : public ComputerControl,
                            public ::testing::WithParamInterface<Destination> {};

TEST_P(ComputerDestination, IsDrawnAnewOnlyWhenReachedExactly) {
    const Destination c = GetParam();
    s.x = c.x;
    s.destination_x = c.destination_x;
    // The expected value is random(4000), so the width 4000.4 is cut to its whole part before
    // drawing, and being the first draw after seed 5, the destination draw comes before any other
    // in the step.
    map_width = 4000.4f;
    pf::seed_random(5);
    control_computer_soldier(s);
    const float expected = c.redrawn ? float(draws(5, {4000})[0]) : c.destination_x;
    EXPECT_EQ(s.destination_x, expected);
}

// A destination of 0 counts as none even when x is also 0; half a pixel short is not reached.
const Destination DESTINATIONS[] = {
    {"Reached", 700, 700, true},
    {"HalfAPixelShort", 700.5f, 700, false},
    {"NoDestination", 0, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ComputerDestination, ::testing::ValuesIn(DESTINATIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// A route of two cells towards waypoint 2 at (1000, 600) and then waypoint 1.
class ComputerRoute : public ComputerControl {
  protected:
    // Four waypoints at height 600, indexes 0 to 3; cell 1 of the route holds waypoint 2 at (1000,
    // 600) and cell 0 waypoint 1, and the step counts down from 1 towards 0.
    void SetUp() override {
        ComputerControl::SetUp();
        add_waypoint(100, 600);
        add_waypoint(500, 600);
        add_waypoint(1000, 600);
        add_waypoint(1500, 600);
        route_table.at(ROUTE, 0) = 1;
        route_table.at(ROUTE, 1) = 2;
        s.route_step = 1;
    }
};

struct Follow {
    const char* name;
    float dx, dy;  // the reference point from the waypoint
    int move;
    int16_t route_step;
    bool jumps;
};
void PrintTo(const Follow& c, std::ostream* out) {
    *out << c.name;
}
class ComputerFollow : public ComputerRoute, public ::testing::WithParamInterface<Follow> {};

TEST_P(ComputerFollow, WalksJumpsAndClimbsToTheNextWaypoint) {
    const Follow c = GetParam();
    // The reference point is set through soldier_x_at and soldier_y_at, so the cases can be given
    // relative to the waypoint itself.
    s.x = soldier_x_at(1000 + c.dx);
    s.y = soldier_y_at(600 + c.dy);
    // The jump draw is neither 1 (jump) nor 0 (slide down).
    const uint64_t seed = seed_where(
        {1000, 100}, [](const std::vector<int32_t>& d) { return d[0] != 0 && d[1] > 1; });
    control_computer_soldier(s);
    EXPECT_EQ(request_move, c.move);
    EXPECT_EQ(s.route_step, c.route_step);
    // Where no jump is forced, request_jump takes the random(100) draw itself; the seed keeps it
    // above 1, away from the jump and slide values.
    EXPECT_EQ(request_jump, c.jumps ? 1 : draws(seed, {1000, 100})[1]);
}

// Reaching needs the reference point within 14 pixels sideways and not 40 below; a reached
// waypoint drops the step from 1 to 0, and a jump needs him strictly below it and at most 4 pixels
// aside.
const Follow FOLLOWS[] = {
    {"FarLeft", -300, 0, +1, 1, false},
    {"FarRight", 300, 0, -1, 1, false},
    {"Reached14Away", -14, 0, +1, 0, false},
    {"NotReached15Away", -15, 0, +1, 1, false},
    {"UnderIt4Aside", 4, 40, -1, 1, true},
    {"UnderIt5Aside", 5, 40, -1, 1, false},
    {"RightUnderIt", 0, 40, 0, 1, true},
    {"AboveIt", 0, -40, 0, 1, false},
    // The jump window's left side, and its height: only strictly below it.
    {"UnderIt4AsideLeft", -4, 40, +1, 1, true},
    {"UnderIt5AsideLeft", -5, 40, +1, 1, false},
    {"APixelBelowIt", 0, 1, 0, 0, true},
    {"LevelWithIt", 0, 0, 0, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ComputerFollow, ::testing::ValuesIn(FOLLOWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComputerRoute, TheRandomDrawsComeInTheirOrder) {
    s.weapon_ready = 100;
    s.x = soldier_x_at(700);
    s.y = soldier_y_at(600);
    const uint64_t seed = seed_where({1000, 100, 500}, [](const std::vector<int32_t>& d) {
        return d[0] != 0 && d[1] != 1 && d[2] != 0;
    });
    control_computer_soldier(s);
    // The first call's request_jump equals the second draw, and after the replayed call the next
    // number equals the fourth, so the step draws exactly random(1000), random(100) and
    // random(500), in that order.
    const std::vector<int32_t> replay = draws(seed, {1000, 100, 500, 1000000});
    EXPECT_EQ(request_jump, replay[1]);
    pf::seed_random(seed);
    control_computer_soldier(s);
    EXPECT_EQ(pf::random(1000000), replay[3]);
}

TEST_F(ComputerRoute, AfterTheGoalANewRouteIsPlanned) {
    s.route_step = 0;
    s.x = soldier_x_at(500);
    s.y = soldier_y_at(600);
    // Reaching waypoint 1 at the last cell, step 0, ends the route with -1.
    control_without_wish();
    EXPECT_EQ(s.route_step, -1);
    link_waypoints(0, 1);
    link_waypoints(1, 2);
    link_waypoints(2, 3);
    // Goal 3, from waypoint 1: 1 - 2 - 3.
    seed_where({1000, 3}, [](const std::vector<int32_t>& d) { return d[0] != 0 && d[1] == 3; });
    control_computer_soldier(s);
    EXPECT_EQ(s.route_step, 1);
    EXPECT_EQ(route_table.at(ROUTE, 1), 2);
    EXPECT_EQ(request_move, +1);
}

TEST_F(ComputerControl, ThreeWaypointsPlanNothing) {
    for (int i = 0; i < 3; ++i) add_waypoint(100.0f * float(i), 600);
    link_waypoints(0, 1);
    link_waypoints(1, 2);
    const uint64_t seed =
        seed_where({1000}, [](const std::vector<int32_t>& d) { return d[0] != 0; });
    control_computer_soldier(s);
    EXPECT_EQ(s.route_step, -1);
    EXPECT_EQ(request_move, 0);
    // Only the weapon wish drew.
    const int32_t next = pf::random(1000000);
    // With three waypoints no goal is drawn: the number after the weapon draw is the second of
    // this replay.
    EXPECT_EQ(next, draws(seed, {1000, 1000000})[1]);
}

// Routes come from files: a cell or an index that leads nowhere ends the
// route instead of being read outside the tables.
struct BrokenRoute {
    const char* name;
    int16_t route_id, route_step;
    float cell;
};
void PrintTo(const BrokenRoute& c, std::ostream* out) {
    *out << c.name;
}
class ComputerBrokenRoute : public ComputerRoute,
                            public ::testing::WithParamInterface<BrokenRoute> {};

// Each case points the route at a row, step or cell that names no waypoint; the step must end the
// route and ask for no movement.
TEST_P(ComputerBrokenRoute, EndsTheRoute) {
    const BrokenRoute c = GetParam();
    s.route_id = c.route_id;
    s.route_step = c.route_step;
    route_table.at(ROUTE, 1) = c.cell;
    control_without_wish();
    EXPECT_EQ(s.route_step, -1);
    EXPECT_EQ(request_move, 0);
}

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();
// Cells are floats, so a cell must be whole, non-negative, finite and at most 3, the last waypoint
// index, to be followed; steps below -1 and past the cells are refused too.
const BrokenRoute BROKEN_ROUTES[] = {
    {"RouteIdBelowTheTable", -1, 1, 2},   {"RouteIdAfterTheTable", ROUTE_ROW_LIMIT + 1, 1, 2},
    {"RouteIdFarOut", 32767, 1, 2},       {"StepAfterTheCells", ROUTE, 1001, 2},
    {"StepFarOut", ROUTE, 5000, 2},       {"StepBelowMinus1", ROUTE, -5, 2},
    {"CellNotWhole", ROUTE, 1, 2.5f},     {"CellAfterTheLastWaypoint", ROUTE, 1, 4},
    {"CellNegative", ROUTE, 1, -1},       {"CellNotANumber", ROUTE, 1, NOT_A_NUMBER},
    {"CellInfinite", ROUTE, 1, INFINITE},
};
INSTANTIATE_TEST_SUITE_P(Cases, ComputerBrokenRoute, ::testing::ValuesIn(BROKEN_ROUTES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
