/*
 * Defines the target scan's shared working values, each starting at zero or empty, and registers
 * one function that sets them back to those starts with the world's other lasting values.
 */
#include "simulation/targeting/scan_values.h"

#include "core/world.h"

int32_t scan_self_x = 0, scan_self_y = 0;
float scan_self_vertical_speed = 0;
int32_t scan_self_team = 0;
text scan_self_target_name;
text scan_self_riding_in;
int32_t scan_found = 0;
int32_t scan_target_x = 0, scan_target_y = 0;

namespace {

// Clears every value defined above, so a value added to the scan must also be cleared here to
// start fresh again.
void reset_scan_values() {
    scan_self_x = scan_self_y = 0;
    scan_self_vertical_speed = 0;
    scan_self_team = 0;
    scan_self_target_name.clear();
    scan_self_riding_in.clear();
    scan_found = 0;
    scan_target_x = scan_target_y = 0;
}

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(reset_scan_values);

}  // namespace
