// The benches that hold one of the game's methods to its plain twin
// (simulation/search_methods.h) run the same steps from the same world both
// ways, the plain way over fewer steps, and report alike: both times per
// step, their ratio, and whether every step that both ran left the same
// world.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bench/bench_support.h"

namespace bench {

// One way's run: its time over all its steps and the world's hash after each.
struct MethodRun {
    double ms = 0, worst_ms = 0;
    std::vector<uint64_t> hashes;
    double ms_per_step() const { return hashes.empty() ? 0 : ms / double(hashes.size()); }
};

// `step` timed, then the world hashed by `hash` (not timed), into `run`.
template <class Step, class Hash>
void run_step(MethodRun& run, Step&& step, Hash&& hash) {
    const Clock::time_point start = Clock::now();
    step();
    const double ms = ms_since(start);
    run.ms += ms;
    run.worst_ms = std::max(run.worst_ms, ms);
    run.hashes.push_back(hash());
}

// The plain run against the game's: both times per step, and how many of
// the steps compared (all that the plain run made) left the same world.
struct Comparison {
    double game_ms = 0, plain_ms = 0;
    size_t same = 0, compared = 0;
    bool equal() const { return same == compared; }
};
Comparison compare(const MethodRun& game, const MethodRun& plain);

// "  <what>  game <ms>  plain <ms>  ratio <plain / game>", `plain_name`
// naming the other run.
void print_times(const char* what, double game_ms, double plain_ms,
                 const char* plain_name = "plain");
// "  <label>: equal (<same> of <compared> <steps> the same)", or DIFFERENT.
void print_results(const Comparison& c, const char* steps, const char* label = "results");
// Both lines, the times per step; gives whether the results are equal.
bool print_comparison(const char* what, const Comparison& c, const char* steps);

}  // namespace bench
