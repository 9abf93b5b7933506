// The random draws the passes make, by a constant range as they give it: the
// game's draw, defined in the header so that the compiler turns its two
// remainders into multiplications, against the plain one made out of line
// with the divisions. The same seed both ways: every value and the
// generator's state at the end must be the same.
#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/clock.h"
#include "platform/headless.h"

#include "bench/bench_support.h"

namespace {

constexpr int DRAWS = 20'000'000;

struct Run {
    double ns_per_draw = 0;
    uint64_t sum = 0;  // every value, weighed by its place
    std::array<uint64_t, 4> state{};
};

template <int32_t N, bool PLAIN>
Run run(uint64_t seed) {
    pf::seed_random(seed);
    Run r;
    const bench::Clock::time_point start = bench::Clock::now();
    for (int i = 0; i < DRAWS; ++i) {
        const int32_t value = PLAIN ? pf::random_plain(N) : pf::random(N);
        r.sum = r.sum * 31 + uint64_t(value);
    }
    r.ns_per_draw = bench::ms_since(start) * 1e6 / DRAWS;
    r.state = pf::random_state();
    return r;
}

template <int32_t N>
bool compare_range() {
    const Run plain = run<N, true>(N);
    const Run game = run<N, false>(N);
    const bool equal = plain.sum == game.sum && plain.state == game.state;
    std::printf("  random(%d)  game %.2f ns  plain %.2f ns  ratio %.2f  %s\n", N, game.ns_per_draw,
                plain.ns_per_draw, plain.ns_per_draw / game.ns_per_draw,
                equal ? "equal" : "DIFFERENT");
    return equal;
}

}  // namespace

int main() {
    std::printf("random draws, %d per range, per draw:\n", DRAWS);
    bool equal = true;
    equal &= compare_range<1>();
    equal &= compare_range<2>();
    equal &= compare_range<3>();
    equal &= compare_range<7>();
    equal &= compare_range<100>();
    equal &= compare_range<359>();
    equal &= compare_range<360>();
    equal &= compare_range<999>();
    equal &= compare_range<1000000>();
    equal &= compare_range<INT32_MAX>();
    return equal ? 0 : 1;
}
