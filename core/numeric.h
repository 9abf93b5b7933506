// Number rules of the world model: a number stored into an integer field is
// rounded to the nearest integer, ties to even, and keeps only the field's
// width (an int8 wraps). Float-to-integer conversion in C++ is undefined out
// of range, so every such store goes through these helpers.
#pragma once
#include <cmath>
#include <cstdint>

// Nearest integer, ties to even (the default rounding mode).
inline double round_half_even(double v) {
    return std::nearbyint(v);
}

namespace numeric_detail {
// v rounded and reduced modulo 2^64; NaN and infinities give 0.
inline uint64_t wrap_to_u64(double v) {
    if (!std::isfinite(v)) return 0;
    double r = std::nearbyint(v);
    constexpr double two64 = 18446744073709551616.0;
    if (r >= two64 || r <= -two64) r = std::fmod(r, two64);
    if (r < 0) {
        // -r fits below 2^64 here; negate in unsigned arithmetic.
        return uint64_t(0) - uint64_t(-r);
    }
    return uint64_t(r);
}
}  // namespace numeric_detail

// Integers of any width stored into a narrower field wrap the same way.
template <class T>
inline T wrap_int(int64_t v) {
    return T(uint64_t(v));
}

inline int8_t to_int8(double v) {
    return int8_t(numeric_detail::wrap_to_u64(v));
}
inline uint8_t to_uint8(double v) {
    return uint8_t(numeric_detail::wrap_to_u64(v));
}
inline int16_t to_int16(double v) {
    return int16_t(numeric_detail::wrap_to_u64(v));
}
inline int32_t to_int32(double v) {
    return int32_t(numeric_detail::wrap_to_u64(v));
}
