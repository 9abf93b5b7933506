// The soldier pass's cost per frame, headless: 1000 soldiers on a generated
// large map (20000 triangles along a wavy surface, 300 terrain pieces, 100
// ladders), some standing, some falling, some by parachute, some on ladders
// and in terrain pieces. The probe images are the generated ones when the
// base folder holds them, otherwise solid shapes of the same sizes.
//
// The same frames run twice from the same world: with the probes' grids and
// solid masks (the game's way) and with the plain walks (every triangle,
// every piece, pixel by pixel). The worlds must come out the same in every
// frame; the times and their ratio are printed, for the whole pass and for
// the probes alone.
//
//   bench_soldier_pass [base folder]   (default: the program's folder)
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_steps.h"

#include "bench/bench_support.h"
#include "bench/compare.h"
#include "bench/surface_map.h"
#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::Clock;
using bench::ms_since;
using bench::SURFACE_MAP_WIDTH;
using worldgen::wavy_surface;

constexpr int FRAMES = 300;
// The plain walk over 20000 triangles takes seconds a frame: fewer frames.
constexpr int PLAIN_FRAMES = 5;
constexpr int WARM_UP = 5;
constexpr int SOLDIERS = 1000;
constexpr uint64_t SEED = 2024;

void make_probe_image(int n, int w, int h) {
    if (pf::sprite_exists(n)) return;
    pf::create_sprite(n, w, h);
    pf::set_sprite_transparent_colour(n, COLOUR_KEY_MAGENTA);
}

// Every run starts from the same world: nothing of the start-up map (its
// helicopters, pickups, guns) and nothing the last run left in flight.
void build_map() {
    std::mt19937 rng(2024);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(ladder_list);
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(helicopter_list);
    clear_list(mounted_gun_list);
    clear_list(pickup_list);
    clear_list(bullet_list);
    clear_list(rocket_list);
    clear_list(grenade_list);
    clear_list(guided_missile_list);
    clear_list(explosion_list);
    clear_list(corpse_list);
    clear_list(smoke_list);
    clear_list(blood_list);
    bench::add_surface_ground();
    bench::add_surface_pieces(rng, true);
    worldgen::add_surface_ladders(100, SURFACE_MAP_WIDTH);
    std::uniform_real_distribution<float> along(100, SURFACE_MAP_WIDTH - 100), above(0, 600);
    for (int i = 0; i < SOLDIERS; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        s->x = std::round(along(rng));
        // A third on the surface, the rest falling from up to 600 pixels.
        s->y = wavy_surface(s->x + 12) - 33 - (i % 3 == 0 ? 0 : std::round(above(rng)));
        s->name = "Bench" + std::to_string(i);
        s->team = int8_t(i % 3);  // no player and no enemy before him: no exit
        s->health = 100;
        s->has_parachute = int8_t(i % 5 == 0);
        s->route_step = -1;
    }
}

struct Run : bench::MethodRun {
    double probes_ms = 0;
    uint64_t flags = 0;  // every soldier's contact flags, probed alone
};

// The probes alone, every soldier where he stands, some rounds over.
void time_probes(Run& run, int rounds) {
    const auto start = Clock::now();
    uint64_t flags = 0;
    for (int round = 0; round < rounds; ++round) {
        flags = 0;  // each round gives the same: keep one
        prepare_soldier_probes();
        for (const SoldierRecord& s : soldier_list) {
            probe_soldier_terrain(s);
            flags = flags * 31 + uint64_t(on_ground + 2 * sunk + 4 * head_blocked +
                                          8 * left_blocked + 16 * right_blocked);
        }
    }
    run.probes_ms = ms_since(start) / rounds;
    run.flags = flags;
}

Run run_frames(const SearchMethods& methods, int frames) {
    build_map();
    // and the same draws
    pf::seed_random(SEED);
    set_search_methods(methods);
    Run run;
    for (int i = 0; i < WARM_UP; ++i) update_soldiers();
    time_probes(run, methods.probe_triangles == SearchMethod::Plain ? 1 : 10);
    for (int f = 0; f < frames; ++f) bench::run_step(run, update_soldiers, worldgen::soldiers_hash);
    set_search_methods({});
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::start_headless({}, argc, argv)) return 1;
    const bool generated = pf::sprite_exists(SPRITE_PROBE_FEET);
    make_probe_image(SPRITE_PROBE_FEET, 19, 1);
    make_probe_image(SPRITE_PROBE_FEET_HEAD, 21, 1);
    make_probe_image(SPRITE_PROBE_SIDE, 1, 29);
    simulation_running = 1;
    free_camera = 1;
    player_name = "Varnel";

    const Run game = run_frames({}, FRAMES);
    const Run plain =
        run_frames({.probe_triangles = SearchMethod::Plain, .probe_pieces = SearchMethod::Plain},
                   PLAIN_FRAMES);
    const Run plain_pieces = run_frames({.probe_pieces = SearchMethod::Plain}, FRAMES);
    const bench::Comparison all = bench::compare(game, plain);
    const bench::Comparison pieces = bench::compare(game, plain_pieces);
    const bool equal = all.equal() && game.flags == plain.flags && pieces.equal() &&
                       game.flags == plain_pieces.flags;

    // The pass rebuilds the grids once at its start, when something moved;
    // the cost of a check that finds nothing changed, on its own.
    const auto start = Clock::now();
    for (int f = 0; f < FRAMES; ++f) prepare_soldier_probes();
    const double grid_ms = ms_since(start);

    std::printf(
        "soldier pass: %d soldiers, %d triangles, %d terrain pieces, %d ladders, %s probes, "
        "%d frames (the plain walk %d)\n",
        count_list(soldier_list), count_list(triangle_list), count_list(terrain_piece_list),
        count_list(ladder_list), generated ? "generated" : "stand-in", FRAMES, PLAIN_FRAMES);
    bench::print_times("pass per frame:", all.game_ms, all.plain_ms);
    bench::print_times("probes alone per pass:", game.probes_ms, plain.probes_ms);
    bench::print_times("pass, plain pieces only:", pieces.game_ms, pieces.plain_ms, "plain pieces");
    bench::print_times("probes, plain pieces only:", game.probes_ms, plain_pieces.probes_ms,
                       "plain pieces");
    std::printf("  worst frame %.3f ms, probes %.3f microseconds per soldier\n", game.worst_ms,
                game.probes_ms * 1000.0 / SOLDIERS);
    std::printf("  unchanged grids check:    %9.3f ms per frame\n", grid_ms / FRAMES);
    bench::print_results(all, "frames", "the plain walks");
    bench::print_results(pieces, "frames", "plain pieces only");
    std::printf(
        "  contact flags probed alone: %s\n",
        game.flags == plain.flags && game.flags == plain_pieces.flags ? "equal" : "DIFFERENT");
    std::printf("  results: %s\n", equal ? "equal" : "DIFFERENT");
    pf::shutdown_and_exit();
    return equal ? 0 : 1;
}
