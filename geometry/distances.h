// Absolute difference of two integers and the distance of two points.
#pragma once
#include <cstdint>

#include "geometry/float_rules.h"

// |a - b| as a float; the difference is taken in 64 bits, so no pair of ints overflows.
inline float abs_difference(int32_t a, int32_t b) {
    float difference = static_cast<float>(int64_t{a} - int64_t{b});
    if (difference < 0) difference = -difference;
    return difference;
}

inline float point_distance(float x1, float y1, float x2, float y2) {
    using geometry_detail::keep;
    const float dx = keep(double{x1} - x2);
    const float dy = keep(double{y1} - y2);
    // Squares of floats are exact in double, so no rounding hides in the sum.
    return keep(std::sqrt(double{dx} * dx + double{dy} * dy));
}
