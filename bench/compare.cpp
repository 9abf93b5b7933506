/*
 * Holds two runs' hash lists against each other, step by step, and prints their times per step and
 * whether they agree.
 */
#include "bench/compare.h"

#include <cstdio>

namespace bench {

Comparison compare(const MethodRun& game, const MethodRun& plain) {
    Comparison c;
    c.game_ms = game.ms_per_step();
    c.plain_ms = plain.ms_per_step();
    // Only the plain run's steps are compared, since it runs fewer: game 200 hashes and plain 3,
    // all alike, give same 3 of 3.
    c.compared = plain.hashes.size();
    // Counts the hashes that match from the start and stops at the first difference or at the end
    // of the game run, so a shorter game run makes equal() false.
    while (c.same < c.compared && c.same < game.hashes.size() &&
           game.hashes[c.same] == plain.hashes[c.same])
        ++c.same;
    return c;
}

void print_times(const char* what, double game_ms, double plain_ms, const char* plain_name) {
    // The ratio is printed as 0 when the game's time is 0.
    std::printf("  %-34s game %10.3f ms  %s %10.3f ms  ratio %8.1f\n", what, game_ms, plain_name,
                plain_ms, game_ms > 0 ? plain_ms / game_ms : 0.0);
}

void print_results(const Comparison& c, const char* steps, const char* label) {
    std::printf("  %s: %s (%zu of %zu %s the same)\n", label, c.equal() ? "equal" : "DIFFERENT",
                c.same, c.compared, steps);
}

bool print_comparison(const char* what, const Comparison& c, const char* steps) {
    print_times(what, c.game_ms, c.plain_ms);
    print_results(c, steps);
    return c.equal();
}

}  // namespace bench
