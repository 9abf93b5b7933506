// Objects under any int number: numbers 0 to 65535 (every number the game
// uses) sit in a flat table so that the per-frame lookups are one index; other
// numbers go to a hash map. Entries are heap records whose address stays put
// until they are replaced or erased.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pf {

template <class T>
class NumberedStore {
  public:
    T* find(int n) {
        if (n >= 0 && n < DENSE_COUNT) return size_t(n) < dense_.size() ? dense_[n].get() : nullptr;
        auto it = sparse_.find(n);
        return it == sparse_.end() ? nullptr : it->second.get();
    }

    // A fresh record under n; the caller has released what the old one held.
    T& make(int n) {
        std::unique_ptr<T>& slot = slot_of(n);
        slot = std::make_unique<T>();
        return *slot;
    }

    void erase(int n) {
        if (n >= 0 && n < DENSE_COUNT) {
            if (size_t(n) < dense_.size()) dense_[n].reset();
        } else {
            sparse_.erase(n);
        }
    }

    // Erases every record numbered first to last, handing each to release
    // before it goes; only the slots that can hold one are visited.
    template <class F>
    void erase_between(int first, int last, F&& release) {
        const int64_t dense_end = std::min<int64_t>(int64_t(last) + 1, int64_t(dense_.size()));
        for (int64_t n = std::max(first, 0); n < dense_end; ++n)
            if (std::unique_ptr<T>& slot = dense_[size_t(n)]) {
                release(*slot);
                slot.reset();
            }
        for (auto it = sparse_.begin(); it != sparse_.end();) {
            if (it->first >= first && it->first <= last) {
                release(*it->second);
                it = sparse_.erase(it);
            } else {
                ++it;
            }
        }
    }

    template <class F>
    void for_each(F&& f) {
        for (auto& entry : dense_)
            if (entry) f(*entry);
        for (auto& [number, entry] : sparse_) f(*entry);
    }

    void clear() {
        dense_.clear();
        sparse_.clear();
    }

  private:
    static constexpr int DENSE_COUNT = 1 << 16;

    std::unique_ptr<T>& slot_of(int n) {
        if (n >= 0 && n < DENSE_COUNT) {
            if (size_t(n) >= dense_.size()) dense_.resize(size_t(n) + 1);
            return dense_[n];
        }
        return sparse_[n];
    }

    std::vector<std::unique_ptr<T>> dense_;
    std::unordered_map<int, std::unique_ptr<T>> sparse_;
};

}  // namespace pf
