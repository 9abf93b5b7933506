// WorldList: a doubly linked list of records with one current element shared
// by every user of the list.
//
// Invariants the passes rely on:
// - add_element inserts a zero-filled record directly after the current
//   element (at the head when none is current) and makes it current, so an
//   add after a completed walk appends and loaders keep file order;
// - delete_element makes the previous element current (none after deleting
//   the first), so a walk may delete as it goes;
// - a walk that runs to its end leaves the last element current.
// A pass that deletes as it walks does so through keep_where, the one place
// that states how the walk goes on after a deletion.
// Every add, removal and clear counts as an edit, and so does each change of a
// record's contents that an index over the list reads (note_edit): an index
// built at one count of edits is up to date while the count stays.
// The index of the current element is kept alongside it, so list_index is
// O(1) and select_element walks only from the nearest known position.
// The nodes live in the list's own pool (core/node_pool.h), laid out in the
// order they are made.
#pragma once
#include <cstdint>
#include <iterator>
#include <list>

#include "core/node_pool.h"

template <class Record>
class WorldList {
  public:
    WorldList() = default;
    WorldList(const WorldList&) = delete;
    WorldList& operator=(const WorldList&) = delete;

    // No current element.
    void reset() {
        current_ = items_.end();
        index_ = -1;
    }

    // The first element with none current, else the one after the current;
    // null (and the last element stays current) at the end.
    Record* next() {
        if (current_ == items_.end()) {
            if (items_.empty()) return nullptr;
            current_ = items_.begin();
            index_ = 0;
            return &*current_;
        }
        auto after = std::next(current_);
        if (after == items_.end()) return nullptr;
        current_ = after;
        ++index_;
        return &*current_;
    }

    Record* add() {
        ++edits_;
        if (current_ == items_.end()) {
            current_ = items_.emplace(items_.begin());
            index_ = 0;
        } else {
            current_ = items_.emplace(std::next(current_));
            ++index_;
        }
        return &*current_;
    }

    void remove_current() {
        if (current_ == items_.end()) return;
        ++edits_;
        if (current_ == items_.begin()) {
            items_.erase(current_);
            reset();
            return;
        }
        auto before = std::prev(current_);
        items_.erase(current_);
        current_ = before;
        --index_;
    }

    // Element i (0-based) becomes current; outside 0..count-1 none is current.
    Record* select(int64_t i) {
        const int64_t n = int64_t(items_.size());
        if (i < 0 || i >= n) {
            reset();
            return nullptr;
        }
        // Start from whichever known position is nearest: head, tail or current.
        auto it = items_.begin();
        int64_t at = 0;
        if (n - 1 - i < i) {
            it = std::prev(items_.end());
            at = n - 1;
        }
        if (current_ != items_.end()) {
            int64_t from_current = i > index_ ? i - index_ : index_ - i;
            int64_t from_best = i > at ? i - at : at - i;
            if (from_current < from_best) {
                it = current_;
                at = index_;
            }
        }
        while (at < i) ++it, ++at;
        while (at > i) --it, --at;
        current_ = it;
        index_ = i;
        return &*current_;
    }

    Record* current() { return current_ == items_.end() ? nullptr : &*current_; }
    int32_t count() const { return int32_t(items_.size()); }
    int32_t index() const { return int32_t(index_); }
    uint64_t edits() const { return edits_; }
    void note_edit() { ++edits_; }

    void clear() {
        ++edits_;
        items_.clear();
        pool_.rewind();
        reset();
    }

    // Plain iteration for code that does not use the current element
    // (drawing, tests); it leaves the current element alone.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

  private:
    using Items = std::list<Record, PoolAllocator<Record>>;
    NodePool pool_;  // before the list: it outlives the nodes
    Items items_{PoolAllocator<Record>(&pool_)};
    typename Items::iterator current_ = items_.end();
    int64_t index_ = -1;
    uint64_t edits_ = 0;
};

// The operations by the names the passes use.
template <class R>
void reset_list(WorldList<R>& list) {
    list.reset();
}
template <class R>
R* next_element(WorldList<R>& list) {
    return list.next();
}
template <class R>
R* add_element(WorldList<R>& list) {
    return list.add();
}
template <class R>
void delete_element(WorldList<R>& list) {
    list.remove_current();
}
template <class R>
R* select_element(WorldList<R>& list, int64_t i) {
    return list.select(i);
}
template <class R>
int32_t count_list(const WorldList<R>& list) {
    return list.count();
}
template <class R>
int32_t list_index(const WorldList<R>& list) {
    return list.index();
}
template <class R>
void clear_list(WorldList<R>& list) {
    list.clear();
}
// A record of the list got other contents than an index over it may have read.
template <class R>
void note_edit(WorldList<R>& list) {
    list.note_edit();
}
template <class R>
uint64_t list_edits(const WorldList<R>& list) {
    return list.edits();
}

// Walks the whole list from its first element, each element once and in
// order, and deletes every one for which keep(record) is false. The element
// after a deleted one is visited next, as delete_element leaves the one
// before it current. keep may change its record and any other list, but must
// leave this list's current element where it is. Afterwards the last element
// is current (none when the list has ended empty), as after any walk.
template <class R, class Keep>
void keep_where(WorldList<R>& list, Keep keep) {
    list.reset();
    while (R* record = list.next())
        if (!keep(*record)) list.remove_current();
}
