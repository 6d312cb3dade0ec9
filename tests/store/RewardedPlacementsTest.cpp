// The rewarded placements: the play-on placement's daily cap over its saved count (a new UTC day
// starts the count over, reached or not), its switch-off by a cap of 0 and by no ready ad, the
// count's file surviving a restart, and the pre-level placement's one piece per paid-out ad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/RewardedPlacements.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::ads;

// An ads service whose rewarded ad is ready or not as the test says.
class ReadyOrNot final : public ombrix::gameplay::loop::AdsController {
public:
    // An interstitial request fails at once. The check is needed because calling an empty
    // std::function throws.
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        if (failed) failed();
    }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    bool ready = true;
};

// A record's initializer settled on the given text, as a cached copy the failed fetch keeps.
template <class Initializer, class... Extra>
std::shared_ptr<Initializer> Settled(platform::FrameTasks& tasks, const ombrix::config::ConfigRecordRow& row,
                                     const std::string& text, Extra... extra) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    // The fetch is settled as failed before either initializer sees it, so the text saved to disk
    // is the one source left for the values.
    remote->finish(false);
    const auto path = ombrix::config::MakePathData(row);
    // A temporary initializer writes the text and a second one over the same path reads it back,
    // so the record goes through the real save format instead of being set in memory.
    EXPECT_TRUE(Initializer(tasks, path, extra..., remote).SaveToPersistent(text));
    auto made = std::make_shared<Initializer>(tasks, path, extra..., remote);
    made->InitializeAsync();
    return made;
}

// Placements from Make share the provider's model, the ads, the clock and the bus. A reward
// counted through one placement is therefore seen by the next, and only the cap differs between
// them.
struct PlayOnPlacement : ::testing::Test {
    // The cap travels as record text: Make(2) saves {"version":1,"maxRewardedCount":2}.
    std::shared_ptr<RewardedAdPlayOnStep1> Make(int cap) {
        auto record =
            Settled<RewardedAdPlayOnInitializer>(tasks, ombrix::config::ConfigRecordRows::RewardedAdPlayOn,
                                                 R"({"version":1,"maxRewardedCount":)" + std::to_string(cap) + "}");
        return std::make_shared<RewardedAdPlayOnStep1>(provider->Model, ads, clock, bus, record);
    }

    platform::LogCapture quiet;
    // tasks is built from loop, so loop has to be declared first.
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    std::shared_ptr<ReadyOrNot> ads = std::make_shared<ReadyOrNot>();
    // The day starts at 22:00 UTC, two hours before the change of day, which lets a test cross
    // midnight with a small move.
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 14, 22, 0, 0, platform::DateTimeKind::Utc));
    // The signal is declared on the bus before a placement fires it or a test subscribes to it.
    std::shared_ptr<platform::SignalBus> bus = [] {
        auto made = std::make_shared<platform::SignalBus>();
        made->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccess>();
        return made;
    }();
    // It is held by pointer so that a test can destroy it and open a second provider, as a restart
    // would.
    std::unique_ptr<RewardedAdDataProviderPlayOn> provider = std::make_unique<RewardedAdDataProviderPlayOn>();
};

TEST_F(PlayOnPlacement, TwoRewardsCloseTheDayAndTheNextUtcDayOpensItAgain) {
    auto placement = Make(2);
    // Collects the flag of each success signal: a play-on paid by an ad must arrive with withCoin
    // false.
    std::vector<bool> withCoin;
    auto heard = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccess>(
        [&](const ombrix::gameplay::match3::SignalPlayOnSuccess& signal) { withCoin.push_back(signal.withCoin); });
    EXPECT_TRUE(placement->CanWatchAd()) << "a player without the file may watch at once";
    placement->RewardedAdSuccessActions();
    EXPECT_TRUE(placement->CanWatchAd());
    placement->RewardedAdSuccessActions();
    EXPECT_FALSE(placement->CanWatchAd()) << "the day's cap is reached";
    EXPECT_EQ(withCoin, (std::vector<bool>{false, false}));
    // The last second of the day is still closed, and two seconds later the count is back at 0. A
    // rule of 24 hours since the last reward would still refuse at that point.
    clock->present = platform::DateTime(2026, 3, 14, 23, 59, 59, platform::DateTimeKind::Utc);
    EXPECT_FALSE(placement->CanWatchAd()) << "still the same UTC day";
    clock->present = platform::DateTime(2026, 3, 15, 0, 0, 1, platform::DateTimeKind::Utc);
    EXPECT_TRUE(placement->CanWatchAd());
    EXPECT_EQ(provider->Model->watchedRewardedAdsCount(), 0);
    // The count is 0 and the cap is open here, so the missing ad is the sole reason left for a
    // refusal.
    ads->ready = false;
    EXPECT_FALSE(placement->CanWatchAd()) << "no ad ready";
}

TEST_F(PlayOnPlacement, AnUnusedDayIsNotCarriedIntoTheNext) {
    auto placement = Make(2);
    placement->RewardedAdSuccessActions();
    clock->present = platform::DateTime(2026, 3, 15, 9, 0, 0, platform::DateTimeKind::Utc);
    // The result is not used: the call lets the placement see the new day before today's first
    // reward is counted.
    placement->CanWatchAd();
    placement->RewardedAdSuccessActions();
    // Had yesterday's reward been carried over, 1 + 1 would already meet the cap of 2 here.
    EXPECT_TRUE(placement->CanWatchAd()) << "yesterday's reward does not count against today's two";
    placement->RewardedAdSuccessActions();
    EXPECT_FALSE(placement->CanWatchAd());
}

TEST_F(PlayOnPlacement, ACapOfZeroSwitchesItOffAndTheCountSurvivesARestart) {
    // The count is still 0 and an ad is ready, so the refusal comes from the cap alone.
    EXPECT_FALSE(Make(0)->CanWatchAd()) << "switched off with an ad ready";
    Make(3)->RewardedAdSuccessActions();
    // The first provider is gone before the second is built, so the count of 1 and the claim date,
    // exact to the tick, come from the file.
    provider.reset();
    RewardedAdDataProviderPlayOn restarted;
    EXPECT_EQ(restarted.Model->watchedRewardedAdsCount(), 1);
    EXPECT_EQ(restarted.Model->LastRewardClaimDate().ticks(), clock->present.ticks());
}

// The success and fail handlers are called directly, with no ad shown, so the test covers the
// draw, the stored piece and the two events.
TEST(PrePlayPlacement, EachPaidAdGrantsOnePieceFromTheListAndAFailureNone) {
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    auto gifts = std::make_shared<ombrix::qa::PreGamePlayObjects>();
    // The list is shared with the record's initializer, so clearing it later changes what the
    // placement can draw from.
    gifts->ObjectList = {"LinedBomb", "NodeBomb", "Bomb"};
    auto record = Settled<RewardedAdPrePlayInitializer>(tasks, ombrix::config::ConfigRecordRows::RewardedAdPrePlay,
                                                        R"({"version":1,"openingLevel":7})", gifts);
    RewardedAdPrePlay placement(record, nullptr);
    EXPECT_EQ(placement.OpeningLevel(), 7);
    EXPECT_FALSE(placement.ToBeSpawnedChips()) << "nothing before an ad paid";
    int claims = 0;
    int fails = 0;
    auto claimed = placement.OnRewardClaim.connect([&] { ++claims; });
    auto failed = placement.OnRewardFailedToClaim.connect([&] { ++fails; });
    // A fixed seed makes the twelve draws repeatable; with it they cover all three pieces, which
    // the search after the loop relies on.
    platform::Random::InitState(11);
    std::vector<std::string> granted;
    for (int i = 0; i < 12; ++i) {
        placement.OnRewardedSuccess();
        // ASSERT rather than EXPECT, because the next line reads element 0.
        ASSERT_EQ(placement.GetChipsToBeSpawned().size(), 1u) << "one piece, the earlier one replaced";
        EXPECT_EQ(placement.GetChipsToBeSpawned()[0], placement.prePlayAdsRewardName);
        granted.push_back(placement.prePlayAdsRewardName);
    }
    EXPECT_EQ(claims, 12);
    for (const auto& piece : gifts->ObjectList)
        EXPECT_NE(std::find(granted.begin(), granted.end(), piece), granted.end()) << piece << " is never drawn";
    // Setting the seed again must reproduce the first draw. This success is also claim number 13.
    platform::Random::InitState(11);
    placement.OnRewardedSuccess();
    EXPECT_EQ(placement.prePlayAdsRewardName, granted[0]) << "the draw follows the seed";
    // A failure takes away the piece granted just before it, so a later level start does not find
    // an old reward.
    placement.OnRewardedFail();
    EXPECT_FALSE(placement.ToBeSpawnedChips());
    EXPECT_EQ(fails, 1);

    // With nothing to draw from, the success path logs an error and raises no claim, so the total
    // stays at 12 + 1 = 13.
    gifts->ObjectList.clear();
    placement.OnRewardedSuccess();
    EXPECT_EQ(log.countAny("Error at RewardedAdPrePlay: PrePlayRewardedGifts is null!"), 1u);
    EXPECT_EQ(claims, 13) << "no piece, no claim";
}

}  // namespace
}  // namespace velmora_test
