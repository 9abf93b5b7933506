// What the effect and projectile passes share: a world position on the
// screen, and the walk over a world list.
#pragma once
#include <cstdint>

#include "core/numeric.h"
#include "core/world.h"
#include "core/world_list.h"

// The view's scroll added in floating point, then rounded to the nearest
// pixel (ties to even). Offsets inside an object are added to the world
// position before the rounding.
inline int32_t on_screen_x(float world_x) {
    return to_int32(world_x + scroll_x);
}
inline int32_t on_screen_y(float world_y) {
    return to_int32(world_y + scroll_y);
}

// A full walk of the list in its order, as every pass makes it: it leaves the
// last element current, so what the editor adds afterwards is appended.
template <class Record, class Draw>
void walk_list(WorldList<Record>& list, Draw draw) {
    reset_list(list);
    while (Record* r = next_element(list)) draw(*r);
}
