// The terrain probes: five short lines around a soldier's 25 x 32 body box,
// tested against every solid triangle and every terrain piece that overlaps
// the box. Each touching probe sets its contact flag, which the movement step
// reads.
#pragma once
#include <cstdint>

#include "simulation/foresight.h"

// 0 for each soldier before his probes, then only ever set to 1. They live
// until the end of that soldier's update.
extern int32_t on_ground;      // feet: no gravity, a jump is possible
extern int32_t sunk;           // upper feet: stopped and pushed up 1 pixel
extern int32_t head_blocked;   // head: falls at once, no jump, no climbing
extern int32_t left_blocked;   // left side: no step to the left
extern int32_t right_blocked;  // right side: no step to the right

// How the probes find what they test (SearchMethods::probe_triangles and
// probe_pieces, simulation/search_methods.h). The game's way looks only at
// the triangles and pieces near the soldier, through grids, and compares
// pixels on the solid masks. The plain way walks every triangle and every
// piece and compares pixel by pixel; it gives the same flags and leaves the
// lists as the game's way does. The two choices are apart so that a bench
// can show the pieces' share.

// Brings the triangle and piece grids up to date with triangle_list and
// terrain_piece_list; once per pass, before any probe (the triangles and the
// pieces do not move during the pass; drawing into a piece's images may go on,
// the masks follow it).
void prepare_soldier_probes();
// With more than one worker thread, and both probe searches the game's way,
// every soldier's probes tested ahead on the workers from where he stands
// now, for the walk of the soldiers that follows; probe_soldier_terrain takes
// a soldier's answer only while he still stands exactly there. Made after the
// targeting (which rounds the positions); its end forgets the answers.
struct SoldierProbesAhead {
    SoldierProbesAhead();
    ~SoldierProbesAhead();
    SoldierProbesAhead(const SoldierProbesAhead&) = delete;
    SoldierProbesAhead& operator=(const SoldierProbesAhead&) = delete;
};
// How many probes the walk took from the workers and how many it tested
// itself while answers were there, since the start (for the tests).
using ProbesAheadCounts = ForesightCounts;
ProbesAheadCounts probes_ahead_counts();
