// A uniform grid over the terrain pieces' boxes, so that the tests against
// "every terrain piece that overlaps" a box (the soldier probes) look only at
// the pieces near it. The grid gives candidates; the caller still makes the
// full overlap test on each, in list order, so the results stay exactly those
// of the plain walk.
#pragma once
#include <cstdint>
#include <vector>

#include "core/records.h"

// Brings the grid up to date with terrain_piece_list (rebuilding only when the
// list counted an edit since the last build: an add, a removal, a clear or a
// move or resize told by note_edit); call at the start of a pass that queries
// it.
void rebuild_piece_index();
// The records, in list order, as the grid was last built.
const std::vector<TerrainPieceRecord*>& indexed_pieces();
// List positions, rising, of every piece whose box x .. x + width by
// y .. y + height (the sums taken in float, as the overlap tests take them)
// can overlap the box x0 .. x1 by y0 .. y1, bounds included. A piece whose
// box is not finite is always among them; a box that is not finite gives
// every piece. Valid until the same thread's next query; threads may query at
// once while nothing rebuilds the grid.
const std::vector<int32_t>& pieces_near_box(float x0, float y0, float x1, float y1);
