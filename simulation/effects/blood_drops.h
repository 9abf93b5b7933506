// The blood drops' pass (update_blood, simulation/passes.h) beside what the
// tests read of it.
#pragma once
#include "simulation/foresight.h"

// How many drops the walk took the landing of from the worker threads and how
// many it tested itself while answers were there, since the start.
using BloodAheadCounts = ForesightCounts;
BloodAheadCounts blood_ahead_counts();
