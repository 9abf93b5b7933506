// The blood drops' pass (update_blood, simulation/passes.h) beside what the
// tests read of it.
#pragma once
#include <cstdint>

// How many drops the walk took the landing of from the worker threads and how
// many it tested itself while answers were there, since the start.
struct BloodAheadCounts {
    int64_t taken = 0, tested_in_walk = 0;
};
BloodAheadCounts blood_ahead_counts();
