// The helicopter pass's cost per frame, headless: 100 helicopters of the
// three models (and a few of no model) over a generated large map of 20000
// triangles, among 2000 bullets and 50 rockets of all teams.
//
// The same frames run twice from the same world and the same random seed:
// the game's way (the triangles under the hull through the triangle grid, the
// bullets and rockets outside the hit polygon's box skipped before the
// polygon test) and the plain way (every solid triangle for every hull, the
// full polygon test for every bullet and rocket). The worlds and the random
// draws must come out the same after every frame; the times and their ratio
// are printed.
//
//   bench_helicopter_pass [base folder]   (default: the program's folder)
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"

#include "bench/bench_support.h"
#include "bench/compare.h"
#include "tools/worldgen/helicopter_field.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

constexpr int FRAMES = 100;
// The plain walk takes a long time a frame: fewer frames.
constexpr int PLAIN_FRAMES = 10;
constexpr uint64_t SEED = 2025;
constexpr worldgen::HelicopterFieldSize SIZE{100, 2000, 50, 400};

struct Run : bench::MethodRun {
    int bullets_left = 0;
};

uint64_t field_hash() {
    return worldgen::mix(worldgen::helicopter_field_hash(), float(pf::random(1 << 20)));
}

Run run_frames(SearchMethod method, int frames) {
    worldgen::make_helicopter_field(SEED, SIZE);
    set_search_methods({.helicopters = method});
    pf::seed_random(SEED);
    Run run;
    for (int f = 0; f < frames; ++f) bench::run_step(run, update_helicopters, field_hash);
    run.bullets_left = count_list(bullet_list);
    set_search_methods({});
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::start_headless({}, argc, argv)) return 1;
    simulation_running = 1;

    const Run game = run_frames(SearchMethod::Game, FRAMES);
    const Run plain = run_frames(SearchMethod::Plain, PLAIN_FRAMES);
    const bench::Comparison c = bench::compare(game, plain);

    std::printf(
        "helicopter pass: %d helicopters, %d bullets, %d rockets, %d triangles, %d frames (the "
        "plain walk %d)\n",
        SIZE.helicopters, SIZE.bullets, SIZE.rockets, count_list(triangle_list), FRAMES,
        PLAIN_FRAMES);
    bench::print_times("per frame:", c.game_ms, c.plain_ms);
    std::printf("  per helicopter: game %.3f, plain %.3f microseconds\n",
                c.game_ms * 1000.0 / SIZE.helicopters, c.plain_ms * 1000.0 / SIZE.helicopters);
    std::printf("  bullets left after the last frame: %d of %d\n", game.bullets_left, SIZE.bullets);
    bench::print_results(c, "frames");
    pf::shutdown_and_exit();
    return c.equal() ? 0 : 1;
}
