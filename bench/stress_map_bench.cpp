// The real frame's work, phase by phase, on the demo map and on a generated
// stress map (bench/stress_world.h): 1000 soldiers (all kept active), 20000
// triangles, 300 terrain pieces each with its own four images, 100 ladders,
// at 1024 x 768 and 1920 x 1080. Each frame is run_frame() itself, its
// phases timed as bench/frame_phases.h sums them.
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
#include <cstdio>

#include "platform/renderer_info.h"
#include "platform/system.h"

#include "core/world.h"

#include "game/startup.h"

#include "bench/bench_support.h"
#include "bench/frame_phases.h"
#include "bench/stress_world.h"

namespace {

using bench::Clock;
using bench::ms_between;

// The followed soldier is kept alive, so that the view and the hiding tests
// stay on him and no mission end stops the run.
void keep_followed_alive() {
    for (SoldierRecord& s : soldier_list)
        if (s.name == followed_unit_name || s.name == player_name) s.health = 100;
}

bench::FrameRun run_frames(int frames) {
    return bench::run_frames(5, frames, {keep_followed_alive, nullptr});
}

void report(const char* map, const bench::FrameRun& run) {
    const pf::RendererInfo info = pf::renderer_info();
    std::printf("%s at %d x %d, renderer \"%s\" (output %d x %d%s), %d frames:\n", map,
                screen_width, screen_height, info.name.c_str(), info.output_width,
                info.output_height, info.vsync ? ", vsync" : "", run.frames);
    std::printf(
        "  %d soldiers, %d triangles, %d terrain pieces, %d ladders, %d bullets at the end\n",
        count_list(soldier_list), count_list(triangle_list), count_list(terrain_piece_list),
        count_list(ladder_list), count_list(bullet_list));
    bench::print_frame_run(run, 0.05);
    if (pf::program_ended()) std::printf("  (the game ended during the run)\n");
}

// [SECTION] options

bench::GameOptions read_options(int argc, char** argv) {
    bench::GameOptions o;
    bench::read_renderer_from_environment(o);
    for (int i = 1; i < argc; ++i)
        if (!bench::read_game_option(argc, argv, i, o)) std::printf("unknown option %s\n", argv[i]);
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::GameOptions options = read_options(argc, argv);
    bench::choose_full_hd_platform(options.real, options.base);
    const auto start = Clock::now();
    if (!bench::start_game()) return 1;
    std::printf("%s mode, start-up %.1f ms\n", options.real ? "real renderer" : "headless",
                ms_between(start, Clock::now()));
    bench::observe_frame_phases();
    frame_time_ms = 0;  // no pacing sleep
    simulation_running = 1;

    const int sizes[][2] = {{1024, 768}, {1920, 1080}};
    const bool demo = count_list(triangle_list) > 0;
    for (const auto& size : sizes) {
        if (!demo) {
            std::printf("demo map: not loaded\n");
            break;
        }
        if (!bench::set_screen_size(size[0], size[1])) {
            std::printf("cannot open the screen at %d x %d\n", size[0], size[1]);
            continue;
        }
        start_up_map_load();  // each size starts from the map as loaded
        report("demo map", run_frames(options.frames));
        if (pf::program_ended()) return 0;
        bench::print_draw_world_steps(std::max(1, options.frames / 4));
    }

    for (const auto& size : sizes) {
        if (!bench::set_screen_size(size[0], size[1])) {
            std::printf("cannot open the screen at %d x %d\n", size[0], size[1]);
            continue;
        }
        // Built anew for each size, so that both start from the same state.
        const auto built = Clock::now();
        bench::build_stress_map();
        std::printf("stress map built in %.1f ms\n", ms_between(built, Clock::now()));
        bench::centre_view_on_followed();
        report("stress map", run_frames(options.frames));
        if (pf::program_ended()) return 0;
        bench::print_draw_world_steps(std::max(1, options.frames / 4));
    }
    pf::shutdown_and_exit();
    return 0;
}
