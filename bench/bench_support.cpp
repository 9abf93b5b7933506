/*
 * Shared helpers for the benches: millisecond timing on the steady clock, choosing the headless or
 * real platform and starting the game, reading the common command-line options, and timing a list
 * of frame steps one by one. The platform has to be chosen (start_headless or
 * choose_full_hd_platform) before start_game() calls start_up(). Callers read the environment
 * first and argv after, so --real or --headless overrides BELMORAK_BENCH_RENDERER.
 */
#include "bench/bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/startup.h"

namespace bench {

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double ms_since(Clock::time_point start) {
    return ms_between(start, Clock::now());
}

bool start_headless(pf::HeadlessConfig config, int argc, char** argv) {
    // A slash is appended to the folder; without argv[1] the config's own base folder stays.
    if (argc > 1) config.base_folder = std::string(argv[1]) + "/";
    pf::enable_headless(config);
    return start_game();
}

void read_renderer_from_environment(GameOptions& o) {
    if (const char* renderer = std::getenv("BELMORAK_BENCH_RENDERER"))
        o.real = std::strcmp(renderer, "real") == 0;
}

// An argument it does not know gives false and leaves i alone, so the caller can try its own
// options; a value option given last, with nothing after it, also gives false.
bool read_game_option(int argc, char** argv, int& i, GameOptions& o) {
    const std::string arg = argv[i];
    const bool value = i + 1 < argc;
    if (arg == "--real")
        o.real = true;
    else if (arg == "--headless")
        o.real = false;
    else if (arg == "--frames" && value)
        o.frames = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--base" && value)
        o.base = argv[++i];
    else
        return false;
    return true;
}

void choose_full_hd_platform(bool real, const std::string& base) {
    if (real) {
        // The 0 keeps an SDL_AUDIODRIVER that is already set.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        pf::disable_headless();
        return;
    }
    pf::HeadlessConfig config;
    config.desktop_width = 1920;
    config.desktop_height = 1080;
    if (!base.empty()) config.base_folder = base + "/";
    pf::enable_headless(config);
}

bool start_game() {
    if (start_up()) return true;
    std::printf("start-up failed\n");
    return false;
}

void run_steps(std::span<Step> steps) {
    for (Step& step : steps) {
        const Clock::time_point t = Clock::now();
        step.run();
        // The time adds up over every call; print_steps divides it by the frame count.
        step.ms += ms_since(t);
    }
}

void print_steps(std::span<const Step> steps, int frames) {
    for (const Step& step : steps) std::printf("    %-30s %8.3f ms\n", step.name, step.ms / frames);
}

}  // namespace bench
