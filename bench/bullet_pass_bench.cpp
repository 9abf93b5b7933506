// The bullet pass's cost per frame, headless: 2000 bullets over a generated
// large map (20000 triangles along a wavy surface, 300 terrain pieces) with
// 1000 soldiers standing on it. Every frame the bullets the pass removed are
// made up with new shots, 20 pixels a frame in all directions, from the
// air above the surface; a fifth of the bullets are at rest in the air.
// Then a second world: 2000 bullets at rest in the air and nothing else
// moving, as they pile up on a wide map.
//
// The same frames run both ways from the same world: through the grids (the
// game's way) and with the plain walks (every triangle, every piece, every
// soldier, pixel by pixel, for every bullet). The worlds must come out the
// same in every frame that both ran; the times and their ratio are printed.
//
//   bench_bullet_pass [base folder]   (default: the program's folder)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/projectiles/bullet_pass.h"
#include "simulation/search_methods.h"

#include "bench/bench_support.h"
#include "bench/compare.h"
#include "bench/surface_map.h"
#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::SURFACE_MAP_WIDTH;
using worldgen::mix;
using worldgen::wavy_surface;

constexpr int FRAMES = 200;
// The plain walk over 20000 triangles for 2000 bullets takes over a second a
// frame: fewer frames.
constexpr int PLAIN_FRAMES = 3;
constexpr int SOLDIERS = 1000;
constexpr int BULLETS = 2000;

void build_map() {
    std::mt19937 rng(2024);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(soldier_list);
    clear_list(bullet_list);
    bench::add_surface_ground();
    bench::add_surface_pieces(rng, false);
    std::uniform_real_distribution<float> along(100, SURFACE_MAP_WIDTH - 100);
    for (int i = 0; i < SOLDIERS; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        s->x = std::round(along(rng));
        s->y = wavy_surface(s->x + 12) - 33;
        s->team = int8_t(i % 3);
        s->health = 100;
    }
}

// A shot from the air above the surface, or a bullet at rest there.
void add_shot(std::mt19937& rng, bool at_rest) {
    std::uniform_real_distribution<float> along(0, SURFACE_MAP_WIDTH), above(10, 700),
        turn(0, 6.2831853f);
    BulletRecord* b = add_element(bullet_list);
    b->x = along(rng);
    b->y = wavy_surface(b->x) - above(rng);
    const float a = turn(rng);
    b->vx = at_rest ? -0.00036f : 20 * std::cos(a);
    b->vy = at_rest ? 0 : 20 * std::sin(a);
    b->team = int8_t(std::uniform_int_distribution<int>(0, 2)(rng));
}

uint64_t world_hash() {
    uint64_t h = worldgen::HASH_START;
    for (const BulletRecord& b : bullet_list) h = mix(mix(mix(mix(h, b.x), b.y), b.vx), b.vy);
    for (const SoldierRecord& s : soldier_list) h = mix(h, float(s.health));
    return mix(h, float(pf::random(1000)));
}

struct Run : bench::MethodRun {
    int64_t removed = 0;
};

// Frames of the pass alone; the bullets are made up to BULLETS between
// frames when `top_up`.
Run run_frames(SearchMethod method, int frames, bool top_up, bool all_at_rest) {
    build_map();
    std::mt19937 rng(77);
    for (int i = 0; i < BULLETS; ++i) add_shot(rng, all_at_rest || i % 5 == 0);
    pf::seed_random(5);
    set_search_methods({.bullets = method});
    Run run;
    for (int f = 0; f < frames; ++f) {
        if (top_up)
            while (count_list(bullet_list) < BULLETS) add_shot(rng, false);
        const int before = count_list(bullet_list);
        bench::run_step(run, update_bullets, world_hash);
        run.removed += before - count_list(bullet_list);
    }
    set_search_methods({});
    return run;
}

bool print_pair(const char* what, const Run& game, const Run& plain, int64_t searches) {
    const bench::Comparison c = bench::compare(game, plain);
    std::printf("  %s\n", what);
    bench::print_times("per frame:", c.game_ms, c.plain_ms);
    std::printf(
        "  worst frame %.3f ms (%.3f microseconds a bullet), plain %.3f ms; %lld bullets removed "
        "in %d frames; %lld triangle searches\n",
        game.worst_ms, c.game_ms * 1000.0 / BULLETS, plain.worst_ms,
        static_cast<long long>(game.removed), FRAMES, static_cast<long long>(searches));
    bench::print_results(c, "frames");
    return c.equal();
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::start_headless({}, argc, argv)) return 1;
    const bool generated = pf::sprite_exists(SPRITE_PROBE_POINT);
    if (!generated) {
        pf::create_sprite(SPRITE_PROBE_POINT, 3, 3);
        pf::set_sprite_transparent_colour(SPRITE_PROBE_POINT, COLOUR_KEY_MAGENTA);
    }
    simulation_running = 1;

    int64_t searches = bullet_triangle_searches();
    const Run flying = run_frames(SearchMethod::Game, FRAMES, true, false);
    const int64_t flying_searches = bullet_triangle_searches() - searches;
    const Run flying_plain = run_frames(SearchMethod::Plain, PLAIN_FRAMES, true, false);
    searches = bullet_triangle_searches();
    const Run resting = run_frames(SearchMethod::Game, FRAMES, false, true);
    const int64_t resting_searches = bullet_triangle_searches() - searches;
    const Run resting_plain = run_frames(SearchMethod::Plain, PLAIN_FRAMES, false, true);

    std::printf(
        "bullet pass: %d bullets, %d soldiers, %d triangles, %d terrain pieces, %s probe, "
        "%d frames (the plain walk %d)\n",
        BULLETS, count_list(soldier_list), count_list(triangle_list),
        count_list(terrain_piece_list), generated ? "generated" : "stand-in", FRAMES, PLAIN_FRAMES);
    bool equal = print_pair("flying, made up to 2000 every frame, a fifth at rest:", flying,
                            flying_plain, flying_searches);
    equal &= print_pair("all at rest in the air:", resting, resting_plain, resting_searches);
    pf::shutdown_and_exit();
    return equal ? 0 : 1;
}
