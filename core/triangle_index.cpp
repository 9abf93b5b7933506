#include "core/triangle_index.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/built_from.h"
#include "core/column_tops.h"
#include "core/grid_candidates.h"
#include "core/numeric.h"
#include "core/world.h"

namespace {

constexpr int64_t CELL = 128;
// A triangle spanning more cells than this goes into the list of big ones
// that every query looks at, so a few huge triangles cannot bloat the grid.
constexpr int64_t MAX_CELLS_PER_TRIANGLE = 256;
constexpr int64_t MAX_GRID_CELLS = 1 << 20;

// A cell holds each triangle's box beside its list position, so that a query
// passes over the triangles that miss its box without reading them.
struct CellEntry {
    int32_t min_x, min_y, max_x, max_y;
    int32_t i;
};

struct Grid {
    std::vector<IndexedTriangle> triangles;
    std::vector<std::vector<CellEntry>> cells;
    std::vector<int32_t> big;
    int64_t origin_x = 0, origin_y = 0;
    int64_t columns = 0, rows = 0;
    // How many entries the cells of rows 0 .. r - 1 and columns 0 .. c - 1
    // hold, at r * (columns + 1) + c.
    std::vector<int32_t> entries_before;
    // The highest top of the cells' triangles over each column of the grid.
    ColumnTops tops;
};

Grid grid;
bool column_tops_used = true;
// Each thread's own gathering, so that the sight lines of the targeting can
// be tested on several threads at once against the one grid.
thread_local GridCandidates found;

int64_t cell_of(int64_t v, int64_t origin) {
    const int64_t d = v - origin;
    return d >= 0 ? d / CELL : -((-d + CELL - 1) / CELL);
}

IndexedTriangle make_entry(TriangleRecord& t) {
    IndexedTriangle e;
    e.x1 = to_int32(t.x1), e.y1 = to_int32(t.y1);
    e.x2 = to_int32(t.x2), e.y2 = to_int32(t.y2);
    e.x3 = to_int32(t.x3), e.y3 = to_int32(t.y3);
    e.min_x = std::min({e.x1, e.x2, e.x3});
    e.max_x = std::max({e.x1, e.x2, e.x3});
    e.min_y = std::min({e.y1, e.y2, e.y3});
    e.max_y = std::max({e.y1, e.y2, e.y3});
    e.record = &t;
    return e;
}

// The grid is built again only when the list's count of edits moved.
BuiltAtEdits<TriangleRecord, 6> built_at;

std::array<float, 6> corners_of(const TriangleRecord& t) {
    return {t.x1, t.y1, t.x2, t.y2, t.x3, t.y3};
}

}  // namespace

void rebuild_triangle_index() {
    if (!built_at.behind(triangle_list, corners_of, "The triangles")) return;
    grid.triangles.clear();
    for (TriangleRecord& t : triangle_list) grid.triangles.push_back(make_entry(t));
    for (auto& cell : grid.cells) cell.clear();
    grid.big.clear();

    int64_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    bool first = true;
    for (const IndexedTriangle& e : grid.triangles) {
        if ((int64_t(e.max_x) - e.min_x) / CELL * ((int64_t(e.max_y) - e.min_y) / CELL) >
            MAX_CELLS_PER_TRIANGLE)
            continue;
        min_x = first ? e.min_x : std::min<int64_t>(min_x, e.min_x);
        min_y = first ? e.min_y : std::min<int64_t>(min_y, e.min_y);
        max_x = first ? e.max_x : std::max<int64_t>(max_x, e.max_x);
        max_y = first ? e.max_y : std::max<int64_t>(max_y, e.max_y);
        first = false;
    }
    grid.origin_x = min_x;
    grid.origin_y = min_y;
    grid.columns = first ? 0 : cell_of(max_x, min_x) + 1;
    grid.rows = first ? 0 : cell_of(max_y, min_y) + 1;
    // A world spread too thin for the grid falls back to one list of all.
    if (grid.columns * grid.rows > MAX_GRID_CELLS) grid.columns = grid.rows = 0;
    if (grid.cells.size() < size_t(grid.columns * grid.rows))
        grid.cells.resize(size_t(grid.columns * grid.rows));

    grid.tops.start(grid.origin_x, grid.origin_x + grid.columns * CELL - 1);
    for (int32_t i = 0; i < int32_t(grid.triangles.size()); ++i) {
        const IndexedTriangle& e = grid.triangles[size_t(i)];
        const int64_t c0 = cell_of(e.min_x, grid.origin_x), c1 = cell_of(e.max_x, grid.origin_x);
        const int64_t r0 = cell_of(e.min_y, grid.origin_y), r1 = cell_of(e.max_y, grid.origin_y);
        const bool fits = grid.columns > 0 &&
                          (c1 - c0 + 1) * (r1 - r0 + 1) <= MAX_CELLS_PER_TRIANGLE && c0 >= 0 &&
                          r0 >= 0 && c1 < grid.columns && r1 < grid.rows;
        if (!fits) {
            grid.big.push_back(i);
            continue;
        }
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                grid.cells[size_t(r * grid.columns + c)].push_back(
                    {e.min_x, e.min_y, e.max_x, e.max_y, i});
        grid.tops.add(e.min_x, e.max_x, e.min_y);
    }
    grid.tops.finish();

    const int64_t stride = grid.columns + 1;
    grid.entries_before.assign(size_t((grid.rows + 1) * stride), 0);
    for (int64_t r = 0; r < grid.rows; ++r)
        for (int64_t c = 0; c < grid.columns; ++c)
            grid.entries_before[size_t((r + 1) * stride + c + 1)] =
                grid.entries_before[size_t(r * stride + c + 1)] +
                grid.entries_before[size_t((r + 1) * stride + c)] -
                grid.entries_before[size_t(r * stride + c)] +
                int32_t(grid.cells[size_t(r * grid.columns + c)].size());
}

const std::vector<IndexedTriangle>& indexed_triangles() {
    return grid.triangles;
}

bool triangles_may_meet_box(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    for (int32_t i : grid.big) {
        const IndexedTriangle& e = grid.triangles[size_t(i)];
        if (!(e.max_x < x0 || e.min_x > x1 || e.max_y < y0 || e.min_y > y1)) return true;
    }
    if (grid.columns <= 0) return false;
    // The same cells as triangles_in_box looks into.
    const int64_t c0 = std::max<int64_t>(0, cell_of(x0, grid.origin_x));
    const int64_t c1 = std::min<int64_t>(grid.columns - 1, cell_of(x1, grid.origin_x));
    const int64_t r0 = std::max<int64_t>(0, cell_of(y0, grid.origin_y));
    const int64_t r1 = std::min<int64_t>(grid.rows - 1, cell_of(y1, grid.origin_y));
    if (c0 > c1 || r0 > r1) return false;
    const int64_t stride = grid.columns + 1;
    const auto before = [&](int64_t r, int64_t c) {
        return grid.entries_before[size_t(r * stride + c)];
    };
    return before(r1 + 1, c1 + 1) - before(r0, c1 + 1) - before(r1 + 1, c0) + before(r0, c0) > 0;
}

const std::vector<int32_t>& triangles_in_box(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    if (found.count() != grid.triangles.size()) found.reset(grid.triangles.size());
    found.start();
    const auto take = [&](int32_t i) {
        if (!found.first_look(i)) return;
        const IndexedTriangle& e = grid.triangles[size_t(i)];
        if (e.max_x < x0 || e.min_x > x1 || e.max_y < y0 || e.min_y > y1) return;
        found.add(i);
    };
    for (int32_t i : grid.big) take(i);
    if (grid.columns > 0) {
        const int64_t c0 = std::max<int64_t>(0, cell_of(x0, grid.origin_x));
        const int64_t c1 = std::min<int64_t>(grid.columns - 1, cell_of(x1, grid.origin_x));
        const int64_t r0 = std::max<int64_t>(0, cell_of(y0, grid.origin_y));
        const int64_t r1 = std::min<int64_t>(grid.rows - 1, cell_of(y1, grid.origin_y));
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                for (const CellEntry& e : grid.cells[size_t(r * grid.columns + c)])
                    if (!(e.max_x < x0 || e.min_x > x1 || e.max_y < y0 || e.min_y > y1) &&
                        found.first_look(e.i))
                        found.add(e.i);
    }
    return found.rising();
}

bool cell_triangles_may_reach(int64_t x0, int64_t x1, int64_t y1) {
    return grid.columns > 0 && (!column_tops_used || grid.tops.highest_top(x0, x1) <= y1);
}

void use_column_tops(bool used) {
    column_tops_used = used;
}

bool any_triangle_in_cells(int64_t x0, int64_t y0, int64_t x1, int64_t y1, TriangleVisit visit,
                           const void* context) {
    // A box above every top of its columns meets no cell triangle's box.
    if (!cell_triangles_may_reach(x0, x1, y1)) return false;
    const int64_t c0 = std::max<int64_t>(0, cell_of(x0, grid.origin_x));
    const int64_t c1 = std::min<int64_t>(grid.columns - 1, cell_of(x1, grid.origin_x));
    const int64_t r0 = std::max<int64_t>(0, cell_of(y0, grid.origin_y));
    const int64_t r1 = std::min<int64_t>(grid.rows - 1, cell_of(y1, grid.origin_y));
    // A triangle is in every cell its box covers; it is visited in the first
    // of those that the box's cells share: the one where it begins, or the
    // box's first row or column when it begins before them.
    for (int64_t r = r0; r <= r1; ++r) {
        const int64_t row_top = r == r0 ? INT64_MIN : grid.origin_y + r * CELL;
        for (int64_t c = c0; c <= c1; ++c) {
            const int64_t column_left = c == c0 ? INT64_MIN : grid.origin_x + c * CELL;
            for (const CellEntry& e : grid.cells[size_t(r * grid.columns + c)])
                if (!(e.max_x < x0 || e.min_x > x1 || e.max_y < y0 || e.min_y > y1) &&
                    e.min_x >= column_left && e.min_y >= row_top &&
                    visit(context, grid.triangles[size_t(e.i)]))
                    return true;
        }
    }
    return false;
}

const std::vector<int32_t>& triangles_outside_cells() {
    return grid.big;
}
