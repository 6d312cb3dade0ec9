// The rewarded road from a button to the device's SDK, over the local SDK substitute: at most one
// outcome a request (the claim once the ad pays out, the failure at once when none is ready or the
// ad does not display, none when it is closed early), every shown ad starts and ends the ad pause
// in that order even when the SDK ends it inside the call, and the button service flies its
// notice instead of asking for an ad that is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "platform/base/Log.h"
#include "platform/services/RewardedAds.h"

namespace velmora_test {
namespace {

using Mode = platform::LocalRewardedAds::Mode;

struct RewardedAdsRoad : ::testing::Test {
    RewardedAdsRoad() {
        heard += ads->OnAdStarted.connect([this] { journal.push_back("started"); });
        heard += ads->OnAdCompleted.connect([this] { journal.push_back("completed"); });
        heard += ads->OnRewardedAdShown.connect([this] { journal.push_back("shown"); });
        heard += ads->OnRewardedAdLoaded.connect([this] { journal.push_back("loaded"); });
    }
    void Request() {
        ads->ShowRewardedAds([this] { journal.push_back("claim"); }, [this] { journal.push_back("fail"); }, {},
                             "LevelWin");
    }

    platform::LogCapture quiet;
    std::shared_ptr<platform::LocalRewardedAds> sdk = std::make_shared<platform::LocalRewardedAds>();
    std::shared_ptr<ombrix::gameplay::loop::SdkAdsController> ads =
        std::make_shared<ombrix::gameplay::loop::SdkAdsController>(sdk);
    std::vector<std::string> journal;
    platform::ConnectionList heard;
};

TEST_F(RewardedAdsRoad, EachModeGivesAtMostOneOutcomeAndPausesAroundAShownAd) {
    struct Case {
        Mode mode;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases{
        {Mode::None, {"fail"}},
        {Mode::Watch, {"started", "claim", "completed", "shown"}},
        {Mode::Dismiss, {"started", "completed", "shown"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        sdk->SetMode(c.mode);
        journal.clear();
        Request();
        EXPECT_EQ(journal, c.journal) << static_cast<int>(c.mode);
        EXPECT_EQ(sdk->LastPlacement(), c.mode == Mode::None ? "" : "LevelWin");
        EXPECT_FALSE(sdk->Showing());
    }
}

TEST_F(RewardedAdsRoad, AHeldAdEndsAsTheSubstituteIsTold) {
    sdk->SetMode(Mode::Hold);
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded"}));
    journal.clear();
    Request();
    EXPECT_EQ(journal, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(sdk->Showing());
    EXPECT_FALSE(ads->IsRewardedAdReady()) << "an ad on screen is not ready a second time";
    sdk->Complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "claim", "completed", "shown"}));
    // The outcomes went with the claim: a late failure report of the same ad runs nothing.
    journal.clear();
    sdk->OnDisplayFailed.raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"completed"}));

    journal.clear();
    Request();
    sdk->Dismiss();
    EXPECT_EQ(journal, (std::vector<std::string>{"started", "completed", "shown"})) << "closed early: no outcome";
}

TEST(RewardedAdsSettings, TheModeIsReadFromItsTextAndAnUnknownOneOffersNoAd) {
    platform::LogCapture log;
    EXPECT_EQ(platform::LocalRewardedAds::ParseMode("watch"), Mode::Watch);
    EXPECT_EQ(platform::LocalRewardedAds::ParseMode("hold"), Mode::Hold);
    EXPECT_EQ(platform::LocalRewardedAds::ParseMode("dismiss"), Mode::Dismiss);
    EXPECT_EQ(platform::LocalRewardedAds::ParseMode("always"), Mode::None);
    EXPECT_EQ(log.countAny("unknown mode"), 1u);
}

TEST_F(RewardedAdsRoad, TheButtonServiceAsksForAnAdOnlyWhenOneIsReady) {
    ombrix::gameplay::loop::AdsRewardedButtonController button(ads, nullptr, {});
    int successes = 0;
    int failures = 0;
    button.ShowRewarded([&] { ++successes; }, [&] { ++failures; }, "LevelWin");
    EXPECT_EQ(successes + failures, 0) << "no ad ready: neither outcome";
    EXPECT_EQ(button.NoticesShown(), 1);
    EXPECT_EQ(sdk->ShownCount(), 0);
    sdk->SetMode(Mode::Watch);
    button.ShowRewarded([&] { ++successes; }, [&] { ++failures; }, "LevelWin");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(button.NoticesShown(), 1);
}

}  // namespace
}  // namespace velmora_test
