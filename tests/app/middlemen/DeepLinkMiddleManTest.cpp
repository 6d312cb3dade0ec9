// The deep-link segment reaches the three segment settings and the user properties: at once for
// a player who has one when the run starts (later reports unheard), at the attribution report for
// one who has none; each load first waits for its settings' running load, and one that fails
// leaves the others alone.
#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/middlemen/DeepLinkMiddleMan.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {
namespace {

using velmora::app::DeepLinkMiddleMan;

// Records the labels it is asked to load; its running load is whatever the test sets.
template <class Base>
class DeepLinkTestSettings : public Base {
public:
    // Hands out whatever running holds at the time of the call, so a test must set it before the
    // bridge is made. Left as it is by default, it does not hold a load back, as the first test
    // shows.
    platform::Task<> InitializeTask() const override { return running; }
    // The label is noted as soon as the call is made and the task returned is already complete, so
    // an entry in loads means the bridge got past its wait.
    platform::Task<> LoadData(const std::string& label) override {
        loads.push_back(label);
        return platform::completedTask();
    }
    std::vector<std::string> loads;
    platform::Task<> running;
};

// Adds only the answer the interface still demands; the fixed 0 plays no part in the checks.
class DeepLinkTestPacing final : public DeepLinkTestSettings<ombrix::gameplay::loop::IInterstitialShowCondition> {
public:
    int32_t DataVersion() const override { return 0; }
};

class DeepLinkTestRewarded final
    : public DeepLinkTestSettings<ombrix::gameplay::integration::RewardedAdsRemoteConfigManager> {
public:
    int32_t GameWinRewardedType() const override { return 0; }
    std::vector<float> RewardedMultiplies() const override { return {}; }
};

struct DeepLinkTestProperties final : ombrix::gameplay::integration::AnalyticsUserProperty {
    // Keeps the last value for each name, so a property written twice looks the same as one
    // written once.
    void SetUserProperty(const std::string& name, const std::string& value) override { set[name] = value; }
    std::map<std::string, std::string> set;
};

struct DeepLinkSegments : ::testing::Test {
    // The segment and its source live in the preferences, which are static: one left by an earlier
    // test would turn a player without a segment into one who has it.
    DeepLinkSegments() { Forget(); }
    ~DeepLinkSegments() override { Forget(); }
    static void Forget() {
        platform::PlayerPrefs::DeleteKey(DeepLinkMiddleMan::DeepLinkUserSegment);
        platform::PlayerPrefs::DeleteKey(DeepLinkMiddleMan::DeepLinkCampaignSource);
    }
    // A function and not a member, because the bridge reads the stored segment and starts its
    // loads while it is constructed. Each test first sets the preferences and the running tasks,
    // then calls this.
    std::unique_ptr<DeepLinkMiddleMan> Make() {
        return std::make_unique<DeepLinkMiddleMan>(pacing, script, rewarded, shop, properties);
    }
    // The order is pacing, rewarded, shop in every comparison below.
    std::vector<std::vector<std::string>> Loads() const { return {pacing->loads, rewarded->loads, shop->loads}; }

    platform::LogCapture log;
    platform::FrameLoop frames;
    platform::FrameTasks tasks{frames};
    std::shared_ptr<platform::services::RecordedAnalyticsSdk> sdk =
        std::make_shared<platform::services::RecordedAnalyticsSdk>();
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> script =
        std::make_shared<ombrix::services::AppsFlyerSdkScript>(sdk, tasks);
    std::shared_ptr<DeepLinkTestPacing> pacing = std::make_shared<DeepLinkTestPacing>();
    std::shared_ptr<DeepLinkTestRewarded> rewarded = std::make_shared<DeepLinkTestRewarded>();
    // The shop needs no class of its own: the template already fills in all that its base leaves
    // open.
    std::shared_ptr<DeepLinkTestSettings<ombrix::store::ShopRewardsManager>> shop =
        std::make_shared<DeepLinkTestSettings<ombrix::store::ShopRewardsManager>>();
    std::shared_ptr<DeepLinkTestProperties> properties = std::make_shared<DeepLinkTestProperties>();
};

TEST_F(DeepLinkSegments, ASegmentKnownAtStartIsLoadedAtOnceAndLaterReportsAreNotHeard) {
    platform::PlayerPrefs::SetString(DeepLinkMiddleMan::DeepLinkUserSegment, "whales");
    platform::PlayerPrefs::SetString(DeepLinkMiddleMan::DeepLinkCampaignSource, "tv");
    const auto bridge = Make();
    const std::vector<std::string> once{"whales"};
    EXPECT_EQ(Loads(), (std::vector<std::vector<std::string>>{once, once, once}));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Deeplink middle man deeplink label whales"), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Deeplink middle man deeplink label (rewarded)whales"), 1u);
    EXPECT_EQ(properties->set,
              (std::map<std::string, std::string>{{"DeepLinkLabel", "whales"}, {"DeepLinkCampaignSource", "tv"}}));
    // Raised by hand with the segment still stored: a bridge that listened would load again and
    // each list would hold "whales" twice.
    script->OnDeepLinkValuesSet.raise();
    EXPECT_EQ(Loads(), (std::vector<std::vector<std::string>>{once, once, once}));
}

TEST_F(DeepLinkSegments, WithoutASegmentNothingLoadsUntilTheAttributionReportStoresOne) {
    const auto bridge = Make();
    EXPECT_EQ(Loads(), (std::vector<std::vector<std::string>>{{}, {}, {}}));
    EXPECT_TRUE(properties->set.empty());
    // The report takes the whole path, from the SDK through the script to the bridge. No frame is
    // stepped before the checks, so all of it has to happen within this call.
    sdk->DeliverConversionData({{"usersegment", "dolphins"}, {"campaignsource", "web"}});
    const std::vector<std::string> once{"dolphins"};
    EXPECT_EQ(Loads(), (std::vector<std::vector<std::string>>{once, once, once}));
    EXPECT_EQ(properties->set,
              (std::map<std::string, std::string>{{"DeepLinkLabel", "dolphins"}, {"DeepLinkCampaignSource", "web"}}));
}

TEST_F(DeepLinkSegments, EachLoadWaitsForItsSettingsRunningLoadAndAFailedOneEndsAlone) {
    platform::PlayerPrefs::SetString(DeepLinkMiddleMan::DeepLinkUserSegment, "whales");
    platform::TaskCompletionSource<> pacingLoad;
    // Stays unfinished until setResult, which keeps the pacing's load waiting for as long as the
    // test wants.
    pacing->running = pacingLoad.task();
    // This task has failed before the bridge sees it, so the wait on it ends in the exception at
    // once.
    rewarded->running = platform::Task<>::fromError(std::make_exception_ptr(std::runtime_error("record gone")));
    const auto bridge = Make();
    // Three outcomes side by side: the pacing still waits, the rewarded settings failed, and the
    // shop, with nothing to wait for, has loaded.
    EXPECT_EQ(Loads(), (std::vector<std::vector<std::string>>{{}, {}, {"whales"}}));
    // The failure ends up in the log and does not come out of the constructor, which would have
    // stopped the shop's load as well.
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "record gone"), 1u);
    EXPECT_TRUE(properties->set.empty()) << "the pacing's own load has not ended";
    // Resumes the waiting load within this call; the pacing's label and the user properties are
    // there without a step of the loop.
    pacingLoad.setResult();
    EXPECT_EQ(pacing->loads, std::vector<std::string>{"whales"});
    // The lookup throws when the name is missing, so this also shows that the property was
    // written, though with an empty value.
    EXPECT_EQ(properties->set.at("DeepLinkCampaignSource"), "") << "an absent source reads as the empty text";
    // Checked at the end, after the pacing has gone through: the failed wait is not tried again.
    EXPECT_TRUE(rewarded->loads.empty());
}

}  // namespace
}  // namespace velmora_test
