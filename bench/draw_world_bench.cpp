// The world drawing's cost per frame, headless at 1920 x 1080: on the demo
// map when the base folder holds one, and on a generated large map (20000
// triangles, 300 terrain pieces, 2000 decorations, snow) with 500 soldier
// boxes and 500 bullet points tested for line of sight per frame, as the
// unit and effect passes will. The line-of-sight tests are also run the
// plain way, every triangle of the list for every segment, on the same
// segments of the same frames: the results must be equal, and the two times
// and their ratio are printed.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DBELMORAK_SANITIZE=OFF
//   cmake --build build-rel -j3 --target bench_draw_world
//   build-rel/bench_draw_world [base folder]   (default: the program's folder)
//   build-rel/bench_draw_world --real          (a real window, under Xvfb for example)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "rendering/decorations.h"
#include "rendering/effects_drawing.h"
#include "rendering/ladders.h"
#include "rendering/snow_drawing.h"
#include "rendering/terrain_pieces.h"
#include "rendering/units_drawing.h"
#include "rendering/visibility.h"
#include "rendering/world_drawing.h"

#include "bench/bench_support.h"
#include "bench/compare.h"
#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/plain_sight.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

using bench::Clock;
using bench::ms_since;
using worldgen::wavy_surface;

constexpr int WIDTH = 1920, HEIGHT = 1080;
constexpr int FRAMES = 200;
constexpr int BOXES = 500, POINTS = 500;
// The plain walk is slow on the large map: fewer frames of it.
constexpr int PLAIN_FRAMES = 10;

// Sight tests of one frame: soldier boxes (four lines) and bullets (one
// line) spread over the view and its margin. The results are summed so
// that nothing is left out.
struct SightLoad {
    std::mt19937 rng{99};
    int hidden = 0;
    void run() {
        std::uniform_real_distribution<float> across(-100, float(WIDTH) + 100);
        std::uniform_real_distribution<float> down(-100, float(HEIGHT) + 100);
        for (int i = 0; i < BOXES; ++i) {
            const float x = across(rng) - scroll_x, y = down(rng) - scroll_y;
            const SightPoint corners[4] = {{x, y + 32}, {x + 24, y}, {x + 24, y + 32}, {x, y}};
            hidden += hidden_by_triangles(corners);
        }
        for (int i = 0; i < POINTS; ++i)
            hidden += hidden_by_triangles(across(rng) - scroll_x, down(rng) - scroll_y);
    }
};

// [SECTION] line of sight, the game's way and plain

// One frame's sight tests, drawn as SightLoad draws them.
struct SightTests {
    std::vector<SightPoint> boxes;  // four corners per box
    std::vector<SightPoint> points;
};

SightTests make_sight_tests(std::mt19937& rng) {
    std::uniform_real_distribution<float> across(-100, float(WIDTH) + 100);
    std::uniform_real_distribution<float> down(-100, float(HEIGHT) + 100);
    SightTests tests;
    for (int i = 0; i < BOXES; ++i) {
        const float x = across(rng) - scroll_x, y = down(rng) - scroll_y;
        tests.boxes.insert(tests.boxes.end(), {{x, y + 32}, {x + 24, y}, {x + 24, y + 32}, {x, y}});
    }
    for (int i = 0; i < POINTS; ++i) {
        const float x = across(rng) - scroll_x, y = down(rng) - scroll_y;
        tests.points.push_back({x, y});
    }
    return tests;
}

// The game's hiding tests.
std::vector<char> game_results(const SightTests& tests) {
    std::vector<char> results;
    for (size_t i = 0; i + 4 <= tests.boxes.size(); i += 4) {
        const SightPoint corners[4] = {tests.boxes[i], tests.boxes[i + 1], tests.boxes[i + 2],
                                       tests.boxes[i + 3]};
        results.push_back(char(hidden_by_triangles(corners)));
    }
    for (const SightPoint& p : tests.points) results.push_back(char(hidden_by_triangles(p.x, p.y)));
    return results;
}

std::vector<char> plain_results(const SightTests& tests) {
    const auto line = [](const SightPoint& p) { return sight_line(viewer_x, viewer_y, p.x, p.y); };
    std::vector<char> results;
    for (size_t i = 0; i + 4 <= tests.boxes.size(); i += 4) {
        const SightLine lines[4] = {line(tests.boxes[i]), line(tests.boxes[i + 1]),
                                    line(tests.boxes[i + 2]), line(tests.boxes[i + 3])};
        results.push_back(char(worldgen::plain_hidden(lines)));
    }
    for (const SightPoint& p : tests.points)
        results.push_back(char(worldgen::plain_hidden(line(p))));
    return results;
}

uint64_t results_hash(const std::vector<char>& results) {
    uint64_t h = worldgen::HASH_START;
    for (char r : results) h = worldgen::mix(h, float(r));
    return h;
}

// The game's tests against the plain walk, on the same frames' segments.
void compare_line_of_sight(float start_x) {
    std::mt19937 rng{7};
    bench::MethodRun game, plain;
    int64_t tests = 0, hidden = 0, differ = 0;
    for (int f = 0; f < PLAIN_FRAMES; ++f) {
        scroll_x = start_x - float(f % 40) * 3;
        prepare_line_of_sight();
        const SightTests frame = make_sight_tests(rng);
        std::vector<char> by_game, by_plain;
        bench::run_step(
            game, [&] { by_game = game_results(frame); }, [&] { return results_hash(by_game); });
        bench::run_step(
            plain, [&] { by_plain = plain_results(frame); },
            [&] { return results_hash(by_plain); });
        for (size_t i = 0; i < by_game.size(); ++i) {
            differ += by_game[i] != by_plain[i];
            hidden += by_game[i];
        }
        tests += int64_t(by_game.size());
    }
    scroll_x = start_x;
    std::printf(
        "  line of sight, the game's way and plain (every triangle), %d frames of %d boxes + %d "
        "points, %lld tests, %lld hidden:\n",
        PLAIN_FRAMES, BOXES, POINTS, (long long)tests, (long long)hidden);
    const bench::Comparison c = bench::compare(game, plain);
    bench::print_comparison("per frame:", c, "frames");
    if (differ != 0) std::printf("    %lld results differ\n", (long long)differ);
}

// The world drawing with its snow drawn flake by flake (each flake turning
// its kind's quad, a texture switch between most of them) and grouped by
// kind, in blocks of frames taking turns in one run; with a real renderer
// the flip is timed too, since the renderer does its work there.
void compare_snow(bool real) {
    if (snow_enabled != 1) {
        std::printf("  snow off: no comparison of its drawings\n");
        return;
    }
    constexpr int BLOCKS = 20, BLOCK_FRAMES = 10;
    double draw_ms[2] = {0, 0}, flip_ms[2] = {0, 0}, snow_ms[2] = {0, 0};
    for (int block = 0; block < BLOCKS; ++block) {
        const int way = block % 2;
        snow_drawn_flake_by_flake = way == 1;
        for (int f = 0; f < BLOCK_FRAMES; ++f) {
            auto t = Clock::now();
            draw_world();
            draw_ms[way] += ms_since(t);
            if (real) {
                t = Clock::now();
                pf::flip_buffers(0);
                flip_ms[way] += ms_since(t);
            }
            t = Clock::now();
            update_and_draw_snow();
            snow_ms[way] += ms_since(t);
        }
    }
    snow_drawn_flake_by_flake = false;
    const double frames = BLOCKS / 2 * BLOCK_FRAMES;
    const char* ways[2] = {"grouped", "flake by flake"};
    std::printf("  snow drawn grouped and flake by flake, %d frames each, taking turns:\n",
                int(frames));
    for (int way : {1, 0})
        std::printf("    %-15s draw_world %7.3f ms%s%7.3f ms, the snow alone %7.3f ms per frame\n",
                    ways[way], draw_ms[way] / frames, real ? ", flip " : "",
                    real ? flip_ms[way] / frames : 0.0, snow_ms[way] / frames);
    std::printf("    ratio (flake by flake / grouped): draw_world %.2f, the snow alone %.2f\n",
                draw_ms[1] / draw_ms[0], snow_ms[1] / snow_ms[0]);
}

bool real_renderer = false;

// The viewer as a followed soldier at (x, y).
void report(const char* name, int viewer_at_x, int viewer_at_y) {
    viewer_found = 1;
    viewer_kind = "kolo";
    viewer_x = viewer_at_x;
    viewer_y = viewer_at_y;
    const float start_x = scroll_x;
    for (int i = 0; i < 5; ++i) draw_world();  // warm-up

    double draw_ms = 0, prepare_ms = 0, sight_ms = 0;
    SightLoad load;
    for (int f = 0; f < FRAMES; ++f) {
        scroll_x = start_x - float(f % 40) * 3;  // a slowly moving view
        auto t = Clock::now();
        draw_world();
        draw_ms += ms_since(t);
        t = Clock::now();
        prepare_line_of_sight();
        prepare_ms += ms_since(t);
        t = Clock::now();
        load.run();
        sight_ms += ms_since(t);
    }
    scroll_x = start_x;
    std::printf("%s: %d triangles, %d terrain pieces, %d + %d decorations, snow %s\n", name,
                count_list(triangle_list), count_list(terrain_piece_list), back_decoration_last + 1,
                front_decoration_last + 1, snow_enabled == 1 ? "on" : "off");
    const double draw = draw_ms / FRAMES;
    std::printf("  draw_world:            %8.3f ms per frame (%7.1f frames per second)\n", draw,
                1000.0 / draw);
    std::printf("  of it, triangle grid:  %8.3f ms per frame\n", prepare_ms / FRAMES);
    const double sight = sight_ms / FRAMES;
    std::printf("  line of sight, %d boxes + %d points: %8.3f ms per frame, %.0f%% hidden\n", BOXES,
                POINTS, sight, 100.0 * load.hidden / (FRAMES * (BOXES + POINTS)));
    compare_line_of_sight(start_x);
    compare_snow(real_renderer);

    // Step by step, in draw_world's order.
    bench::Step steps[] = {
        {"sky", draw_sky},
        {"back decorations", draw_back_decorations},
        {"snow", update_and_draw_snow},
        {"terrain pieces, back", draw_terrain_pieces_back},
        {"ladders", draw_ladders},
        {"main quad batch (triangles)", draw_world_3d},
        {"smoke, pickups, corpses", draw_smoke_pickups_corpses},
        {"map border, bullets, blood", draw_map_border_bullets_blood},
        {"front decorations", draw_front_decorations},
        {"soldier names", draw_soldier_names},
        {"terrain pieces, front", draw_terrain_pieces_front},
    };
    for (int f = 0; f < FRAMES / 4; ++f) {
        prepare_line_of_sight();
        bench::run_steps(steps);
    }
    bench::print_steps(steps, FRAMES / 4);

    // The same with the view far above the map: every triangle is still
    // placed and handed to the platform, the rest is culled, almost no pixel
    // is filled. What is left is the game's own work per object and the
    // platform's per call, not the headless software renderer's filling.
    const float start_y = scroll_y;
    scroll_y = 1.0e6f;
    auto t = Clock::now();
    for (int f = 0; f < FRAMES; ++f) draw_world();
    std::printf("  draw_world, view off the map: %8.3f ms per frame\n", ms_since(t) / FRAMES);
    scroll_y = start_y;
}

// [SECTION] the generated map

void make_texture(int n, int w, int h, uint32_t colour) {
    if (pf::quad_exists(n)) return;  // keep the generated art when it is there
    pf::create_sprite(n, w, h);
    pf::set_sprite_transparent_colour(n, COLOUR_KEY_MAGENTA);
    if (pf::start_drawing(pf::sprite_output(n))) {
        pf::draw_box(0, 0, w, h, colour);
        pf::draw_circle(w / 2, h / 2, w / 4, COLOUR_KEY_MAGENTA);
        pf::stop_drawing();
    }
    pf::create_quad(n, n);
}

void make_piece_images(int n, std::mt19937& rng) {
    const int size = 256;
    for (int layer = 1; layer <= 4; ++layer) {
        const int image = n + layer * TERRAIN_IMAGE_BAND;
        pf::create_sprite(image, size, size);
        pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
        if (!pf::start_drawing(pf::sprite_output(image))) continue;
        pf::draw_box(0, 0, size, size, COLOUR_KEY_MAGENTA);
        const int top = std::uniform_int_distribution<int>(0, 128)(rng);
        pf::draw_box(0, top + layer * 10, size, size, pf::rgb(60 * layer, 90, 40));
        pf::stop_drawing();
    }
}

constexpr float MAP_WIDTH = 40000, MAP_HEIGHT = 3000;

void build_large_map() {
    std::mt19937 rng(2024);
    for (int material : {1, 4, 95, 96, 97, 90, 91, 92, 93, 94})
        make_texture(material, 64, 64, pf::rgb(40 + material, 120, 200 - material));
    for (int k = 1; k <= 10; ++k)
        make_texture(SPRITE_SNOWFLAKE_BASE + k, 8, 8, pf::rgb(250, 250, 250));
    const int images = decoration_image_count > 0 ? decoration_image_count : 10;
    for (int k = 1; k <= images; ++k)
        make_texture(DECORATION_SPRITE_BASE + k, 96, 64, pf::rgb(20 * k, 200, 60));

    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    map_width = MAP_WIDTH, map_height = MAP_HEIGHT;
    // A band of ground under a wavy surface: columns of 100 pixels, rows of
    // 40, two triangles to a cell, 20000 in all; materials by depth, water in
    // the upper rows here and there.
    worldgen::add_ground_band(400, 100, 25, [](int c, int r) {
        const int solid[] = {7, 1, 1, 10, 9, 8};
        return solid[(r / 5 + c) % 6];
    });
    // 300 pieces sharing 30 piece images, along the surface.
    for (int n = 1; n <= 30; ++n) make_piece_images(n, rng);
    for (int i = 0; i < 300; ++i) {
        TerrainPieceRecord* p = add_element(terrain_piece_list);
        p->x = float(i) * (MAP_WIDTH / 300);
        p->y = wavy_surface(p->x) - 200;
        p->piece_id = float(1 + i % 30);
        take_image_size(*p);
    }
    // 1001 decorations in each set (the arrays' whole size), near the surface.
    std::uniform_real_distribution<float> along(0, MAP_WIDTH), height(-400, 100);
    for (int i = 0; i <= 1000; ++i) {
        for (int set = 0; set < 2; ++set) {
            const float x = along(rng), y = wavy_surface(x) + height(rng) - 64;
            const int16_t image = int16_t(1 + i % images);
            const int16_t angle = int16_t(i % 7 == 0 ? (i * 13) % 360 : 0);
            const uint8_t alpha = uint8_t(i % 3 == 0 ? 160 : 255);
            if (set == 0) {
                back_decoration_x[i] = x, back_decoration_y[i] = y;
                back_decoration_image[i] = image, back_decoration_angle[i] = angle;
                back_decoration_alpha[i] = alpha;
            } else {
                front_decoration_x[i] = x, front_decoration_y[i] = y;
                front_decoration_image[i] = image, front_decoration_angle[i] = angle;
                front_decoration_alpha[i] = alpha;
            }
        }
    }
    back_decoration_last = front_decoration_last = 1000;
    // The view on the surface in the middle of the map.
    scroll_x = -(MAP_WIDTH / 2);
    scroll_y = -(wavy_surface(MAP_WIDTH / 2) - float(HEIGHT) / 2);
}

}  // namespace

int main(int argc, char** argv) {
    bench::GameOptions options;
    bench::read_renderer_from_environment(options);
    for (int i = 1; i < argc; ++i)
        if (!bench::read_game_option(argc, argv, i, options)) options.base = argv[i];
    real_renderer = options.real;
    bench::choose_full_hd_platform(options.real, options.base);
    if (!bench::start_game()) return 1;
    simulation_running = 1;  // snow falls and spins

    const std::string demo = pf::host_path("mapy\\demo.dat");
    if (std::filesystem::exists(demo) && count_list(triangle_list) > 0) {
        report("demo map", WIDTH / 2 - int(scroll_x), HEIGHT / 2 - int(scroll_y));
    } else {
        std::printf("demo map: not found at %s\n", demo.c_str());
    }
    build_large_map();
    const float middle = MAP_WIDTH / 2;
    report("generated map", int(middle), int(wavy_surface(middle)) - 40);
    pf::shutdown_and_exit();
    return 0;
}
