// Appending to a world list whatever element is current: the last one becomes
// current first, so the new record goes to the end and is current after.
#pragma once
#include "core/world_list.h"

template <class R>
R* append_element(WorldList<R>& list) {
    select_element(list, int64_t{count_list(list)} - 1);
    return add_element(list);
}
