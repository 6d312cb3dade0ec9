// The rewarded placements: the play-on placement's daily cap over its saved count (a new UTC day
// starts the count over, reached or not), its switch-off by a cap of 0 and by no ready ad, the
// count's file surviving a restart, the pre-level placement's one piece per paid-out ad, the win's
// extra coins with and without the multiplier bar, the campaign's placement, and the buttons that
// show a counted placement only while it may be watched.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/lives/RewardedAdLifeShop.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/RewardedAdButtons.h"
#include "store/ads/RewardedPlacements.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::ads;

// An ads service whose rewarded ad is ready or not as the test says.
class ReadyOrNot final : public ombrix::gameplay::loop::AdsController {
public:
    // An interstitial request ends in its failure callback before it returns. The guard is there
    // because calling an empty std::function would throw.
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        if (failed) failed();
    }
    // The tag is ignored, so one flag takes the ad away from every placement that shares this
    // service.
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    // A shown ad pays out, or fails to display when `pays` is false.
    void ShowRewardedAds(std::function<void()> reward, std::function<void()> fail, const std::string&,
                         const std::string& tag) override {
        // The tag is kept before the outcome is known, so a failed show counts as asked for too.
        // An empty or unchanged list therefore proves that no ad was requested.
        tags.push_back(tag);
        // At most one of the two callbacks runs, and it runs before this method returns. A test
        // can therefore check counts, signals and visibility right after a click, without stepping
        // a frame.
        if (pays && reward) reward();
        if (!pays && fail) fail();
    }
    bool ready = true;
    bool pays = true;
    std::vector<std::string> tags;
};

// A record's initializer settled on the given text, as a cached copy the failed fetch keeps.
template <class Initializer, class... Extra>
std::shared_ptr<Initializer> Settled(platform::FrameTasks& tasks, const ombrix::config::ConfigRecordRow& row,
                                     const std::string& text, Extra... extra) {
    // A fetch that ended in failure leaves the initializer with only its saved copy, so the text
    // given by the test decides the record.
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->finish(false);
    const auto path = ombrix::config::MakePathData(row);
    // A temporary initializer writes the text and is gone at the end of this statement. The one
    // made below has the same path and reads it back. `extra` is passed as it is, not moved,
    // because both objects need it.
    EXPECT_TRUE(Initializer(tasks, path, extra..., remote).SaveToPersistent(text));
    auto made = std::make_shared<Initializer>(tasks, path, extra..., remote);
    // The tests read the record without stepping their `loop`, so it has to be usable as soon as
    // this call returns.
    made->InitializeAsync();
    return made;
}

struct PlayOnPlacement : ::testing::Test {
    // Each call writes a new record with its own cap, but all placements share the provider's
    // model, clock and bus. A reward counted through one placement is therefore seen by the next
    // one made in the same test.
    std::shared_ptr<RewardedAdPlayOnStep1> Make(int cap) {
        auto record =
            Settled<RewardedAdPlayOnInitializer>(tasks, ombrix::config::ConfigRecordRows::RewardedAdPlayOn,
                                                 R"({"version":1,"maxRewardedCount":)" + std::to_string(cap) + "}");
        return std::make_shared<RewardedAdPlayOnStep1>(provider->Model, ads, clock, bus, record);
    }

    platform::LogCapture quiet;
    // Declared before `tasks`, which is built on it: members are initialised in order of
    // declaration and destroyed in reverse.
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    std::shared_ptr<ReadyOrNot> ads = std::make_shared<ReadyOrNot>();
    // Two hours before UTC midnight, so a test reaches the next day with a small step of the
    // clock.
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 14, 22, 0, 0, platform::DateTimeKind::Utc));
    // The lambda is called on the spot, so the play-on signal is declared before a test can
    // subscribe to it or hand the bus to a placement.
    std::shared_ptr<platform::SignalBus> bus = [] {
        auto made = std::make_shared<platform::SignalBus>();
        made->DeclareSignal<ombrix::gameplay::match3::SignalPlayOnSuccess>();
        return made;
    }();
    // Held by a unique_ptr so that a test can destroy it halfway and open the saved count again
    // with another provider.
    std::unique_ptr<RewardedAdDataProviderPlayOn> provider = std::make_unique<RewardedAdDataProviderPlayOn>();
};

TEST_F(PlayOnPlacement, TwoRewardsCloseTheDayAndTheNextUtcDayOpensItAgain) {
    auto placement = Make(2);
    std::vector<bool> withCoin;
    auto heard = bus->Subscribe<ombrix::gameplay::match3::SignalPlayOnSuccess>(
        [&](const ombrix::gameplay::match3::SignalPlayOnSuccess& signal) { withCoin.push_back(signal.withCoin); });
    // The model starts with a count of 0, below the cap of 2, and the ad is ready.
    EXPECT_TRUE(placement->CanWatchAd()) << "a player without the file may watch at once";
    placement->RewardedAdSuccessActions();
    EXPECT_TRUE(placement->CanWatchAd());
    placement->RewardedAdSuccessActions();
    EXPECT_FALSE(placement->CanWatchAd()) << "the day's cap is reached";
    // One entry for each reward, and false in both: a play-on paid for with an ad is announced as
    // one without coins.
    EXPECT_EQ(withCoin, (std::vector<bool>{false, false}));
    clock->present = platform::DateTime(2026, 3, 14, 23, 59, 59, platform::DateTimeKind::Utc);
    EXPECT_FALSE(placement->CanWatchAd()) << "still the same UTC day";
    // Only a little over two hours after the rewards at 22:00. The count therefore follows the
    // calendar day in UTC and not a span of 24 hours since the last claim.
    clock->present = platform::DateTime(2026, 3, 15, 0, 0, 1, platform::DateTimeKind::Utc);
    EXPECT_TRUE(placement->CanWatchAd());
    // Nothing but CanWatchAd was called on the placement since the clock moved, and the stored
    // count went from 2 to 0. The question is thus not a pure read: it also starts the new day.
    EXPECT_EQ(provider->Model->watchedRewardedAdsCount(), 0);
    // The count is 0 of 2 here, so the missing ad is the only thing that can close the placement.
    ads->ready = false;
    EXPECT_FALSE(placement->CanWatchAd()) << "no ad ready";
}

TEST_F(PlayOnPlacement, AnUnusedDayIsNotCarriedIntoTheNext) {
    auto placement = Make(2);
    placement->RewardedAdSuccessActions();
    clock->present = platform::DateTime(2026, 3, 15, 9, 0, 0, platform::DateTimeKind::Utc);
    // Called for its effect on the count, not for its answer. If the reward of the 14th stayed,
    // the next one would make 2 of 2 and the check after it would fail.
    placement->CanWatchAd();
    placement->RewardedAdSuccessActions();
    EXPECT_TRUE(placement->CanWatchAd()) << "yesterday's reward does not count against today's two";
    placement->RewardedAdSuccessActions();
    EXPECT_FALSE(placement->CanWatchAd());
}

TEST_F(PlayOnPlacement, ACapOfZeroSwitchesItOffAndTheCountSurvivesARestart) {
    // The count is 0 as well, so a cap of 0 means "off" for this placement and not "no limit".
    EXPECT_FALSE(Make(0)->CanWatchAd()) << "switched off with an ad ready";
    // A cap of 3 leaves room for the reward, which stores a count of 1 and the clock's time as the
    // claim date.
    Make(3)->RewardedAdSuccessActions();
    // The placements above were temporaries and are gone already. With the provider destroyed too,
    // the one made next can know the count only from what was saved.
    provider.reset();
    RewardedAdDataProviderPlayOn restarted;
    EXPECT_EQ(restarted.Model->watchedRewardedAdsCount(), 1);
    // Ticks are compared, so the whole time of the claim has to come back from the file and not
    // just its day.
    EXPECT_EQ(restarted.Model->LastRewardClaimDate().ticks(), clock->present.ticks());
}

TEST_F(PlayOnPlacement, TheCampaignsPlacementAsksOnlyTheAdsAndAPaidAdTellsTheCampaign) {
    using Watched = ombrix::signals::ICampaignSystem::OnRewardedCampaignWatched;
    // The fixture's bus declares only the play-on signal, so the campaign's own is added before
    // anything subscribes to it.
    bus->DeclareSignal<Watched>();
    int watched = 0;
    auto heard = bus->Subscribe<Watched>([&] { ++watched; });
    // It takes no record and no model: there is neither a cap to read nor a count to keep.
    RewardedAdCampaign placement(ads, clock, bus);
    // A total of 0 goes together with a placement that can be watched, unlike the play-on
    // placement, which a cap of 0 switches off.
    EXPECT_EQ(placement.TotalRewardedCount(), 0);
    EXPECT_TRUE(placement.CanWatchAd());
    ads->ready = false;
    EXPECT_FALSE(placement.CanWatchAd());
    placement.RewardedAdFailActions();
    EXPECT_EQ(watched, 0);
    // However many times it pays, nothing is counted against it.
    ads->ready = true;
    // Three payouts on one day raise three signals, and the placement is still open afterwards.
    for (int i = 0; i < 3; ++i) placement.RewardedAdSuccessActions();
    EXPECT_EQ(watched, 3);
    EXPECT_TRUE(placement.CanWatchAd());
}

TEST(PrePlayPlacement, EachPaidAdGrantsOnePieceFromTheListAndAFailureNone) {
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    // The test keeps this pointer because it empties the list further down, and the placement has
    // to see that change through the shared object.
    auto gifts = std::make_shared<ombrix::qa::PreGamePlayObjects>();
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
    // The seed makes the draws repeatable. With even odds, twelve draws from three pieces would
    // miss one of them in about 2 of 100 runs; a fixed seed gives the same result each time.
    platform::Random::InitState(11);
    std::vector<std::string> granted;
    for (int i = 0; i < 12; ++i) {
        placement.OnRewardedSuccess();
        // ASSERT and not EXPECT, because the next line reads element 0, which an empty list does
        // not have.
        ASSERT_EQ(placement.GetChipsToBeSpawned().size(), 1u) << "one piece, the earlier one replaced";
        EXPECT_EQ(placement.GetChipsToBeSpawned()[0], placement.prePlayAdsRewardName);
        granted.push_back(placement.prePlayAdsRewardName);
    }
    EXPECT_EQ(claims, 12);
    for (const auto& piece : gifts->ObjectList)
        EXPECT_NE(std::find(granted.begin(), granted.end(), piece), granted.end()) << piece << " is never drawn";
    // With the same seed the first draw has to repeat granted[0]. An extra random number taken
    // before the draw in only one of the two runs would break this.
    platform::Random::InitState(11);
    placement.OnRewardedSuccess();
    EXPECT_EQ(placement.prePlayAdsRewardName, granted[0]) << "the draw follows the seed";
    // The reward just before left a piece waiting; a failed ad takes it away and raises only the
    // failure signal.
    placement.OnRewardedFail();
    EXPECT_FALSE(placement.ToBeSpawnedChips());
    EXPECT_EQ(fails, 1);

    // An empty list is reported with the same message as a missing one. The claims stay at 13:
    // twelve from the loop and one from the repeated seed.
    gifts->ObjectList.clear();
    placement.OnRewardedSuccess();
    EXPECT_EQ(log.countAny("Error at RewardedAdPrePlay: PrePlayRewardedGifts is null!"), 1u);
    EXPECT_EQ(claims, 13) << "no piece, no claim";
}

TEST(LifeShopPlacement, ReadsItsDailyCountFromTheAdsRecordAndItsCountFromTheLivesFile) {
    platform::LogCapture quiet;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    auto initializer = Settled<RewardedAdLifeShopInitializer>(
        tasks, ombrix::config::ConfigRecordRows::RewardedAdLifeShop, R"({"version":2,"maxRewardedCount":4})");
    RewardedAdDataProviderLifeShop counts;
    // The count is set on the model that the record receives below, so the record has to read it
    // from there.
    counts.Model->SetWatchedRewardedAds(1);
    // The record joins two sources: the daily cap of 4 comes from the initializer, the count of 1
    // from the model.
    auto record = std::make_shared<RewardedAdLifeShopRecord>(initializer, counts.Model);
    EXPECT_EQ(record->WatchedRewardedAdsCount(), 1);
    // The name decides where the saved count is found; under another name an existing count would
    // no longer be read.
    EXPECT_EQ(std::string(RewardedAdDataProviderLifeShop::FILE_NAME), "ral");
    ombrix::economy::lives::RewardedAdLifeShop placement(nullptr, nullptr, record);
    EXPECT_EQ(placement.TotalRewardedCount(), 4);
    EXPECT_TRUE(placement.IsRewardedEnabledOnRemote());
    // Built without a record, the placement has no cap to read and reports 0.
    EXPECT_EQ(ombrix::economy::lives::RewardedAdLifeShop(nullptr, nullptr).TotalRewardedCount(), 0)
        << "without the ads no reward a day is promised";
}

// The won level paid `coins`; with the bar in use its arrow stopped at `bar`.
struct WinCoinRig {
    using Earned = ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;

    // The members' default initializers, though written further down, run before this body, so the
    // bundles, the bus and the services exist already. The placement is made last because it takes
    // all of them.
    explicit WinCoinRig(int64_t coins, std::optional<float> bar = std::nullopt) {
        rewards->ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", coins));
        player->consumableData()->ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 500));
        // Without a bar the manager gets no offer at all, which is the case where the win's coins
        // are simply paid once more.
        manager = std::make_shared<ombrix::gameplay::integration::GameWinRewardedManager>(
            bar ? std::make_shared<ombrix::gameplay::loop::LocalRewardedOffer>() : nullptr);
        if (bar) manager->SetRewardedMultiplier(*bar);
        bus->DeclareSignal<Earned>();
        // The lambda holds `this`, so a rig has to stay where it was built; the tests keep it as a
        // local variable.
        heard = bus->Subscribe<Earned>([this](const Earned& signal) { earned.push_back(signal); });
        placement = std::make_shared<RewardedAdGameWinCoin>(attribution, ads, clock, player, rewards, manager, bus);
    }
    // The coin entry is dereferenced without a check, so the bundle must contain one. The player's
    // emptied inventory in the refusal test must not be passed here.
    static int64_t Coins(const ombrix::data::ConsumableData& bundle) { return bundle["VirtualCurrency"]->amount(); }

    std::shared_ptr<RecordingAnalyticsEvent> attribution = std::make_shared<RecordingAnalyticsEvent>();
    std::shared_ptr<ReadyOrNot> ads = std::make_shared<ReadyOrNot>();
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 14, 22, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::ConsumableData> rewards = std::make_shared<ombrix::data::ConsumableData>();
    std::shared_ptr<ombrix::gameplay::integration::GameWinRewardedManager> manager;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::vector<Earned> earned;
    platform::SignalSubscription heard;
    std::shared_ptr<RewardedAdGameWinCoin> placement;
};

TEST(WinCoinPlacement, PaysTheCoinsAgainOrTheBarsShareAndRaisesTheWinsTotal) {
    platform::LogCapture quiet;
    struct Case {
        int64_t coins;
        std::optional<float> bar;
        int64_t extra;
        float reported;
    };
    // The extra is the coins times the multiplier less one, as the win itself has been paid: 100
    // at 2.5 gives 150. For 15 at 1.5 the result is 7.5, and the fraction is dropped to give 7.
    // Without a bar the multiplier counts as 2, so 100 gives 100.
    for (const Case c : {Case{100, std::nullopt, 100, 2.0f}, Case{100, 2.5f, 150, 2.5f}, Case{15, 1.5f, 7, 1.5f}}) {
        SCOPED_TRACE(c.reported);
        // A new rig for each case, so the lists of events and signals below start empty and hold
        // exactly one entry.
        WinCoinRig rig(c.coins, c.bar);
        EXPECT_TRUE(rig.placement->CanWatchAd()) << "no cap: a ready ad is enough";
        rig.placement->RewardedAdSuccessActions();
        EXPECT_EQ(WinCoinRig::Coins(*rig.player->consumableData()), 500 + c.extra);
        // The win's own bundle is raised in place: 100 coins at 2.5 become 250.
        EXPECT_EQ(WinCoinRig::Coins(*rig.rewards), c.coins + c.extra) << "the win screen flies the new total";
        ASSERT_EQ(rig.attribution->sent().size(), 1u);
        EXPECT_EQ(rig.attribution->sent()[0].eventName, "RewardedShow_LevelWin");
        EXPECT_EQ(rig.attribution->sent()[0].parameters,
                  (RecordingAnalyticsEvent::EventListsData::TextList{{"DefaultValue", "1"}}));
        ASSERT_EQ(rig.earned.size(), 1u);
        EXPECT_EQ(rig.earned[0].Source, "LevelWin_Rewarded");
        // The signal carries only the extra coins, not the win's total.
        EXPECT_EQ(WinCoinRig::Coins(*rig.earned[0].ConsumableData), c.extra);
        const auto& lists = *rig.earned[0].EventListsData;
        // The whole multiplier is reported, not the share paid on top: 2.5 for an extra of 150 on
        // 100. The three values are exact in binary, so comparing them for equality is sound.
        EXPECT_EQ(*lists.DoubleParameters(),
                  (RecordingAnalyticsEvent::EventListsData::DoubleList{{"Multiplier", c.reported}}));
        EXPECT_TRUE(lists.Parameters()->empty());
        EXPECT_TRUE(lists.LongParameters()->empty());
        rig.ads->ready = false;
        EXPECT_FALSE(rig.placement->CanWatchAd());
    }
}

TEST(WinCoinPlacement, ARefusedTransactionGrantsNothing) {
    platform::LogCapture log;
    WinCoinRig rig(100);
    // An inventory without coins refuses a coin grant.
    rig.player->consumableData()->ConsumableItems.clear();
    // The grant is refused, so the steps that depend on it must not happen: no earning is
    // announced and the win's total stays at 100.
    rig.placement->RewardedAdSuccessActions();
    EXPECT_EQ(log.countAny("GameWin Video Rewarded Coin | Transaction failed."), 1u);
    EXPECT_EQ(log.countAny("Transaction successful"), 0u);
    EXPECT_TRUE(rig.earned.empty());
    EXPECT_EQ(WinCoinRig::Coins(*rig.rewards), 100);
    // A failed ad has a log line of its own, apart from that of a refused transaction.
    rig.placement->RewardedAdFailActions();
    EXPECT_EQ(log.countAny("GameWin Video Rewarded Coin | Fail."), 1u);
}

// A counted placement's button on a screen: made, shown or not by the placement, clicked.
struct PlacementButtons : PlayOnPlacement {
    // Puts the platform button and the placement's button on one new object and runs its first
    // frame. Construct and `setUp` come before that frame, so the component has its services and
    // settings when it starts. `clickable` then points to the newest button, and an earlier one is
    // no longer reachable through it.
    template <class Button, class Placement>
    Button& Place(std::shared_ptr<Placement> placement, const std::function<void(Button&)>& setUp = {}) {
        platform::GameObject& object = ui.Rect(Button::Tag);
        clickable = &object.addComponent<platform::Button>();
        auto& button = object.addComponent<Button>();
        button.Construct(ads, std::move(placement));
        if (setUp) setUp(button);
        ui.Step();
        return button;
    }
    UiScene ui;
    platform::Button* clickable = nullptr;
};

TEST_F(PlacementButtons, APlayOnButtonAtItsCapIsHiddenAtCreationAndAfterTheLastWatch) {
    auto placement = Make(2);
    placement->RewardedAdSuccessActions();
    placement->RewardedAdSuccessActions();
    Place<RewardedAdPlayOnStep1Button>(placement);
    EXPECT_FALSE(clickable->gameObject().activeSelf()) << "made at the day's cap";

    // One watch of the two is free again. The clock has not moved since the rewards, so no new day
    // interferes with the count set here.
    provider->Model->SetWatchedRewardedAds(1);
    Place<RewardedAdPlayOnStep1Button>(placement);
    EXPECT_TRUE(clickable->gameObject().activeSelf());
    // The ad pays out inside the click, so the count goes from 1 to 2 and the button hides before
    // Invoke returns.
    clickable->onClick.Invoke();
    // Only the click went through the ads service; the two rewards at the start were given to the
    // placement directly and left no tag.
    EXPECT_EQ(ads->tags, (std::vector<std::string>{"PlayOn"}));
    EXPECT_EQ(provider->Model->watchedRewardedAdsCount(), 2);
    EXPECT_FALSE(clickable->gameObject().activeSelf()) << "the last permitted watch";
}

TEST_F(PlacementButtons, AFailedAdIsLoggedAndTheButtonStaysWhileTheOfferDoes) {
    auto placement = Make(2);
    ads->pays = false;
    Place<RewardedAdPlayOnStep1Button>(placement);
    clickable->onClick.Invoke();
    EXPECT_EQ(quiet.countAny("RewardedAdButtonBase | Watching rewarded ad failed!"), 1u);
    EXPECT_EQ(provider->Model->watchedRewardedAdsCount(), 0);
    // A failure costs nothing: the count is 0 of 2 and an ad is still ready, so the offer holds.
    EXPECT_TRUE(clickable->gameObject().activeSelf());
    // The ad went away before the next click: the click hides the button and asks for nothing.
    ads->ready = false;
    clickable->onClick.Invoke();
    EXPECT_EQ(ads->tags.size(), 1u);
    EXPECT_FALSE(clickable->gameObject().activeSelf());
}

TEST_F(PlacementButtons, TheWinCoinOfferGoesWhenItsTimerIsFull) {
    // The rig brings an ads service and a clock of its own for the placement, while the button is
    // given the fixture's ads. Both services are ready, so only the timer can end this offer.
    WinCoinRig coins(40);
    platform::GameObject& timer = ui.Rect("Timer");
    auto& image = timer.addComponent<platform::Image>();
    Place<RewardedAdGameWinCoinButton>(coins.placement, std::function([&](RewardedAdGameWinCoinButton& button) {
                                           button.timerImage = platform::Ref<platform::Image>(&image);
                                           // The timer image fills from 0 to 1 over this many
                                           // seconds: half full after 1 second, and the offer ends
                                           // at 2.
                                           button.videoLifeTime = 2.0f;
                                       }));
    EXPECT_LT(image.fillAmount(), 0.05f);
    ui.Seconds(1.0f);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(clickable->gameObject().activeSelf());
    // Together 2.1 seconds, a little past the lifetime, so the length of a single frame does not
    // decide the result.
    ui.Seconds(1.1f);
    EXPECT_FALSE(clickable->gameObject().activeSelf());
}

}  // namespace
}  // namespace velmora_test
