// The passenger count of a helicopter that the computer pilots' targeting
// never counts anew: the player's, and one flown by a pilot of team 0. Riders
// board it and then stop riding (a parachute jump-out, death in the seat,
// Enter, death while asleep), over and over; each time the count must come
// back to where it began, or the seats fill with riders long gone.
#include <gtest/gtest.h>
#include <string>

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/soldiers/soldier_keys.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr float HELI_X = 300, HELI_Y = 200;
// The seat of a level helicopter facing right, from its corner.
constexpr float SEAT_DX = 110 + 35;
constexpr int CYCLES = 30;

class PassengerCount : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_damage_world();
        simulation_running = 1;
    }
    // One frame with the helicopter held where it was put.
    bool frame_in_place(HelicopterRecord& h) {
        h.x = HELI_X, h.y = HELI_Y, h.vertical_speed = 0, h.horizontal_speed = 0, h.tilt = 0;
        h.facing_left = 0;
        return game.frame();
    }
    // A computer soldier of the helicopter's team within its boarding reach,
    // with a parachute and no destination yet; he boards in the next frame.
    static SoldierRecord& rider_beside(const HelicopterRecord& h, const std::string& name) {
        SoldierRecord& s = add_soldier(HELI_X + 128 - 7, HELI_Y + 128 - 10, name, h.team);
        s.has_parachute = 1;
        return s;
    }
    GameHarness game;
};

// The player flies a huey; he took one count when he sat down. Thirty riders
// jump out over their destination and thirty die in their seats: the count is
// his own again, and the next rider still finds a seat.
TEST_F(PassengerCount, JumpOutsAndDeathsInThePlayersHueyLeaveTheCountWhereItBegan) {
    HelicopterRecord& h = add_helicopter(HELI_X, HELI_Y, 1, "huey", "Varnel");
    h.passengers = 1;
    for (int i = 0; i < CYCLES; ++i) {
        SCOPED_TRACE(i);
        SoldierRecord& jumper = rider_beside(h, "Skoczek");
        ASSERT_TRUE(frame_in_place(h));
        ASSERT_EQ(jumper.riding_in, "Varnel");
        ASSERT_EQ(h.passengers, 2);
        jumper.destination_x = HELI_X + SEAT_DX;  // right under his seat
        ASSERT_TRUE(frame_in_place(h));
        ASSERT_EQ(jumper.riding_in, " ");
        EXPECT_EQ(h.passengers, 1);
        clear_list(soldier_list);

        SoldierRecord& doomed = rider_beside(h, "Ranny");
        ASSERT_TRUE(frame_in_place(h));
        ASSERT_EQ(doomed.riding_in, "Varnel");
        doomed.health = -1;
        ASSERT_TRUE(frame_in_place(h));
        ASSERT_FALSE(in_soldier_list("Ranny"));
        EXPECT_EQ(h.passengers, 1);
        clear_list(soldier_list);
        clear_list(pickup_list);  // his medkit would heal the next one
        clear_list(corpse_list);
    }
    EXPECT_EQ(h.passengers, 1);
    SoldierRecord& last = rider_beside(h, "Ostatni");
    ASSERT_TRUE(frame_in_place(h));
    EXPECT_EQ(last.riding_in, "Varnel");
    EXPECT_EQ(h.passengers, 2);
}

// A huey flown by a pilot of team 0 is not recounted either: the player's
// soldier of team 0 boards it with Enter and leaves it with Enter thirty times.
TEST_F(PassengerCount, EnterInAndOutOfANeutralHueyLeavesTheCountWhereItBegan) {
    HelicopterRecord& h = add_helicopter(HELI_X, HELI_Y, 0, "huey", "Neutralny");
    h.passengers = 1;
    SoldierRecord& player = add_soldier(0, 0, "Varnel", 0);
    const auto enter = [&] {
        player.x = HELI_X + 128 - 7, player.y = HELI_Y + 128 - 10, player.vertical_speed = 0;
        game.key_down(KEY_BOARD);
        ASSERT_TRUE(frame_in_place(h));
        game.key_up(KEY_BOARD);
        ASSERT_TRUE(frame_in_place(h));
    };
    for (int i = 0; i < CYCLES; ++i) {
        SCOPED_TRACE(i);
        enter();
        ASSERT_EQ(player.riding_in, "Neutralny");
        ASSERT_EQ(h.passengers, 2);
        enter();
        ASSERT_EQ(player.riding_in, "");
        EXPECT_EQ(h.passengers, 1);
    }
    EXPECT_EQ(h.passengers, 1);
}

struct SleeperCase {
    const char* label;
    float x;  // the sleeper's corner; the headless screen is 1024 x 768 at (0, 0)
    int health;
    bool gone;
    int expect_passengers;
};

void PrintTo(const SleeperCase& c, std::ostream* os) {
    *os << c.label;
}

class SleepingRider : public PassengerCount, public ::testing::WithParamInterface<SleeperCase> {};

// A rider asleep far off rides on in his record; killed there he rides no
// more. One who wakes in the frame of the hit goes on riding awake.
TEST_P(SleepingRider, DyingAsleepTakesHimOffTheCount) {
    const SleeperCase& c = GetParam();
    HelicopterRecord& h = add_helicopter(HELI_X, HELI_Y, 1, "huey", "Varnel");
    h.passengers = 2;
    DormantSoldierRecord& d = *add_element(dormant_soldier_list);
    d.x = c.x, d.y = 300, d.team = 1, d.health = int8_t(c.health), d.riding_in = "Varnel";
    BulletRecord& b = *add_element(bullet_list);
    b.x = c.x + 7, b.y = 300 + 16, b.team = 2;
    wake_dormant_soldiers();
    EXPECT_EQ(count_list(dormant_soldier_list) + count_list(soldier_list), c.gone ? 0 : 1);
    EXPECT_EQ(h.passengers, c.expect_passengers);
}

INSTANTIATE_TEST_SUITE_P(PassengerCount, SleepingRider,
                         ::testing::Values(SleeperCase{"KilledAsleep", 3000, 0, true, 1},
                                           SleeperCase{"WoundedAsleep", 3000, 5, false, 2},
                                           SleeperCase{"WokenInTheFrameOfTheHit", 500, 0, false,
                                                       2}),
                         [](const ::testing::TestParamInfo<SleeperCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
