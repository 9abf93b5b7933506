// Appending to a world list whatever element is current: the last one becomes
// current first, so the new record goes to the end and is current after.
#pragma once
#include "core/world_list.h"

// The last element becomes current (none when the list is empty), as a walk
// of the whole list leaves it.
template <class R>
void select_last_element(WorldList<R>& list) {
    select_element(list, int64_t{count_list(list)} - 1);
}

template <class R>
R* append_element(WorldList<R>& list) {
    select_last_element(list);
    return add_element(list);
}
