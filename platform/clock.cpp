// Time and random numbers. A headless run has its own clock that moves only
// when told to (sleep_ms, flips, advance_clock), so the frame pacing of a test
// does not depend on how fast the machine is.
#include "platform/clock.h"

#include <SDL.h>
#include <ctime>

#include "platform/headless.h"
#include "platform/internal.h"

namespace pf {

namespace {

// Milliseconds the headless clock has moved since set-up; tick_count_ms and date_now add it to the
// configured start.
uint64_t headless_elapsed_ms = 0;
// The sum of every positive sleep_ms wait, headless or not; total_sleep_ms cuts it to 32 bits.
uint64_t slept_ms = 0;

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// If localtime_r fails, the date modulo 60 is used, moved into 0..59 for negative dates: -61 % 60
// is -1, which gives 59.
int two_digit_seconds(int64_t date) {
    time_t when = time_t(date);
    tm local{};
    if (localtime_r(&when, &local) != nullptr) return local.tm_sec % 60;
    int64_t seconds = date % 60;
    return int(seconds < 0 ? seconds + 60 : seconds);
}

}  // namespace

namespace internal {

RandomState generator;

void seed_random_from_clock() {
    seed_random(SDL_GetPerformanceCounter() ^ uint64_t(time(nullptr)));
}

// An unseeded generator seeds itself from the clock at its first draw, unless a headless run gives
// a fixed seed here.
void clock_set_up() {
    headless_elapsed_ms = 0;
    slept_ms = 0;
    generator = RandomState{};
    if (headless()) seed_random(headless_config().random_seed);
}

}  // namespace internal

void advance_clock(uint32_t ms) {
    if (headless()) headless_elapsed_ms += ms;
}

std::array<uint64_t, 4> random_state() {
    return {internal::generator.s[0], internal::generator.s[1], internal::generator.s[2],
            internal::generator.s[3]};
}

uint32_t total_sleep_ms() {
    return uint32_t(slept_ms);
}

uint32_t tick_count_ms() {
    if (headless()) return uint32_t(internal::headless_config().start_tick + headless_elapsed_ms);
    return uint32_t(SDL_GetTicks64());
}

void sleep_ms(int ms) {
    if (ms <= 0) return;
    slept_ms += uint64_t(ms);
    if (headless()) {
        headless_elapsed_ms += uint64_t(ms);
        return;
    }
    SDL_Delay(uint32_t(ms));
}

int64_t date_now() {
    if (headless())
        return internal::headless_config().start_date + int64_t(headless_elapsed_ms / 1000);
    return int64_t(time(nullptr));
}

std::string format_date(const std::string& mask, int64_t date) {
    std::string out;
    for (size_t i = 0; i < mask.size(); ++i) {
        // Only the exact three characters %ss are replaced, and each other character is copied.
        // For example, mask "t%ss" at second 7 gives "t07".
        if (mask.compare(i, 3, "%ss") == 0) {
            int seconds = two_digit_seconds(date);
            out.push_back(char('0' + seconds / 10));
            out.push_back(char('0' + seconds % 10));
            i += 2;
        } else {
            out.push_back(mask[i]);
        }
    }
    return out;
}

void seed_random(uint64_t seed) {
    uint64_t x = seed;
    // Each of the four state words takes the next splitmix64 output from one running counter.
    for (uint64_t& word : internal::generator.s) word = splitmix64(x);
    internal::generator.seeded = true;
}

int32_t random_plain(int32_t n) {
    if (n <= 0) return 0;
    // Draws below the threshold would make the low values a little likelier.
    uint64_t range = uint64_t(n) + 1;
    // (0 - range) % range is 2^64 mod range. Dropping the draws below it leaves a whole multiple
    // of range, so each result is equally likely. For n = 2 the range is 3 and the threshold is 1.
    uint64_t threshold = (0 - range) % range;
    uint64_t draw;
    do draw = internal::next_random();
    while (draw < threshold);
    return int32_t(draw % range);
}

}  // namespace pf
