// The real frame's work, phase by phase, on the demo map and on a generated
// stress map: 1000 soldiers (all kept active), 20000 triangles, 300 terrain
// pieces each with its own four images, 100 ladders, at 1024 x 768 and
// 1920 x 1080. Each frame is run_frame() itself; the frame loop tells the
// bench when each phase has run, and the phases are summed as
//   simulation  the world passes (soldiers to helicopters, dormancy),
//   drawing     draw submission: draw_world, the HUD and the play cursor,
//   other       input, game keys, the followed unit, pacing,
//   flip        the flip at the frame's start (present and back buffer clear),
// and "frame work" is simulation + drawing + other, without the flip.
// The frame pacing is off (frame_time_ms 0), so no frame sleeps; the
// followed soldier's health is topped up before each frame, so that the view
// stays on him and no mission end stops the run. After each run the steps of
// draw_world are timed one by one, to show where the draw submission goes.
//
// Headless (SDL's dummy video driver, the software renderer into memory):
//   build-rel/bench_stress_map
// With the real renderer (a real window; here under Xvfb):
//   Xvfb :59 -screen 0 1920x1080x24 &
//   env -u SDL_VIDEODRIVER DISPLAY=:59 build-rel/bench_stress_map --real
// Options: --real or --headless (default headless; or the environment
// variable BELMORAK_BENCH_RENDERER=real), --frames N (default 200),
// --base FOLDER (default: the program's folder, where the generated assets
// are). Build: cmake --build build-rel -j3 --target bench_stress_map.
// The real renderer fills a desktop-sized window and scales a smaller
// screen up to it ("output" in the report): for an unscaled 1024 x 768 run
// start Xvfb with -screen 0 1024x768x24.
// In real mode SDL_AUDIODRIVER defaults to dummy, so that no sound card is
// needed and no "ErrorSound" box waits for a click.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/renderer_info.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/world.h"

#include "mapfiles/loading.h"

#include "simulation/passes.h"

#include "rendering/decorations.h"
#include "rendering/effects_drawing.h"
#include "rendering/hud.h"
#include "rendering/ladders.h"
#include "rendering/snow_drawing.h"
#include "rendering/terrain_pieces.h"
#include "rendering/triangles.h"
#include "rendering/units_drawing.h"
#include "rendering/visibility.h"
#include "rendering/world_drawing.h"

#include "game/frame_loop.h"
#include "game/game_keys.h"
#include "game/startup.h"

#include "bench/bench_support.h"
#include "tools/worldgen/ground_band.h"

namespace {

using bench::Clock;
using bench::ms_between;
using worldgen::wavy_surface;

// [SECTION] phase timing

enum Kind { SIMULATION, DRAWING, FLIP, OTHER, KINDS };
const char* const KIND_NAMES[KINDS] = {"simulation", "drawing", "flip", "other"};

struct PhaseTime {
    void (*run)();
    const char* name;
    Kind kind;
    double ms = 0;
};

PhaseTime PHASES[] = {
    {begin_frame, "flip (begin_frame)", FLIP},
    {draw_world, "draw_world", DRAWING},
    {draw_hud, "draw_hud", DRAWING},
    {draw_play_cursor, "draw_play_cursor", DRAWING},
    {update_soldiers, "update_soldiers", SIMULATION},
    {update_bullets, "update_bullets", SIMULATION},
    {update_mounted_guns, "update_mounted_guns", SIMULATION},
    {update_rockets, "update_rockets", SIMULATION},
    {update_grenades, "update_grenades", SIMULATION},
    {update_guided_missiles, "update_guided_missiles", SIMULATION},
    {make_far_soldiers_dormant, "make_far_soldiers_dormant", SIMULATION},
    {update_blood, "update_blood", SIMULATION},
    {update_corpses, "update_corpses", SIMULATION},
    {update_smoke, "update_smoke", SIMULATION},
    {update_pickups, "update_pickups", SIMULATION},
    {update_explosions, "update_explosions", SIMULATION},
    {wake_dormant_soldiers, "wake_dormant_soldiers", SIMULATION},
    {update_helicopters, "update_helicopters", SIMULATION},
    {examine_input, "examine_input", OTHER},
    {find_viewer, "find_viewer", OTHER},
    {game_state_keys, "game_state_keys", OTHER},
    {pace_frame, "pace_frame", OTHER},
};
double other_phases_ms = 0;  // phases not in the table (key checks)
Clock::time_point last_stamp;

void after_phase(void (*run)()) {
    const Clock::time_point now = Clock::now();
    const double ms = ms_between(last_stamp, now);
    last_stamp = now;
    for (PhaseTime& p : PHASES)
        if (p.run == run) {
            p.ms += ms;
            return;
        }
    other_phases_ms += ms;
}

void reset_phase_times() {
    for (PhaseTime& p : PHASES) p.ms = 0;
    other_phases_ms = 0;
}

double kind_ms(Kind kind) {
    double ms = kind == OTHER ? other_phases_ms : 0;
    for (const PhaseTime& p : PHASES)
        if (p.kind == kind) ms += p.ms;
    return ms;
}

// [SECTION] running frames

// The followed soldier is kept alive, so that the view and the hiding tests
// stay on him and no mission end stops the run.
void keep_followed_alive() {
    for (SoldierRecord& s : soldier_list)
        if (s.name == followed_unit_name || s.name == player_name) s.health = 100;
}

struct FrameRun {
    int frames = 0;
    double total_ms = 0;  // run_frame, all of it
    double worst_work_ms = 0;
};

FrameRun run_frames(int frames) {
    for (int i = 0; i < 5; ++i) {  // warm-up: textures made, caches filled
        keep_followed_alive();
        last_stamp = Clock::now();
        if (!run_frame()) return {};
    }
    reset_phase_times();
    FrameRun run;
    for (int f = 0; f < frames; ++f) {
        keep_followed_alive();
        const double before = kind_ms(SIMULATION) + kind_ms(DRAWING) + kind_ms(OTHER);
        const Clock::time_point start = Clock::now();
        last_stamp = start;
        const bool going = run_frame();
        run.total_ms += ms_between(start, Clock::now());
        const double work = kind_ms(SIMULATION) + kind_ms(DRAWING) + kind_ms(OTHER) - before;
        run.worst_work_ms = std::max(run.worst_work_ms, work);
        ++run.frames;
        if (!going) break;
    }
    return run;
}

void report(const char* map, const FrameRun& run) {
    const pf::RendererInfo info = pf::renderer_info();
    std::printf("%s at %d x %d, renderer \"%s\" (output %d x %d%s), %d frames:\n", map,
                screen_width, screen_height, info.name.c_str(), info.output_width,
                info.output_height, info.vsync ? ", vsync" : "", run.frames);
    std::printf(
        "  %d soldiers, %d triangles, %d terrain pieces, %d ladders, %d bullets at the end\n",
        count_list(soldier_list), count_list(triangle_list), count_list(terrain_piece_list),
        count_list(ladder_list), count_list(bullet_list));
    if (run.frames == 0) {
        std::printf("  the game ended before the first measured frame\n");
        return;
    }
    const double n = run.frames;
    const double sim = kind_ms(SIMULATION) / n, draw = kind_ms(DRAWING) / n;
    const double other = kind_ms(OTHER) / n, flip = kind_ms(FLIP) / n;
    std::printf("  simulation:          %8.3f ms per frame\n", sim);
    std::printf("  draw submission:     %8.3f ms per frame\n", draw);
    std::printf("  simulation + draw:   %8.3f ms per frame\n", sim + draw);
    std::printf("  other phases:        %8.3f ms per frame\n", other);
    std::printf(
        "  frame work:          %8.3f ms per frame (simulation + draw + other, no flip), "
        "worst %.3f ms\n",
        sim + draw + other, run.worst_work_ms);
    std::printf("  flip:                %8.3f ms per frame (not frame work)\n", flip);
    std::printf("  whole run_frame:     %8.3f ms per frame\n", run.total_ms / n);
    std::printf("  phases above 0.05 ms:\n");
    for (const PhaseTime& p : PHASES)
        if (p.ms / n >= 0.05)
            std::printf("    %-28s %-10s %8.3f ms\n", p.name, KIND_NAMES[p.kind], p.ms / n);
    if (pf::program_ended()) std::printf("  (the game ended during the run)\n");
}

// draw_world's steps one by one, in its order, with a flip (not timed)
// after each frame: where the draw submission goes.
void report_draw_steps(int frames) {
    bench::Step steps[] = {
        {"triangle grid", prepare_line_of_sight},
        {"sky", draw_sky},
        {"back decorations", draw_back_decorations},
        {"snow", update_and_draw_snow},
        {"terrain pieces, back", draw_terrain_pieces_back},
        {"ladders", draw_ladders},
        {"units and projectiles (quads)", draw_units_and_projectiles},
        {"triangles (quads)", draw_triangles},
        {"smoke, pickups, corpses", draw_smoke_pickups_corpses},
        {"map border, bullets, blood", draw_map_border_bullets_blood},
        {"front decorations", draw_front_decorations},
        {"soldier names", draw_soldier_names},
        {"terrain pieces, front", draw_terrain_pieces_front},
    };
    for (int f = 0; f < frames; ++f) {
        bench::run_steps(steps);
        pf::flip_buffers(0);
    }
    std::printf("  draw_world step by step (its steps called one by one, %d frames):\n", frames);
    bench::print_steps(steps, frames);
}

// Opens the screen at the size, as the start-up opens it at the desktop's.
bool set_screen_size(int width, int height) {
    if (!pf::open_screen(width, height, 32, " 'Belmorak' (Varnel)Oskeryn Dralvenko")) return false;
    screen_width = width;
    screen_height = height;
    return true;
}

// [SECTION] the stress map

constexpr float MAP_WIDTH = 16000, MAP_HEIGHT = 3000;
constexpr int SOLDIERS = 1000, PIECES = 300, LADDERS = 100;
constexpr int PIECE_SIZE = 256;
const char* const FOLLOWED = "Stress500";

void make_piece_images(int n, std::mt19937& rng) {
    const int top = std::uniform_int_distribution<int>(60, 180)(rng);
    for (int layer = 1; layer <= 4; ++layer) {
        const int image = n + layer * TERRAIN_IMAGE_BAND;
        pf::create_sprite(image, PIECE_SIZE, PIECE_SIZE);
        pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
        if (!pf::start_drawing(pf::sprite_output(image))) continue;
        pf::draw_box(0, 0, PIECE_SIZE, PIECE_SIZE, COLOUR_KEY_MAGENTA);
        const uint32_t colour = pf::rgb(40 + n % 200, 50 * layer, 40 + (n * 7) % 200);
        pf::draw_box(0, top, PIECE_SIZE, PIECE_SIZE - top, colour);
        pf::draw_box(PIECE_SIZE / 2, top - 40, 20, 40, colour);  // a post to bump into
        pf::stop_drawing();
    }
}

void build_stress_map() {
    std::mt19937 rng(2024);
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(ladder_list);
    clear_list(helicopter_list);
    clear_list(bullet_list);
    back_decoration_last = front_decoration_last = -1;
    waypoint_last = -1;
    map_width = MAP_WIDTH, map_height = MAP_HEIGHT;

    // Columns of 40 pixels, rows of 40, two triangles to a cell: 20000,
    // water here and there in the upper rows.
    worldgen::add_ground_band(400, 40, 25, [](int c, int r) {
        const int solid[] = {7, 1, 1, 10, 9, 8};
        return solid[(r / 5 + c) % 6];
    });
    for (int n = 1; n <= PIECES; ++n) {
        make_piece_images(n, rng);
        TerrainPieceRecord* p = add_element(terrain_piece_list);
        p->x = float(n - 1) * (MAP_WIDTH / PIECES);
        p->y = wavy_surface(p->x) - 200;
        p->piece_id = float(n);
        p->width = p->height = PIECE_SIZE;
    }
    worldgen::add_surface_ladders(LADDERS, MAP_WIDTH);
    // Three teams (0 keeps still), armed, a fifth by parachute; none is the
    // player, so no mission ends. All are important: none becomes dormant.
    std::uniform_real_distribution<float> along(100, MAP_WIDTH - 100), above(0, 600);
    for (int i = 0; i < SOLDIERS; ++i) {
        SoldierRecord* s = add_element(soldier_list);
        s->x = i == SOLDIERS / 2 ? MAP_WIDTH / 2 : std::round(along(rng));
        s->y = wavy_surface(s->x + 12) - 33 - (i % 3 == 0 ? 0 : std::round(above(rng)));
        s->name = "Stress" + std::to_string(i);
        s->team = int8_t(i == SOLDIERS / 2 ? 0 : i % 3);
        s->health = 100;
        s->important = 1;
        s->has_parachute = int8_t(i % 5 == 0);
        s->has_pistol = 1;
        s->has_rifle = int8_t(i % 2);
        s->route_step = -1;
    }
    followed_unit_name = FOLLOWED;
    player_name = "Varnel";
}

void centre_view_on_followed() {
    scroll_x = -(MAP_WIDTH / 2 - float(screen_width) / 2);
    scroll_y = -(wavy_surface(MAP_WIDTH / 2) - float(screen_height) / 2);
}

// [SECTION] options

struct Options {
    bool real = false;
    int frames = 200;
    std::string base;
};

Options read_options(int argc, char** argv) {
    Options o;
    if (const char* renderer = std::getenv("BELMORAK_BENCH_RENDERER"))
        o.real = std::strcmp(renderer, "real") == 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--real")
            o.real = true;
        else if (arg == "--headless")
            o.real = false;
        else if (arg == "--frames" && i + 1 < argc)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--base" && i + 1 < argc)
            o.base = argv[++i];
        else
            std::printf("unknown option %s\n", arg.c_str());
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = read_options(argc, argv);
    pf::HeadlessConfig config;
    config.desktop_width = 1920;
    config.desktop_height = 1080;
    if (!options.base.empty()) config.base_folder = options.base + "/";
    if (options.real) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        pf::disable_headless();
    } else {
        pf::enable_headless(config);
    }
    const auto start = Clock::now();
    if (!bench::start_game()) return 1;
    std::printf("%s mode, start-up %.1f ms\n", options.real ? "real renderer" : "headless",
                ms_between(start, Clock::now()));
    observe_phases(after_phase);
    frame_time_ms = 0;  // no pacing sleep
    simulation_running = 1;

    const int sizes[][2] = {{1024, 768}, {1920, 1080}};
    const bool demo = count_list(triangle_list) > 0;
    for (const auto& size : sizes) {
        if (!demo) {
            std::printf("demo map: not loaded\n");
            break;
        }
        if (!set_screen_size(size[0], size[1])) {
            std::printf("cannot open the screen at %d x %d\n", size[0], size[1]);
            continue;
        }
        start_up_map_load();  // each size starts from the map as loaded
        report("demo map", run_frames(options.frames));
        if (pf::program_ended()) return 0;
        report_draw_steps(std::max(1, options.frames / 4));
    }

    for (const auto& size : sizes) {
        if (!set_screen_size(size[0], size[1])) {
            std::printf("cannot open the screen at %d x %d\n", size[0], size[1]);
            continue;
        }
        // Built anew for each size, so that both start from the same state.
        const auto built = Clock::now();
        build_stress_map();
        std::printf("stress map built in %.1f ms\n", ms_between(built, Clock::now()));
        centre_view_on_followed();
        report("stress map", run_frames(options.frames));
        if (pf::program_ended()) return 0;
        report_draw_steps(std::max(1, options.frames / 4));
    }
    pf::shutdown_and_exit();
    return 0;
}
