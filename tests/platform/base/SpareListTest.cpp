// The lists lent to per-frame passes: a list handed back is lent again empty but with its room,
// and a pass inside another is lent a list of its own.
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/SpareList.h"

namespace velmora_test {
namespace {

using platform::SpareList;

// A type of its own, so that no other test's pool is read.
struct Lent {
    std::shared_ptr<int> held;
};

TEST(SpareList, AListHandedBackIsLentAgainEmptyWithItsRoom) {
    const auto counted = std::make_shared<int>(7);
    const Lent* grown = nullptr;
    {
        SpareList<Lent> first;
        for (int i = 0; i < 100; ++i) first.items.push_back(Lent{counted});
        grown = first.items.data();
    }
    EXPECT_EQ(counted.use_count(), 1) << "the items go when the list is handed back";
    SpareList<Lent> again;
    EXPECT_TRUE(again.items.empty());
    EXPECT_GE(again.items.capacity(), 100u);
    EXPECT_EQ(again.items.data(), grown);
}

TEST(SpareList, APassInsideAnotherIsLentAListOfItsOwn) {
    {
        SpareList<Lent> warm;
        warm.items.resize(10);
    }
    SpareList<Lent> outer;
    outer.items.push_back(Lent{});
    {
        SpareList<Lent> inner;
        EXPECT_TRUE(inner.items.empty());
        inner.items.push_back(Lent{});
        inner.items.push_back(Lent{});
        EXPECT_NE(inner.items.data(), outer.items.data());
    }
    EXPECT_EQ(outer.items.size(), 1u) << "the inner pass leaves the outer list as it was";
}

}  // namespace
}  // namespace velmora_test
