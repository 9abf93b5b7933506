// How the targeting step (target_soldiers, simulation/soldiers/soldier_steps.h) finds
// what it tests. The game's way looks only at the soldiers near the visited
// one (simulation/targeting/soldier_grid.h), at the soldiers bearing the name sought,
// and at the triangles near each sight line (simulation/targeting/line_of_sight.h).
// The plain way walks the whole soldier list for every visit and every
// helicopter and the whole triangle list for every sight line; it leaves the
// same records and makes the same random draws (chosen by
// SearchMethods::targeting, simulation/search_methods.h).
#pragma once
#include <cstdint>

#include "simulation/foresight.h"

// With more than one worker thread (platform/workers.h) the game's way tests
// the pass's sight lines on all of them before its walk; the walk takes
// those answers and tests only the lines that were not foreseen. The counts
// since the start, for the bench and the tests: answers taken, lines tested
// in the walk, and passes whose foresight was made while the world was drawn.
struct TargetingAheadCounts : ForesightCounts {
    int64_t foreseen_in_drawing = 0;
};
TargetingAheadCounts targeting_ahead_counts();
