// Sight lines against the terrain triangles, through the triangle grid
// (core/triangle_index.h). A segment is blocked when some triangle of
// triangle_list, corners rounded, crosses it (segment_crosses_triangle);
// these look only at the triangles near the segment and give exactly the
// answer of testing every one. The drawing's hiding and the units' targeting
// share them. The grid must be up to date
// (rebuild_triangle_index) before a test.
#pragma once
#include <cstdint>

// A sight segment in whole pixels, as segment_crosses_triangle takes it.
struct SightLine {
    int32_t ax, ay, bx, by;
};

// True when some triangle of the grid crosses the segment.
bool any_triangle_crosses(const SightLine& line);
// True when one triangle crosses all four segments (four different
// blockers do not count).
bool one_triangle_crosses_all(const SightLine (&lines)[4]);
