#include "simulation/targeting/scan_values.h"

int32_t scan_self_x = 0, scan_self_y = 0;
float scan_self_vertical_speed = 0;
int32_t scan_self_team = 0;
text scan_self_target_name;
text scan_self_riding_in;
int32_t scan_found = 0;
int32_t scan_target_x = 0, scan_target_y = 0;
