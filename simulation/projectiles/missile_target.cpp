/*
 * One pass keeps the best index and truncated value so far, comparing them as doubles.
 */
#include "simulation/projectiles/missile_target.h"

#include <cmath>

int32_t nearest_whole_distance(const std::vector<float>& distances) {
    int32_t pick = -1;
    double best = 0;
    for (size_t i = 0; i < distances.size(); ++i) {
        const float d = distances[i];
        if (!std::isfinite(d)) continue;
        const double whole = std::trunc(double{d});
        // Truncated, so 0.9 becomes 0 and is skipped while 1.7 counts as 1.
        if (whole < 1) continue;
        // Strictly nearer: a tie keeps the earlier entry.
        if (pick < 0 || whole < best) {
            pick = int32_t(i);
            best = whole;
        }
    }
    return pick;
}
