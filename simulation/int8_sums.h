// Sums and differences stored into int8 fields are worked out in int32 and
// held within the field's range before they are stored. Left to wrap, a
// soldier hurt far past death would come back healthy, a pack emptied past
// its end would fill up again, and a helicopter given more rockets than an
// int8 holds would be left with a negative load. Results that fit are stored
// as they are.
#pragma once
#include <algorithm>
#include <cstdint>

inline int8_t held_int8(int32_t value, int32_t highest = INT8_MAX) {
    return int8_t(std::clamp(value, int32_t{INT8_MIN}, highest));
}
