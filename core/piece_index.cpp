#include "core/piece_index.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/built_from.h"
#include "core/grid_candidates.h"
#include "core/world.h"

namespace {

constexpr double CELL = 256;
// A piece spanning more cells than this is looked at by every query, so a
// few huge pieces cannot bloat the grid.
constexpr int64_t MAX_CELLS_PER_PIECE = 256;
constexpr int64_t MAX_GRID_CELLS = 1 << 20;
// Cell numbers are kept far inside int64 for any finite float; a piece
// reaching beyond FAR_CELL cells from the world's origin is looked at by
// every query.
constexpr double CELL_LIMIT = 1.0e15;
constexpr int64_t FAR_CELL = int64_t(1) << 24;

struct Grid {
    std::vector<TerrainPieceRecord*> pieces;
    std::vector<std::vector<int32_t>> cells;
    std::vector<int32_t> everywhere;  // not finite, or too big for the cells
    int64_t origin_column = 0, origin_row = 0;
    int64_t columns = 0, rows = 0;
};

Grid grid;
// Each thread's own gathering, so that the probes of many soldiers can be
// tested on several threads at once against the one grid.
thread_local GridCandidates found;

// The cells a piece's float box lies in, in whole cells from cell 0.
struct CellSpan {
    int64_t c0, r0, c1, r1;
};

int64_t cell_of(float v) {
    return int64_t(std::clamp(std::floor(double(v) / CELL), -CELL_LIMIT, CELL_LIMIT));
}

bool finite_box(float x0, float y0, float x1, float y1) {
    return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

// The box spans from its smaller to its larger end, so a negative width or
// height is taken as it lies. False for a piece that goes into no cell.
bool span_of(const TerrainPieceRecord& p, CellSpan& span) {
    const float right = p.x + p.width, bottom = p.y + p.height;
    if (!finite_box(p.x, p.y, right, bottom)) return false;
    span = {cell_of(std::min(p.x, right)), cell_of(std::min(p.y, bottom)),
            cell_of(std::max(p.x, right)), cell_of(std::max(p.y, bottom))};
    if (span.c0 < -FAR_CELL || span.r0 < -FAR_CELL || span.c1 > FAR_CELL || span.r1 > FAR_CELL)
        return false;
    return (span.c1 - span.c0 + 1) * (span.r1 - span.r0 + 1) <= MAX_CELLS_PER_PIECE;
}

// The grid is built again only when the list's count of edits moved.
BuiltAtEdits<TerrainPieceRecord, 4> built_at;

std::array<float, 4> box_of(const TerrainPieceRecord& p) {
    return {p.x, p.y, p.width, p.height};
}

}  // namespace

void rebuild_piece_index() {
    if (!built_at.behind(terrain_piece_list, box_of, "The terrain pieces")) return;
    grid.pieces.clear();
    for (TerrainPieceRecord& p : terrain_piece_list) grid.pieces.push_back(&p);
    for (auto& cell : grid.cells) cell.clear();
    grid.everywhere.clear();

    std::vector<CellSpan> spans(grid.pieces.size());
    std::vector<bool> gridded(grid.pieces.size(), false);
    bool first = true;
    CellSpan all{0, 0, 0, 0};
    for (size_t i = 0; i < grid.pieces.size(); ++i) {
        CellSpan& s = spans[i];
        if (!span_of(*grid.pieces[i], s)) continue;
        gridded[i] = true;
        all = first ? s
                    : CellSpan{std::min(all.c0, s.c0), std::min(all.r0, s.r0),
                               std::max(all.c1, s.c1), std::max(all.r1, s.r1)};
        first = false;
    }
    grid.origin_column = all.c0;
    grid.origin_row = all.r0;
    grid.columns = first ? 0 : all.c1 - all.c0 + 1;
    grid.rows = first ? 0 : all.r1 - all.r0 + 1;
    // A world spread too thin for the grid falls back to one list of all.
    if (grid.columns > MAX_GRID_CELLS || grid.rows > MAX_GRID_CELLS ||
        grid.columns * grid.rows > MAX_GRID_CELLS)
        grid.columns = grid.rows = 0;
    if (grid.cells.size() < size_t(grid.columns * grid.rows))
        grid.cells.resize(size_t(grid.columns * grid.rows));

    for (int32_t i = 0; i < int32_t(grid.pieces.size()); ++i) {
        if (!gridded[size_t(i)] || grid.columns == 0) {
            grid.everywhere.push_back(i);
            continue;
        }
        const CellSpan& s = spans[size_t(i)];
        for (int64_t r = s.r0; r <= s.r1; ++r)
            for (int64_t c = s.c0; c <= s.c1; ++c)
                grid.cells[size_t((r - grid.origin_row) * grid.columns + (c - grid.origin_column))]
                    .push_back(i);
    }
}

const std::vector<TerrainPieceRecord*>& indexed_pieces() {
    return grid.pieces;
}

const std::vector<int32_t>& pieces_near_box(float x0, float y0, float x1, float y1) {
    if (found.count() != grid.pieces.size()) found.reset(grid.pieces.size());
    found.start();
    if (!finite_box(x0, y0, x1, y1)) {
        for (int32_t i = 0; i < int32_t(grid.pieces.size()); ++i) found.add(i);
        return found.rising();
    }
    const auto take = [&](int32_t i) {
        if (found.first_look(i)) found.add(i);
    };
    for (int32_t i : grid.everywhere) take(i);
    if (grid.columns > 0) {
        const int64_t c0 = std::max<int64_t>(0, cell_of(std::min(x0, x1)) - grid.origin_column);
        const int64_t c1 =
            std::min<int64_t>(grid.columns - 1, cell_of(std::max(x0, x1)) - grid.origin_column);
        const int64_t r0 = std::max<int64_t>(0, cell_of(std::min(y0, y1)) - grid.origin_row);
        const int64_t r1 =
            std::min<int64_t>(grid.rows - 1, cell_of(std::max(y0, y1)) - grid.origin_row);
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                for (int32_t i : grid.cells[size_t(r * grid.columns + c)]) take(i);
    }
    return found.rising();
}
