// What every bench does the same way: starting the game headless, timing in
// milliseconds, and timing a list of steps one by one.
#pragma once
#include <chrono>
#include <span>
#include <string>

#include "platform/headless.h"

namespace bench {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point a, Clock::time_point b);
double ms_since(Clock::time_point start);

// Headless with the given screen, the base folder from argv[1] when there is
// one (default: the program's folder), and the game started; says so and
// gives false when the start-up fails.
bool start_headless(pf::HeadlessConfig config, int argc, char** argv);
// The options of the benches that run the whole game: the renderer
// (BELMORAK_BENCH_RENDERER=real, then --real or --headless), --frames N and
// --base FOLDER.
struct GameOptions {
    bool real = false;
    int frames = 200;
    std::string base;
};
// The renderer BELMORAK_BENCH_RENDERER asks for, if any, into `o`.
void read_renderer_from_environment(GameOptions& o);
// Whether argv[i] is one of those options; if so it is read into `o` and i
// moves past its value.
bool read_game_option(int argc, char** argv, int& i, GameOptions& o);
// The platform of the benches that run the whole game on a 1920 x 1080
// desktop, before start_game(): headless, with the base folder `base` (empty:
// the program's folder), or real (a real window and renderer, where the base
// folder is the program's), with SDL_AUDIODRIVER dummy unless it is set, so
// that no sound card is needed and no "ErrorSound" box waits for a click.
void choose_full_hd_platform(bool real, const std::string& base);
// start_up(), saying so when it fails.
bool start_game();

// A step of a frame, timed on its own; ms sums over the runs.
struct Step {
    const char* name;
    void (*run)();
    double ms = 0;
};
// Each step once, in order, its time added to its sum.
void run_steps(std::span<Step> steps);
// Each step's time per frame over `frames` frames, one line a step.
void print_steps(std::span<const Step> steps, int frames);

}  // namespace bench
