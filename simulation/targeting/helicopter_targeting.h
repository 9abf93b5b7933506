// The computer pilots' targeting, before any helicopter is updated: every
// helicopter of a team other than 0 not flown by the player gets its aim
// point (screen coordinates), its target flag and its passengers counted
// anew. It shares the scan's working values with the soldiers' targeting
// (simulation/targeting/scan_values.h).
#pragma once
#include <cstdint>

// The reach of the candidate being tested; it depends on whether that
// candidate has a target himself, and a flag other than 0 or 1 keeps the
// reach of the candidate before (across helicopters and frames too).
extern int32_t scan_range;
