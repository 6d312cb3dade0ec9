// The kinds that sell a list of packages per tier, driven as the offer system drives them: a new
// offer refreshes the record, takes its period and resets the kind; the store's purchases and
// restores are matched against the kind's list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordFiles.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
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

// The id spells out tier and order, so a test can tell which row a product came from:
// KindProduct(2, 1) is "velmora.kind.t2.o1".
std::string KindProduct(int tier, int order) {
    return "velmora.kind.t" + std::to_string(tier) + ".o" + std::to_string(order);
}

// Every tier 1 to 4 with `count` packages of its own.
Rows EveryTier(int count) {
    Rows rows;
    for (int tier = 1; tier <= 4; ++tier)
        for (int order = 0; order < count; ++order) rows[tier].push_back(KindProduct(tier, order));
    return rows;
}

// The date range has to contain the world's clock, otherwise StartOffer returns false. The list
// name is a parameter because each kind reads its tiers from its own key. Version 1 is used for
// the shipped record; a record meant to replace it needs a higher one.
std::string ListRecordText(const std::string& listName, const Rows& rows, int version = 1) {
    std::string tiers;
    // The map hands out the tiers in rising order. A tier with no ids still gets an entry with an
    // empty OfferList, which is not the same as a tier that is missing from the record.
    for (const auto& [tier, ids] : rows) {
        std::string list;
        for (const auto& id : ids)
            list += std::string(list.empty() ? "" : ",") + R"({"OffersBase":{"ProductID":{"ProductIdAndroid":")" + id +
                    R"("},"DefaultPrice":1.99,"DiscountPercentage":30},"ConsumableData":{}})";
        tiers += std::string(tiers.empty() ? "" : ",") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"OfferBase":{"OfferList":[)" + list + "]}}";
    }
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":)" +
           std::to_string(version) + R"(,")" + listName + R"(":[)" + tiers + "]}";
}

// One kind over the world's services, started as a new offer.
template <class Controller, class Converter, class Provider, class FileProvider>
struct Kind {
    // The controller and the file provider share one Model, so a test reads the state that the
    // controller changes through file->Model. The converter reads the record through the provider,
    // and the tests reach the provider to see which version is in use.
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
        // The order matters. ResetData takes up a newer record first, because the date range that
        // is checked next comes from that record. Outside the range the controller is left
        // untouched. Initialize(false) marks a new offer as opposed to a continued one, and Reset
        // then clears what the last offer left behind.
        converter->ResetData();
        if (!controller->IsActiveInDateRange()) return false;
        controller->Initialize(false);
        controller->Reset();
        return true;
    }
    std::shared_ptr<Provider> provider;
    std::shared_ptr<Converter> converter;
    std::shared_ptr<FileProvider> file;
    std::shared_ptr<Controller> controller;
};

using ChooseOneKind =
    Kind<ChooseOneController, ChooseOneDataConverter, ChooseOneCurrentDataProvider, ChooseOneDataProvider>;
using PickOneKind = Kind<PickOneBuyAllController, PickOneBuyAllDataConverter, PickOneBuyAllCurrentDataProvider,
                         PickOneBuyAllDataProvider>;
using GrowingKind = Kind<GrowingController, GrowingDataConverter, GrowingCurrentDataProvider, GrowingDataProvider>;

struct KindWorld : OfferWorld {
    KindWorld() { core->SetCurrentLevel(25); }
};

// The ASSERT lines leave this function and not the calling test, so a failure for one kind does
// not keep the next kind from being tried.
template <class K>
void BuyingAnyOrderEndsTheOffer(const char* shippedKey, const char* listName,
                                const ombrix::config::ConfigRecordRow& row, int orders) {
    for (int order = 0; order < orders; ++order) {
        // A new world for each order, so that the purchase saved in one round cannot reach the
        // next. The shipped record is set before Start so that the kind finds it.
        KindWorld world;
        world.shipped[shippedKey] = ListRecordText(listName, EveryTier(orders));
        auto& run = world.Start();
        K kind(world, run, row);
        ASSERT_TRUE(kind.StartOffer());
        ASSERT_TRUE(kind.controller->IsAvailable());
        // The player is on tier 1, so the package at the same order in tier 2 must not match,
        // although it is in the record.
        EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(2, order))) << "another tier's package";
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, order))) << listName << " order " << order;
        // The purchase is kept in two places, the kind's own model and the offer system's shared
        // data, and both have to be set.
        kind.controller->OnPurchaseSucceededActions();
        EXPECT_FALSE(kind.controller->IsAvailable()) << listName << " order " << order;
        EXPECT_TRUE(kind.file->Model->Purchased());
        EXPECT_TRUE(run.offersData->purchased());
        // The next offer of the kind opens it again.
        ASSERT_TRUE(kind.StartOffer());
        EXPECT_TRUE(kind.controller->IsAvailable());
    }
}

TEST(BuyAnyOneKinds, BuyingThePackageAtAnyOrderOfTheCurrentTierEndsTheOffer) {
    // The first kind is tried with three packages per tier and the second with four. Every order
    // is bought once, as any one of them has to end the offer.
    BuyingAnyOrderEndsTheOffer<ChooseOneKind>("ChooseOneData", "ChooseOneOfferTierList", ChooseOneRecordRow, 3);
    BuyingAnyOrderEndsTheOffer<PickOneKind>("PickOneBuyAllData", "PickOneBuyAllOfferTierList", PickOneBuyAllRecordRow,
                                            4);
}

TEST(BuyAnyOneKinds, AnEmptyTierMatchesNothingAndARepeatedIdMatchesOnItsFirstOrder) {
    KindWorld world;
    Rows rows = EveryTier(3);
    // The player starts on tier 1, whose list is empty: no id matches, not even an empty one, and
    // asking for its first product gives null instead of reading past the end.
    rows[1] = {};
    rows[2] = {"velmora.kind.same", "velmora.kind.same", "velmora.kind.t2.o2"};
    world.shipped["ChooseOneData"] = ListRecordText("ChooseOneOfferTierList", rows);
    auto& run = world.Start();
    ChooseOneKind kind(world, run, ChooseOneRecordRow);
    ASSERT_TRUE(kind.StartOffer());
    EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 0)));
    EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(""));
    EXPECT_EQ(kind.converter->GetOfferProduct(1, 0), nullptr);

    // The tier changes while the offer runs and without a new StartOffer. This kind matches
    // against the tier of the moment, so tier 2's products count at once.
    run.tierData->SetTierLevel(2);
    ASSERT_TRUE(kind.controller->CanPurchaseSucceeded("velmora.kind.same"));
    // A restore ends the offer just as a purchase does.
    kind.controller->OnPurchaseRestoreSucceed();
    EXPECT_FALSE(kind.controller->IsAvailable());
    // Order 1 is the second entry with the repeated id. It still has its own discount, and the
    // list still counts three packages: a repeated id is matched once but not dropped.
    const auto discount = kind.converter->GetOfferDiscountModel(2, 1);
    EXPECT_TRUE(discount.HasDiscount);
    EXPECT_FLOAT_EQ(discount.DiscountPercentage, 30.0f);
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
    // The order number is the place of the next package to sell. It goes 0, 1, 2 and reaches 3
    // after the third step, which is the row's length, and only then is the offer done.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(kind.controller->IsAvailable()) << "before step " << step;
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, step)));
        // The middle step comes in as a restore, to show that it moves the row on by one like a
        // purchase and does not end the offer early.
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
    // Tier 2's row now has two packages and tier 1's has three. After two purchases the order
    // number is 2: that would be the end of tier 2's row, but tier 1's still has one to go.
    rows[2].pop_back();
    world.shipped["GrowingOffersData"] = ListRecordText("GrowingOfferTierList", rows);
    {
        // This scope is the first run of the game. The kind is gone when it ends, so the second
        // part can learn the row's place only from the saved file.
        auto& run = world.Start();
        GrowingKind kind(world, run, GrowingRecordRow);
        ASSERT_TRUE(kind.StartOffer());
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 0)));
        kind.controller->OnPurchaseSucceededActions();
        // The tier rises in the middle of the row. Steps go on from the tier stored at the start,
        // so tier 1's second package still matches and tier 2's does not.
        run.tiers->IncreaseTierLevel(GrowingController::OfferType);
        ASSERT_EQ(run.tiers->TierLevel(), 2);
        EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(2, 1))) << "the new tier's row is not offered";
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 1)));
        kind.controller->OnPurchaseSucceededActions();
        EXPECT_FALSE(kind.file->Model->Purchased()) << "the start tier's row has a third step";
    }
    // A restart reads the row's place and start tier back from "grwdm".
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    // Initialize(true) continues a running offer. StartOffer would begin a new one here and lose
    // the place that was saved.
    kind.controller->Initialize(true);
    EXPECT_EQ(kind.file->Model->CurrentOrderNumber(), 2);
    EXPECT_EQ(kind.file->Model->CurrentGrowingStartTier(), 1);
    // The restored order number 2 points at the third package of tier 1, the start tier, although
    // the player is now on tier 2.
    EXPECT_EQ(kind.converter->GetOfferProduct(1, kind.file->Model->CurrentOrderNumber())->ProductID, KindProduct(1, 2));
    ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 2)));
    kind.controller->OnPurchaseSucceededActions();
    EXPECT_TRUE(kind.file->Model->Purchased());
    // The finished row is saved with order number 3, one past its last package, so the number must
    // not be used to look up a product once the offer is purchased.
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
    std::filesystem::create_directories(kind.provider->pathData().PersistentFilePath().parent_path());
    // Both records have version 9, newer than the shipped 1, so they are refused for their tiers
    // and not for their age. The first lacks tier 4; the second has tiers 1 to 4 and an extra tier
    // 7.
    for (const auto& broken :
         {Rows{{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}, Rows{{1, {"a"}}, {2, {"b"}}, {3, {"c"}}, {4, {"d"}}, {7, {"e"}}}}) {
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before StartOffer reads it. Opening it again empties the file, so each record replaces
        // the one before.
        std::ofstream(kind.provider->pathData().PersistentFilePath())
            << ListRecordText("GrowingOfferTierList", broken, 9);
        // The capture keeps messages from earlier rounds, so the check is that exactly one is
        // added and not that there is one in all.
        const size_t before = log.count(platform::LogLevel::Error, "Refused version 9");
        ASSERT_TRUE(kind.StartOffer());
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Refused version 9"), before + 1);
        // A refused record does not stop the offer: StartOffer succeeds and the products still
        // come from version 1.
        EXPECT_EQ(kind.provider->GetCurrentData()->version(), 1);
        EXPECT_EQ(kind.converter->GetOfferProduct(4, 0)->ProductID, KindProduct(4, 0));
    }
    // A newer record that keeps the rule is taken.
    std::ofstream(kind.provider->pathData().PersistentFilePath())
        << ListRecordText("GrowingOfferTierList", EveryTier(2), 10);
    // Version 10 has the four tiers, so it is taken. Its rows of two, where the shipped ones have
    // three, show that the data really changed and not just the version number.
    ASSERT_TRUE(kind.StartOffer());
    EXPECT_EQ(kind.provider->GetCurrentData()->version(), 10);
    EXPECT_EQ(kind.controller->GetCurrentTierGrowingOfferProductCount(), 2);
}

// --- buy one, get two ---

// Per tier its paid package and `free` free ones (coins 10 * tier + order).
std::string BuyOneGetTwoRecordText(int version, const std::map<int, int>& freeCounts) {
    // The coins tell which tier and place a free package came from: {2, 2} gives tier 2 two free
    // packages of 20 and 21 coins. A count below two makes a record that the loader refuses.
    std::string tiers;
    for (const auto& [tier, free] : freeCounts) {
        std::string rewards;
        for (int order = 0; order < free; ++order)
            rewards += std::string(rewards.empty() ? "" : ",") +
                       R"({"FreeConsumableData":{"ConsumableItems":[{"_name":"VirtualCurrency","_amount":)" +
                       std::to_string(10 * tier + order) + "}]}}";
        tiers += std::string(tiers.empty() ? "" : ",") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"Offer":{"OffersBase":{"ProductID":{"ProductIdAndroid":")" + KindProduct(tier, 0) +
                 R"("},"DefaultPrice":4.99},"ConsumableData":{}},"FreeConsumableReward":[)" + rewards + "]}";
    }
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":)" +
           std::to_string(version) + R"(,"BuyOneGetTwoOfferList":[)" + tiers + "]}";
}

using BuyOneGetTwoKind =
    Kind<BuyOneGetTwoController, BuyOneGetTwoDataConverter, BuyOneGetTwoCurrentDataProvider, BuyOneGetTwoDataProvider>;

// Gives -1 for a missing package or one without items. The coins in these records start at 10, so
// -1 cannot be mistaken for a real amount. Only the first item is read.
int64_t FreeCoins(const BuyOneGetTwoOfferFreeConsumableModel* free) {
    return free && !free->FreeConsumableData->ConsumableItems.empty()
               ? free->FreeConsumableData->ConsumableItems[0]->amount()
               : -1;
}

TEST(BuyOneGetTwoKind, OnlyTheFreeClaimEndsTheOfferWhoseFreePackagesComeFromTheStartTier) {
    KindWorld world;
    world.shipped["BuyOneGetTwoData"] = BuyOneGetTwoRecordText(1, {{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    auto& run = world.Start();
    BuyOneGetTwoKind kind(world, run, BuyOneGetTwoRecordRow);
    ASSERT_TRUE(kind.StartOffer());
    const auto& model = kind.file->Model;
    ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(1, 0)));
    // The purchase sets only the done flag. The offer has to stay available, since the player has
    // paid and the free packages are not yet handed out.
    kind.controller->OnPurchaseSucceededActions();
    EXPECT_TRUE(model->IsOfferDone());
    EXPECT_TRUE(kind.controller->IsAvailable()) << "bought, the free part still to claim";
    // The player moves to tier 2 before claiming. The free packages follow the stored start tier,
    // so they are worth 10 and 11 coins and not tier 2's 20 and 21.
    run.tiers->IncreaseTierLevel(BuyOneGetTwoController::OfferType);
    EXPECT_EQ(model->CurrentBuyOneGetTwoStartTier(), 1);
    EXPECT_EQ(FreeCoins(kind.converter->GetBuyOneGetTwoFreeData(model->CurrentBuyOneGetTwoStartTier(), 0)), 10);
    EXPECT_EQ(FreeCoins(kind.converter->GetBuyOneGetTwoFreeData(model->CurrentBuyOneGetTwoStartTier(), 1)), 11);
    // The end of the animation is recorded by itself and does not end the offer. Only the claim
    // sets Purchased.
    kind.controller->OnOfferAnimationDone();
    EXPECT_TRUE(model->IsAnimationDone());
    EXPECT_TRUE(kind.controller->IsAvailable());
    kind.controller->OnBuyOneGetTwoFreeConsumableClaimed();
    EXPECT_TRUE(model->IsFreeConsumableClaimed());
    EXPECT_TRUE(model->Purchased());
    EXPECT_FALSE(kind.controller->IsAvailable());

    // The next offer clears the flags and takes the tier of its start; a restore is a purchase.
    ASSERT_TRUE(kind.StartOffer());
    // All three flags must be clear, or the new offer would start as already bought or claimed.
    // The start tier is now 2, because the tier rose during the last offer.
    EXPECT_FALSE(model->IsOfferDone() || model->IsAnimationDone() || model->IsFreeConsumableClaimed());
    EXPECT_EQ(model->CurrentBuyOneGetTwoStartTier(), 2);
    ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(2, 0)));
    // A restore brings back the paid part alone. The free packages remain to be claimed, so the
    // offer stays available, and the saved file shows the same state.
    kind.controller->OnPurchaseRestoreSucceed();
    EXPECT_TRUE(model->IsOfferDone());
    EXPECT_FALSE(model->IsFreeConsumableClaimed());
    EXPECT_TRUE(kind.controller->IsAvailable());
    const auto saved = ReadModelFileJson(world.ModelFile("bogtdm"));
    EXPECT_EQ(saved["_isOfferDone"], true);
    EXPECT_EQ(saved["_currentBuyOneGetTwoStartTier"], 2);
}

TEST(BuyOneGetTwoKind, ANewerRecordWithATierOfOneFreePackageIsRefused) {
    platform::LogCapture log;
    KindWorld world;
    world.shipped["BuyOneGetTwoData"] = BuyOneGetTwoRecordText(1, {{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    auto& run = world.Start();
    BuyOneGetTwoKind kind(world, run, BuyOneGetTwoRecordRow);
    const auto path = kind.provider->pathData().PersistentFilePath();
    std::filesystem::create_directories(path.parent_path());
    // Version 3 is newer than the shipped 1, but tier 2 has one free package where two are needed.
    // One bad tier is enough to refuse the whole record.
    std::ofstream(path) << BuyOneGetTwoRecordText(3, {{1, 2}, {2, 1}, {3, 2}, {4, 2}});
    ASSERT_TRUE(kind.StartOffer());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "tier 2 has fewer than two free packages"), 1u);
    EXPECT_EQ(kind.provider->GetCurrentData()->version(), 1);
    // The second free package of tier 2 exists only in the shipped record, so finding it shows
    // that the refused one left nothing behind.
    EXPECT_NE(kind.converter->GetBuyOneGetTwoFreeData(2, 1), nullptr);
}

// --- enchanted path ---

// Fifteen steps, paid at 3, 6, 9 and 12 (tiers 1 to 4); each step's coins are 100 + its place.
std::string EnchantedPathRecordText(int version = 1, int paidSteps = 4) {
    // paidSteps turns the later paid steps into free ones: with 3, the step at 12 has type 0, tier
    // 0 and no product id, so tier 4 has nothing to sell. There are still fifteen steps in all.
    std::string steps;
    const std::map<int, int> paid{{3, 1}, {6, 2}, {9, 3}, {12, 4}};
    for (int at = 0; at < 15; ++at) {
        const auto found = paid.find(at);
        // A paid step needs both a place in the map and a tier within paidSteps. With paidSteps 3,
        // place 9 (tier 3) stays paid and place 12 (tier 4) does not.
        const bool isPaid = found != paid.end() && found->second <= paidSteps;
        const int tier = isPaid ? found->second : 0;
        steps +=
            std::string(steps.empty() ? "" : ",") + R"({"EnchantedPathStepType":)" + (isPaid ? "1" : "0") +
            R"(,"TieredOffer":{"TierLevel":)" + std::to_string(tier) +
            R"(,"TieredOffer":{"ProductID":{"ProductIdAndroid":")" + (isPaid ? KindProduct(tier, 0) : "") +
            R"("},"DefaultPrice":2.99}},"ConsumableData":{"ConsumableItems":[{"_name":"VirtualCurrency","_amount":)" +
            std::to_string(100 + at) + "}]}}";
    }
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":)" +
           std::to_string(version) + R"(,"StepBgColorsList":[{"r":0.5,"g":0.25,"b":1,"a":1}],)" +
           R"("EnchantedPathOfferTierList":[)" + steps + "]}";
}

struct PathKind {
    // Unlike the other kinds, the converter here also takes the model, because the path depends on
    // the start tier stored in it. The file provider therefore has to be made before the
    // converter.
    PathKind(OfferWorld& world, OfferWorld::Run& run) {
        provider =
            std::make_shared<EnchantedPathCurrentDataProvider>(ombrix::config::MakePathData(EnchantedPathRecordRow));
        file = std::make_shared<EnchantedPathDataProvider>();
        converter = std::make_shared<EnchantedPathDataConverter>(provider, file->Model, nullptr);
        controller = std::make_shared<EnchantedPathController>(
            OfferControllerServices{run.tiers, world.clock, run.tutorials, world.core, run.offersData,
                                    run.notificationData},
            converter, file->Model);
    }
    bool StartOffer() {
        converter->ResetData();
        if (!controller->IsActiveInDateRange()) return false;
        controller->Initialize(false);
        controller->Reset();
        return true;
    }
    // The record place of the step at `position` of the player's path.
    int StepAt(int position) const {
        // Each step's first item holds 100 coins plus its place in the record, so taking off 100
        // gives the place back. A position without a step gives -1.
        const auto* step = converter->GetOfferStep(position);
        return step ? static_cast<int>(step->ConsumableData->ConsumableItems.at(0)->amount()) - 100 : -1;
    }
    std::shared_ptr<EnchantedPathCurrentDataProvider> provider;
    std::shared_ptr<EnchantedPathDataProvider> file;
    std::shared_ptr<EnchantedPathDataConverter> converter;
    std::shared_ptr<EnchantedPathController> controller;
};

TEST(EnchantedPathKind, EachStartTiersPathAndItsEndlessTail) {
    struct Case {
        int tier;
        std::vector<std::pair<int, int>> positionToStep;
    };
    // Each path is the steps 0 to 2, then the record from the start tier's paid step on: place 3,
    // 6, 9 or 12 for tiers 1 to 4. After step 14 the six steps 9 to 14 repeat. For tier 4 the
    // first six positions are used up, and position 100 is (100 - 6) % 6 = 4 steps into the tail,
    // which is step 9 + 4 = 13.
    const Case cases[] = {
        {1, {{0, 0}, {3, 3}, {14, 14}, {15, 9}, {20, 14}, {21, 9}, {27, 9}}},
        {2, {{2, 2}, {3, 6}, {11, 14}, {12, 9}, {17, 14}, {18, 9}}},
        {3, {{2, 2}, {3, 9}, {8, 14}, {9, 9}, {14, 14}, {15, 9}}},
        // The worked example: the path 0, 1, 2, 12, 13, 14, then the steps 9 to 14 over and over.
        {4, {{0, 0}, {1, 1}, {2, 2}, {3, 12}, {4, 13}, {5, 14}, {6, 9}, {11, 14}, {12, 9}, {100, 13}}}};
    for (const auto& c : cases) {
        KindWorld world;
        world.shipped["EnchantedPathData"] = EnchantedPathRecordText();
        auto& run = world.Start();
        // The tier is set before StartOffer, which stores it as the start tier; the whole path is
        // built from that stored value.
        run.tierData->SetTierLevel(c.tier);
        PathKind kind(world, run);
        ASSERT_TRUE(kind.StartOffer());
        ASSERT_EQ(kind.file->Model->CurrentEnchantedPathStartTier(), c.tier);
        for (const auto& [position, step] : c.positionToStep)
            EXPECT_EQ(kind.StepAt(position), step) << "tier " << c.tier << " position " << position;
        // The three steps are asked for at the last listed position, deep in the tail for tier 4,
        // to show that the endless part never leaves a gap.
        const auto three = kind.converter->GetOfferSteps(c.positionToStep.back().first);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_TRUE(three[0] && three[1] && three[2]);
    }
}

TEST(EnchantedPathKind, PurchasesRaiseTheInnerTierBackToThreeAfterFourAndNeverEndTheOffer) {
    KindWorld world;
    world.shipped["EnchantedPathData"] = EnchantedPathRecordText();
    auto& run = world.Start();
    PathKind kind(world, run);
    ASSERT_TRUE(kind.StartOffer());
    const auto& model = kind.file->Model;
    // The order of tiers to buy. After tier 4 the path repeats the steps 9 to 14, whose paid ones
    // are of tiers 3 and 4, so the inner tier goes back to 3 and not to 1.
    const int sold[] = {1, 2, 3, 4, 3};
    for (int purchase = 0; purchase < 5; ++purchase) {
        ASSERT_EQ(model->CurrentInnerTier(), sold[purchase]) << "purchase " << purchase;
        if (purchase == 1) {
            EXPECT_FALSE(kind.controller->CanPurchaseSucceeded(KindProduct(3, 0))) << "a later step's product";
        }
        // The match goes by the inner tier and not by the step progress: the first purchase is
        // accepted at progress 0, although the step at that position is a free one.
        ASSERT_TRUE(kind.controller->CanPurchaseSucceeded(KindProduct(sold[purchase], 0)));
        // The third purchase comes in as a restore and has to move the tiers and the progress on
        // like the others.
        if (purchase == 2)
            kind.controller->OnPurchaseRestoreSucceed();
        else
            kind.controller->OnPurchaseSucceededActions();
        // The event tier is the tier just bought, while the inner tier is the one to buy next.
        // After the fourth purchase they are 4 and 3.
        EXPECT_EQ(model->CurrentEventTier(), sold[purchase]);
        EXPECT_EQ(model->CurrentStepProgress(), purchase + 1);
        EXPECT_TRUE(kind.controller->IsAvailable());
        if (purchase == 3) {
            EXPECT_EQ(model->CurrentInnerTier(), 3);
            EXPECT_EQ(model->CurrentEventTier(), 4);
        }
    }
    // This lookup goes by the position on the path. For start tier 1, position 3 is the paid step
    // of tier 1, and position 4 is a free step, which has no product id.
    EXPECT_EQ(kind.controller->GetOfferProductID(3), KindProduct(1, 0));
    EXPECT_EQ(kind.controller->GetOfferProductID(4), "");

    // A new offer starts over at the tier of that moment.
    run.tierData->SetTierLevel(2);
    // The progress of 5 and both tiers are dropped, and inner and start tier are taken from the
    // player's tier of 2. The event tier is 0 until something is bought.
    ASSERT_TRUE(kind.StartOffer());
    EXPECT_EQ(model->CurrentStepProgress(), 0);
    EXPECT_EQ(model->CurrentEventTier(), 0);
    EXPECT_EQ(model->CurrentInnerTier(), 2);
    EXPECT_EQ(model->CurrentEnchantedPathStartTier(), 2);
}

TEST(EnchantedPathKind, ARecordThatCannotMakeThePathsIsRefused) {
    // The rule is tested directly on the record, without files or versions. PathBreach returns the
    // first broken rule as text, and an empty text means that the paths can be made.
    EnchantedPathOfferBase record;
    EXPECT_EQ(EnchantedPathCurrentDataProvider::PathBreach(record), "fewer than three steps");
    platform::readJsonValue(*ombrix::config::ConfigRecordFiles::ParseObject(EnchantedPathRecordText(2, 3)), record);
    EXPECT_EQ(EnchantedPathCurrentDataProvider::PathBreach(record), "fewer than four paid steps");
    platform::readJsonValue(*ombrix::config::ConfigRecordFiles::ParseObject(EnchantedPathRecordText(2, 4)), record);
    EXPECT_EQ(EnchantedPathCurrentDataProvider::PathBreach(record), "");
    // Place 9 is the paid step of tier 3. Changing its tier to 5 leaves four paid steps, so the
    // count still passes; what fails is that a path starting at tier 3 would have no paid step to
    // begin from.
    record.EnchantedPathOfferTierList[9].TieredOffer.TierLevel = 5;
    EXPECT_EQ(EnchantedPathCurrentDataProvider::PathBreach(record), "no paid step of tier 3");
}

}  // namespace
}  // namespace velmora_test
