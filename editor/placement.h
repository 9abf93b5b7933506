// Where every " Dodaj " of the editor puts a new object, and the rule that
// refuses a second object of the same list at the same spot: a held button
// acts in every frame, so without it one press would pile up objects.
#pragma once
#include <cstdint>

#include "core/editor_values.h"
#include "core/fixed_array.h"
#include "core/list_limits.h"
#include "core/world_list.h"

struct PlacementPoint {
    float x, y;
};
// The world point under the centre of the screen; an odd screen size gives a
// half pixel.
PlacementPoint placement_point();

// position_taken := whether an element of the list has its x, y exactly at
// the point. The walk goes over the whole list and so leaves its last element
// current, where add_element appends.
template <class R>
bool placement_taken(WorldList<R>& list, PlacementPoint p) {
    position_taken = 0;
    reset_list(list);
    while (R* r = next_element(list))
        if (r->x == p.x && r->y == p.y) position_taken = 1;
    return position_taken == 1;
}

// The same over entries 0 to last of two parallel coordinate arrays; entries
// past the arrays' end do not exist, whatever last says.
bool placement_taken(const FixedArray<float>& xs, const FixedArray<float>& ys, int32_t last,
                     PlacementPoint p);

// A fixed array whose last index is already its end takes no more: the add is
// refused with a status message. True when there is room for one more.
bool array_has_room(int32_t last, int64_t size);
// The same for a world list at its limit (core/list_limits.h), so that every
// map the editor makes loads whole.
bool list_has_room_for_one(ListKind list);
