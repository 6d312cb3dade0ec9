// The advertising service over the local mediation SDK: the start-up order and the first loads on
// the loop's clock, the back-off between failed loads, at most one outcome for each rewarded or
// interstitial request (with the pause events around a shown ad), the pacing rule asked before
// and told after, and the revenue report of an impression.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/services/AdMediation.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/ApplovinAdsController.h"

namespace velmora_test {
namespace {

using platform::services::AdFormat;
using platform::services::LocalAdMediation;
using Rewarded = platform::LocalRewardedAds::Mode;
using Interstitial = LocalAdMediation::InterstitialMode;

// A pacing rule that answers as told and counts what it hears.
class Told final : public ombrix::gameplay::loop::IInterstitialShowCondition {
public:
    // The tag is noted before the answer, so a refused request appears in asked as well.
    bool ShowInterstitial(const std::string& tag) override {
        asked.push_back(tag);
        return allow;
    }
    void AdShownActions() override { ++adsShown; }
    int32_t DataVersion() const override { return 1; }
    platform::Task<> InitializeTask() const override { return {}; }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }

    bool allow = true;
    std::vector<std::string> asked;
    int adsShown = 0;
};

// One frame in seconds. Loop timers are seen at frame steps, so the timing checks allow an error
// of this size.
constexpr float Step = 0.1f;

// The service's events and the callbacks of a request write to one journal, so a test can check
// their order against each other. Finished loads are kept apart, as times per ad format.
struct AdsService : ::testing::Test {
    AdsService() {
        heard += ads->OnAdStarted.connect([this] { journal.push_back("started"); });
        heard += ads->OnAdCompleted.connect([this] { journal.push_back("completed"); });
        heard += ads->OnRewardedAdShown.connect([this] { journal.push_back("rewardedShown"); });
        heard += ads->OnInterstitialAdShown.connect([this] { journal.push_back("interstitialShown"); });
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            // Failed and successful loads go to the same list, so its size counts finished
            // attempts and the gaps between entries are the waits. The reference names a fixture
            // member, so the handlers may use it after the loop has ended.
            auto& times = format == AdFormat::Interstitial ? interstitialLoads : rewardedLoads;
            heard += sdk->Events(format).OnLoadFailed.connect(
                [this, &times](const std::string&, const std::string&) { times.push_back(Now()); });
            heard += sdk->Events(format).OnLoaded.connect(
                [this, &times](const std::string&, const platform::services::AdInfo&) { times.push_back(Now()); });
        }
    }
    // This time moves only when the loop is stepped, so without a RunFor whatever happens in a
    // call happens at one moment.
    double Now() const { return loop.time().unscaledTime(); }
    void Start() { ads->InitializeAsync(); }
    void RunFor(double seconds) {
        // Summed steps can fall a hair short of the end through rounding; the margin keeps that
        // from adding another frame.
        const double end = Now() + seconds;
        while (Now() < end - 1e-6) loop.step(Step);
    }
    void RequestRewarded() {
        // One of the two callbacks at most may run for a request. The tag given last is what the
        // SDK record shows as the placement.
        ads->ShowRewardedAds([this] { journal.push_back("claim"); }, [this] { journal.push_back("fail"); }, {},
                             "LevelWin");
    }
    void RequestInterstitial(const std::string& tag = "GameWin") {
        ads->ShowInterstitialAds([this] { journal.push_back("success"); }, [this] { journal.push_back("failure"); }, {},
                                 tag);
    }
    size_t Calls(const std::string& call) const { return sdk->record().count(call); }

    platform::LogCapture quiet;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    // Both formats start in Watch mode, so an ad plays to its end inside the request unless a test
    // changes the mode.
    std::shared_ptr<LocalAdMediation> sdk = std::make_shared<LocalAdMediation>(
        std::make_shared<platform::LocalRewardedAds>(Rewarded::Watch), Interstitial::Watch);
    std::shared_ptr<Told> pacing = std::make_shared<Told>();
    std::shared_ptr<ombrix::store::ads::ApplovinAdsController> ads =
        std::make_shared<ombrix::store::ads::ApplovinAdsController>(
            sdk, pacing, tasks, ombrix::store::ads::ApplovinAdsController::Units{"key", "inter-unit", "rewarded-unit"});
    std::vector<std::string> journal;
    std::vector<double> interstitialLoads;
    std::vector<double> rewardedLoads;
    // Declared last and so destroyed first, before the lists and the journal that the handlers
    // write to.
    platform::ConnectionList heard;
};

TEST_F(AdsService, StartsTheSdkWithItsParameterBeforeTheKeyAndLoadsOneAndThreeSecondsLater) {
    Start();
    const auto& lines = sdk->record().lines();
    // The three lines indexed below must exist. Their order is the point: the parameter, then the
    // key, then the start of the SDK.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "setExtraParameter");
    EXPECT_EQ(lines[0]["name"], "fullscreen_ad_display_delay_enabled");
    EXPECT_EQ(lines[0]["value"], "false");
    EXPECT_EQ(lines[1]["call"], "setSdkKey");
    EXPECT_EQ(lines[2]["call"], "initialize");
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(Calls("load"), 0u) << "nothing loads the moment the SDK is up";
    RunFor(5);
    ASSERT_EQ(rewardedLoads.size(), 1u);
    ASSERT_EQ(interstitialLoads.size(), 1u);
    // A load falls due between frames and is seen at the next one, hence the tolerance of one
    // step.
    EXPECT_NEAR(rewardedLoads[0], 1.0, Step + 1e-6);
    EXPECT_NEAR(interstitialLoads[0], 3.0, Step + 1e-6);
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->IsInterstitialAdReady());
}

TEST_F(AdsService, FailedLoadsWaitLongerEachTimeUpToAMinuteAndASuccessStartsOver) {
    sdk->ScriptLoadFailures(AdFormat::Interstitial,
                            {"NO_FILL", "NETWORK_TIMEOUT", "NO_FILL", "NO_FILL", "NO_FILL", "NO_FILL", "NO_FILL"});
    Start();
    // The first load comes after 3 s, the seven waits add up to 190 s, and one spare second covers
    // the rounding to frames.
    RunFor(3 + 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(interstitialLoads.size(), 8u) << "seven failures, then the load that succeeds";
    std::vector<long> waits;
    for (size_t i = 1; i < interstitialLoads.size(); ++i)
        waits.push_back(std::lround(interstitialLoads[i] - interstitialLoads[i - 1]));
    // The wait doubles with each failure in a row, 2, 4, 8, 16, 32, 64, and then stays at 64, so
    // the seventh failure waits no longer than the sixth.
    EXPECT_EQ(waits, (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_TRUE(ads->IsInterstitialAdReady());

    // One failure after the success waits 2 s again.
    sdk->ScriptLoadFailures(AdFormat::Interstitial, {"NO_FILL"});
    // Showing the loaded ad brings on a new load. The times are cleared right after, before a
    // frame runs, so they hold that load and its retry.
    RequestInterstitial();
    interstitialLoads.clear();
    // The reload comes after 1 s and fails, the retry follows 2 s later; both fit in four seconds.
    RunFor(4);
    ASSERT_EQ(interstitialLoads.size(), 2u);
    EXPECT_EQ(std::lround(interstitialLoads[1] - interstitialLoads[0]), 2);
}

TEST_F(AdsService, ARewardedRequestEndsWithAtMostOneOutcome) {
    // Each row names the ad's behaviour, the full journal expected from it and how often the
    // pacing rule is told.
    struct Case {
        const char* name;
        Rewarded mode;
        std::vector<std::string> journal;
        int adsShown;
    };
    const std::vector<Case> cases{
        {"watched", Rewarded::Watch, {"started", "claim", "completed", "rewardedShown"}, 1},
        {"closed before the reward", Rewarded::Dismiss, {"started", "completed", "rewardedShown"}, 1},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->rewarded()->SetMode(c.mode);
        // For the first row this covers the first load at 1 s, for the second the reload after the
        // ad just shown.
        RunFor(2);
        ASSERT_TRUE(ads->IsRewardedAdReady());
        journal.clear();
        // The service and its pacing rule are shared by the rows, so the count is reset to be that
        // of one request.
        pacing->adsShown = 0;
        RequestRewarded();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(pacing->adsShown, c.adsShown) << "a closed rewarded ad restarts the interstitial timer";
        EXPECT_EQ(sdk->record().calls("show").back()["placement"], "LevelWin");
    }
}

TEST_F(AdsService, NoReadyRewardedAdFailsInsideTheCallAndReloadsAtOnce) {
    // With no fill the load at 1 s fails, which leaves the service started but without an ad.
    sdk->rewarded()->SetMode(Rewarded::None);
    Start();
    RunFor(2);
    ASSERT_FALSE(ads->IsRewardedAdReady());
    // Counted right before the request with no frame in between, so one more attempt can only come
    // from the request itself.
    const size_t loads = rewardedLoads.size();
    RequestRewarded();
    EXPECT_EQ(journal, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(rewardedLoads.size(), loads + 1) << "the reload does not wait";
    EXPECT_EQ(Calls("show"), 0u);
}

TEST_F(AdsService, ARewardThenADisplayFailureOfTheSameAdRunsOnlyTheClaim) {
    // Hold shows the ad and then raises nothing more, which lets the test raise the reward and the
    // failure itself in the order it wants.
    sdk->rewarded()->SetMode(Rewarded::Hold);
    Start();
    RunFor(2);
    RequestRewarded();
    EXPECT_EQ(journal, (std::vector<std::string>{"started"}));
    sdk->rewarded()->OnRewardReceived.raise();
    sdk->rewarded()->OnDisplayFailed.raise();
    // The display failure still ends the pause with "completed", but it does not run "fail"
    // because the claim has already been the outcome.
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "claim", "completed"}));
}

TEST_F(AdsService, AnInterstitialIsAskedOfThePacingRuleAndReportsItsEnd) {
    Start();
    // Long enough for the interstitial's first load, which comes 3 s after the start.
    RunFor(4);
    ASSERT_TRUE(ads->IsInterstitialAdReady());

    // An ad is ready, so the failure here comes from the rule's refusal and not from a missing ad.
    pacing->allow = false;
    RequestInterstitial("GameLose");
    EXPECT_EQ(journal, (std::vector<std::string>{"failure"}));
    EXPECT_EQ(pacing->asked, (std::vector<std::string>{"GameLose"}));
    EXPECT_EQ(Calls("show"), 0u) << "a refused interstitial never reaches the SDK";

    pacing->allow = true;
    journal.clear();
    // Cleared so that the list counts only the load that follows this ad.
    interstitialLoads.clear();
    RequestInterstitial("GameWin");
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "success", "interstitialShown", "completed"}));
    EXPECT_EQ(pacing->adsShown, 1);
    EXPECT_EQ(sdk->record().calls("show").back()["placement"], "GameWin");
    // The two runs lie on either side of the one-second wait: nothing at 0.9 s, one load by 1.1 s.
    RunFor(0.9);
    EXPECT_TRUE(interstitialLoads.empty()) << "the reload waits a second";
    RunFor(0.2);
    EXPECT_EQ(interstitialLoads.size(), 1u);

    // The ad reloaded above is ready, so the request gets as far as the SDK, where the display
    // fails.
    sdk->SetInterstitialMode(Interstitial::Fail);
    journal.clear();
    interstitialLoads.clear();
    RequestInterstitial();
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "failure", "completed"}));
    EXPECT_EQ(pacing->adsShown, 1) << "an ad that did not display is not a shown one";
    // No frame has run since the request, so this reload was made inside the call, unlike the one
    // after an ad that was shown.
    EXPECT_EQ(interstitialLoads.size(), 1u) << "a display failure reloads at once";
}

TEST_F(AdsService, AnImpressionReportsWhatTheSdkSaidItPaid) {
    std::vector<ombrix::gameplay::loop::AdRevenueInfo> paid;
    heard += ads->OnRewardedRevenuePaid.connect(
        [&](const ombrix::gameplay::loop::AdRevenueInfo& info) { paid.push_back(info); });
    Start();
    RunFor(2);
    RequestRewarded();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].AdUnitIdentifier, "rewarded-unit");
    // The tag given with the request comes back as the placement of the revenue report.
    EXPECT_EQ(paid[0].Placement, "LevelWin");
    EXPECT_EQ(paid[0].NetworkName, LocalAdMediation::NetworkName);
    EXPECT_EQ(paid[0].CountryCode, LocalAdMediation::Country);
    EXPECT_DOUBLE_EQ(paid[0].Revenue, LocalAdMediation::SimulatedRevenue);
    EXPECT_EQ(Calls("revenuePaid"), 1u);
}

TEST(AdMediationSubstitute, ShipsWithNoAdsAndReadsItsModes) {
    platform::LogCapture log;
    EXPECT_EQ(LocalAdMediation::ParseInterstitialMode("watch"), Interstitial::Watch);
    EXPECT_EQ(LocalAdMediation::ParseInterstitialMode("hold"), Interstitial::Hold);
    EXPECT_EQ(LocalAdMediation::ParseInterstitialMode("fail"), Interstitial::Fail);
    // A word that is no mode falls back to None and logs one line, so a mistyped setting shows no
    // ads.
    EXPECT_EQ(LocalAdMediation::ParseInterstitialMode("always"), Interstitial::None);
    EXPECT_EQ(log.countAny("unknown mode"), 1u);
    // The rewarded parser falls back in the same way. It is called after the log was counted, so
    // it does not enter that count.
    EXPECT_EQ(platform::LocalRewardedAds::ParseMode("sometimes"), Rewarded::None);

    LocalAdMediation shipped(std::make_shared<platform::LocalRewardedAds>(), Interstitial::None);
    shipped.InitializeSdk();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        shipped.Load(format, "unit");
        EXPECT_FALSE(shipped.IsReady(format, "unit"));
        // Show is called although nothing is ready; the counts below prove that it displays
        // nothing and reports neither revenue nor a reward.
        shipped.Show(format, "unit", "GameWin");
    }
    // One failed load for each of the two formats.
    EXPECT_EQ(shipped.record().count("loadFailed"), 2u);
    EXPECT_EQ(shipped.record().count("displayed"), 0u);
    EXPECT_EQ(shipped.record().count("revenuePaid"), 0u);
    EXPECT_EQ(shipped.record().count("rewardReceived"), 0u);
    for (const auto& line : shipped.record().calls("loadFailed")) EXPECT_EQ(line["error"], "NO_FILL");
}

}  // namespace
}  // namespace velmora_test
