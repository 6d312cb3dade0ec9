// The offer system's saved state and the tier rules, read back from the files as a restart does.
#include <gtest/gtest.h>

#include "offers/system/OffersDataModel.h"
#include "offers/system/OffersNotificationDataModel.h"
#include "offers/system/OffersSequenceDataModel.h"
#include "offers/system/TierManager.h"
#include "tests/offers/OfferWorld.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace ombrix::offers;

// Keys come back in the order the parsed JSON yields them, so comparing the result with a list
// checks the order of the keys as well as their names.
std::vector<std::string> KeysOf(const platform::Json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(OfferState, OffersFileKeepsItsKeysInOrderAndCountsPurchases) {
    TempDataFolder folder;
    {
        // The provider lives only inside this block. It is gone before the file is opened, so the
        // second provider below can get its values from disk alone.
        OffersDataProvider file;
        auto model = file.Model;
        model->SetCurrentOffer("TraditionalController", 100, 200, true);
        EXPECT_TRUE(model->purchased());
        EXPECT_EQ(model->purchasedCount(), 0) << "a new period starts uncounted, whatever flag it is given";
        // The count follows the calls that pass true, not changes of the flag: it was already true
        // from SetCurrentOffer, yet both calls count (0, 1, 2). The call with false clears the
        // flag and leaves the count at 2.
        model->SetPurchased(true);
        model->SetPurchased(true);
        model->SetPurchased(false);
        EXPECT_EQ(model->purchasedCount(), 2);
    }
    const auto json = ReadModelFileJson(folder.path() / "PD" / "odm.json");
    // The expected order is not alphabetical, so a file written with sorted keys would fail here
    // even with the right six names.
    EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"_activeOfferType", "_currentOfferStartUtcUnixSeconds",
                                                      "_currentOfferFinishUtcUnixSeconds", "_purchased",
                                                      "_purchasedCount", "_onSessionStartIsBuyer"}));
    OffersDataProvider rereadFile;
    const auto reread = rereadFile.Model;
    EXPECT_EQ(reread->activeOfferType(), "TraditionalController");
    EXPECT_EQ(reread->currentOfferFinishUtcUnixSeconds(), 200);
    EXPECT_EQ(reread->purchasedCount(), 2);
    EXPECT_FALSE(reread->purchased());
}

TEST(OfferState, NotificationResetWritesTwiceAndOfferResetIsSaved) {
    TempDataFolder folder;
    OffersNotificationDataProvider file;
    auto model = file.Model;
    int saves = 0;
    // The connection is held in a local so that it lasts for the whole test; each change event the
    // model raises adds one to the counter.
    auto counting = model->OnChanged().connect([&](auto&, const auto&) { ++saves; });
    model->SetNotificationBlockFinishUnixSeconds(5000);
    model->SetNotification(77, 9000);
    // Zeroed after the two setters, so the count that follows belongs to ResetCounter alone.
    saves = 0;
    model->ResetCounter();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(model->notificationBlockFinishUnixSeconds(), 0);
    EXPECT_TRUE(model->isNotificationCounterIncreased());

    // The id of the previous offer's notification must not come back after a restart.
    model->OnOfferReset();
    // The provider is still alive at this point, so the reset must have reached the file by
    // itself, without waiting for the provider to go.
    const auto json = ReadModelFileJson(folder.path() / "PD" / "ondm.json");
    EXPECT_EQ(json["_notificationID"], 0);
    EXPECT_EQ(json["_isNotificationCounterIncreased"], false);
    EXPECT_EQ(json["_notificationUnixSeconds"], 0) << "the opening used the fire time up: it is never counted again";
}

TEST(OfferState, SequenceResetClearsAllFourFlags) {
    TempDataFolder folder;
    OffersSequenceDataProvider file;
    auto model = file.Model;
    // All four flags are first set to true; otherwise a false read back could be nothing more than
    // the default.
    model->SetIsAnyPopupShownInCurrentSession(true);
    model->SetIsPopupShownForAFirstTime(true);
    model->SetIsPopupShownForFirstLoseInCurrentSession(true);
    model->SetIsPopupShownForAtFirst12Hours(true);
    model->ResetData();
    const auto json = ReadModelFileJson(folder.path() / "PD" / "osdm.json");
    for (const auto& [key, value] : json.items()) EXPECT_EQ(value, false) << key;
    // The loop above would pass on an empty object, so the size check is what proves that four
    // flags were really written.
    EXPECT_EQ(json.size(), 4u);
}

// One tier rule a row: the model before, the call, and what the file holds after it.
struct TierCase {
    const char* name;
    int tier;
    const char* lastBought;
    int expired;
    bool mustDecrease;
    // "increase X" or "expire X" (ten times when `times` says so).
    const char* call;
    const char* kind;
    // All calls of a row go to the same manager and model, so the expiry count builds up from one
    // call to the next.
    int times;
    int tierAfter;
    const char* lastBoughtAfter;
    int expiredAfter;
    bool mustDecreaseAfter;
};

class TierRules : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierRules, FileHoldsTheRuleResult) {
    const auto& c = GetParam();
    TempDataFolder folder;
    {
        TierDataProvider file;
        auto model = file.Model;
        // Sets the row's four starting values in one call before the manager is made over the same
        // model.
        model->UpdateModel(c.tier, c.lastBought, c.expired, c.mustDecrease);
        TierManager tiers(model);
        for (int i = 0; i < c.times; ++i) {
            // Any word other than "increase" takes the expire branch, so a mistyped call in a row
            // would run as an expiry instead of failing.
            if (std::string(c.call) == "increase") {
                tiers.IncreaseTierLevel(c.kind);
            } else {
                tiers.TryDecreaseTierLevel(c.kind);
            }
        }
    }
    const auto json = ReadModelFileJson(folder.path() / "PD" / "ofrts.json");
    EXPECT_EQ(json["_tierLevel"], c.tierAfter);
    EXPECT_EQ(json["_lastBoughtOfferType"], c.lastBoughtAfter);
    EXPECT_EQ(json["_expiredOfferCount"], c.expiredAfter);
    EXPECT_EQ(json["_mustTierDecreaseAtNextOffer"], c.mustDecreaseAfter);
}

// Traced for the tenth expiry: tier 3, last bought Traditional. Nine expiries of ChooseOne leave
// tier 3 and count 9; the tenth lowers the tier to 2 and clears both the count and the last bought
// kind. Tiers stay within 1 and 4: a purchase at 4 keeps 4 but still zeroes the count and drops
// the pending decrease. Row names become gtest names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TierRules,
    ::testing::Values(TierCase{"PurchaseAtTopStaysFour", 4, "", 3, true, "increase", "TraditionalController", 1, 4,
                               "TraditionalController", 0, false},
                      TierCase{"PurchaseRaisesOne", 1, "", 2, false, "increase", "GrowingController", 1, 2,
                               "GrowingController", 0, false},
                      TierCase{"DecreaseAtOneStaysOneAndForgetsTheKind", 1, "TraditionalController", 0, false, "expire",
                               "TraditionalController", 1, 1, "", 0, false},
                      TierCase{"LastBoughtKindExpiringLowersOne", 3, "TraditionalController", 0, false, "expire",
                               "TraditionalController", 1, 2, "", 0, false},
                      TierCase{"NineExpiriesOfOtherKindsOnlyCount", 3, "TraditionalController", 0, false, "expire",
                               "ChooseOneController", 9, 3, "TraditionalController", 9, false},
                      TierCase{"TenthExpiryLowersOne", 3, "TraditionalController", 0, false, "expire",
                               "ChooseOneController", 10, 2, "", 0, false},
                      TierCase{"FreshModelFirstExpiryOnlyCounts", 1, "", 0, false, "expire", "GrowingController", 1, 1,
                               "", 1, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TierRulesDefaults, NewPlayerHasTierOneAndNoFileUntilAChange) {
    TempDataFolder folder;
    TierDataProvider file;
    auto model = file.Model;
    EXPECT_EQ(model->tierLevel(), 1);
    EXPECT_EQ(model->lastBoughtOfferType(), "");
    // Creating the provider and reading defaults must not write anything; a file appears only with
    // a change.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "PD" / "ofrts.json"));
}

}  // namespace velmora_test
