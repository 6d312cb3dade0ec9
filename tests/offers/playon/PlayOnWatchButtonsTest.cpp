// The play-on bars' watch buttons as the level's end builds them: the rewarded bar's watch button
// floating its notice over itself (not ready online, no connection offline), its ready and
// not-ready look following the ads' loads, the ad it plays and the play button's 3 moves; and the
// counted coin-free play-on beside the coin offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "store/ads/RewardedPlacements.h"
#include "tests/offers/playon/PlayOnFixture.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/WatchButtonStandIns.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace gl = ombrix::gameplay::loop;
using Controller = gl::AdsRewardedButtonController;

// Stands in for the rewarded play-on's steps and notes what the bar asks of it. Its tag is the one
// the ad must be played under, and canShow lets a test take the rewarded offer away.
class StepsHeard final : public ombrix::store::PlayOnRewardedManager {
public:
    void FirePlayOnSuccessEvent(int32_t moves) override { continued.push_back(moves); }
    bool CanShowRewarded() const override { return canShow; }
    std::string RewardedTag() const override { return "PlayOn_Step2"; }
    void OnClaimReward() override { ++claimed; }
    std::vector<int32_t> continued;
    int claimed = 0;
    bool canShow = true;
};

struct PlayOnWatchButtons : ::testing::Test {
    PlayOnWatchButtons() {
        bar.bus = services.bus;
        bar.moves = services.moves;
        bar.counts = services.counts;
        bar.prices = services.priceProvider;
        bar.audio = services.audio;
        bar.popups = popups.manager;
        bar.rewarded = steps;
        // As the level's end makes it: one service for every bar, with no anchor of its own.
        bar.rewardedButton = std::make_shared<Controller>(
            ads, std::make_shared<ombrix::ui::texts::FlyTextProvider>(gl::RewardedNoticeTemplate(), popups.container),
            platform::Ref<platform::Transform>(), network);
    }
    // The bars are added to the catalog at the first call and not in the constructor, so a test
    // can still fill or change bar before it opens a window. The flag keeps a second call from
    // adding them twice. The name must be one the catalog knows, as the active popup is used
    // without a check.
    platform::GameObject& Open(const std::string& name) {
        if (!added_) ombrix::playon::AddPlayOnBars(*popups.catalog, bar);
        added_ = true;
        popups.manager->OpenPopup(name);
        popups.ui.Step(2);
        return *popups.manager->ActivePopup()->ObjectInScene;
    }
    // Looks through inactive objects too, so a button the bar has hidden is still found and its
    // state can be tested. Gives null if no button has the name.
    static platform::Button* Part(platform::GameObject& window, const std::string& name) {
        for (auto* button : window.getComponentsInChildren<platform::Button>(true))
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
    // Declared first, so it is in place before the services are built and is removed only after
    // they are gone.
    platform::LogCapture quiet;
    PlayOnServices services;
    PopupStack popups;
    std::shared_ptr<LoadingRewardedAds> ads = std::make_shared<LoadingRewardedAds>();
    std::shared_ptr<SwitchableNetwork> network = std::make_shared<SwitchableNetwork>();
    std::shared_ptr<StepsHeard> steps = std::make_shared<StepsHeard>();
    ombrix::playon::PlayOnBarServices bar;
    bool added_ = false;
};

// Takes one watch button through three states in a row: online with no ad, offline with no ad, and
// ad loaded. Each step relies on the state the one before it left behind.
TEST_F(PlayOnWatchButtons, TheRewardedBarsWatchButtonFloatsItsNoticeOverItselfAndWearsTheAdsLook) {
    auto& window = Open("Bar_PlayOn_Rewarded");
    auto* watch = Part(window, ombrix::playon::RewardedPlayOnBarNames::Watch);
    ASSERT_TRUE(watch);
    // Nothing has been loaded yet, so both the button and its icon start with the negative look.
    EXPECT_EQ(WatchButtonLook(watch->gameObject()), "Rewarded_Button_Negative Rewarded_Watch_Negative");

    watch->OnPointerClick({});
    EXPECT_EQ(FloatingNotices(watch->gameObject()), std::vector<std::string>{"ads_not_ready"});
    // Running the first notice out matters for the next check, which expects exactly one notice
    // and would otherwise find the old one beside the new.
    popups.ui.Step(120);
    EXPECT_TRUE(FloatingNotices(watch->gameObject()).empty()) << "the notice grows, shrinks and goes";
    // The ad is still missing as well, so this shows which reason wins: without a connection the
    // notice names the connection, not the ad.
    network->online = false;
    watch->OnPointerClick({});
    EXPECT_EQ(FloatingNotices(watch->gameObject()), std::vector<std::string>{"no_internet_connection"});
    // Neither of the two refused clicks may have asked for an ad or paid out a reward.
    EXPECT_TRUE(ads->tags.empty());
    EXPECT_EQ(steps->claimed, 0);

    // The network is still switched off here. Once an ad is loaded the look turns positive without
    // reopening the window, and the click plays the ad instead of showing the connection notice.
    ads->Load();
    EXPECT_EQ(WatchButtonLook(watch->gameObject()), "Rewarded_Button_Positive Rewarded_Watch_Positive");
    watch->OnPointerClick({});
    EXPECT_EQ(ads->tags, std::vector<std::string>{"PlayOn_Step2"});
    EXPECT_EQ(steps->claimed, 1);

    // The play button goes on through the step manager with 3 moves, a different number from the 5
    // that the fixture's record has in MoveAmountWithCoin.
    auto* play = Part(window, ombrix::playon::RewardedPlayOnBarNames::Play);
    ASSERT_TRUE(play);
    play->OnPointerClick({});
    EXPECT_EQ(steps->continued, std::vector<int32_t>{3});
}

TEST_F(PlayOnWatchButtons, TheCountedCoinFreePlayOnStandsBesideTheCoinOfferWhileItMayBeWatched) {
    // This fetch has already ended without success, which leaves the record to come from the copy
    // saved below.
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->finish(false);
    const auto path = ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::RewardedAdPlayOn);
    // A temporary initializer writes a record that allows one watch. The second one is made over
    // the same path, so its load finds that copy.
    ASSERT_TRUE(ombrix::store::ads::RewardedAdPlayOnInitializer(services.timers, path, remote)
                    .SaveToPersistent(R"({"version":1,"maxRewardedCount":1})"));
    auto record = std::make_shared<ombrix::store::ads::RewardedAdPlayOnInitializer>(services.timers, path, remote);
    record->InitializeAsync();
    auto counts = std::make_unique<ombrix::store::ads::RewardedAdDataProviderPlayOn>();
    // The rewarded road is not offered: the coin offer shows.
    steps->canShow = false;
    ads->ready = true;
    bar.ads = ads;
    // The clock is set to noon UTC, well away from midnight, so the count cannot pass into another
    // day between the click and the last check.
    bar.freePlayOn = std::make_shared<ombrix::store::ads::RewardedAdPlayOnStep1>(
        counts->Model, ads,
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 14, 12, 0, 0, platform::DateTimeKind::Utc)),
        services.bus, record);
    // Keeps the coin flag of each success signal: a single false means the play-on went through
    // once and cost no coins.
    std::vector<bool> withCoin;
    auto heard = services.bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccess>(
        [&](const ombrix::gameplay::match3::SignalPlayOnSuccess& signal) { withCoin.push_back(signal.withCoin); });

    // Opened only now because the first Open registers the bars, and by then the ads and the free
    // play-on have to be in bar.
    auto& window = Open("Bar_PlayOn");
    auto* free = Part(window, ombrix::playon::PlayOnBarNames::WatchForFree);
    ASSERT_TRUE(free);
    // Before the click the button must be really visible, its parents included. Afterwards
    // activeSelf is read, which shows that the button itself was switched off and not merely
    // something above it.
    ASSERT_TRUE(free->gameObject().activeInHierarchy());
    free->OnPointerClick({});
    EXPECT_EQ(ads->tags, std::vector<std::string>{"PlayOn"});
    EXPECT_EQ(withCoin, std::vector<bool>{false});
    // With maxRewardedCount at 1, the watch just played brings the count from 0 to the limit, and
    // the button goes while the window is still open.
    EXPECT_FALSE(free->gameObject().activeSelf()) << "the day's one watch is spent";
}

}  // namespace
}  // namespace velmora_test
