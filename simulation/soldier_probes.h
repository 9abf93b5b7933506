// The terrain probes: five short lines around a soldier's 25 x 32 body box,
// tested against every solid triangle and every terrain piece that overlaps
// the box. Each touching probe sets its contact flag, which the movement step
// reads.
#pragma once
#include <cstdint>

// 0 for each soldier before his probes, then only ever set to 1. They live
// until the end of that soldier's update.
extern int32_t on_ground;      // feet: no gravity, a jump is possible
extern int32_t sunk;           // upper feet: stopped and pushed up 1 pixel
extern int32_t head_blocked;   // head: falls at once, no jump, no climbing
extern int32_t left_blocked;   // left side: no step to the left
extern int32_t right_blocked;  // right side: no step to the right

// Rebuilds the triangle grid from triangle_list; once per pass, before any
// probe (the triangles do not change during the pass).
void prepare_soldier_probes();
