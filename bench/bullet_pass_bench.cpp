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
#include <algorithm>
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
#include "simulation/projectiles/bullet_pass.h"

#include "bench/bench_support.h"
#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::Clock;
using bench::ms_since;
using worldgen::mix;
using worldgen::wavy_surface;

constexpr int FRAMES = 200;
// The plain walk over 20000 triangles for 2000 bullets takes over a second a
// frame: fewer frames.
constexpr int PLAIN_FRAMES = 3;
constexpr int SOLDIERS = 1000;
constexpr int BULLETS = 2000;
constexpr float MAP_WIDTH = 40000, MAP_HEIGHT = 3000;

void make_ground_image(int n, std::mt19937& rng) {
    const int image = n + TERRAIN_IMAGE_BAND, size = 256;
    pf::create_sprite(image, size, size);
    pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
    if (!pf::start_drawing(pf::sprite_output(image))) return;
    pf::draw_box(0, 0, size, size, COLOUR_KEY_MAGENTA);
    const int top = std::uniform_int_distribution<int>(60, 180)(rng);
    pf::draw_box(0, top, size, size - top, pf::rgb(90, 70, 40));
    pf::stop_drawing();
}

void build_map() {
    std::mt19937 rng(2024);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(soldier_list);
    clear_list(bullet_list);
    map_width = MAP_WIDTH, map_height = MAP_HEIGHT;
    // Columns of 100 pixels, rows of 40, two triangles to a cell: 20000.
    worldgen::add_ground_band(400, 100, 25, [](int, int r) { return r % 3 == 0 ? 7 : 1; });
    for (int n = 1; n <= 30; ++n) make_ground_image(n, rng);
    for (int i = 0; i < 300; ++i) {
        TerrainPieceRecord* p = add_element(terrain_piece_list);
        p->x = float(i) * (MAP_WIDTH / 300);
        p->y = wavy_surface(p->x) - 200;
        p->piece_id = float(1 + i % 30);
        p->width = p->height = 256;
    }
    std::uniform_real_distribution<float> along(100, MAP_WIDTH - 100);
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
    std::uniform_real_distribution<float> along(0, MAP_WIDTH), above(10, 700), turn(0, 6.2831853f);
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

struct Run {
    double ms = 0, worst_ms = 0;
    int64_t removed = 0;
    std::vector<uint64_t> hashes;
};

// Frames of the pass alone; the bullets are made up to BULLETS between
// frames when `top_up`.
Run run_frames(BulletMethod method, int frames, bool top_up, bool all_at_rest) {
    build_map();
    std::mt19937 rng(77);
    for (int i = 0; i < BULLETS; ++i) add_shot(rng, all_at_rest || i % 5 == 0);
    pf::seed_random(5);
    set_bullet_method(method);
    Run run;
    for (int f = 0; f < frames; ++f) {
        if (top_up)
            while (count_list(bullet_list) < BULLETS) add_shot(rng, false);
        const int before = count_list(bullet_list);
        const auto t = Clock::now();
        update_bullets();
        const double ms = ms_since(t);
        run.ms += ms;
        run.worst_ms = std::max(run.worst_ms, ms);
        run.removed += before - count_list(bullet_list);
        run.hashes.push_back(world_hash());
    }
    set_bullet_method(BulletMethod::Indexed);
    return run;
}

bool same_start(const Run& indexed, const Run& plain) {
    return std::equal(plain.hashes.begin(), plain.hashes.end(), indexed.hashes.begin());
}

void print_pair(const char* what, const Run& indexed, const Run& plain, int64_t searches) {
    const double per_indexed = indexed.ms / FRAMES, per_plain = plain.ms / PLAIN_FRAMES;
    std::printf("  %s\n", what);
    std::printf("    indexed: %10.3f ms per frame, worst %9.3f (%.3f microseconds a bullet)\n",
                per_indexed, indexed.worst_ms, per_indexed * 1000.0 / BULLETS);
    std::printf("    plain:   %10.3f ms per frame, worst %9.3f\n", per_plain, plain.worst_ms);
    std::printf(
        "    ratio plain / indexed: %8.1f; %lld bullets removed in %d frames; "
        "%lld triangle searches\n",
        per_plain / per_indexed, static_cast<long long>(indexed.removed), FRAMES,
        static_cast<long long>(searches));
    std::printf("    results: %s\n", same_start(indexed, plain) ? "equal" : "DIFFERENT");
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
    const Run flying = run_frames(BulletMethod::Indexed, FRAMES, true, false);
    const int64_t flying_searches = bullet_triangle_searches() - searches;
    const Run flying_plain = run_frames(BulletMethod::Plain, PLAIN_FRAMES, true, false);
    searches = bullet_triangle_searches();
    const Run resting = run_frames(BulletMethod::Indexed, FRAMES, false, true);
    const int64_t resting_searches = bullet_triangle_searches() - searches;
    const Run resting_plain = run_frames(BulletMethod::Plain, PLAIN_FRAMES, false, true);

    std::printf(
        "bullet pass: %d bullets, %d soldiers, %d triangles, %d terrain pieces, %s probe, "
        "%d frames (the plain walk %d)\n",
        BULLETS, count_list(soldier_list), count_list(triangle_list),
        count_list(terrain_piece_list), generated ? "generated" : "stand-in", FRAMES, PLAIN_FRAMES);
    print_pair("flying, made up to 2000 every frame, a fifth at rest:", flying, flying_plain,
               flying_searches);
    print_pair("all at rest in the air:", resting, resting_plain, resting_searches);
    const bool equal = same_start(flying, flying_plain) && same_start(resting, resting_plain);
    pf::shutdown_and_exit();
    return equal ? 0 : 1;
}
