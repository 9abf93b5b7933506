// What an index over a world list was built from: each record's address and
// the values the index reads from it, in list order. Comparing with it is far
// cheaper than building, so the passes of a frame in which nothing changed
// share one build.
#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "core/world_list.h"

template <class Record, size_t N>
class BuiltFrom {
  public:
    using Values = std::array<float, N>;

    // False when the list holds the same records, in the same order, with
    // the same values bit for bit, as at the last call that gave true (or
    // the first); otherwise remembers the list as it is now and gives true.
    // read(record) gives the values the index reads.
    template <class Read>
    bool changed(WorldList<Record>& list, Read read) {
        if (same_as(list, read)) return false;
        sources_.clear();
        for (Record& r : list) sources_.push_back({&r, read(r)});
        built_ = true;
        return true;
    }

  private:
    struct Source {
        const Record* record;
        Values values;
    };

    template <class Read>
    bool same_as(WorldList<Record>& list, Read read) const {
        if (!built_ || size_t(count_list(list)) != sources_.size()) return false;
        size_t i = 0;
        for (Record& r : list) {
            const Source& s = sources_[i++];
            const Values values = read(r);
            if (s.record != &r || std::memcmp(s.values.data(), values.data(), sizeof values) != 0)
                return false;
        }
        return true;
    }

    std::vector<Source> sources_;
    bool built_ = false;
};
