#include "simulation/targeting/line_of_sight.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/sight_lines.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/search_methods.h"

int32_t sight_blocked = 0;

namespace {

// The plain walk, for the tests and the bench: every triangle, no early end.
int32_t blocked_plain(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    int32_t blocked = 0;
    reset_list(triangle_list);
    while (const TriangleRecord* t = next_element(triangle_list)) {
        if (segment_crosses_triangle(ax, ay, bx, by, to_int32(t->x1), to_int32(t->y1),
                                     to_int32(t->x2), to_int32(t->y2), to_int32(t->x3),
                                     to_int32(t->y3)))
            blocked = 1;
    }
    return blocked;
}

}  // namespace

void prepare_sight_lines() {
    rebuild_triangle_index();
}

bool sight_is_free(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    if (search_methods().sight_lines == SearchMethod::Plain) {
        sight_blocked = blocked_plain(ax, ay, bx, by);
    } else {
        sight_blocked = any_triangle_crosses(SightLine{ax, ay, bx, by}) ? 1 : 0;
        // Where the plain walk would have left the list.
        select_last_element(triangle_list);
    }
    return sight_blocked == 0;
}

void take_sight_answer(bool free) {
    sight_blocked = free ? 0 : 1;
    select_last_element(triangle_list);
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset([] { sight_blocked = 0; });

}  // namespace
