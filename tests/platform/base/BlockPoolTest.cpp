// The free lists behind routine frames and event connections: a block handed back is handed
// out again for any size of its bucket, a bucket keeps a bounded number, and each thread keeps
// its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "platform/base/BlockPool.h"

namespace velmora_test {
namespace {

using platform::BlockPool;

// Sizes no other user of the pool on the test thread asks for.
constexpr std::size_t kBucketTop = 1008;
constexpr std::size_t kBucketBottom = 993;

struct PoolTest : ::testing::Test {
    void SetUp() override {
        if (!BlockPool::kPools) GTEST_SKIP() << "the sanitizer build hands every block to the heap";
    }
};

TEST_F(PoolTest, ABlockHandedBackServesAnySizeOfItsBucketOnly) {
    const uint32_t before = BlockPool::kept(kBucketTop);
    void* block = BlockPool::allocate(kBucketTop);
    BlockPool::deallocate(block, kBucketTop);
    EXPECT_EQ(BlockPool::kept(kBucketBottom), before + 1);
    void* below = BlockPool::allocate(kBucketBottom - 1);  // the next bucket down
    EXPECT_NE(below, block);
    void* again = BlockPool::allocate(kBucketBottom);
    EXPECT_EQ(again, block);
    BlockPool::deallocate(again, kBucketBottom);
    BlockPool::deallocate(below, kBucketBottom - 1);
}

TEST_F(PoolTest, ABucketKeepsABoundedNumberAndLargeBlocksGoToTheHeap) {
    std::vector<void*> blocks;
    for (uint32_t i = 0; i < BlockPool::kKeptPerBucket + 10; ++i) blocks.push_back(BlockPool::allocate(kBucketTop));
    for (void* block : blocks) BlockPool::deallocate(block, kBucketTop);
    EXPECT_EQ(BlockPool::kept(kBucketTop), BlockPool::kKeptPerBucket);

    constexpr std::size_t large = BlockPool::kLargestBlock + 1;
    BlockPool::deallocate(BlockPool::allocate(large), large);
    EXPECT_EQ(BlockPool::kept(large), 0u);
}

TEST_F(PoolTest, ABlockFreedOnAnotherThreadJoinsThatThreadsLists) {
    const uint32_t before = BlockPool::kept(kBucketTop);
    void* block = BlockPool::allocate(kBucketTop);
    uint32_t keptThere = 0;
    std::thread other([&] {
        BlockPool::deallocate(block, kBucketTop);
        keptThere = BlockPool::kept(kBucketTop);
    });
    other.join();
    EXPECT_EQ(keptThere, 1u);
    EXPECT_EQ(BlockPool::kept(kBucketTop), before > 0 ? before - 1 : 0u);
}

}  // namespace
}  // namespace velmora_test
