// A completed and a failed purchase, and shown and paid ads, as the SDKs record them: the order of
// the reports, the staged purchase context used once, the price in cents, the pacing rule's part
// in the monetization event.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "analytics/ads/MediationEventHandler.h"
#include "analytics/purchase/IAPAnalyticsEventHandler.h"
#include "gameplay/integration/GameplayData.h"
#include "gameplay/loop/ports/AdsController.h"
#include "tests/analytics/RecordedAnalytics.h"
#include "tests/support/Inventory.h"

namespace velmora_test {
namespace {

namespace gl = ombrix::gameplay::loop;
using ombanalytics::EventAnalyticAdditionalParameters;
using ombanalytics::IAPAnalyticsEventHandler;
using ombrix::systems::analytics::analyticsevent::EventListsData;

// An attribution adapter that is not ready: every event fails.
class PurchaseTestFailingAdapter final : public ombrix::systems::analytics::analyticsevent::IAnalyticsEvent {
public:
    std::shared_ptr<const ombrix::systems::analytics::analyticsevent::EventTokenCollection> TokenCollection()
        const override {
        return nullptr;
    }
    // Throws on every event, so a test can see whether one failing adapter keeps the reports to
    // the others from going out.
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData&) override {
        throw std::runtime_error("not started");
    }
};

// Adds nothing to its base. The tests play the store by raising its succeeded and failed actions
// themselves.
class PurchaseTestStore final : public ombanalytics::IAPController {};

struct Purchases : RecordedAnalytics {
    Purchases() {
        // Covers both kinds of item: "GPBooster4" has a name for analytics and gives "Bucket=2",
        // while "Mystery" has none and gives "=1".
        auto package = SharedInventory({{"GPBooster4", 2}, {"Mystery", 1}});
        product->ProductID = "com.velmora.pack1";
        product->DefaultPrice = 4.99f;
        product->ConsumableDataPackage = package;
        // The staged parameters are static and outlive a test. They are emptied here so that
        // nothing left by an earlier test joins the first purchase, and again in the destructor
        // for the tests that follow.
        EventAnalyticAdditionalParameters::SetAdditionalParameters(*EventListsData::Empty());
    }
    ~Purchases() override { EventAnalyticAdditionalParameters::SetAdditionalParameters(*EventListsData::Empty()); }
    // Without an argument the fixture's attribution adapter is used; a test passes another to make
    // that one report fail. The handler must be kept, as it is what listens to the store.
    std::unique_ptr<IAPAnalyticsEventHandler> MakeHandler(std::shared_ptr<IAnalyticsEvent> appsFlyer = nullptr) {
        return std::make_unique<IAPAnalyticsEventHandler>(analytics, store, appsFlyer ? appsFlyer : attribution, sdk,
                                                          core);
    }
    // Stages one text and one integer pair, because the two end up in different places of the
    // purchase event: the text after the currency, the integer at the very end.
    void Stage() {
        EventListsData staged;
        staged.Parameters()->emplace_back("popup_source", "Map");
        staged.LongParameters()->emplace_back("step", 3);
        EventAnalyticAdditionalParameters::SetAdditionalParameters(staged);
    }
    // The store reports 179.9 TRY, while the product's default price is 4.99. The expected
    // business and purchase events carry the default price in USD, so the local price must not
    // leak into them.
    void Buy() { store->OnPurchaseSucceededAction.raise(product, 179.9, "TRY"); }

    std::shared_ptr<PurchaseTestStore> store = std::make_shared<PurchaseTestStore>();
    std::shared_ptr<ombanalytics::IAPProduct> product = std::make_shared<ombanalytics::IAPProduct>();
};

TEST_F(Purchases, ACompletedPurchaseSendsItsSixReportsInOrder) {
    const auto handler = MakeHandler();
    Stage();
    Buy();
    // One list across three SDKs, so it fixes the order between them and not just within one. The
    // Firebase entries are also the order of Logged(): check, purchase and then the two revenue
    // events.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"AppsFlyer.sendEvent.InAppCount", "GameAnalytics.businessEvent",
                                        "Firebase.logEvent.PurchaseSucceedCheck", "Firebase.logEvent.purchase",
                                        "Firebase.logEvent.custom_revenue", "Firebase.logEvent.custom_revenue_D7"}));
    const auto business = sdk->record().calls("businessEvent").at(0);
    EXPECT_EQ(business.at("currency"), "USD");
    // As a float, 4.99 is stored slightly too small, and a hundred times that is just below 499.
    // Cutting off the fraction would give 498; rounding gives 499.
    EXPECT_EQ(business.at("amount"), 499) << "4.99 is 499 cents, not 498";
    EXPECT_EQ(business.at("itemType"), "inApp");
    EXPECT_EQ(business.at("itemId"), "com.velmora.pack1");

    const auto lines = Logged();
    // The check names no level context, so the adapter adds all four before the package's pairs;
    // an item without an analytics name gives a pair with an empty name.
    EXPECT_EQ(Pairs(lines[0]), (std::vector<std::string>{"ProductID=com.velmora.pack1", "level=12", "level_name=0",
                                                         "RevisionNumber=5", "SubLevel=2", "Bucket=2", "=1"}));
    const auto purchase = Pairs(lines[1]);
    // The price is compared with itself here, because its digits depend on how the float is
    // printed. The check below covers it separately.
    EXPECT_EQ(purchase, (std::vector<std::string>{"item_id=com.velmora.pack1", "currency=USD", "popup_source=Map",
                                                  purchase[3], "level=12", "RevisionNumber=5", "level_name=0",
                                                  "SubLevel=2", "FirstTimePurchase=1", "step=3"}));
    // A search limited to position 0 tests whether the text starts this way. The price goes out as
    // the widened float, 4.98999 and more digits, not as 4.99.
    EXPECT_EQ(purchase[3].rfind("price=4.98999", 0), 0u) << purchase[3];
    EXPECT_EQ(Pairs(lines[2]), Pairs(lines[3])) << "both revenue events carry the same pairs";
    EXPECT_EQ(Pairs(lines[2]).front(), "Source=inapp");
}

TEST_F(Purchases, TheStagedContextGoesWithOnePurchaseOnlyAndABuyerIsNoFirstTimer) {
    const auto handler = MakeHandler();
    Stage();
    Buy();
    // Nothing is staged again before the second purchase. The product is also turned into a
    // campaign, which changes the item type of the business event.
    core->SetIsBuyer(true);
    product->IsCampaign = true;
    Buy();
    // Each purchase logs four lines, so 0 to 3 belong to the first, 4 is the second's check and 5
    // its purchase event.
    const auto second = Pairs(Logged()[5]);
    // The first purchase event had ten pairs. Without the staged "popup_source" and "step", eight
    // are left, and "FirstTimePurchase" becomes the last.
    EXPECT_EQ(second.size(), 8u) << "its own pairs only";
    EXPECT_EQ(second.back(), "FirstTimePurchase=0");
    EXPECT_EQ(sdk->record().calls("businessEvent").at(1).at("itemType"), "campaign");
}

TEST_F(Purchases, AFailureDiscardsTheStagingAndLogsTheReceiptRedacted) {
    const auto handler = MakeHandler();
    Stage();
    store->OnPurchaseFailedAction.raise(product, "UserCancelled", "receipt-secret-123");
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("name"), "PurchaseFailure");
    // The failure event holds just these three pairs: neither the staged ones nor the level
    // context that the purchase check gets from the adapter.
    EXPECT_EQ(Pairs(lines[0]), (std::vector<std::string>{"FailureType=UserCancelled", "ProductID=com.velmora.pack1",
                                                         "Receipt=receipt-secret-123"}));
    // The analytics event carries the receipt in full, but the log must not. The first count
    // proves its absence there; the second proves that the line was written at all, with the
    // placeholder.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "receipt-secret-123"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Receipt: <redacted>"), 1u);

    Buy();
    EXPECT_EQ(Pairs(Logged()[2]).size(), 8u) << "the purchase after the failure carries nothing staged";
}

TEST_F(Purchases, ASuccessWithoutAProductSendsNothingAndAFailingCounterStopsNothingElse) {
    const auto handler = MakeHandler(std::make_shared<PurchaseTestFailingAdapter>());
    // The handler has to look at the product before its first report, since even the attribution
    // count must be missing. The raw record is checked for that reason, not just the logged
    // events.
    store->OnPurchaseSucceededAction.raise(nullptr, 0.0, "USD");
    EXPECT_TRUE(sdk->record().lines().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error,
                        "IAP Product is null, probably store tries to add non-consumable "
                        "products. Please check the source."),
              1u);
    Buy();
    // The attribution report comes first in the order and throws here. The exception is logged
    // once, and the four Firebase events still follow.
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "not started"), 1u);
    EXPECT_EQ(Logged().size(), 4u);
}

TEST(PurchasePrice, CentsAreRoundedToTheNearestOne) {
    struct Case {
        float price;
        int32_t cents;
    };
    // Prices such as 4.99, 19.99 and 9.95 are stored a little below their written value, where
    // cutting off would lose a cent. 1.0 is exact, and 0 must stay 0.
    for (const Case& c :
         {Case{4.99f, 499}, Case{0.99f, 99}, Case{19.99f, 1999}, Case{9.95f, 995}, Case{1.0f, 100}, Case{0.0f, 0}})
        EXPECT_EQ(IAPAnalyticsEventHandler::PriceInCents(c.price), c.cents) << c.price;
}

// The segment loads of a pacing rule are not what these reports read.
template <class Rule>
class AdsTestRule : public Rule {
public:
    // Both loads are finished the moment they are called, so a rule can be used without stepping
    // the loop.
    platform::Task<> InitializeTask() const override { return platform::completedTask(); }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }
};

class AdsTestPerTime final : public AdsTestRule<gl::InterstitialShowPerTime> {
public:
    // The two rules have different versions, 7 here and 3 in the other, so a reported
    // "data_version" shows which of them it was read from.
    int32_t DataVersion() const override { return 7; }
    float GetCalculatedAdsTime() const override { return lag; }
    // The fraction is deliberate: 12.9 must be sent as "TimeLag=12", cut off and not rounded. The
    // field is public so that a test can change it after the handler was built.
    float lag = 12.9f;
};

class AdsTestOtherRule final : public AdsTestRule<gl::IInterstitialShowCondition> {
public:
    int32_t DataVersion() const override { return 3; }
};

class AdsTestService final : public gl::AdsController {
public:
    // Reports failure immediately, so nothing is ever shown through this call. The tests raise the
    // shown and revenue events on the controller themselves.
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        failed();
    }
    // Returns whatever rule the test has set at that moment, so the rule can be exchanged while a
    // handler is in use.
    std::shared_ptr<const gl::IInterstitialShowCondition> InterstitialShowCondition() const override { return rule; }
    std::shared_ptr<const gl::IInterstitialShowCondition> rule;
};

struct AdMediation : RecordedAnalytics {
    AdMediation() {
        // The ads controller starts with the same rule object that MakeHandler passes to the
        // handler, so by default the rule in force and the given rule agree.
        ads->rule = perTime;
        info.AdUnitIdentifier = "unit-1";
        info.NetworkName = "NetA";
        info.NetworkPlacement = "np-9";
        info.Placement = "LevelEnd";
        info.Waterfall = "default";
        info.CountryCode = "TR";
        info.Revenue = 0.0125;
        // The attempt count is static and may hold a value from another test. The event reports
        // one more than it, so 0 here gives "LevelPlayAttempt=1".
        ombrix::gameplay::integration::GameplayDataModel::PlayAttempt = 0;
    }
    std::unique_ptr<ombanalytics::MediationEventHandler> MakeHandler() {
        // The recording SDK is passed twice because it fills two of the handler's parameters.
        // Calls to both therefore land in a single record, which lets one list check their order.
        return std::make_unique<ombanalytics::MediationEventHandler>(
            analytics, attribution, core, perTime, ads, sdk, sdk,
            ombanalytics::MediationEventHandler::Platform{"Velmora Mediation", "custom_mediation"});
    }
    // Returns the pairs of the first monetization event, or an empty list when none was sent, so
    // that a comparison fails cleanly instead of reading a missing line.
    std::vector<std::string> Monetization() const {
        const auto lines = Named("EventMonetization");
        return lines.empty() ? std::vector<std::string>{} : Pairs(lines.front());
    }
    // Picks the logged events of one name and keeps their order. With several reports in a test,
    // the nth entry belongs to the nth report that sent such an event.
    std::vector<Json> Named(const std::string& name) const {
        std::vector<Json> lines;
        for (const auto& line : Logged())
            if (line.at("name") == name) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<AdsTestPerTime> perTime = std::make_shared<AdsTestPerTime>();
    std::shared_ptr<AdsTestService> ads = std::make_shared<AdsTestService>();
    gl::AdRevenueInfo info;
};

TEST_F(AdMediation, AnInterstitialRevenueRunsTheEightStepsInOrder) {
    const auto handler = MakeHandler();
    ads->OnInterstitialRevenuePaid.raise(info);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"AppsFlyer.logAdRevenue", "Firebase.logEvent.EventMonetization",
                                        "Firebase.logEvent.ad_impression", "Firebase.logEvent.custom_ad_impression",
                                        "Firebase.logEvent.custom_revenue", "Firebase.logEvent.custom_revenue_D7",
                                        "GameAnalytics.adEvent"}));
    const auto revenue = sdk->record().calls("logAdRevenue").at(0);
    EXPECT_EQ(revenue.at("monetizationNetwork"), "NetA");
    EXPECT_EQ(revenue.at("mediationNetwork"), "custom_mediation");
    // Pairs reads an object's "parameters" entry, so the extra values of the ad revenue call are
    // wrapped in one before they can be listed.
    EXPECT_EQ(Pairs(Json{{"parameters", revenue.at("additional")}}),
              (std::vector<std::string>{"country=TR", "ad_unit=unit-1", "ad_type=Interstitial", "placement=LevelEnd"}));
    EXPECT_EQ(Monetization(), (std::vector<std::string>{"ParameterAdType=interstitial", "ParameterEventType=LevelEnd",
                                                        "level=12", "RevisionNumber=5", "LevelPlayAttempt=1",
                                                        "SubLevel=2", "level_name=0", "TimeLag=12"}));
    // Of the logged events, 0 is the monetization event, 1 the impression, 2 the custom
    // impression, and 3 and 4 the two revenue events, which must carry equal pairs.
    const auto impression = Pairs(Logged()[1]);
    EXPECT_EQ(impression[0], "ad_platform=Velmora Mediation");
    EXPECT_EQ(impression[3], "ad_format=interstitial");
    EXPECT_EQ(Pairs(Logged()[3]), Pairs(Logged()[4]));
    // The ad type is capitalised for this SDK, whereas the Firebase events above have
    // "interstitial" in lower case.
    EXPECT_EQ(sdk->record().calls("adEvent").at(0).at("adType"), "Interstitial");
}

TEST_F(AdMediation, TheMonetizationEventFollowsThePacingRuleAndTheLag) {
    const auto handler = MakeHandler();
    // Changed after the handler was built, so the lag must be read anew for each report.
    perTime->lag = -2.0f;
    ads->OnInterstitialRevenuePaid.raise(info);
    // From here on the rule in force is not of the per-time kind. The next interstitial therefore
    // sends no monetization event, while the rewarded ad after it still does: three reports, two
    // events.
    ads->rule = std::make_shared<AdsTestOtherRule>();
    ads->OnInterstitialRevenuePaid.raise(info);
    ads->OnRewardedRevenuePaid.raise(info);

    const auto monetization = Named("EventMonetization");
    ASSERT_EQ(monetization.size(), 2u) << "none for the interstitial under another pacing rule";
    EXPECT_EQ(Pairs(monetization[0]).back(), "level_name=0") << "a negative lag is left out";
    EXPECT_EQ(Pairs(monetization[1]).front(), "ParameterAdType=rewarded");
    EXPECT_EQ(Pairs(monetization[1]).back(), "level_name=0") << "a rewarded ad never has a lag";
    EXPECT_EQ(Named("ad_impression").size(), 3u) << "the other steps run for every report";
    const auto custom = Named("custom_ad_impression");
    ASSERT_EQ(custom.size(), 3u);
    // Version 7 belongs to the rule given to the handler. The rule in force at that point has
    // version 3, so reading the wrong one would show.
    EXPECT_EQ(Pairs(custom[2]).back(), "data_version=7") << "from the given pacing rule, for a rewarded ad too";
    EXPECT_EQ(sdk->record().calls("adEvent").back().at("adType"), "RewardedVideo");
}

TEST_F(AdMediation, ShownAdsAreCountedByTheAttributionServiceUntilTheSceneEnds) {
    const auto handler = MakeHandler();
    ads->OnInterstitialAdShown.raise();
    ads->OnRewardedAdShown.raise();
    // The handler stops listening here, so the rewarded ad raised next must not be counted: three
    // shown ads, two records.
    handler->Dispose();
    ads->OnRewardedAdShown.raise();
    const auto shown = Attributed();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].at("name"), "AdsShow");
    EXPECT_EQ(shown[1].at("name"), "RewardedShow");
    // Looks at the pair of the rewarded ad's event; its "DefaultValue=1" stands for one ad shown.
    EXPECT_EQ(Pairs(shown[1]), std::vector<std::string>{"DefaultValue=1"});
}

}  // namespace
}  // namespace velmora_test
