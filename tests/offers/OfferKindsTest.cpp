// The kinds that sell a list of packages per tier, driven as the offer system drives them: a new
// offer refreshes the record, takes its period and resets the kind; the store's purchases and
// restores are matched against the kind's list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/OfferKindScreens.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "platform/base/Log.h"
#include "tests/offers/OfferWorld.h"
#include "tests/support/ModelFileText.h"

namespace velmora_test {
namespace {

using namespace ombrix::offers;

using Rows = std::map<int, std::vector<std::string>>;

// The id carries both tier and order, so a match points to one place in the record: KindProduct(2,
// 1) is "velmora.kind.t2.o1". The checks that another tier's package is refused rest on this.
std::string KindProduct(int tier, int order) {
    return "velmora.kind.t" + std::to_string(tier) + ".o" + std::to_string(order);
}

// Every tier 1 to 4 with `count` packages of its own.
Rows EveryTier(int count) {
    // Tiers count from 1 and orders from 0, as GetOfferProduct(tier, order) takes them. A tier
    // gets its key only with its first package, so a count of 0 would give a map without tiers,
    // not four empty rows.
    Rows rows;
    for (int tier = 1; tier <= 4; ++tier)
        for (int order = 0; order < count; ++order) rows[tier].push_back(KindProduct(tier, order));
    return rows;
}

// Builds the shipped record as text: one entry per tier in rising order, since a map iterates by
// key. Each package has the price 1.99 and the discount 30, so packages differ only by id.
std::string ListRecordText(const std::string& listName, const Rows& rows, int version = 1) {
    std::string tiers;
    for (const auto& [tier, ids] : rows) {
        std::string list;
        for (const auto& id : ids)
            list += std::string(list.empty() ? "" : ",") + R"({"OffersBase":{"ProductID":{"ProductIdAndroid":")" + id +
                    R"("},"DefaultPrice":1.99,"DiscountPercentage":30},"ConsumableData":{}})";
        // A tier with no ids is still written, with an empty OfferList. That lets a test tell a
        // tier with nothing to sell from a tier the record lacks.
        tiers += std::string(tiers.empty() ? "" : ",") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"OfferBase":{"OfferList":[)" + list + "]}}";
    }
    // The period covers the world's starting clock, 31 December 2026 at noon, so StartOffer passes
    // the date check without moving the clock.
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":)" +
           std::to_string(version) + R"(,")" + listName + R"(":[)" + tiers + "]}";
}

// One kind over the world's services, started as a new offer.
template <class Controller, class Converter, class Provider, class FileProvider>
struct Kind {
    // The world must already be started: the services come from its run, and the file provider
    // reads the saved model from its folder. The controller works on file->Model itself, so a test
    // sees each change there at once.
    Kind(OfferWorld& world, OfferWorld::Run& run, const ombrix::config::ConfigRecordRow& row) {
        provider = std::make_shared<Provider>(ombrix::config::MakePathData(row));
        converter = std::make_shared<Converter>(provider, nullptr);
        file = std::make_shared<FileProvider>();
        controller =
            std::make_shared<Controller>(OfferControllerServices{run.tiers, world.clock, run.tutorials, world.core,
                                                                 run.offersData, run.notificationData},
                                         converter, file->Model);
    }
    // What the offer system does when it chooses the kind.
    bool StartOffer() {
        // A record written to disk after construction takes effect in this start, which is how the
        // version tests hand over a newer one. Reset comes last, once the period is taken and the
        // kind is active.
        converter->ResetData();
        if (!controller->IsActiveInDateRange()) return false;
        // False means a new offer. A restart that carries an offer on calls Initialize(true)
        // alone, because Reset would throw away the saved progress.
        controller->Initialize(false);
        controller->Reset();
        return true;
    }
    std::shared_ptr<Provider> provider;
    std::shared_ptr<Converter> converter;
    // Held for the whole test, because the provider owns the handlers that write the model's
    // changes to disk.
    std::shared_ptr<FileProvider> file;
    std::shared_ptr<Controller> controller;
};

using ChooseOneKind =
    Kind<ChooseOneController, ChooseOneDataConverter, ChooseOneCurrentDataProvider, ChooseOneDataProvider>;
using PickOneKind = Kind<PickOneBuyAllController, PickOneBuyAllDataConverter, PickOneBuyAllCurrentDataProvider,
                         PickOneBuyAllDataProvider>;
using GrowingKind = Kind<GrowingController, GrowingDataConverter, GrowingCurrentDataProvider, GrowingDataProvider>;

struct KindWorld : OfferWorld {
    // Level 25 is past both levels of the world's tutorial record, 5 and 20, so the level gate
    // doesn't hold the offers back. It is set before Start() builds any service.
    KindWorld() { core->SetCurrentLevel(25); }
};

// Runs the purchase once for each position of a row, to show that the position makes no difference
// to how the offer ends. `orders` is both the row length and the number of rounds.
template <class K>
void BuyingAnyOrderEndsTheOffer(const char* shippedKey, const char* listName,
                                const ombrix::config::ConfigRecordRow& row, int orders) {
    for (int order = 0; order < orders; ++order) {
        // A new world for each order brings a new data folder, so the purchase saved in one round
        // can't reach the next, and each round begins on tier 1.
        KindWorld world;
        world.shipped[shippedKey] = ListRecordText(listName, EveryTier(orders));
        auto& run = world.Start();
        K kind(world, run, row);
        ASSERT_TRUE(kind.StartOffer());
        ASSERT_TRUE(kind.controller->IsAvailable());
        EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(2, order))) << "another tier's package";
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, order))) << listName << " order " << order;
        // The purchase action takes no id. The match just before it is the only place where the
        // kind hears which package was bought, so the two calls belong together in this order.
        kind.controller->OnPurchaseSucceededActions();
        EXPECT_FALSE(kind.controller->IsAvailable()) << listName << " order " << order;
        // The end of the offer must reach both the kind's own saved model and the offers model
        // that the kinds share.
        EXPECT_TRUE(kind.file->Model->Purchased());
        EXPECT_TRUE(run.offersData->purchased());
        // The next offer of the kind opens it again.
        ASSERT_TRUE(kind.StartOffer());
        EXPECT_TRUE(kind.controller->IsAvailable());
    }
}

TEST(BuyAnyOneKinds, BuyingThePackageAtAnyOrderOfTheCurrentTierEndsTheOffer) {
    // The first name is the resource the record ships under, the second the JSON field of its tier
    // list. With 3 packages the orders 0, 1 and 2 are each bought in a world of their own.
    BuyingAnyOrderEndsTheOffer<ChooseOneKind>("ChooseOneData", "ChooseOneOfferTierList", ChooseOneRecordRow, 3);
    BuyingAnyOrderEndsTheOffer<PickOneKind>("PickOneBuyAllData", "PickOneBuyAllOfferTierList", PickOneBuyAllRecordRow,
                                            4);
}

TEST(BuyAnyOneKinds, AnEmptyTierMatchesNothingAndARepeatedIdMatchesOnItsFirstOrder) {
    KindWorld world;
    Rows rows = EveryTier(3);
    // Tier 1 stays in the record with an empty row, so the lookup of order 0 below must give null
    // instead of reading past the end.
    rows[1] = {};
    rows[2] = {"velmora.kind.same", "velmora.kind.same", "velmora.kind.t2.o2"};
    world.shipped["ChooseOneData"] = ListRecordText("ChooseOneOfferTierList", rows);
    auto& run = world.Start();
    ChooseOneKind kind(world, run, ChooseOneRecordRow);
    ASSERT_TRUE(kind.StartOffer());
    EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 0)));
    EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(""));
    EXPECT_EQ(kind.converter->GetOfferProduct(1, 0), nullptr);

    // The kind asks the tier manager, which is built over this same model, so the change counts at
    // once without a new StartOffer.
    run.tierData->SetTierLevel(2);
    ASSERT_TRUE(kind.controller->CanPurchaseSucceeded("velmora.kind.same"));
    kind.controller->OnPurchaseRestoreSucceed();
    EXPECT_FALSE(kind.controller->IsAvailable());
    const auto discount = kind.converter->GetOfferDiscountModel(2, 1);
    EXPECT_TRUE(discount.HasDiscount);
    EXPECT_FLOAT_EQ(discount.DiscountPercentage, 30.0f);
    // The repeated id is kept in the list: three entries, not two.
    EXPECT_EQ(kind.converter->GetOfferProductList(2).size(), 3u);
}

TEST(GrowingKind, ARowOfThreeIsDoneOnTheThirdStepAndARestoreCountsAsAStep) {
    KindWorld world;
    world.shipped["GrowingOffersData"] = ListRecordText("GrowingOfferTierList", EveryTier(3));
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    ASSERT_TRUE(kind.StartOffer());
    const auto& model = kind.file->Model;
    EXPECT_EQ(model->CurrentGrowingStartTier(), 1);
    // Each step moves the place by one: order 0 is bought (place 1), order 1 is restored (place
    // 2), order 2 is bought (place 3). Place 3 equals the row's length, which ends the offer.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(kind.controller->IsAvailable()) << "before step " << step;
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, step)));
        if (step == 1)
            kind.controller->OnPurchaseRestoreSucceed();
        else
            kind.controller->OnPurchaseSucceededActions();
        EXPECT_EQ(model->CurrentOrderNumber(), step + 1);
    }
    EXPECT_TRUE(model->Purchased());
    EXPECT_FALSE(kind.controller->IsAvailable());
}

TEST(GrowingKind, ATierRiseKeepsTheStartTiersRowAndARestartKeepsItsPlace) {
    KindWorld world;
    // The tiers' rows differ in length: the end is counted on the row the steps come from.
    Rows rows = EveryTier(3);
    // Tier 2 now has two packages against three in tier 1. An end counted on the current tier
    // would come one step too early after the tier rise.
    rows[2].pop_back();
    world.shipped["GrowingOffersData"] = ListRecordText("GrowingOfferTierList", rows);
    {
        // The scope ends the first kind before the restart, so the second one has only the saved
        // file to go by.
        auto& run = world.Start();
        GrowingKind kind(world, run, GrowingRecordRow);
        ASSERT_TRUE(kind.StartOffer());
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 0)));
        kind.controller->OnPurchaseSucceededActions();
        run.tiers->IncreaseTierLevel(GrowingController::OfferType);
        ASSERT_EQ(run.tiers->TierLevel(), 2);
        // Order 1 is the place reached after one purchase, so this id differs from the accepted
        // one only in its tier.
        EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(2, 1))) << "the new tier's row is not offered";
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 1)));
        kind.controller->OnPurchaseSucceededActions();
        EXPECT_FALSE(kind.file->Model->Purchased()) << "the start tier's row has a third step";
    }
    // A restart reads the row's place and start tier back from "grwdm".
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    // StartOffer is left out on purpose here: a Reset would start the row again, while this run
    // must go on at order 2.
    kind.controller->Initialize(true);
    EXPECT_EQ(kind.file->Model->CurrentOrderNumber(), 2);
    EXPECT_EQ(kind.file->Model->CurrentGrowingStartTier(), 1);
    EXPECT_EQ(kind.converter->GetOfferProduct(1, kind.file->Model->CurrentOrderNumber())->ProductID, KindProduct(1, 2));
    ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 2)));
    kind.controller->OnPurchaseSucceededActions();
    EXPECT_TRUE(kind.file->Model->Purchased());
    // The file is read without any explicit save, so it shows that the last step was written as it
    // happened. The order number 3 lies one past the last package.
    const auto saved = ReadModelFileJson(world.ModelFile("grwdm"));
    EXPECT_EQ(saved["_currentOrderNumber"], 3);
    EXPECT_EQ(saved["_growingOfferUIOrder"], 0);
    EXPECT_EQ(saved["_currentGrowingStartTier"], 1);
    EXPECT_EQ(saved["_purchased"], true);
}

TEST(GrowingKind, ANewerRecordThatBreaksTheTierRuleIsRefusedAndTheRecordInUseStays) {
    platform::LogCapture log;
    KindWorld world;
    world.shipped["GrowingOffersData"] = ListRecordText("GrowingOfferTierList", EveryTier(3));
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    // An output stream doesn't create folders. Without this the writes below would fail silently
    // and no newer record would be found.
    std::filesystem::create_directories(kind.provider->pathData().PersistentFilePath().parent_path());
    // Both records are valid JSON and break only the tiers: the first lacks tier 4, the second
    // adds a tier 7 to the full four.
    for (const auto& broken :
         {Rows{{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}, Rows{{1, {"a"}}, {2, {"b"}}, {3, {"c"}}, {4, {"d"}}, {7, {"e"}}}}) {
        std::ofstream(kind.provider->pathData().PersistentFilePath())
            << ListRecordText("GrowingOfferTierList", broken, 9);
        // The log keeps the refusals of earlier rounds, so the check compares with the count taken
        // just before this start.
        const size_t before = log.count(platform::LogLevel::Error, "Refused version 9");
        ASSERT_TRUE(kind.StartOffer());
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Refused version 9"), before + 1);
        EXPECT_EQ(kind.provider->GetCurrentData()->version(), 1);
        // The first broken record has no tier 4 at all and the second has "d" there, so this id
        // can only come from version 1.
        EXPECT_EQ(kind.converter->GetOfferProduct(4, 0)->ProductID, KindProduct(4, 0));
    }
    // A newer record that keeps the rule is taken.
    std::ofstream(kind.provider->pathData().PersistentFilePath())
        << ListRecordText("GrowingOfferTierList", EveryTier(2), 10);
    ASSERT_TRUE(kind.StartOffer());
    EXPECT_EQ(kind.provider->GetCurrentData()->version(), 10);
    // Version 10 has two packages in each tier where version 1 had three, so the count shows that
    // the new rows are in use.
    EXPECT_EQ(kind.controller->GetCurrentTierGrowingOfferProductCount(), 2);
}

}  // namespace
}  // namespace velmora_test
