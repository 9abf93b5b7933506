// A uniform grid over the terrain triangles, so that the tests against
// "every triangle" (line of sight, soldier probes) only look at the triangles
// that can possibly give a result: a segment can meet a side only where the
// triangle's bounding box overlaps the segment's box, and a point strictly
// inside a triangle lies strictly inside its box. Results
// stay exactly those of the plain walk; callers test the candidates in list
// order.
#pragma once
#include <cstdint>
#include <vector>

#include "core/records.h"

struct IndexedTriangle {
    // Corners rounded to whole pixels (ties to even), as the tests take them.
    int32_t x1, y1, x2, y2, x3, y3;
    int32_t min_x, min_y, max_x, max_y;
    TriangleRecord* record;
};

// Brings the grid up to date with triangle_list (rebuilding only when the
// list counted an edit since the last build: an add, a removal, a clear or a
// move told by note_edit); call at the start of a pass that queries it.
void rebuild_triangle_index();
// Every triangle, in list order.
const std::vector<IndexedTriangle>& indexed_triangles();
// List positions, rising, of the triangles whose bounding box overlaps the
// box x0..x1 x y0..y1 (bounds included). Valid until the next query.
const std::vector<int32_t>& triangles_in_box(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
// False only when triangles_in_box would give none for the box: no cell of
// it holds a triangle and no triangle kept outside the cells meets it. It
// costs a few lookups whatever the box, so a long walk of small boxes (the
// strips of a sight line) skips the empty ones before asking for them.
bool triangles_may_meet_box(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
// For a test whose answer is only yes or no, the cells read in place: visit
// is called once for each triangle that a cell of the box x0..x1 x y0..y1
// holds and whose own box meets it, in no set order, until a call returns
// true; true when one did. The triangles no cell holds are never among them
// (triangles_outside_cells).
using TriangleVisit = bool (*)(const void* context, const IndexedTriangle& t);
bool any_triangle_in_cells(int64_t x0, int64_t y0, int64_t x1, int64_t y1, TriangleVisit visit,
                           const void* context);
// False when no triangle of the cells has its box reach into the columns
// x0..x1 at or above the row y1 (y grows downwards): a box lying above the
// ground meets none of them. Two look-ups; the triangles outside the cells
// are not counted.
bool cell_triangles_may_reach(int64_t x0, int64_t x1, int64_t y1);
// The benches and tests switch that test off to compare the walk alone.
void use_column_tops(bool used);
// List positions, rising, of the triangles too big for the cells, which
// every query must look at.
const std::vector<int32_t>& triangles_outside_cells();
