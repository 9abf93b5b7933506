// The soldiers of soldier_list by where they stand, for the targeting step:
// the soldiers within a reach of a point are only the few in the cells
// around it, not the whole list. Built at the start of the step and told of
// every position the step writes, so that it always holds the positions the
// plain walk would read. Candidates come back in list order.
#pragma once
#include <cstdint>
#include <vector>

#include "core/records.h"

// Every soldier of soldier_list, by list position; the list must not gain
// or lose soldiers until the next build.
void build_soldier_grid();
// Soldier i (list position) was at (old_x, old_y) and stands at his record's
// position now.
void soldier_moved_in_grid(int32_t i, float old_x, float old_y);
// List positions, rising, of every soldier whose x and y both lie less than
// `reach` from (x, y); others too, but never one outside. Soldiers whose
// position is no number, or too far out for any whole-pixel point, are never
// among them. Valid until the next call.
const std::vector<int32_t>& soldiers_near(float x, float y, float reach);
SoldierRecord& grid_soldier(int32_t i);
// Soldier i's position and team as his record holds them, kept side by side
// for all soldiers so that a walk over the candidates reads little memory.
struct GridSpot {
    float x, y;
    int8_t team;
};
const GridSpot& grid_spot(int32_t i);

// The grid's cells, squares of 1024 pixels named by a key, for the
// targeting's foresight, which keeps cells of its own of the same kind.
// Positions that are no number or too far out for any whole-pixel point to
// reach are in no cell.
bool in_soldier_cells(float x, float y);
uint64_t soldier_cell_key(float x, float y);
uint64_t soldier_cell_key(int64_t cx, int64_t cy);
// The cells holding every point whose x and y both lie less than `reach`
// from (x, y), by their column and row.
struct SoldierCells {
    int64_t x0, x1, y0, y1;
};
SoldierCells soldier_cells_within(double x, double y, double reach);
