/*
 * Draws a coordinate, then snaps it to one of four grids chosen by a second draw.
 */
#include "tools/worldgen/tie_coordinate.h"

#include <cmath>

namespace worldgen {

float tie_coordinate(std::mt19937& rng, float lo, float hi) {
    const float v = std::uniform_real_distribution<float>(lo, hi)(rng);
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
            return std::round(v);
        case 1:
            // The result can land up to half a pixel past the range; for example, hi = 100 and v =
            // 99.8 give 100.5.
            return std::round(v) + 0.5f;
        case 2:
            return std::round(v * 4) / 4;
        default:
            return v;
    }
}

}  // namespace worldgen
