/*
 * Indexes soldier_list by 1024-pixel cells so that a reach query visits only the cells around a
 * point. A build records every soldier's list position, a compact copy of his position and team,
 * and his cell. Each later move must be reported with the old position so his entry can change
 * cells. Queries return list positions in a shared buffer.
 */
#include "simulation/targeting/soldier_grid.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/world.h"

namespace {

constexpr double CELL = 1024;
// Beyond this a position is no nearer than 2^39 pixels to any point that an
// int32 can hold, so it is never in reach; kept out of the cells, and so
// their numbers stay small.
constexpr double FAR_OUT = 0x1p40;

std::vector<SoldierRecord*> soldiers;
std::vector<GridSpot> spots;
// Cell key to the list positions of the soldiers standing in that cell; the entries stay in the
// map when emptied.
std::unordered_map<uint64_t, std::vector<int32_t>> cells;
std::vector<int32_t> found;

int64_t cell_of(double v) {
    // Floors rather than truncates, so -1 falls in cell -1 and 1023 in cell 0.
    return int64_t(std::floor(v / CELL));
}

}  // namespace

bool in_soldier_cells(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < FAR_OUT && std::fabs(y) < FAR_OUT;
}

uint64_t soldier_cell_key(int64_t cx, int64_t cy) {
    // Each index is offset by 2^31 into its own 32 bits; for example, cx = -1 and cy = 0 give a
    // high half of 2^31-1 and a low half of 2^31.
    return (uint64_t(cx + (int64_t{1} << 31)) << 32) | uint64_t(cy + (int64_t{1} << 31));
}

uint64_t soldier_cell_key(float x, float y) {
    return soldier_cell_key(cell_of(x), cell_of(y));
}

SoldierCells soldier_cells_within(double x, double y, double reach) {
    return {cell_of(x - reach), cell_of(x + reach), cell_of(y - reach), cell_of(y + reach)};
}

void build_soldier_grid() {
    soldiers.clear();
    spots.clear();
    // The vectors are emptied but kept, which spares rebuilding the map each pass.
    for (auto& cell : cells) cell.second.clear();
    for (SoldierRecord& s : soldier_list) {
        const int32_t i = int32_t(soldiers.size());
        soldiers.push_back(&s);
        spots.push_back({s.x, s.y, s.team});
        if (in_soldier_cells(s.x, s.y)) cells[soldier_cell_key(s.x, s.y)].push_back(i);
    }
}

void soldier_moved_in_grid(int32_t i, float old_x, float old_y) {
    const SoldierRecord& s = *soldiers[size_t(i)];
    spots[size_t(i)].x = s.x;
    spots[size_t(i)].y = s.y;
    const bool was = in_soldier_cells(old_x, old_y), is = in_soldier_cells(s.x, s.y);
    // A soldier who stays in his cell keeps his entry there.
    if (was && is && soldier_cell_key(old_x, old_y) == soldier_cell_key(s.x, s.y)) return;
    if (was) {
        std::vector<int32_t>& cell = cells[soldier_cell_key(old_x, old_y)];
        // old_x and old_y must be the position the grid last held for i, so that i is found in
        // that cell.
        cell.erase(std::find(cell.begin(), cell.end(), i));
    }
    if (is) cells[soldier_cell_key(s.x, s.y)].push_back(i);
}

const std::vector<int32_t>& soldiers_near(float x, float y, float reach) {
    found.clear();
    if (!in_soldier_cells(x, y)) return found;
    const SoldierCells near = soldier_cells_within(x, y, reach);
    for (int64_t cy = near.y0; cy <= near.y1; ++cy) {
        for (int64_t cx = near.x0; cx <= near.x1; ++cx) {
            const auto cell = cells.find(soldier_cell_key(cx, cy));
            if (cell != cells.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
        }
    }
    // The cells are read row by row, so sorting is what restores list order.
    std::sort(found.begin(), found.end());
    return found;
}

SoldierRecord& grid_soldier(int32_t i) {
    return *soldiers[size_t(i)];
}

const GridSpot& grid_spot(int32_t i) {
    return spots[size_t(i)];
}
