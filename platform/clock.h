// Time and random numbers.
#pragma once
#include <cstdint>
#include <string>

namespace pf {

// Milliseconds; wraps at 2^32.
uint32_t tick_count_ms();
void sleep_ms(int ms);
// Local time in seconds.
int64_t date_now();
// "%ss" gives the two-digit seconds; other text is copied.
std::string format_date(const std::string& mask, int64_t date);
// A whole number from 0 to n inclusive (0 for n <= 0); seeded from the clock
// at first use unless seed_random was called. Defined here so that a call
// with a constant n costs no division: the compiler turns both remainders
// into multiplications.
int32_t random(int32_t n);
// The same draws by the same steps, made out of line with the divisions.
int32_t random_plain(int32_t n);
void seed_random(uint64_t seed);

namespace internal {

// xoshiro256**, seeded through splitmix64: small, fast and the same sequence
// for a seed on every machine.
struct RandomState {
    uint64_t s[4] = {};
    bool seeded = false;
};
extern RandomState generator;

void seed_random_from_clock();

inline uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

inline uint64_t next_random() {
    if (!generator.seeded) [[unlikely]]
        seed_random_from_clock();
    uint64_t* s = generator.s;
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

}  // namespace internal

inline int32_t random(int32_t n) {
    if (n <= 0) return 0;
    // Draws below the threshold would make the low values a little likelier.
    const uint64_t range = uint64_t(n) + 1;
    const uint64_t threshold = (0 - range) % range;
    uint64_t draw;
    do draw = internal::next_random();
    while (draw < threshold);
    return int32_t(draw % range);
}

}  // namespace pf
