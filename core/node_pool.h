// NodePool: the memory of one world list's nodes, taken from large chunks in
// the order the nodes are made. A map load empties the lists and fills them
// again record by record; with the general heap, whose free blocks are
// scattered by then, every walk over 20000 triangles would miss the cache at
// each node. Here an emptied list rewinds its pool, so the records of a load
// lie one after another and the walks read memory in order.
//
// Freed nodes are kept on a free list for the next add. Under
// AddressSanitizer, memory that is not a live node is poisoned, so a record
// used after its deletion is still reported.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define BELMORAK_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BELMORAK_POOL_ASAN 1
#endif
#endif
#ifdef BELMORAK_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define BELMORAK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BELMORAK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BELMORAK_POISON(p, n) ((void)(p), (void)(n))
#define BELMORAK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

class NodePool {
  public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        for (std::byte* chunk : chunks_) {
            BELMORAK_UNPOISON(chunk, chunk_bytes());
            ::operator delete (chunk, std::align_val_t{ALIGN});
        }
    }

    // Memory for one node of `size` bytes; a list asks only for its one node
    // size, anything else comes from the general heap.
    void* take(std::size_t size) {
        if (node_size_ == 0) node_size_ = rounded(size);
        if (rounded(size) != node_size_) return ::operator new(size);
        if (free_) {
            void* node = free_;
            BELMORAK_UNPOISON(node, node_size_);
            free_ = *static_cast<void**>(node);
            return node;
        }
        if (chunk_ == chunks_.size()) {
            chunks_.push_back(
                static_cast<std::byte*>(::operator new (chunk_bytes(), std::align_val_t{ALIGN})));
            BELMORAK_POISON(chunks_.back(), chunk_bytes());
        }
        void* node = chunks_[chunk_] + used_ * node_size_;
        BELMORAK_UNPOISON(node, node_size_);
        if (++used_ == NODES_PER_CHUNK) {
            ++chunk_;
            used_ = 0;
        }
        return node;
    }

    void give(void* node, std::size_t size) {
        if (rounded(size) != node_size_) {
            ::operator delete(node);
            return;
        }
        *static_cast<void**>(node) = free_;
        free_ = node;
        // The link stays readable to the pool only.
        BELMORAK_POISON(node, node_size_);
    }

    // Every node was given back (the list is empty): later nodes are laid out
    // from the first chunk again.
    void rewind() {
        free_ = nullptr;
        chunk_ = 0;
        used_ = 0;
    }

  private:
    static constexpr std::size_t ALIGN = alignof(std::max_align_t);
    static constexpr std::size_t NODES_PER_CHUNK = 256;
    static std::size_t rounded(std::size_t size) { return (size + ALIGN - 1) / ALIGN * ALIGN; }
    std::size_t chunk_bytes() const { return NODES_PER_CHUNK * node_size_; }

    std::vector<std::byte*> chunks_;
    std::size_t chunk_ = 0;  // the chunk nodes are laid out in
    std::size_t used_ = 0;   // nodes of it handed out
    std::size_t node_size_ = 0;
    void* free_ = nullptr;
};

// The allocator a world list's std::list uses: every copy and rebind shares
// the one pool of its list.
template <class T>
struct PoolAllocator {
    using value_type = T;
    NodePool* pool;

    explicit PoolAllocator(NodePool* p) : pool(p) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) : pool(other.pool) {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(pool->take(sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n != 1) {
            ::operator delete(p);
            return;
        }
        pool->give(p, sizeof(T));
    }
    template <class U>
    bool operator==(const PoolAllocator<U>& other) const {
        return pool == other.pool;
    }
};
