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

#include "simulation/helicopters/helicopter_search.h"
#include "simulation/passes.h"

#include "bench/bench_support.h"
#include "tools/worldgen/helicopter_field.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::Clock;
using bench::ms_since;

constexpr int FRAMES = 100;
// The plain walk takes a long time a frame: fewer frames.
constexpr int PLAIN_FRAMES = 10;
constexpr uint64_t SEED = 2025;
constexpr worldgen::HelicopterFieldSize SIZE{100, 2000, 50, 400};

struct Run {
    double ms = 0;
    std::vector<uint64_t> hashes;  // after each frame
    int bullets_left = 0;
};

Run run_frames(HelicopterSearch search, int frames) {
    worldgen::make_helicopter_field(SEED, SIZE);
    set_helicopter_search(search);
    pf::seed_random(SEED);
    Run run;
    for (int f = 0; f < frames; ++f) {
        const auto t = Clock::now();
        update_helicopters();
        run.ms += ms_since(t);
        run.hashes.push_back(
            worldgen::mix(worldgen::helicopter_field_hash(), float(pf::random(1 << 20))));
    }
    run.bullets_left = count_list(bullet_list);
    set_helicopter_search(HelicopterSearch::Indexed);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::start_headless({}, argc, argv)) return 1;
    simulation_running = 1;

    const Run indexed = run_frames(HelicopterSearch::Indexed, FRAMES);
    const Run plain = run_frames(HelicopterSearch::Plain, PLAIN_FRAMES);
    size_t same = 0;
    while (same < plain.hashes.size() && indexed.hashes[same] == plain.hashes[same]) ++same;
    const bool equal = same == plain.hashes.size();

    std::printf(
        "helicopter pass: %d helicopters, %d bullets, %d rockets, %d triangles, %d frames (the "
        "plain walk %d)\n",
        SIZE.helicopters, SIZE.bullets, SIZE.rockets, count_list(triangle_list), FRAMES,
        PLAIN_FRAMES);
    const double indexed_ms = indexed.ms / FRAMES, plain_ms = plain.ms / PLAIN_FRAMES;
    std::printf("  indexed: %10.3f ms per frame (%.3f microseconds per helicopter)\n", indexed_ms,
                indexed_ms * 1000.0 / SIZE.helicopters);
    std::printf("  plain:   %10.3f ms per frame (%.3f microseconds per helicopter)\n", plain_ms,
                plain_ms * 1000.0 / SIZE.helicopters);
    std::printf("  ratio plain / indexed: %8.1f\n", plain_ms / indexed_ms);
    std::printf("  bullets left after the last frame: %d of %d\n", indexed.bullets_left,
                SIZE.bullets);
    std::printf("  results: %s (%zu of %zu frames the same world and draws)\n",
                equal ? "equal" : "DIFFERENT", same, plain.hashes.size());
    pf::shutdown_and_exit();
    return equal ? 0 : 1;
}
