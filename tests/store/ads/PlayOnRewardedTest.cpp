// The two-step rewarded play-on: when the road is offered, the first paid-out ad trading the
// play-on bar for the rewarded bar of the level's hard state, and the second ad's 5 moves (3 when
// it fails to display), with the step reports of the paid-out ads only.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/PlayOnRewardedManager.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using ombrix::store::ads::PlayOnRewardedManager;

// Makes every level super hard, whatever its number. The manager's variant turns this state into
// the name of the rewarded bar, here Bar_PlayOn_Rewarded_SuperHard.
class SuperHard final : public ombrix::gameplay::loop::HardLevelsBaseSO {
public:
    int32_t GetLevelState() const override { return SuperHardState; }
    bool IsLevelHard(int32_t) const override { return false; }
    bool IsLevelSuperHard(int32_t) const override { return true; }
};

// An ads service whose readiness the test switches by hand. It starts as not ready, ignores the
// placement tag and reports an interstitial as failed at once.
class NoReadyAds final : public ombrix::gameplay::loop::AdsController {
public:
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        if (failed) failed();
    }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    bool ready = false;
};

// Records the two visible results of the manager: the moves granted over the signal bus and the
// steps reported for paid-out ads. The manager it builds has neither settings nor an ads service,
// so the test of the offer builds its own.
struct TwoStepPlayOn : ::testing::Test {
    TwoStepPlayOn() {
        // Both bars must be in the catalog before the first ad pays, as the manager opens the
        // second one by name.
        popups.Add("Bar_PlayOn");
        popups.Add("Bar_PlayOn_Rewarded_SuperHard");
        // The signal is declared before it is subscribed to, and both come before any test can
        // make the manager fire it.
        bus->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccessWithRewarded>();
        moves = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccessWithRewarded>(
            [this](const ombrix::gameplay::match3::SignalPlayOnSuccessWithRewarded& signal) {
                granted.push_back(signal.moveAmount);
            });
        remote->strings["RewardedAdsData"] =
            R"({"version":3,"RewardedAdsWithDeepLinks":[{"DeepLinkLabel":"Default","PlayOnRewardedActive":true}]})";
        auto initializer = std::make_shared<ombrix::store::ads::RewardedAdsDataInitializer>(
            tasks, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::RewardedAds), remote);
        settings = std::make_shared<ombrix::store::ads::RewardedAdsRemoteConfigManager>(initializer, remote);
        // The settings object exists before the fetch ends, so the delivered record with
        // PlayOnRewardedActive is in force when a test starts.
        remote->finish(true);
        // The road is offered only after the free play-on is used up, so the common case starts
        // with it taken.
        playOn->SetHasPlayerGetFreePlayOn(true);
        reports = manager->SendPlayOnRewardedAdjustEvent.connect([this](int32_t step) { steps.push_back(step); });
    }
    void OpenPlayOnBar() {
        popups.manager->OpenPopup("Bar_PlayOn");
        // The popup needs frames to come up; the claims that follow expect the bar to be on the
        // stack.
        popups.ui.Step(60);
    }

    platform::LogCapture quiet;
    PopupStack popups;
    platform::FrameTasks tasks{popups.ui.loop};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<ombrix::store::ads::RewardedAdsRemoteConfigManager> settings;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::gameplay::integration::PlayOnCommonDataModel> playOn =
        std::make_shared<ombrix::gameplay::integration::PlayOnCommonDataModel>();
    // Built from bus, playOn and popups, which therefore have to be declared above it: members are
    // initialized in the order of their declaration.
    std::shared_ptr<PlayOnRewardedManager> manager = std::make_shared<PlayOnRewardedManager>(
        "PlayOn_Step1", "PlayOn_Step2", "Bar_PlayOn", nullptr, bus, playOn, popups.manager,
        std::make_shared<ombrix::gameplay::loop::HardLevelPlayOnRewardedVariant>(std::make_shared<SuperHard>()));
    std::vector<int32_t> granted;
    std::vector<int32_t> steps;
    // The two subscriptions are declared after the vectors their callbacks fill. Members are
    // destroyed in reverse order, so the callbacks are gone before the vectors.
    platform::SignalSubscription moves;
    platform::Connection reports;
};

TEST_F(TwoStepPlayOn, TheRoadIsOfferedOnlyBelowTwoFailsWithTheFreePlayOnTaken) {
    // Replaces the fixture's manager with one that has the settings, since the switch is part of
    // the decision. Without an ads service, readiness is not asked for.
    manager = std::make_shared<PlayOnRewardedManager>("PlayOn_Step1", "PlayOn_Step2", "Bar_PlayOn", settings, bus,
                                                      playOn, popups.manager, nullptr);
    playOn->SetGameFailCount(1);
    EXPECT_TRUE(manager->CanShowRewarded());
    playOn->SetGameFailCount(2);
    EXPECT_FALSE(manager->CanShowRewarded()) << "two fails hide it, switch on and free play-on taken or not";
    playOn->SetGameFailCount(1);
    playOn->SetHasPlayerGetFreePlayOn(false);
    EXPECT_FALSE(manager->CanShowRewarded());

    // With an ads service to ask, the road waits for a rewarded ad to be ready.
    playOn->SetHasPlayerGetFreePlayOn(true);
    auto ads = std::make_shared<NoReadyAds>();
    manager = std::make_shared<PlayOnRewardedManager>("PlayOn_Step1", "PlayOn_Step2", "Bar_PlayOn", settings, bus,
                                                      playOn, popups.manager, nullptr, ads);
    EXPECT_FALSE(manager->CanShowRewarded());
    // The manager holds the same object and asks it anew on each call, so the answer changes
    // without a rebuild.
    ads->ready = true;
    EXPECT_TRUE(manager->CanShowRewarded());
}

TEST_F(TwoStepPlayOn, TheFirstAdOpensTheRewardedBarAndTheSecondGrantsFiveMoves) {
    OpenPlayOnBar();
    EXPECT_EQ(manager->RewardedTag(), "PlayOn_Step1");
    manager->OnClaimReward();
    // Closing one bar and opening the other takes frames, so the stack is read only after both had
    // time to finish.
    popups.ui.Step(120);
    EXPECT_EQ(popups.Names(), "Bar_PlayOn_Rewarded_SuperHard");
    EXPECT_EQ(steps, (std::vector<int32_t>{1}));
    EXPECT_TRUE(granted.empty());
    // The tag follows the step: after the first paid ad the manager asks for the second placement.
    EXPECT_EQ(manager->RewardedTag(), "PlayOn_Step2");
    manager->OnClaimReward();
    // Checked without stepping a frame: the second claim reports and grants within the call.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(granted, (std::vector<int32_t>{5}));
}

TEST_F(TwoStepPlayOn, AFailedSecondAdStillGivesThreeMovesAndAFailedFirstTellsTheBar) {
    int barTold = 0;
    auto told = manager->OnRewardedClaimFail.connect([&] { ++barTold; });
    OpenPlayOnBar();
    // A failed first ad does not advance the road. The next paid ad still counts as step 1, as the
    // reports below show.
    manager->OnClaimFail();
    EXPECT_EQ(barTold, 1);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(popups.Names(), "Bar_PlayOn") << "the bar stays for its coin offer";
    manager->OnClaimReward();
    // Comes straight after the first claim with no frame between, so the step has moved on within
    // OnClaimReward and does not wait for the rewarded bar to open.
    manager->OnClaimFail();
    EXPECT_EQ(granted, (std::vector<int32_t>{3}));
    EXPECT_EQ(steps, (std::vector<int32_t>{1})) << "no report for an ad that did not pay";
    // Still 1: the second failure grants its moves and does not raise the fail event again.
    EXPECT_EQ(barTold, 1);
}

}  // namespace
}  // namespace velmora_test
