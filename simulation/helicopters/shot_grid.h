// The bullets or rockets of a list by where they are, for the hit step of the
// helicopter pass: a helicopter's hit polygon holds only the few shots in
// the cells under its box, not the whole list. Built at the pass's first hit
// test and kept as the plain walks would see the list: the shots a hit uses
// up are taken out of it, the ones fired during the pass are put in. Nothing
// in the pass moves a shot, so the positions stay right until the next
// build.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/world_list.h"

template <class Shot>
class ShotGrid {
  public:
    // Every shot of the list by its list position.
    void build(WorldList<Shot>& list);
    // The list's current element was just added. A shot put anywhere but at
    // the end would shift the positions after it: the grid is then built
    // anew at the next hit test.
    void added(WorldList<Shot>& list);
    // Whether the grid holds the list as it is now; false before any build.
    bool valid() const { return valid_; }
    void invalidate() { valid_ = false; }

    // The shots, by number, rising (list order), whose rounded position may
    // lie in x0..x1, y0..y1; never one outside it, nor one whose position no
    // int32 holds. Valid until the next call.
    const std::vector<int32_t>& in_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    Shot& shot(int32_t n) { return *shots_[size_t(n)].record; }
    int32_t x(int32_t n) const { return shots_[size_t(n)].x; }
    int32_t y(int32_t n) const { return shots_[size_t(n)].y; }
    // Deletes shot n from the list (the element before it becomes current,
    // as delete_element leaves it) and from the grid.
    void remove(WorldList<Shot>& list, int32_t n);

  private:
    struct Entry {
        Shot* record;
        int32_t x, y;
        bool placed, gone;
    };
    void place(Shot& record);

    bool valid_ = false;
    std::vector<Entry> shots_;
    // Numbers of the removed shots, rising: a shot's list position is its
    // number less the removed ones before it.
    std::vector<int32_t> removed_;
    std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
    std::vector<int32_t> found_;
};
