/*
 * Files each shot, by its number from the build, under the 128-pixel cell of its rounded position,
 * so in_box checks only the cells a box spans. build and added fill the grid; remove deletes from
 * list and grid, and the sorted removed numbers map a number back to a list position.
 */
#include "simulation/helicopters/shot_grid.h"

#include <algorithm>

#include "core/world.h"

#include "simulation/terrain/effect_contacts.h"

namespace {

// A hit polygon spans a few cells of this size.
constexpr int CELL_SHIFT = 7;

uint64_t cell_key(int32_t cx, int32_t cy) {
    // Each coordinate keeps its 32 raw bits, so negative cells get keys of their own.
    return (uint64_t(uint32_t(cx)) << 32) | uint32_t(cy);
}

}  // namespace

template <class Shot>
void ShotGrid<Shot>::place(Shot& record) {
    Entry e{&record, 0, 0, false, false};
    // A position no int32 holds is numbered but filed under no cell, so in_box never returns it.
    e.placed = rounded_int32(record.x, e.x) && rounded_int32(record.y, e.y);
    const int32_t n = int32_t(shots_.size());
    shots_.push_back(e);
    if (e.placed) cells_[cell_key(e.x >> CELL_SHIFT, e.y >> CELL_SHIFT)].push_back(n);
}

template <class Shot>
void ShotGrid<Shot>::build(WorldList<Shot>& list) {
    shots_.clear();
    removed_.clear();
    for (auto& cell : cells_) cell.second.clear();
    for (Shot& s : list) place(s);
    valid_ = true;
}

template <class Shot>
void ShotGrid<Shot>::added(WorldList<Shot>& list) {
    if (!valid_) return;
    const int32_t count = count_list(list);
    // E.g. 5 numbered and 1 removed: the list must now hold 5 with the current element last;
    // anything else invalidates the grid.
    const bool at_end =
        list.index() == count - 1 && size_t(count) == shots_.size() - removed_.size() + 1;
    if (!at_end) {
        valid_ = false;
        return;
    }
    place(*list.current());
}

template <class Shot>
const std::vector<int32_t>& ShotGrid<Shot>::in_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    found_.clear();
    for (int32_t cy = y0 >> CELL_SHIFT; cy <= y1 >> CELL_SHIFT; ++cy) {
        for (int32_t cx = x0 >> CELL_SHIFT; cx <= x1 >> CELL_SHIFT; ++cx) {
            const auto cell = cells_.find(cell_key(cx, cy));
            if (cell == cells_.end()) continue;
            for (int32_t n : cell->second) {
                const Entry& e = shots_[size_t(n)];
                if (!e.gone && e.x >= x0 && e.x <= x1 && e.y >= y0 && e.y <= y1)
                    found_.push_back(n);
            }
        }
    }
    std::sort(found_.begin(), found_.end());
    return found_;
}

template <class Shot>
void ShotGrid<Shot>::remove(WorldList<Shot>& list, int32_t n) {
    const auto at = std::lower_bound(removed_.begin(), removed_.end(), n);
    // E.g. removed {2, 5} and n = 7: two lower numbers are gone, so list position 5.
    const int64_t position = int64_t{n} - (at - removed_.begin());
    select_element(list, position);
    delete_element(list);
    removed_.insert(at, n);
    shots_[size_t(n)].gone = true;
}

template class ShotGrid<BulletRecord>;
template class ShotGrid<RocketRecord>;
