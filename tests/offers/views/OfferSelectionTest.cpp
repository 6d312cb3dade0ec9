// Which offer a game start chooses and keeps, how the store's purchases reach it, and how the
// tier moves with offers bought and unbought. Each test is a timeline of game starts over one
// data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/views/TraditionalViews.h"
#include "platform/base/Log.h"
#include "platform/base/SystemLanguage.h"
#include "tests/offers/OfferWorld.h"
#include "tests/support/ModelFileText.h"

namespace velmora_test {

namespace {

// Registers itself with the log for as long as it lives, so a test sees just the lines written
// after it makes one. It must be removed again in the destructor, since the log would otherwise
// keep a pointer to a dead object.
struct LogCapture final : platform::LogSink {
    LogCapture() { platform::Log::addSink(this); }
    ~LogCapture() override { platform::Log::removeSink(this); }
    void write(platform::LogLevel, std::string_view text) override { lines.emplace_back(text); }
    // Looks for the part inside one line at a time; a text spread over two log lines is not found.
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// The world's record ends 2027-01-31; this kind's period ends earlier.
const platform::DateTime kChooseOneEnd = OfferUtc(2027, 1, 10);

}  // namespace

// The kinds are scripted in another order than the one they are tried in: BuyOneGetTwoController
// is added second, yet it is refreshed although ChooseOneController wins. GrowingController is in
// range as well, so its zero resets come from the search stopping at the winner and not from its
// dates.
TEST(OfferSelection, FirstKindInOrderWinsAndOnlyKindsUpToItAreRefreshed) {
    OfferWorld world;
    auto& chooseOne = world.Scripted("ChooseOneController", OfferUtc(2026, 12, 20), kChooseOneEnd);
    auto& buyOne = world.Scripted("BuyOneGetTwoController", OfferUtc(2025, 1, 1), OfferUtc(2025, 2, 1));
    auto& growing = world.Scripted("GrowingController", OfferUtc(2026, 12, 1), OfferUtc(2027, 2, 1));
    world.Start();

    EXPECT_EQ(world.ActiveKey(), "ChooseOneController");
    EXPECT_EQ(buyOne.resets, 1);
    EXPECT_EQ(chooseOne.resets, 1);
    EXPECT_EQ(growing.resets, 0) << "kinds after the chosen one are not refreshed";
    // Comparing the whole vector checks two things at once: the chosen kind was initialized
    // exactly once, and the flag it got was false.
    EXPECT_EQ(chooseOne.initializations, std::vector<bool>{false});
    const auto odm = ReadModelFileJson(world.ModelFile("odm"));
    EXPECT_EQ(odm["_activeOfferType"], "ChooseOneController");
    EXPECT_EQ(odm["_currentOfferFinishUtcUnixSeconds"], OfferSeconds(kChooseOneEnd));
}

// Three starts share one data folder. The second falls inside the stored period and must read the
// offer back unchanged; the third falls after its finish and must find nothing.
TEST(OfferSelection, RestartKeepsTheRunningOfferThenChoosesAgainAfterItsEnd) {
    OfferWorld world;
    world.Start();
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    const auto stored = ReadModelFileJson(world.ModelFile("tradm"));
    const auto tierBefore = ReadModelFileJson(world.ModelFile("ofrts"));

    world.clock->present = OfferUtc(2027, 1, 15);
    auto& second = world.Start();
    EXPECT_EQ(world.ActiveKey(), "TraditionalController");
    // The start date has to equal the stored second, not the time of the restart; a restart that
    // wrote a new start would shift the period each time the game is opened.
    EXPECT_EQ(OfferSeconds(second.traditional->StartDate()), stored["_currentOfferStartUtcUnixSeconds"]);
    EXPECT_EQ(OfferSeconds(second.traditional->FinishDate()), OfferSeconds(OfferUtc(2027, 1, 31)));
    // The dates are rebuilt from stored seconds, so the UTC kind has to be set again on the way
    // back.
    EXPECT_EQ(second.traditional->StartDate().kind(), platform::DateTimeKind::Utc);
    EXPECT_EQ(ReadModelFileJson(world.ModelFile("ofrts")), tierBefore) << "no tier control on a kept offer";

    // After the finish with nothing in range: no offer, the popup flags down, the tier untouched.
    second.sequenceData->SetIsPopupShownForAFirstTime(true);
    // Both popup flags are raised first, as flags that were already down would prove nothing about
    // the reset at the third start.
    second.sequenceData->SetIsPopupShownForAtFirst12Hours(true);
    world.clock->present = OfferUtc(2027, 3, 1);
    auto& third = world.Start();
    EXPECT_EQ(world.ActiveKey(), "none");
    const auto osdm = ReadModelFileJson(world.ModelFile("osdm"));
    // Walks whatever keys the file holds, so a field added to this model later is checked too and
    // fails here if it is not false.
    for (const auto& [key, value] : osdm.items()) EXPECT_EQ(value, false) << key;
    EXPECT_EQ(ReadModelFileJson(world.ModelFile("ofrts")), tierBefore);
    EXPECT_FALSE(third.holder->ControlAvailability());
}

TEST(OfferSelection, DamagedActiveKeyIsLoggedAndANewOfferChosen) {
    OfferWorld world;
    // The finish is put in June so that the stored period still looks as if it is running. The
    // unknown key is then the reason for choosing anew, not an expired date.
    world.Start().offersData->SetCurrentOffer("NoSuchController", 0, OfferSeconds(OfferUtc(2027, 6, 1)), false);
    LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Has("\"NoSuchController\" is no offer kind"));
    EXPECT_EQ(world.ActiveKey(), "TraditionalController");
}

// Tier and purchase flag are followed through four purchases: two that must be ignored, one that
// raises the tier from 1 to 2, and one that counts as a purchase but leaves the tier where it is.
TEST(OfferPurchases, OnlyTheCurrentTierProductCountsAndTheTierRisesOncePerPeriod) {
    OfferWorld world;
    auto& run = world.Start();
    int purchasedEvents = 0;
    auto heard = run.system->OnOfferPurchased.connect([&] {
        EXPECT_TRUE(run.traditionalModel->Purchased()) << "raised after the kind applied the purchase";
        ++purchasedEvents;
    });

    // The first product is no offer product at all and the second belongs to a tier the player is
    // not on. Both must pass without an event, a purchase flag or a tier change.
    world.store->Purchase("velmora.banner.life");
    world.store->Purchase(TierProduct(2));
    EXPECT_EQ(purchasedEvents, 0);
    EXPECT_FALSE(run.offersData->purchased());
    EXPECT_EQ(run.tiers->TierLevel(), 1);

    world.store->Purchase(TierProduct(1));
    EXPECT_EQ(purchasedEvents, 1);
    EXPECT_TRUE(run.offersData->purchased());
    EXPECT_EQ(run.tiers->TierLevel(), 2);
    EXPECT_EQ(run.holder->GetLatestPurchasedOfferController(), run.traditional);

    // The tier is read when matching: tier 2's product is the offer's now.
    world.store->Purchase(TierProduct(2));
    // The count goes from 1 to 2 while the tier stays at 2, because the rise for this period was
    // already used by the first purchase.
    EXPECT_EQ(run.offersData->purchasedCount(), 2);
    EXPECT_EQ(run.tiers->TierLevel(), 2);
}

TEST(OfferPurchases, RestoreIsAnnouncedBeforeTheKindAppliesIt) {
    OfferWorld world;
    auto& run = world.Start();
    // Starts as true so that the check below also fails if the restore event is never raised; the
    // handler is what turns it false.
    bool boughtWhenAnnounced = true;
    auto heard = run.system->OnOfferRestored.connect([&] { boughtWhenAnnounced = run.traditionalModel->Purchased(); });
    world.store->Restore(TierProduct(1));
    EXPECT_FALSE(boughtWhenAnnounced);
    EXPECT_TRUE(run.traditionalModel->Purchased());
    EXPECT_TRUE(run.offersData->purchased());
    // A restored offer ends up like a bought one: no longer available, and the tier goes from 1 to
    // 2.
    EXPECT_FALSE(run.traditional->IsAvailable());
    EXPECT_EQ(run.tiers->TierLevel(), 2);
}

// The different event counts come from the order of steps. A purchase is announced after the kind
// has applied it, so a throw leaves the count at 0; a restore is announced before, so the count is
// 1 even though the kind then fails. The exception must end in the log and not reach the store
// that made the call.
TEST(OfferPurchases, KindThatThrowsIsLoggedAndStopsTheRest) {
    OfferWorld world;
    auto& kind = world.Scripted("BuyOneGetTwoController", OfferUtc(2026, 12, 1), OfferUtc(2027, 1, 5));
    kind.throwOnPurchase = true;
    auto& run = world.Start();
    int events = 0;
    auto purchased = run.system->OnOfferPurchased.connect([&] { ++events; });
    auto restored = run.system->OnOfferRestored.connect([&] { ++events; });
    LogCapture log;
    EXPECT_NO_THROW(world.store->Purchase(kind.productID));
    EXPECT_TRUE(log.Has("Exception on OfferSystemController OnPurchaseSuccess. "));
    EXPECT_TRUE(log.Has("scripted purchase failure"));
    EXPECT_EQ(events, 0);
    EXPECT_NO_THROW(world.store->Restore(kind.productID));
    EXPECT_TRUE(log.Has("Exception on OfferSystemController OnRestoreSucceeded. "));
    EXPECT_EQ(events, 1) << "the restore is announced before the kind fails";
    // Neither failed call gets as far as the tier, so it keeps its starting level.
    EXPECT_EQ(run.tiers->TierLevel(), 1);
}

// The tier goes 1, 2, 2, 1: up at the purchase, unchanged when the same kind is offered again, and
// down when the following offer begins. In between, the pending decrease is held as a flag in the
// tier data.
TEST(OfferTiers, LastBoughtKindOfferedAgainLowersTheTierAtTheOfferAfter) {
    OfferWorld world;
    auto& run = world.Start();
    world.store->Purchase(TierProduct(1));
    ASSERT_EQ(run.tierData->lastBoughtOfferType(), "TraditionalController");
    ASSERT_EQ(run.tiers->TierLevel(), 2);

    // Its time runs out bought; the same kind is in range again in a new period.
    world.shipped["TraditionalData"] = TraditionalRecordText(2, "2027-01-31 00:00:00", "2027-02-10 00:00:00");
    world.clock->present = OfferUtc(2027, 2, 1);
    int finished = 0;
    auto heard = run.system->OnOfferTimerFinished.connect([&] { ++finished; });
    run.system->OnTimerFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(world.ActiveKey(), "TraditionalController");
    EXPECT_TRUE(run.tierData->mustTierDecreaseAtNextOffer());
    EXPECT_EQ(run.tiers->TierLevel(), 2);
    EXPECT_FALSE(run.traditionalModel->Purchased()) << "the new period is open again";
    EXPECT_EQ(run.traditionalModel->CurrentOfferFinishUtcUnixSeconds(), OfferSeconds(OfferUtc(2027, 2, 10)));

    // The next new offer carries out the decrease; the expiry itself counts no more.
    auto& growing = world.Scripted("GrowingController", OfferUtc(2027, 2, 10), OfferUtc(2027, 3, 1));
    (void)growing;
    // One day past the traditional period's end and one day into GrowingController's, so the start
    // has to choose a new offer, which is the moment the pending decrease is carried out.
    world.clock->present = OfferUtc(2027, 2, 11);
    auto& next = world.Start();
    EXPECT_EQ(world.ActiveKey(), "GrowingController");
    EXPECT_EQ(next.tiers->TierLevel(), 1);
    EXPECT_FALSE(next.tierData->mustTierDecreaseAtNextOffer());
}

TEST(OfferTiers, UnboughtOfferOfTheLastBoughtKindEndingWithNothingInRangeLowersTheTier) {
    OfferWorld world;
    auto& run = world.Start();
    // Puts the tier at 3 with this kind as the last one bought, while the running offer itself
    // stays unbought. With nothing in range afterwards there is no next offer to wait for, so the
    // tier drops to 2 at once and the last bought kind is cleared.
    run.tierData->UpdateModel(3, "TraditionalController", 0, false);
    world.clock->present = OfferUtc(2027, 2, 1);
    int finished = 0;
    auto heard = run.system->OnOfferTimerFinished.connect([&] { ++finished; });
    run.system->OnTimerFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(world.ActiveKey(), "none");
    EXPECT_EQ(run.tiers->TierLevel(), 2);
    EXPECT_EQ(run.tierData->expiredOfferCount(), 0);
    EXPECT_EQ(run.tierData->lastBoughtOfferType(), "");
}

// The two popup flags are raised to tell two kinds of clearing apart: the switch lowers the flag
// for the current session, but leaves the first-time flag, which a full sequence reset would
// lower.
TEST(OfferTestSwitch, SetsAPeriodAroundNowWithoutTierControlOrSequenceReset) {
    OfferWorld world;
    world.Scripted("ChooseOneController", OfferUtc(2026, 12, 1), OfferUtc(2027, 2, 1));
    auto& run = world.Start();
    ASSERT_EQ(world.ActiveKey(), "ChooseOneController");
    run.sequenceData->SetIsPopupShownForAFirstTime(true);
    run.sequenceData->SetIsAnyPopupShownInCurrentSession(true);
    const auto tierBefore = ReadModelFileJson(world.ModelFile("ofrts"));

    run.holder->SetOfferViaTestPopup("TraditionalController");
    EXPECT_EQ(world.ActiveKey(), "TraditionalController");
    // The period comes from the clock and not from the record: at noon on the 4th it would run
    // from noon on the 3rd to noon on the 9th.
    EXPECT_EQ(run.traditional->StartDate(), world.clock->present.AddDays(-1));
    EXPECT_EQ(run.traditional->FinishDate(), world.clock->present.AddDays(5));
    EXPECT_EQ(run.offersData->activeOfferType(), "TraditionalController");
    EXPECT_FALSE(run.sequenceData->isAnyPopupShownInCurrentSession());
    EXPECT_TRUE(run.sequenceData->isPopupShownForAFirstTime()) << "no sequence reset";
    EXPECT_EQ(ReadModelFileJson(world.ModelFile("ofrts")), tierBefore);
}

TEST(TraditionalOffer, ProductsDurationAndDiscount) {
    OfferWorld world;
    auto& run = world.Start();
    const auto& converter = *run.traditional->converter();
    const auto first = converter.GetOfferProduct(3);
    const auto again = converter.GetOfferProduct(3);
    ASSERT_TRUE(first && again);
    EXPECT_NE(first, again) << "every call makes a new product";
    EXPECT_EQ(first->ProductID, TierProduct(3));
    EXPECT_FALSE(first->CanIAPProductPackageShownInStore);
    EXPECT_FALSE(converter.GetOfferDiscountModel(1).HasDiscount);
    EXPECT_TRUE(converter.GetOfferDiscountModel(2).HasDiscount);
    EXPECT_FLOAT_EQ(converter.GetOfferDiscountModel(2).DiscountPercentage, 20.0f);
    // The record has tiers 1 to 4; a tier beyond them gives null, which callers have to expect.
    EXPECT_EQ(converter.GetOfferProduct(5), nullptr);
    // The duration is worked out from the clock at each call and is not held at zero. One day
    // after the January 31 finish it is 86400 seconds below zero, and the timers use that to see a
    // late offer.
    EXPECT_EQ(run.traditional->GetDuration(), OfferSeconds(OfferUtc(2027, 1, 31)) - world.clock->utcNowTimestamp());
    world.clock->present = OfferUtc(2027, 2, 1);
    EXPECT_LT(run.traditional->GetDuration(), 0);
}

}  // namespace velmora_test
namespace velmora_test {

// The record the game ships: an offer runs whatever month the game starts in, the headless
// game's fixed clock (2026-01-01) included, and every tier has its package.
TEST(OfferShippedRecord, EveryMonthHasAnOfferAndEveryTierAPackage) {
    OfferWorld world;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/assets/resources/Offers/TraditionalData.json");
    std::stringstream text;
    text << in.rdbuf();
    world.shipped["TraditionalData"] = text.str();
    for (const auto& at : {OfferUtc(2026, 1, 1), OfferUtc(2026, 12, 31, 23), OfferUtc(2029, 12, 31)}) {
        world.clock->present = at;
        // The data folder outlives a start, so without a new player the offer kept from one date
        // could still be running at the next and hide a gap in the record.
        StartAsNewPlayer();
        auto& run = world.Start();
        EXPECT_EQ(world.ActiveKey(), "TraditionalController");
        for (int tier = 1; tier <= 4; ++tier) EXPECT_NE(run.traditional->converter()->GetOfferProduct(tier), nullptr);
    }
}

namespace {

// A file that cannot be opened gives an empty string and no error here.
std::string ShippedText(const std::string& path) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Every shipped tier carries a discount of its own, so no badge reads 0; and the English table
// writes the percent after the number, while the key stays the one the views ask for.
TEST(OfferShippedRecord, EveryTierHasADiscountAndTheEnglishBadgePutsThePercentAfterTheNumber) {
    OfferWorld world;
    world.shipped["TraditionalData"] = ShippedText("/assets/resources/Offers/TraditionalData.json");
    world.shipped["Editor/Localization.English"] = ShippedText("/assets/resources/Localization.English.json");
    // The text tables are held outside the world, so one loaded by an earlier test would be used
    // in place of the English one set above. The call at the end does the same for the tests that
    // follow.
    ombrix::localization::LocalizationEditorClasses::Unload();
    platform::ScopedSystemLanguage english(platform::SystemLanguage::English);
    world.clock->present = OfferUtc(2026, 1, 1);
    StartAsNewPlayer();
    auto& run = world.Start();
    for (int tier = 1; tier <= 4; ++tier) {
        const auto discount = run.traditional->converter()->GetOfferDiscountModel(tier);
        EXPECT_TRUE(discount.HasDiscount) << tier;
        EXPECT_GT(discount.DiscountPercentage, 0.0f) << tier;
    }
    const std::string format = ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(
        ombrix::offers::TraditionalPackagePopupUI::DefaultDiscountKey);
    // The number goes where the table's format has its place, and 90.0 is written without
    // decimals.
    EXPECT_EQ(ombrix::offers::TraditionalPackagePopupUI::DiscountBadgeText(format, 90.0f), "90% Off");
    ombrix::localization::LocalizationEditorClasses::Unload();
}

}  // namespace velmora_test
