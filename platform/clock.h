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
// at first use unless seed_random was called.
int32_t random(int32_t n);
void seed_random(uint64_t seed);

}  // namespace pf
