// When an index over a world list must be built again. The game goes by the
// list's count of edits (BuiltAtEdits): an index stands while the count does,
// so the passes of a frame in which nothing was edited share one build.
// BuiltFrom keeps what an index was built from, each record's address and the
// values the index reads from it in list order; only the checking build
// compares with it, to prove that no writer changed those values without
// counting an edit.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// When an index over a world list must be built again: the list's count of
// edits moved since the last build, or there was none yet. A writer that
// changed what the index reads without counting an edit would leave the index
// behind the list, so the checking build (BELMORAK_CHECK_EDITS) also compares
// the values themselves and stops at once, naming the fault.
template <class Record, size_t N>
class BuiltAtEdits {
  public:
    // read(record) gives the values the index reads; `what` names the list in
    // the checking build's message. True when the index is to be built now.
    template <class Read>
    bool behind(WorldList<Record>& list, Read read, const char* what) {
        const bool edited = !built_ || list_edits(list) != edits_;
#ifdef BELMORAK_CHECK_EDITS
        if (values_.changed(list, read) && !edited) {
            std::fprintf(stderr, "%s changed without a counted edit\n", what);
            std::abort();
        }
#else
        (void)read, (void)what;
#endif
        if (edited) built_ = true, edits_ = list_edits(list);
        return edited;
    }

  private:
    bool built_ = false;
    uint64_t edits_ = 0;
#ifdef BELMORAK_CHECK_EDITS
    BuiltFrom<Record, N> values_;
#endif
};
