#pragma once
// Small blocks of memory that are made and dropped many times a frame (routine frames, their
// shared handles, event connections) come back from a free list instead of the heap. Blocks
// are sorted by size into buckets of 16 bytes; each thread keeps its own lists, so no lock is
// taken, and a block freed on another thread than the one that made it joins that thread's
// lists. A bucket keeps a bounded number of blocks; beyond that, and for blocks too large for
// any bucket, the heap serves. Under the address sanitizer every block goes to the heap, so the
// sanitizer still sees each use after free.
#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_BLOCK_POOL_PASS_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_BLOCK_POOL_PASS_THROUGH 1
#endif
#endif

namespace platform {

class BlockPool {
public:
    // False under the address sanitizer, where every block comes from the heap.
#if defined(VELMORA_BLOCK_POOL_PASS_THROUGH)
    static constexpr bool kPools = false;
#else
    static constexpr bool kPools = true;
#endif

    // Sizes above this go straight to the heap.
    static constexpr std::size_t kLargestBlock = 1024;
    // What a bucket may keep; enough for the routines of a busy board.
    static constexpr uint32_t kKeptPerBucket = 256;

    static void* allocate(std::size_t size) {
        if (!pooled(size)) return ::operator new(size);
        Bucket& bucket = lists().buckets[indexOf(size)];
        if (!bucket.head) return ::operator new(roundUp(size));
        FreeBlock* block = bucket.head;
        bucket.head = block->next;
        --bucket.count;
        return block;
    }

    static void deallocate(void* memory, std::size_t size) noexcept {
        if (!memory) return;
        if (!pooled(size)) {
            ::operator delete(memory);
            return;
        }
        Bucket& bucket = lists().buckets[indexOf(size)];
        if (bucket.count >= kKeptPerBucket) {
            ::operator delete(memory);
            return;
        }
        auto* block = static_cast<FreeBlock*>(memory);
        block->next = bucket.head;
        bucket.head = block;
        ++bucket.count;
    }

    // Blocks the calling thread keeps for this size (for tests).
    static uint32_t kept(std::size_t size) {
        if (!pooled(size)) return 0;
        return lists().buckets[indexOf(size)].count;
    }

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kBuckets = kLargestBlock / kGrain;

    struct FreeBlock {
        FreeBlock* next;
    };
    struct Bucket {
        FreeBlock* head = nullptr;
        uint32_t count = 0;
    };
    struct Lists {
        Bucket buckets[kBuckets];
        Lists() = default;
        Lists(const Lists&) = delete;
        Lists& operator=(const Lists&) = delete;
        ~Lists() {
            for (Bucket& bucket : buckets) {
                while (bucket.head) {
                    FreeBlock* next = bucket.head->next;
                    ::operator delete(bucket.head);
                    bucket.head = next;
                }
                bucket.count = 0;
            }
            // A block freed after this (by an object that outlives the thread's lists) goes
            // back to the heap.
            gone() = true;
        }
    };

    static bool pooled(std::size_t size) { return kPools && size != 0 && size <= kLargestBlock && !gone(); }
    static std::size_t indexOf(std::size_t size) { return (size - 1) / kGrain; }
    static std::size_t roundUp(std::size_t size) { return (indexOf(size) + 1) * kGrain; }

    // Trivially destructible, so it can still be read while the thread's objects are destroyed.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }
    static Lists& lists() {
        thread_local Lists each;
        return each;
    }
};

// An allocator over the pool, for std::allocate_shared and the containers of per-frame code.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pooled blocks have the heap's alignment");

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: allocators convert implicitly

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { BlockPool::deallocate(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace platform
