#include "core/column_tops.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

constexpr int MIN_SHIFT = 3;  // 8 px
constexpr int64_t MAX_COLUMNS = 1 << 16;

int level_of(int64_t count) {
    return int(std::bit_width(uint64_t(count))) - 1;
}

}  // namespace

void ColumnTops::start(int64_t left, int64_t right) {
    left_ = left;
    shift_ = MIN_SHIFT;
    while (((right - left) >> shift_) + 1 > MAX_COLUMNS) ++shift_;
    columns_ = right >= left ? ((right - left) >> shift_) + 1 : 0;
    levels_.resize(size_t(columns_ > 0 ? level_of(columns_) + 1 : 0));
    for (size_t k = 0; k < levels_.size(); ++k)
        levels_[k].assign(size_t(columns_ - (int64_t(1) << k) + 1), INT32_MAX);
}

int64_t ColumnTops::column_of(int64_t x) const {
    return std::clamp<int64_t>((x - left_) >> shift_, 0, columns_ - 1);
}

void ColumnTops::add(int64_t min_x, int64_t max_x, int32_t min_y) {
    if (columns_ <= 0 || max_x < left_ || min_x > left_ + (columns_ << shift_) - 1) return;
    const int64_t c0 = column_of(min_x), c1 = column_of(max_x);
    // Two runs of one power-of-two length cover c0 .. c1; each keeps the top
    // until finish() hands it down to every column under it.
    const int k = level_of(c1 - c0 + 1);
    std::vector<int32_t>& level = levels_[size_t(k)];
    int32_t& first = level[size_t(c0)];
    int32_t& last = level[size_t(c1 - (int64_t(1) << k) + 1)];
    first = std::min(first, min_y);
    last = std::min(last, min_y);
}

void ColumnTops::finish() {
    // Down: a run's top covers both halves below it.
    for (size_t k = levels_.size(); k-- > 1;) {
        const std::vector<int32_t>& upper = levels_[k];
        std::vector<int32_t>& lower = levels_[k - 1];
        const size_t half = size_t(1) << (k - 1);
        for (size_t c = 0; c < upper.size(); ++c) {
            lower[c] = std::min(lower[c], upper[c]);
            lower[c + half] = std::min(lower[c + half], upper[c]);
        }
    }
    // Up: each run's smallest top over its columns, as a sparse table.
    for (size_t k = 1; k < levels_.size(); ++k) {
        const std::vector<int32_t>& lower = levels_[k - 1];
        std::vector<int32_t>& upper = levels_[k];
        const size_t half = size_t(1) << (k - 1);
        for (size_t c = 0; c < upper.size(); ++c) upper[c] = std::min(lower[c], lower[c + half]);
    }
}

int64_t ColumnTops::highest_top(int64_t x0, int64_t x1) const {
    if (columns_ <= 0 || x1 < x0) return INT64_MAX;
    if (x1 < left_ || x0 > left_ + (columns_ << shift_) - 1) return INT64_MAX;
    const int64_t c0 = column_of(x0), c1 = column_of(x1);
    const int k = level_of(c1 - c0 + 1);
    const std::vector<int32_t>& level = levels_[size_t(k)];
    // Columns no triangle touches read INT32_MAX, above which no top lies.
    return std::min(level[size_t(c0)], level[size_t(c1 - (int64_t(1) << k) + 1)]);
}
