// Fixed arrays of the world model: created once with every element zero and
// never resized. Indices come from files, the editor and the mouse, so every
// access is checked: outside the array a read gives a zero element and a write
// lands in a scratch element that is cleared before each use.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/mman.h>
#include <type_traits>
#include <vector>

template <class T>
class FixedArray {
  public:
    // Entries 0 to limit.
    void create(int64_t limit) { items_.assign(size_t(limit + 1), T{}); }
    void destroy() { items_.clear(); }
    int64_t size() const { return int64_t(items_.size()); }
    bool valid(int64_t i) const { return i >= 0 && i < size(); }

    T& operator[](int64_t i) {
        if (valid(i)) return items_[size_t(i)];
        sink_ = T{};
        return sink_;
    }
    const T& operator[](int64_t i) const {
        if (valid(i)) return items_[size_t(i)];
        static const T zero{};
        return zero;
    }

  private:
    std::vector<T> items_;
    T sink_{};
};

// A rows x columns matrix with the same checked access. Its storage is fresh
// anonymous pages, which the system zero-fills when they are first touched,
// so the 40 MB route table costs nothing at start-up and only the rows that
// are written take memory; a cell never written reads 0 as before. The pages
// are mapped directly, not taken from malloc, so that no allocator (a
// sanitizer's included) walks the whole block when it is made or given
// back. Emptying it gives the block back.
template <class T>
class FixedGrid {
    // All-zero bytes must be the zero element.
    static_assert(std::is_arithmetic_v<T>);

  public:
    FixedGrid() = default;
    FixedGrid(const FixedGrid&) = delete;
    FixedGrid& operator=(const FixedGrid&) = delete;
    ~FixedGrid() { destroy(); }

    void create(int64_t rows, int64_t columns) {
        destroy();
        if (rows <= 0 || columns <= 0 || columns > INT64_MAX / int64_t(sizeof(T)) / rows) return;
        const size_t bytes = size_t(rows * columns) * sizeof(T);
        void* block =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // Out of memory while the world is made: the game cannot go on, as
        // when any other container of the world could not be made.
        if (block == MAP_FAILED) {
            std::fputs("Out of memory for the world model\n", stderr);
            std::abort();
        }
        items_ = static_cast<T*>(block);
        bytes_ = bytes;
        rows_ = rows;
        columns_ = columns;
    }
    void destroy() {
        if (items_) munmap(items_, bytes_);
        items_ = nullptr;
        bytes_ = 0;
        rows_ = columns_ = 0;
    }
    int64_t rows() const { return rows_; }
    int64_t columns() const { return columns_; }
    bool valid(int64_t row, int64_t column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    T& at(int64_t row, int64_t column) {
        if (valid(row, column)) return items_[row * columns_ + column];
        sink_ = T{};
        return sink_;
    }
    const T& at(int64_t row, int64_t column) const {
        if (valid(row, column)) return items_[row * columns_ + column];
        static const T zero{};
        return zero;
    }

  private:
    T* items_ = nullptr;
    size_t bytes_ = 0;
    int64_t rows_ = 0, columns_ = 0;
    T sink_{};
};
