// The highest top (smallest min_y) of the triangles over each narrow column
// of the world, read for any run of columns in two look-ups. A box that lies
// wholly above the highest top of its columns meets no triangle's box, so a
// sight line passing above the ground needs no walk through the cells.
#pragma once
#include <cstdint>
#include <vector>

class ColumnTops {
  public:
    // Columns of at least `min_width` px from `left` up to `right` (bounds
    // included); a very wide world gets wider columns, so the table stays
    // small whatever the map.
    void start(int64_t left, int64_t right);
    // A triangle's box: its top counts for every column its x range touches.
    void add(int64_t min_x, int64_t max_x, int32_t min_y);
    void finish();
    // At most the smallest top of the triangles added whose x ranges touch
    // x0..x1: INT32_MAX where none does, INT64_MAX outside the table.
    int64_t highest_top(int64_t x0, int64_t x1) const;

  private:
    int64_t column_of(int64_t x) const;
    int64_t left_ = 0;
    int64_t columns_ = 0;
    int shift_ = 3;  // a column is 2^shift_ px wide
    // Level k, column c: the smallest top over columns c .. c + 2^k - 1.
    // While adding, level k holds the tops of the boxes that cover such a
    // run, pushed down to the narrower levels by finish().
    std::vector<std::vector<int32_t>> levels_;
};
