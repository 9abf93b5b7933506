/*
 * Finds the world point under the screen centre, tests parallel coordinate arrays for an object
 * already there (leaving the answer in position_taken), and turns a full array or list into a
 * refusal that shares one status message.
 */
#include "editor/placement.h"

#include <algorithm>

#include "core/texts.h"
#include "core/world.h"

PlacementPoint placement_point() {
    return {float(double(screen_width) / 2.0 - double(scroll_x)),
            float(double(screen_height) / 2.0 - double(scroll_y))};
}

bool placement_taken(const FixedArray<float>& xs, const FixedArray<float>& ys, int32_t last,
                     PlacementPoint p) {
    position_taken = 0;
    // A last below 0 makes the walk empty. The end is also cut to the shorter array's last index.
    const int64_t end = std::min<int64_t>(last, std::min(xs.size(), ys.size()) - 1);
    for (int64_t i = 0; i <= end; ++i)
        if (xs[i] == p.x && ys[i] == p.y) position_taken = 1;
    return position_taken == 1;
}

namespace {

bool refuse_for_want_of_room() {
    status_message = "Brak miejsca: nie można dodać więcej"_pl;
    return false;
}

}  // namespace

bool array_has_room(int32_t last, int64_t size) {
    // In 64 bits, so a last of INT32_MAX cannot overflow when 1 is added.
    if (int64_t(last) + 1 < size) return true;
    return refuse_for_want_of_room();
}

bool list_has_room_for_one(ListKind list) {
    if (list_has_room(list)) return true;
    return refuse_for_want_of_room();
}
