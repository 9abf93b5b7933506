// A soldier's box is rounded corner by corner, with the reference point
// (x + 7, y + 16) marking its inside. When the reference lies strictly
// inside the rounded box, as it does for any soldier the game places, the
// test holds exactly for the points strictly inside the box, and the grid
// files the soldier under the cells those points lie in. Any other soldier
// (a box rounded flat, wrapped past the int32 range, or not finite) marks
// some other region or none, and every bullet looks at him.
#include "simulation/projectiles/bullet_targets.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "platform/clock.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/int8_sums.h"

namespace {

constexpr int32_t BULLET_DAMAGE_MAX = 30;
constexpr int64_t CELL = 64;
// A box spanning more cells than this can only come from coordinates so
// large that the rounding spreads it; it is looked at by every bullet.
constexpr int64_t MAX_CELLS = 16;

struct SoldierBox {
    int32_t rx, ry;          // the reference point
    int32_t x0, y0, x1, y1;  // the corners
};

SoldierBox box_of(const SoldierRecord& s) {
    return {to_int32(s.x + 7.0f), to_int32(s.y + 16.0f), to_int32(s.x),
            to_int32(s.y),        to_int32(s.x + 25.0f), to_int32(s.y + 32.0f)};
}

int holds(const SoldierBox& b, int32_t x, int32_t y) {
    return point_in_quad(b.rx, b.ry, b.x0, b.y0, b.x1, b.y0, b.x1, b.y1, b.x0, b.y1, x, y);
}

// Held at the field's lowest like every other damage: a shotgun's pellets
// together can take more than an int8 holds, and a wrapped result would heal
// a dying soldier.
void wound(SoldierRecord& s) {
    s.health = held_int8(int32_t{s.health} - pf::random(BULLET_DAMAGE_MAX));
}

int64_t cell_of(int64_t v) {
    return v >= 0 ? v / CELL : -((-v + CELL - 1) / CELL);
}

uint64_t cell_key(int64_t column, int64_t row) {
    return uint64_t(uint32_t(int32_t(column))) << 32 | uint32_t(int32_t(row));
}

struct Grid {
    std::vector<SoldierRecord*> soldiers;  // list order
    std::vector<SoldierBox> boxes;
    std::vector<std::pair<uint64_t, int32_t>> cells;  // (cell, list position), sorted
    std::vector<int32_t> everywhere;                  // rising
    std::vector<int32_t> found;
};

Grid grid;

void file_soldier(int32_t i) {
    const SoldierBox& b = grid.boxes[size_t(i)];
    const bool regular = b.x0 < b.rx && b.rx < b.x1 && b.y0 < b.ry && b.ry < b.y1;
    if (regular) {
        // The points strictly inside: x0 + 1 .. x1 - 1 by y0 + 1 .. y1 - 1.
        const int64_t c0 = cell_of(int64_t{b.x0} + 1), c1 = cell_of(int64_t{b.x1} - 1);
        const int64_t r0 = cell_of(int64_t{b.y0} + 1), r1 = cell_of(int64_t{b.y1} - 1);
        if ((c1 - c0 + 1) * (r1 - r0 + 1) <= MAX_CELLS) {
            for (int64_t r = r0; r <= r1; ++r)
                for (int64_t c = c0; c <= c1; ++c) grid.cells.push_back({cell_key(c, r), i});
            return;
        }
    }
    grid.everywhere.push_back(i);
}

// The soldiers that can hold (x, y), rising.
const std::vector<int32_t>& candidates_at(int32_t x, int32_t y) {
    grid.found.clear();
    const uint64_t key = cell_key(cell_of(x), cell_of(y));
    auto it = std::lower_bound(grid.cells.begin(), grid.cells.end(),
                               std::pair<uint64_t, int32_t>{key, INT32_MIN});
    auto everywhere = grid.everywhere.begin();
    const auto take_everywhere_below = [&](int32_t limit) {
        while (everywhere != grid.everywhere.end() && *everywhere < limit)
            grid.found.push_back(*everywhere++);
    };
    for (; it != grid.cells.end() && it->first == key; ++it) {
        take_everywhere_below(it->second);
        grid.found.push_back(it->second);
    }
    grid.found.insert(grid.found.end(), everywhere, grid.everywhere.end());
    return grid.found;
}

}  // namespace

void prepare_bullet_targets() {
    grid.soldiers.clear();
    grid.boxes.clear();
    grid.cells.clear();
    grid.everywhere.clear();
    for (SoldierRecord& s : soldier_list) {
        grid.soldiers.push_back(&s);
        grid.boxes.push_back(box_of(s));
    }
    for (int32_t i = 0; i < int32_t(grid.soldiers.size()); ++i) file_soldier(i);
    std::sort(grid.cells.begin(), grid.cells.end());
}

int wound_soldiers_at(int32_t x, int32_t y, int8_t team) {
    int wounded = 0;
    for (int32_t i : candidates_at(x, y)) {
        SoldierRecord& s = *grid.soldiers[size_t(i)];
        if (holds(grid.boxes[size_t(i)], x, y) && s.team != team) {
            wound(s);
            wounded = 1;
        }
    }
    return wounded;
}

int wound_soldiers_at_plain(int32_t x, int32_t y, int8_t team) {
    int wounded = 0;
    reset_list(soldier_list);
    while (SoldierRecord* s = next_element(soldier_list)) {
        if (holds(box_of(*s), x, y) && s->team != team) {
            wound(*s);
            wounded = 1;
        }
    }
    return wounded;
}
