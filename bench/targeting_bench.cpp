// The soldier targeting step's cost per frame, headless: 1000 soldiers of
// three teams standing and falling over a generated large map (20000
// triangles along a wavy surface), and helicopters of each team with riders.
// Every soldier looks for enemies within 999 pixels, each through a sight
// line against the triangles.
//
// The same steps run twice from the same world and the same random seed:
// the game's way (the soldiers near each one through their grid, the sight
// lines through the triangle grid) and the plain way (the whole soldier list
// for every soldier and every helicopter, every triangle for every sight
// line). The worlds and the random draws must come out the same after every
// step; the times and their ratio are printed.
//
//   bench_targeting [base folder]   (default: the program's folder)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/sight_lines.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_steps.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/soldier_targeting.h"

#include "bench/bench_support.h"
#include "bench/compare.h"
#include "bench/gathered_sight_walk.h"
#include "bench/surface_map.h"
#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::Clock;
using bench::ms_since;
using bench::SURFACE_MAP_WIDTH;
using worldgen::wavy_surface;

constexpr int STEPS = 40;
// The plain walk takes seconds a step: fewer steps.
constexpr int PLAIN_STEPS = 2;
constexpr int SOLDIERS = 1000, HELICOPTERS = 30, RIDERS_PER_HELICOPTER = 3;
constexpr uint64_t SEED = 2024;

void build_map() {
    std::mt19937 rng(SEED);
    clear_list(triangle_list);
    clear_list(soldier_list);
    clear_list(helicopter_list);
    bench::add_surface_ground();
    std::uniform_real_distribution<float> along(100, SURFACE_MAP_WIDTH - 100), above(0, 600);
    for (int i = 0; i < HELICOPTERS; ++i) {
        HelicopterRecord* h = add_element(helicopter_list);
        h->x = std::round(along(rng));
        h->y = wavy_surface(h->x) - 700;
        h->tilt = float(i % 7) * 3 - 9;
        h->facing_left = int8_t(i % 2);
        h->pilot_name = "Pilot" + std::to_string(i);
        h->team = int8_t(1 + i % 3);
        h->health = 100;
    }
    for (int i = 0; i < SOLDIERS; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        s->x = std::round(along(rng));
        // A third on the surface, the rest falling from up to 600 pixels.
        s->y = wavy_surface(s->x + 12) - 33 - (i % 3 == 0 ? 0 : std::round(above(rng)));
        s->name = "Bench" + std::to_string(i);
        s->team = int8_t(1 + i % 3);
        s->health = 100;
        s->has_parachute = int8_t(i % 2);
        s->destination_x = along(rng);
        if (i < HELICOPTERS * RIDERS_PER_HELICOPTER) {
            const int h = i / RIDERS_PER_HELICOPTER;
            s->riding_in = "Pilot" + std::to_string(h);
            s->team = int8_t(1 + h % 3);
        }
    }
}

// The soldiers' targeting results and the next random draw.
uint64_t world_hash() {
    uint64_t hash = worldgen::soldiers_hash();
    for (const SoldierRecord& s : soldier_list) {
        hash = worldgen::mix(hash, s.aim_x);
        hash = worldgen::mix(hash, s.aim_y);
        hash = worldgen::mix(hash, float(s.has_target));
        hash = worldgen::mix(hash, float(s.riding_in.size()));
    }
    return worldgen::mix(hash, float(pf::random(1 << 20)));
}

struct Run : bench::MethodRun {
    int with_target = 0;  // after the last step
};

Run run_steps(SearchMethod method, int steps) {
    build_map();
    set_search_methods({.targeting = method, .sight_lines = method});
    pf::seed_random(SEED);
    Run run;
    // The draw that the hash takes is made in both runs alike.
    for (int f = 0; f < steps; ++f) bench::run_step(run, target_soldiers, world_hash);
    for (const SoldierRecord& s : soldier_list) run.with_target += s.has_target == 1;
    set_search_methods({});
    return run;
}

// The sight lines of one step (every soldier to every enemy in range, from
// the map as built), each tested by the game's walk and by the gathered walk
// it replaced, three times over, alternating; both must give every answer
// alike.
bool compare_sight_walks() {
    build_map();
    prepare_sight_lines();
    std::vector<SightLine> lines;
    for (const SoldierRecord& s : soldier_list) {
        for (const SoldierRecord& o : soldier_list) {
            if (o.team == s.team) continue;
            const int32_t ax = int32_t(std::lround(s.x)), ay = int32_t(std::lround(s.y));
            const int32_t bx = int32_t(std::lround(o.x)), by = int32_t(std::lround(o.y));
            if (std::hypot(double(bx - ax), double(by - ay)) + 1 >= 1000) continue;
            lines.push_back({ax + 10, ay + 5, bx + 10, by + 5});
        }
    }
    std::vector<char> game_answers(lines.size()), walk_answers(lines.size()),
        gathered_answers(lines.size());
    double game_ms = 0, walk_ms = 0, gathered_ms = 0;
    for (int round = 0; round < 3; ++round) {
        auto start = Clock::now();
        for (size_t i = 0; i < lines.size(); ++i) game_answers[i] = any_triangle_crosses(lines[i]);
        game_ms += ms_since(start);
        // The same walk with no look at the columns' tops first.
        use_column_tops(false);
        start = Clock::now();
        for (size_t i = 0; i < lines.size(); ++i) walk_answers[i] = any_triangle_crosses(lines[i]);
        walk_ms += ms_since(start);
        use_column_tops(true);
        start = Clock::now();
        for (size_t i = 0; i < lines.size(); ++i)
            gathered_answers[i] = bench::gathered_walk_crosses(lines[i]);
        gathered_ms += ms_since(start);
    }
    size_t same = 0, blocked = 0, settled = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        same += game_answers[i] == gathered_answers[i] && game_answers[i] == walk_answers[i];
        blocked += game_answers[i] != 0;
        const SightLine& l = lines[i];
        settled += !cell_triangles_may_reach(std::min(l.ax, l.bx), std::max(l.ax, l.bx),
                                             std::max(l.ay, l.by) + 1);
    }
    std::printf(
        "sight walk alone: %zu lines of one step (%zu blocked, %zu settled by the column "
        "tops on their whole box), three rounds each\n",
        lines.size(), blocked, settled);
    bench::print_times("per step:", game_ms / 3, walk_ms / 3, "walk only");
    bench::print_times("per step:", game_ms / 3, gathered_ms / 3, "gathered");
    std::printf("  answers: %s (%zu of %zu the same)\n",
                same == lines.size() ? "equal" : "DIFFERENT", same, lines.size());
    return same == lines.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::start_headless({}, argc, argv)) return 1;
    simulation_running = 1;

    const Run game = run_steps(SearchMethod::Game, STEPS);
    const Run plain = run_steps(SearchMethod::Plain, PLAIN_STEPS);
    const bench::Comparison c = bench::compare(game, plain);

    // The check that finds the triangle grid unchanged, which the step makes
    // first, on its own.
    const auto start = Clock::now();
    for (int f = 0; f < STEPS; ++f) prepare_sight_lines();
    const double grid_ms = ms_since(start) / STEPS;

    std::printf(
        "soldier targeting: %d soldiers of 3 teams (%d riding), %d helicopters, %d triangles, "
        "%d steps (the plain walk %d)\n",
        count_list(soldier_list), HELICOPTERS * RIDERS_PER_HELICOPTER, count_list(helicopter_list),
        count_list(triangle_list), STEPS, PLAIN_STEPS);
    bench::print_times("per step:", c.game_ms, c.plain_ms);
    std::printf("  per soldier: game %.3f, plain %.3f microseconds\n",
                c.game_ms * 1000.0 / SOLDIERS, c.plain_ms * 1000.0 / SOLDIERS);
    std::printf("  unchanged grid check:  %8.3f ms per step\n", grid_ms);
    std::printf("  soldiers with a target after the last step: %d of %d\n", game.with_target,
                SOLDIERS);
    bench::print_results(c, "steps");
    const bool walks_agree = compare_sight_walks();
    pf::shutdown_and_exit();
    return c.equal() && walks_agree ? 0 : 1;
}
