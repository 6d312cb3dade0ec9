// The dated theme sale on the game clock (UTC): its day range with both bounds outside, the
// first of overlapping campaigns, the weekly period that renews on its weekday, the level it
// needs, and the period bought by either package, once a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/Extensions.h"
#include "platform/base/Log.h"
#include "store/campaigns/CampaignTheme.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;

// Buy raises the success action inside the call and never looks at initialized, so a test delivers
// a purchase without a store flow. The two click methods do nothing, which leaves Buy as the one
// way a purchase reaches the theme here.
class ThemeStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return initialized; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override {
        return ombrix::store::FormatProductPrice(price, iso);
    }
    bool GetProductDefaultPrice(const std::string&, float& out) const override {
        out = defaultPrice;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr&) override {}
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return true; }

    void Buy(const std::string& id) {
        // ProductID is the one field the test sets, so a listener has to tell the package by its
        // id.
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = id;
        OnPurchaseSucceededAction.raise(product, price, iso);
    }

    bool initialized = false;
    double price = 5.0;
    std::string iso = "USD";
    float defaultPrice = 10.0f;
};

// Every sale carries the same two package ids, so overlapping sales are told apart by their place
// in the list. The default valid level 0 lies below the rig's level 20, which keeps the level
// check out of the tests that do not pass one.
CampaignThemeDatas Sale(CustomDateTime from, CustomDateTime to, int renewDay, int validLevel = 0) {
    CampaignThemeDatas sale;
    sale.StartTimeData = from;
    sale.EndTimeData = to;
    sale.RenewDay = renewDay;
    sale.ValidLevel = validLevel;
    sale.BigPackageProductSO = "big";
    sale.SmallPackageProductSO = "small";
    return sale;
}

platform::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return platform::DateTime(year, month, day, hour, minute, 0, platform::DateTimeKind::Utc);
}

// The model, list, store and clock belong to the rig and outlive a single theme. Calling Start
// again is therefore a new run over the same stored state, and the results are read from the
// model.
struct ThemeRig : ::testing::Test {
    std::unique_ptr<CampaignTheme> Start() {
        return std::make_unique<CampaignTheme>(core, model, store, list, clock, clock);
    }

    platform::LogCapture quiet;
    std::shared_ptr<ombrix::data::CoreDataModel> core = [] {
        auto made = std::make_shared<ombrix::data::CoreDataModel>();
        made->SetCurrentLevel(20);
        return made;
    }();
    std::shared_ptr<CampaignThemeDataModel> model = std::make_shared<CampaignThemeDataModel>();
    std::shared_ptr<ThemeStore> store = std::make_shared<ThemeStore>();
    std::shared_ptr<CampaignThemeDataSO> list = std::make_shared<CampaignThemeDataSO>();
    std::shared_ptr<SettableUtcClock> clock = std::make_shared<SettableUtcClock>(Utc(2026, 12, 10));
};

TEST_F(ThemeRig, RangeExcludesBothBoundDays) {
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    // The comparison is strict at both midnights: 1 December 00:00 and 1 January 00:00 are out,
    // while 00:01 on the first day and 23:59 on 31 December are in.
    const std::pair<platform::DateTime, bool> cases[] = {{Utc(2026, 12, 31, 23, 59), true},
                                                         {Utc(2027, 1, 1), false},
                                                         {Utc(2026, 12, 1), false},
                                                         {Utc(2026, 12, 1, 0, 1), true}};
    for (const auto& [at, active] : cases) {
        // The clock is set before Start because constructing the theme is what settles the active
        // state; StartAction is not called here.
        clock->present = at;
        Start();
        EXPECT_EQ(model->IsActive(), active) << at.ticks();
    }
}

TEST_F(ThemeRig, OverlapGoesToTheEarlierInTheList) {
    // On 10 December both ranges are open, so the list order decides and index 0 wins. By 25
    // December the first has ended on the 20th, and index 1 is what remains.
    list->_datas = {Sale({2026, 12, 5}, {2026, 12, 20}, 1), Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    Start();
    EXPECT_EQ(model->CurrentCampaignIndex(), 0);
    clock->present = Utc(2026, 12, 25);
    Start();
    EXPECT_EQ(model->CurrentCampaignIndex(), 1);
}

TEST_F(ThemeRig, PeriodsEndAtTheRenewalWeekday) {
    // 10 December 2026 is a Thursday (4); renewal on Thursday with no period: seven days.
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 4)};
    auto theme = Start();
    theme->StartAction();
    EXPECT_TRUE(model->IsFirstTime());
    const auto seventeenth = ombrix::utilities::common::Extensions::ToUnixTimeSeconds(Utc(2026, 12, 17));
    EXPECT_EQ(model->NextPopupDateTime(), std::to_string(seventeenth));

    // Shown and bought in the period; when it is over both marks clear and the next runs a week.
    model->SetCanPopupShow(true);
    // The theme does not set these marks in this test, so they are set by hand to have something
    // for the renewal to clear.
    model->SetHasPlayerBought(true);
    // One minute before the end the bought mark must still stand; at exactly 00:00 on the 17th the
    // period already counts as over.
    clock->present = Utc(2026, 12, 16, 23, 59);
    theme->StartAction();
    EXPECT_TRUE(model->HasPlayerBought());
    clock->present = Utc(2026, 12, 17, 0, 0);
    theme->StartAction();
    EXPECT_FALSE(model->CanPopupShow());
    EXPECT_FALSE(model->HasPlayerBought());
    // The new end is the 17th plus seven days, the 24th, still inside the sale's range.
    EXPECT_EQ(model->NextPopupDateTime(),
              std::to_string(ombrix::utilities::common::Extensions::ToUnixTimeSeconds(Utc(2026, 12, 24))));
}

TEST_F(ThemeRig, FirstPeriodRunsToTheComingRenewal) {
    // Monday renewal seen on a Thursday: the period ends at Monday 00:00.
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    // The temporary theme is gone after this statement, but the end it worked out stays in the
    // model: Thursday the 10th to Monday the 14th, four days rather than seven.
    Start()->StartAction();
    EXPECT_EQ(model->NextPopupDateTime(),
              std::to_string(ombrix::utilities::common::Extensions::ToUnixTimeSeconds(Utc(2026, 12, 14))));
}

TEST_F(ThemeRig, NeedsALevelAboveTheValidOne) {
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1, 10)};
    // A level equal to the valid one is not enough: 10 against 10 opens nothing, 11 does. The same
    // theme object sees the change, so the level is read again at StartAction.
    core->SetCurrentLevel(10);
    auto theme = Start();
    theme->StartAction();
    EXPECT_FALSE(model->IsFirstTime());
    core->SetCurrentLevel(11);
    theme->StartAction();
    EXPECT_TRUE(model->IsFirstTime());
}

TEST_F(ThemeRig, EitherPackageMarksThePeriodBoughtOncePerRun) {
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    auto theme = Start();
    // An id that belongs to neither package leaves the mark alone and does not use up the run's
    // single count, since "big" still registers afterwards.
    store->Buy("other");
    EXPECT_FALSE(model->HasPlayerBought());
    // A non-buyer sees the small package; buying the big one counts all the same.
    store->Buy("big");
    EXPECT_TRUE(model->HasPlayerBought());
    // Clearing the mark by hand makes the second purchase visible: if it counted again, the mark
    // would return to true.
    model->SetHasPlayerBought(false);
    store->Buy("small");
    EXPECT_FALSE(model->HasPlayerBought());
}

TEST_F(ThemeRig, StoredIndexTheListLostIsLoggedNotFatal) {
    // Index 3 is stored while the list is empty, so the purchase finds no campaign to compare
    // with. The handler logs once and the mark stays false.
    model->SetCurrentCampaignIndex(3);
    auto theme = Start();
    store->Buy("big");
    EXPECT_FALSE(model->HasPlayerBought());
    EXPECT_EQ(quiet.countAny("Exception on CampaignTheme OnPurchaseSuccess."), 1u);
}

}  // namespace
}  // namespace velmora_test
