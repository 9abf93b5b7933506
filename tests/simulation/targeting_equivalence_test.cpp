// The targeting looks only at the soldiers near the visited one and at the
// triangles near each sight line, through grids; the step must leave exactly
// what the plain walks over every soldier and every triangle leave: the same
// records, the same random draws, the same current triangle. Compared here on
// random worlds built to hit the boundaries: whole, half and quarter pixels,
// soldiers just in and out of range and on the grid's cell borders, slivers,
// level and upright sides, huge triangles, riders whose seats move them far,
// nameless soldiers, positions that are no number, and far-off coordinates.
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/workers.h"

#include "geometry/geometry.h"

#include "core/world.h"

#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_steps.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/soldier_targeting.h"

#include "tests/simulation/random_triangles.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

struct Shape {
    const char* name;
    float centre;  // far from the origin for the rounding of large values
    float spread;  // units and triangles within +-spread of the centre
    int soldiers, helicopters, triangles;
};

const Shape SHAPES[] = {
    {"crowded", 0, 600, 40, 3, 300},
    {"wide", 0, 3000, 80, 5, 800},
    {"open", 0, 1500, 50, 2, 20},
    {"far away", 1.0e6f, 1500, 50, 4, 400},
};

const char* const PILOTS[] = {"Alfa", "Bravo", "", " ", "Pusty"};

// Each a chance in ten.
using enum TriangleKind;
const TriangleKind TRIANGLE_KINDS[] = {
    Huge,  FewPixels, FewPixels, TwoCornersInOnePlace, CornersOnALine, Thin, LevelAndUprightSides,
    Plain, Plain,     Plain};

class RandomWorld : public RandomTriangles {
  public:
    RandomWorld(const Shape& shape, unsigned seed)
        : RandomTriangles(shape.centre, seed), shape_(shape) {}

    void build() {
        clear_soldier_world();
        clear_list(triangle_list);
        add_triangles(shape_.triangles, shape_.spread, shape_.spread / 2, TRIANGLE_KINDS);
        for (int i = 0; i < shape_.helicopters; ++i) {
            HelicopterRecord* h = add_element(helicopter_list);
            h->x = coordinate(shape_.spread);
            h->y = coordinate(shape_.spread / 2);
            h->horizontal_speed = float(pick(-8, 8)) / 2;
            h->vertical_speed = float(pick(-8, 8)) / 4;
            h->tilt = float(pick(-400, 400)) / 8;
            h->facing_left = int8_t(pick(0, 1));
            h->pilot_name = PILOTS[pick(0, 4)];
            h->team = int8_t(pick(0, 3));
        }
        for (int i = 0; i < shape_.soldiers; ++i) {
            float x = coordinate(shape_.spread), y = coordinate(shape_.spread / 2);
            place_at_an_edge(x, y);
            const std::string name = pick(0, 9) == 0 ? "" : "s" + std::to_string(i);
            SoldierRecord& s = add_soldier(x, y, name, pick(0, 3));
            s.vertical_speed = float(pick(0, 12)) / 4;
            s.has_parachute = int8_t(pick(0, 1));
            s.aim_x = 5, s.aim_y = 6, s.has_target = int8_t(pick(0, 1));
            const int ride = pick(0, 9);
            s.riding_in = ride < 5 ? "" : ride < 8 ? PILOTS[pick(0, 4)] : "gone";
            s.destination_x = coordinate(shape_.spread);
        }
    }

  private:
    // Now and then just in or out of range of the soldier before, on a cell
    // border of the soldiers' grid (and the next one just in range across
    // it), or nowhere at all.
    void place_at_an_edge(float& x, float& y) {
        const float offsets[] = {998, 998.5f, 998.75f, 999, -998, -998.5f, -999};
        const int partner_axis = next_partner_axis_;
        next_partner_axis_ = -1;
        const int kind = partner_axis >= 0 ? 0 : pick(0, 11);
        switch (kind) {
            case 0:
            case 1: {
                if (count_list(soldier_list) == 0) return;
                const SoldierRecord& before =
                    *select_element(soldier_list, count_list(soldier_list) - 1);
                const float d = offsets[pick(0, 6)];
                x = before.x, y = before.y;
                const int axis = partner_axis >= 0 ? partner_axis : pick(0, 1);
                (axis == 0 ? x : y) += d;
                return;
            }
            case 2:
            case 3: {
                next_partner_axis_ = pick(0, 1);
                float& v = next_partner_axis_ == 0 ? x : y;
                v = std::round(v / 1024) * 1024 - float(pick(0, 2)) / 2;
                return;
            }
            case 4:
                (pick(0, 1) ? x : y) = odd();
                return;
            default:
                return;
        }
    }

    const Shape& shape_;
    int next_partner_axis_ = -1;  // 0 x, 1 y: the next soldier goes across a border
};

// What one targeting step leaves behind.
struct Outcome {
    std::vector<uint32_t> soldier_bits;
    std::vector<std::string> riding;
    int32_t next_draw;
    int32_t current_triangle;
    int found;

    bool operator==(const Outcome&) const = default;
};

Outcome outcome() {
    Outcome o;
    o.found = 0;
    for (const SoldierRecord& s : soldier_list) {
        for (float v : {s.x, s.y, s.vertical_speed, s.aim_x, s.aim_y})
            o.soldier_bits.push_back(std::bit_cast<uint32_t>(v));
        o.soldier_bits.push_back(uint32_t(s.has_target));
        o.riding.push_back(s.riding_in);
        o.found += s.has_target == 1;
    }
    o.next_draw = pf::random(1 << 30);
    o.current_triangle = list_index(triangle_list);
    return o;
}

Outcome run_steps(const Shape& shape, unsigned seed, SearchMethod method, int steps) {
    RandomWorld world(shape, seed);
    world.build();
    set_search_methods({.targeting = method, .sight_lines = method});
    pf::seed_random(seed);
    for (int i = 0; i < steps; ++i) target_soldiers();
    set_search_methods({.targeting = SearchMethod::Game, .sight_lines = SearchMethod::Game});
    return outcome();
}

class TargetingEquivalence : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.started()); }
    GameHarness game;
};

TEST_F(TargetingEquivalence, TheGridGivesThePlainWalksTargetsOnRandomWorlds) {
    int found = 0, units = 0, changed_by_triangles = 0;
    for (const Shape& shape : SHAPES) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            // Three steps: the later ones start from rounded positions and
            // riders already seated (or jumped out).
            const Outcome indexed = run_steps(shape, seed, SearchMethod::Game, 3);
            const Outcome plain = run_steps(shape, seed, SearchMethod::Plain, 3);
            ASSERT_EQ(indexed, plain) << shape.name << " seed " << seed;
            found += indexed.found;
            units += shape.soldiers;
            // The same world without its triangles: the sight lines mattered.
            RandomWorld world(shape, seed);
            world.build();
            clear_list(triangle_list);
            pf::seed_random(seed);
            for (int i = 0; i < 3; ++i) target_soldiers();
            changed_by_triangles += outcome().found != indexed.found;
        }
    }
    // Both answers came up often, and the triangles hid targets in most worlds.
    EXPECT_GT(found, units / 5);
    EXPECT_LT(found, units * 4 / 5);
    EXPECT_GT(changed_by_triangles, 16);
    clear_soldier_world();
    clear_list(triangle_list);
}

// The sight lines tested ahead on several threads leave what one thread
// leaves, step after step: riders seated and jumped out (also with several
// helicopters of one pilot), positions that are no number, far-off worlds.
TEST_F(TargetingEquivalence, AnyNumberOfWorkersGivesTheOneThreadTargetsStepByStep) {
    constexpr int STEPS = 4;
    const int workers[] = {1, 2, 8};
    int64_t taken = 0, tested_in_walk = 0;
    for (const Shape& shape : SHAPES) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            std::vector<Outcome> by_workers[3];
            for (int w = 0; w < 3; ++w) {
                pf::set_worker_count(workers[w]);
                const TargetingAheadCounts before = targeting_ahead_counts();
                RandomWorld world(shape, seed);
                world.build();
                pf::seed_random(seed);
                for (int i = 0; i < STEPS; ++i) {
                    target_soldiers();
                    by_workers[w].push_back(outcome());
                }
                if (workers[w] > 1) {
                    taken += targeting_ahead_counts().taken - before.taken;
                    tested_in_walk +=
                        targeting_ahead_counts().tested_in_walk - before.tested_in_walk;
                }
            }
            for (int w = 1; w < 3; ++w)
                for (int i = 0; i < STEPS; ++i)
                    ASSERT_EQ(by_workers[w][size_t(i)], by_workers[0][size_t(i)])
                        << shape.name << " seed " << seed << " workers " << workers[w] << " step "
                        << i;
        }
    }
    pf::set_worker_count(0);
    // The walk took nearly all of its answers from the workers.
    EXPECT_GT(taken, 1000);
    EXPECT_LT(tested_in_walk, taken / 20);
    clear_soldier_world();
    clear_list(triangle_list);
}

// A rider jumps out of the first of two helicopters of one pilot, so the
// second does not seat him: the workers, who cannot know the draws, foresaw
// him far off in the second. A later enemy must still see him where he is,
// and not take the answer foreseen for another soldier behind a wall.
TEST_F(TargetingEquivalence, AJumpOutUndoesTheForesightOfALaterVisit) {
    const auto build = [] {
        clear_soldier_world();
        clear_list(triangle_list);
        for (float x : {-110.0f, 5000.0f}) {
            HelicopterRecord* h = add_element(helicopter_list);
            h->x = x, h->y = 0;
            h->pilot_name = "Alfa";
        }
        SoldierRecord& rider = add_soldier(0, 0, "rider", 2);
        rider.riding_in = "Alfa";
        rider.has_parachute = 1;
        // Right under the seat of the first: 110 in from its corner, then 35
        // along the level hull.
        rider.destination_x = std::round(35 * heading_dx(90));
        add_soldier(0, 800, "behind the wall", 2);
        add_soldier(0, 400, "watcher", 1);
        add_triangle(-500, 500, 500, 500, 0, 700, 1);
    };
    const int workers[] = {1, 2, 8};
    Outcome outcomes[3];
    int64_t tested_in_walk = 0;
    for (int w = 0; w < 3; ++w) {
        pf::set_worker_count(workers[w]);
        build();
        const TargetingAheadCounts before = targeting_ahead_counts();
        pf::seed_random(3);
        target_soldiers();
        if (w > 0)
            tested_in_walk += targeting_ahead_counts().tested_in_walk - before.tested_in_walk;
        outcomes[w] = outcome();
        const SoldierRecord& rider = *select_element(soldier_list, 0);
        const SoldierRecord& watcher = *select_element(soldier_list, 2);
        ASSERT_EQ(rider.riding_in, " ");
        ASSERT_LT(std::fabs(rider.x), 200.0f);
        // The watcher aims into the rider's box, at the first helicopter.
        ASSERT_EQ(watcher.has_target, 1);
        EXPECT_LT(watcher.aim_y, 300.0f);
    }
    pf::set_worker_count(0);
    EXPECT_EQ(outcomes[1], outcomes[0]);
    EXPECT_EQ(outcomes[2], outcomes[0]);
    EXPECT_GT(tested_in_walk, 0);
    clear_soldier_world();
    clear_list(triangle_list);
}

// Two enemies just in and out of range of each other across a cell border
// of the soldiers' grid, along either axis, each seen from the other.
TEST_F(TargetingEquivalence, EnemiesAcrossACellBorderOfTheSoldiersGrid) {
    const float borders[] = {0, 1024, -1024, 2048 * 977};
    const float offsets[] = {997, 998, 998.5f, 998.75f, 999, -997, -998, -998.5f, -998.75f, -999};
    int found = 0;
    for (float border : borders) {
        for (float offset : offsets) {
            for (int axis = 0; axis < 2; ++axis) {
                Outcome outcomes[2];
                for (int m = 0; m < 2; ++m) {
                    clear_soldier_world();
                    clear_list(triangle_list);
                    const float x = axis == 0 ? border : 7, y = axis == 0 ? 7 : border;
                    add_soldier(x, y, "a", 1);
                    add_soldier(x + (axis == 0 ? offset : 0), y + (axis == 0 ? 0 : offset), "b", 2);
                    const SearchMethod way = m == 0 ? SearchMethod::Game : SearchMethod::Plain;
                    set_search_methods({.targeting = way, .sight_lines = way});
                    pf::seed_random(7);
                    target_soldiers();
                    outcomes[m] = outcome();
                }
                set_search_methods(
                    {.targeting = SearchMethod::Game, .sight_lines = SearchMethod::Game});
                ASSERT_EQ(outcomes[0], outcomes[1])
                    << "border " << border << " offset " << offset << " axis " << axis;
                found += outcomes[0].found;
            }
        }
    }
    EXPECT_GT(found, 40);
    EXPECT_LT(found, 120);
    clear_soldier_world();
}

// The single test on its own: the same answer, the same sight_blocked and
// the last triangle current, for segments of every direction, upright and
// level ones and single points among them.
TEST_F(TargetingEquivalence, OneSightLineGivesThePlainWalksAnswer) {
    std::mt19937 rng(99);
    const auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    RandomWorld world(SHAPES[1], 5);
    world.build();
    prepare_sight_lines();
    int blocked = 0;
    const int tests = 20000;
    for (int i = 0; i < tests; ++i) {
        const int32_t ax = at(-3000, 3000), ay = at(-1500, 1500);
        int32_t bx = ax + at(-600, 600), by = ay + at(-600, 600);
        if (i % 5 == 1) bx = ax;
        if (i % 5 == 2) by = ay;
        if (i % 17 == 0) bx = ax, by = ay;
        reset_list(triangle_list);
        set_search_methods({.sight_lines = SearchMethod::Plain});
        const bool plain = sight_is_free(ax, ay, bx, by);
        const int32_t plain_blocked = sight_blocked, plain_current = list_index(triangle_list);
        reset_list(triangle_list);
        set_search_methods({.sight_lines = SearchMethod::Game});
        const bool indexed = sight_is_free(ax, ay, bx, by);
        ASSERT_EQ(indexed, plain) << "from " << ax << "," << ay << " to " << bx << "," << by;
        ASSERT_EQ(sight_blocked, plain_blocked);
        ASSERT_EQ(list_index(triangle_list), plain_current);
        blocked += !plain;
    }
    EXPECT_GT(blocked, tests / 10);
    EXPECT_LT(blocked, tests * 9 / 10);
    clear_soldier_world();
    clear_list(triangle_list);
}

}  // namespace
