// The working values of a unit's target scan: the visited unit's copied
// fields and what the scan found so far. They are globals only while a scan
// runs; the soldier targeting fills them for each soldier it visits (the
// helicopter targeting shares them).
#pragma once
#include <cstdint>

#include "core/records.h"

extern int32_t scan_self_x, scan_self_y;  // rounded position; a rider's seat
extern float scan_self_vertical_speed;
extern int32_t scan_self_team;
extern text scan_self_target_name;
extern text scan_self_riding_in;
extern int32_t scan_found;                    // 0 or 1
extern int32_t scan_target_x, scan_target_y;  // world, the chosen aim point
