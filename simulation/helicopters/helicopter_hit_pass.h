// The hit step's grids of bullets and rockets (simulation/helicopters/shot_grid.h) live
// for one helicopter pass: between its start and end every bullet and rocket
// added to its list goes through here. Outside a pass the hit step tests the
// lists themselves.
#pragma once

void begin_helicopter_hit_pass();
void end_helicopter_hit_pass();
// The list's current element was just added.
void bullet_added_in_pass();
void rocket_added_in_pass();
