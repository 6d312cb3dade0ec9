/*
 * These tests cover single consumable items, lists of them and the catalogue of their names. An
 * item's amount is a count, or, when the item is unlimited, the end time in seconds, so adding,
 * capping and validity depend on the kind of item. Lists find items by name and announce one
 * change per operation, handing listeners the state before it. A fake clock holds the time still,
 * so end times and consume times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItemExtensions.h"
#include "foundation/data/ConsumableItemNames.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "tests/foundation/data/DataTestSupport.h"
#include "tests/support/Inventory.h"

using namespace ombrix::data;

namespace {

// In seconds, like the items' times. The fake clock takes microseconds, hence the factor of
// 1'000'000 in the fixture.
constexpr int64_t Now = 1'800'000'000;
constexpr int64_t Hour = 3600;

class Consumables : public ::testing::Test {
protected:
    platform::FakeClock clock_{Now * 1'000'000};
    // Declared after clock_ because it refers to it; destruction in reverse order ends the
    // override before the clock is gone.
    platform::ScopedClock scoped_{clock_};
};

// Builds an unlimited item whose amount is the moment it runs out, not a quantity.
std::shared_ptr<ConsumableItem> unlimited(int64_t end) {
    auto item = std::make_shared<ConsumableItem>("UnlimitedEnergy", end);
    item->SetIsUnlimited(true);
    return item;
}

}  // namespace

TEST_F(Consumables, AddStopsAtTheCapAndAFullItemStaysSilent) {
    struct Case {
        int64_t amount, maxCount, add, expected;
        int events;
    };
    const Case cases[] = {
        {4, 5, 3, 5, 1},       // capped
        {5, 5, 1, 5, 0},       // already full: no change, no event
        {7, 5, 1, 7, 0},       // above the cap stays above it
        {4, -1, 300, 304, 1},  // no cap
    };
    for (const auto& c : cases) {
        // Each row gets a fresh item, so events counts only that row's Add. In the first row 4 + 3
        // would be 7 and is cut to 5.
        ConsumableItem item("Energy", c.amount, c.maxCount);
        int events = 0;
        auto connection = item.OnChanged().connect([&](ConsumableItem&, const ConsumableItem&) { ++events; });
        item.Add(c.add);
        EXPECT_EQ(item.amount(), c.expected);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(Consumables, UnlimitedTimeCountsFromNowWhenExpiredAndExtendsARunningPeriod) {
    const auto expired = unlimited(Now - 10);
    // Time is added to the later of now and the stored end. An end at Now - 10 gives Now + 3600,
    // so the ten lapsed seconds are not deducted, while an end at Now + 100 gives Now + 3700.
    expired->Add(Hour);
    EXPECT_EQ(expired->amount(), Now + Hour);
    const auto running = unlimited(Now + 100);
    running->Add(Hour);
    EXPECT_EQ(running->amount(), Now + 100 + Hour);
    running->AddUnlimited(0);
    EXPECT_EQ(running->amount(), Now + 100 + Hour);

    EXPECT_TRUE(ConsumableItemExtensions::HasUnlimited(*running));
    // An end equal to the current second already counts as expired.
    EXPECT_FALSE(ConsumableItemExtensions::HasUnlimited(*unlimited(Now)));
    // The remaining time may be negative, here -5, whereas the count for events on the next line
    // stops at 0.
    EXPECT_EQ(ConsumableItemExtensions::RemainingUnlimitedTimeSeconds(*unlimited(Now - 5)), -5);
    EXPECT_EQ(ConsumableItemExtensions::GetNormalizedCountForEvent(*unlimited(Now - 5)), 0);
    EXPECT_EQ(ConsumableItemExtensions::GetNormalizedCount(ConsumableItem("VirtualCurrency", 40)), 40);
    // The amount alone would look like a running period; without the unlimited flag it is just a
    // large count.
    EXPECT_FALSE(ConsumableItemExtensions::HasUnlimited(ConsumableItem("VirtualCurrency", Now + Hour)));
}

TEST_F(Consumables, RemovingFromAFullItemStartsTheRefillClock) {
    ConsumableItem full("Energy", 5, 5);
    full.Remove(1);
    EXPECT_EQ(full.amount(), 4);
    EXPECT_EQ(full.lastConsumeTime(), Now);
    // Moving the clock makes a wrong second stamp visible: it would read Now + 60 instead of Now.
    clock_.advanceSeconds(60);
    full.Remove(1);
    EXPECT_EQ(full.lastConsumeTime(), Now);  // below the cap: the clock already runs
    ConsumableItem uncapped("VirtualCurrency", 10);
    // Removal does not stop at zero: 10 - 20 leaves -10. An item without a cap is never full, yet
    // this removal still stamps the time.
    uncapped.Remove(20);
    EXPECT_EQ(uncapped.amount(), -10);
    EXPECT_EQ(uncapped.lastConsumeTime(), Now + 60);
}

TEST_F(Consumables, SetCapsKeepsAnEqualAmountWhollyAndKeepsTheClockForMinusOne) {
    ConsumableItem item("Energy", 3, 5);
    item.SetLastConsumeTime(77);
    int events = 0;
    auto connection = item.OnChanged().connect([&](ConsumableItem&, const ConsumableItem&) { ++events; });
    // The amount equals the stored one, so the whole call is ignored, including the new time 999.
    item.Set(3, 999);
    EXPECT_EQ(item.lastConsumeTime(), 77);
    EXPECT_EQ(events, 0);
    // Without a time argument the stored 77 stays. The amount 10 is cut to the cap of 5, which
    // still differs from 3 and raises the first event.
    item.Set(10);
    EXPECT_EQ(item.amount(), 5);
    EXPECT_EQ(item.lastConsumeTime(), 77);
    item.Set(2, 88);
    EXPECT_EQ(item.lastConsumeTime(), 88);
    EXPECT_EQ(events, 2);
}

TEST_F(Consumables, AListAppendsUnknownNamesOnAddOnlyAndRaisesOncePerOperation) {
    auto list = velmora_test::Inventory({{"Energy", 1}});
    list["Energy"]->SetMaxCount(5);
    int events = 0;
    int64_t energyBefore = -1;
    auto connection = list.OnChanged().connect([&](ConsumableData&, const ConsumableData& old) {
        // Only the first event is sampled. The old list must still show 1 for Energy although the
        // live list has already reached 5.
        if (++events == 1) energyBefore = old["Energy"]->amount();
    });
    auto gift = velmora_test::Inventory({{"Energy", 9}, {"GPBooster1", 2}});
    gift["GPBooster1"]->SetMaxCount(3);
    // Energy would be 1 + 9 = 10 and is held at the receiving item's cap of 5. GPBooster1 is
    // appended with its amount but not with the gift's cap of 3, so it ends up with -1. Both
    // changes share one event.
    list.Add(gift);
    ASSERT_EQ(list.ConsumableItems.size(), 2u);
    EXPECT_EQ(list["Energy"]->amount(), 5);
    EXPECT_EQ(list["GPBooster1"]->maxCount(), -1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(energyBefore, 1);
    // Remove and Set do not append an unknown name, so the size stays 2, yet each still raises an
    // event, which makes three in all.
    list.Remove(velmora_test::Inventory({{"MetaCurrency", 1}}));
    list.Set(velmora_test::Inventory({{"MetaCurrency", 1}}));
    EXPECT_EQ(list.ConsumableItems.size(), 2u);
    EXPECT_EQ(events, 3);
}

TEST_F(Consumables, AChangeMadeByAListsOwnHandlerAnnouncesNothing) {
    auto list = velmora_test::Inventory({{"VirtualCurrency", 10}});
    int events = 0;
    auto connection = list.OnChanged().connect([&](ConsumableData& changed, const ConsumableData&) {
        ++events;
        // The nested Add takes effect but raises no event; otherwise this handler would call
        // itself without end. The first outer Add gives 10 + 5 + 1 = 16 with one event, and the
        // next outer Add is announced normally again.
        changed.Add(velmora_test::Inventory({{"VirtualCurrency", 1}}));
    });
    list.Add(velmora_test::Inventory({{"VirtualCurrency", 5}}));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(list["VirtualCurrency"]->amount(), 16);
    list.Add(velmora_test::Inventory({{"VirtualCurrency", 5}}));
    EXPECT_EQ(events, 2);
}

TEST_F(Consumables, CopiesAreDeepValidityAndTextForm) {
    auto list = velmora_test::Inventory({{"VirtualCurrency", 150}, {"Energy", 0}});
    // Items with amount 0 are left out of this text, though the JSON form below keeps them.
    EXPECT_EQ(list.ToString(),
              "ConsumableData"
              "VirtualCurrency: 150\n");
    EXPECT_EQ(list["VirtualCurrency"]->ToString(), "VirtualCurrency : 150)");
    const auto copy = list.Copy();
    // The amount is stored as given, with no lower limit, which makes the copy invalid. The
    // original still showing 150 proves that the items themselves were copied, not just the
    // pointers to them.
    copy->ConsumableItems[0]->SetAmount(-1);
    EXPECT_EQ(list["VirtualCurrency"]->amount(), 150);
    EXPECT_TRUE(list.IsValid());
    EXPECT_FALSE(copy->IsValid());
    EXPECT_TRUE(ConsumableData().IsValid());
    // Only the names in the argument are checked, and only for validity, not for having enough:
    // Energy at 0 passes against 1, while VirtualCurrency at -1 fails.
    EXPECT_TRUE(copy->IsValidFor(velmora_test::Inventory({{"Energy", 1}})));
    EXPECT_FALSE(copy->IsValidFor(velmora_test::Inventory({{"VirtualCurrency", 1}})));
    EXPECT_EQ(platform::toJsonText(list),
              R"({"ConsumableItems":[{"_name":"VirtualCurrency","_amount":150,"_isUnlimited":false,)"
              R"("_lastConsumeTime":0,"_maxCount":-1},{"_name":"Energy","_amount":0,"_isUnlimited":false,)"
              R"("_lastConsumeTime":0,"_maxCount":-1}]})");
}

TEST(ConsumableItemNames, AMissingOrBrokenCatalogueIsLoggedAndEmpty) {
    // The first text cannot be parsed; the second is valid JSON but an array where an object is
    // expected. Both end in the same message and an empty catalogue.
    for (const std::string& text : {std::string("{not json"), std::string("[]")}) {
        velmora_test::data::CatalogueFixture catalogue(text);
        platform::LogCapture log;
        EXPECT_TRUE(ConsumableItemNames::AllItems().empty());
        EXPECT_EQ(ConsumableItemNames::Model().Version, 0);
        // At least one entry is required, not exactly one, so repeated reads may log the message
        // again.
        EXPECT_GE(log.count(platform::LogLevel::Error,
                            "ConsumableItemNames | ConsumableNames.json not found at resources folder. Please create "
                            "a new json file from ConsumableNames.example at resources folder."),
                  1u);
    }
}

TEST(ConsumableItemNames, TheShippedCatalogueDefinesEveryNameTheCodeUses) {
    platform::ScopedResources none(platform::ResourcesInfo{});
    ConsumableItemNames::Reload();
    const auto store = platform::ContentStore::shipped();
    const auto text = store->loadText(ConsumableItemNames::CONSUMABLE_NAMES_FILENAME);
    ASSERT_TRUE(text.ok()) << text.error;
    // The shipped text goes through the same fixture as the broken ones, so the names are parsed
    // by the code under test.
    velmora_test::data::CatalogueFixture catalogue(text.text);
    const auto& items = ConsumableItemNames::AllItems();
    for (const char* name : {"Energy", "UnlimitedEnergy", "EnergyBank", "VirtualCurrency", "MetaCurrency", "GPBooster1",
                             "GPBooster2", "GPBooster3", "GPBooster4", "MPPowerUp1", "MPPowerUp2", "MPPowerUp3",
                             "MPPowerUpUnlimited1", "MPPowerUpUnlimited2", "MPPowerUpUnlimited3", "RemoveAds"}) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const ConsumableItemModel& item) { return item.Name == name; });
        // This has to be a fatal assertion: found is dereferenced below, which is not allowed for
        // the end iterator.
        ASSERT_NE(found, items.end()) << name;
        if (found->IsUnlimited) {
            // An unlimited item stores an end time in its amount, so a count cap would cut that
            // time down; -1 means no cap.
            EXPECT_EQ(found->MaxCount, -1) << name;
        }
    }
}
