// Number rules shared by the geometry helpers.
//
// Every value a helper keeps is worked out in double precision and rounded to a 32-bit
// float once, where it is kept; that single rounding is what the terrain, hit and
// line-of-sight decisions depend on at their boundaries. Divisions by zero are intended:
// a vertical line has an infinite slope, a line through no point a NaN, and the helpers
// rely on every comparison with NaN being false. A fast-math build breaks both, so a
// translation unit that includes these helpers under it does not compile.
#pragma once
#include <cmath>
#include <limits>

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "The geometry helpers need IEEE infinities and NaN: do not build with -ffast-math"
#endif

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "The geometry helpers need IEEE 754 float and double");

namespace geometry_detail {

// The double nearest to π, which is what acos(-1) gives; written out so that it is a
// compile-time constant (the tests check that the two agree).
inline constexpr double PI = 3.14159265358979323846;

inline double to_radians(double degrees) {
    return degrees * PI / 180.0;
}
inline double to_degrees(double radians) {
    return radians * 180.0 / PI;
}

// Rounds a value computed in double to the 32-bit float that is kept.
inline float keep(double value) {
    return static_cast<float>(value);
}

// a x b rounded to double before anything is added to it. Left alone, the compiler may fuse
// a x b + c into one FMA instruction (GCC does in C++ whenever the target has FMA), which
// rounds differently: a segment crossing a horizontal side at y = 0 would then seldom count.
// The empty asm makes the product a value the compiler cannot see through, at no cost.
inline double product(double a, double b) {
    double p = a * b;
#if defined(__GNUC__) && defined(__SSE2_MATH__)
    __asm__("" : "+x"(p));
#elif defined(__GNUC__) && defined(__aarch64__)
    __asm__("" : "+w"(p));
#else
    volatile double barrier = p;
    p = barrier;
#endif
    return p;
}

// "Between" regardless of which bound is the larger; false when any operand is NaN.
inline bool strictly_between(double value, double a, double b) {
    return (a < value && value < b) || (b < value && value < a);
}
inline bool between_inclusive(double value, double a, double b) {
    return (a <= value && value <= b) || (b <= value && value <= a);
}

}  // namespace geometry_detail
