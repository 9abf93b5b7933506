// Rotations and compass headings. Angles are degrees; on the screen (y downwards) a
// positive rotation turns clockwise, and a heading of 0 points up and grows clockwise.
#pragma once
#include "geometry/float_rules.h"

// x component of (x, y) rotated by angle.
inline float rotate_x(float angle, float x, float y) {
    const double radians = geometry_detail::to_radians(angle);
    return geometry_detail::keep(geometry_detail::product(x, std::cos(radians)) -
                                 geometry_detail::product(y, std::sin(radians)));
}

// y component of (x, y) rotated by angle.
inline float rotate_y(float angle, float x, float y) {
    const double radians = geometry_detail::to_radians(angle);
    return geometry_detail::keep(geometry_detail::product(x, std::sin(radians)) +
                                 geometry_detail::product(y, std::cos(radians)));
}

// Unit vector of a heading: 0 gives (0, -1), 90 gives (1, 0). The turned angle is kept as a
// float before it becomes radians.
inline float heading_dx(float heading) {
    const float turned = geometry_detail::keep(double{heading} - 90.0);
    return geometry_detail::keep(std::cos(geometry_detail::to_radians(turned)));
}

inline float heading_dy(float heading) {
    const float turned = geometry_detail::keep(double{heading} - 90.0);
    return geometry_detail::keep(std::sin(geometry_detail::to_radians(turned)));
}

// Heading of the vector (x, y), strictly between 0 and 360 off the axes, where it equals
// 180 - atan2(y, x) in degrees. Any vector with x = 0 or y = 0 gives 0, even where that
// formula would give 90, 180 or 270, and so does a NaN component. Callers' aiming rules
// depend on that 0.
inline float vector_heading(float x, float y) {
    using geometry_detail::keep;
    const bool x_positive = x > 0, x_negative = x < 0;
    const bool y_positive = y > 0, y_negative = y < 0;
    if (!(x_positive || x_negative) || !(y_positive || y_negative)) return 0;

    // Squares of floats are exact in double, so no rounding hides in the sum.
    const float length = keep(std::sqrt(double{x} * x + double{y} * y));
    const float sine = keep(double{y} / length);
    const float a = keep(geometry_detail::to_degrees(std::asin(double{sine})));
    if (y_positive) return x_positive ? keep(180.0 - a) : a;
    return x_negative ? keep(360.0 + a) : keep(180.0 - a);
}
