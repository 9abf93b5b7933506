// The list positions a grid query gathers: each one once however many of the
// box's cells hold it, handed back rising, so that callers test them in list
// order as the plain walk does.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class GridCandidates {
  public:
    // For a grid over `count` records, none looked at yet.
    void reset(size_t count) {
        seen_.assign(count, 0);
        stamp_ = 0;
    }
    size_t count() const { return seen_.size(); }
    // A new query: nothing gathered, nothing looked at.
    void start() {
        found_.clear();
        if (++stamp_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0);
            stamp_ = 1;
        }
    }
    // True the first time the query comes upon i.
    bool first_look(int32_t i) {
        if (seen_[size_t(i)] == stamp_) return false;
        seen_[size_t(i)] = stamp_;
        return true;
    }
    void add(int32_t i) { found_.push_back(i); }
    // What the query gathered, rising; valid until the next start.
    const std::vector<int32_t>& rising() {
        std::sort(found_.begin(), found_.end());
        return found_;
    }

  private:
    std::vector<uint32_t> seen_;  // query stamp per record
    uint32_t stamp_ = 0;
    std::vector<int32_t> found_;
};
