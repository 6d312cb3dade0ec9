// The daily rewards row in a scene: one view per step showing claimed, claimable and locked
// steps, the free, coin and rewarded claims with their reports, the walk-through's step, the
// countdown that resets the track at the change of day, the claims that come back with it, and the
// rewarded step's watch button with its notices and looks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "foundation/analytics/EventData.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "gameplay/loop/ads/RewardedAdsServices.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "store/shop_rewards/ShopRewardsViews.h"
#include "tests/store/shop_rewards/ShopRewardsRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/WatchButtonStandIns.h"
#include "tests/ui/UiScene.h"
#include "ui/layout/ScreenParts.h"
#include "ui/texts/FloatingText.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::shoprewards;
using namespace shoprewards_rig;
using RowNames = ShopRewardsRowNames;
namespace signals = ombrix::signals;
namespace analytics = ombrix::systems::analytics::analyticsevent;

// Answers within the call itself, with exactly one of the two callbacks, so a test can check the
// result right after the click.
class ScriptedAd final : public ombrix::gameplay::integration::RewardedButtonController {
public:
    void ShowRewarded(std::function<void()> success, std::function<void()> fail, const std::string& tag) override {
        // The tag is noted before the outcome is known, so a failed showing is counted as well.
        tags.push_back(tag);
        if (watched)
            success();
        else
            fail();
    }
    bool watched = true;
    std::vector<std::string> tags;
};

// Keeps just the event names. An event without a name is noted as an empty text, so it still shows
// up in the count.
class SentEvents final : public analytics::IAnalyticsEvent {
public:
    std::shared_ptr<const analytics::EventTokenCollection> TokenCollection() const override { return nullptr; }
    void SendEvent(const analytics::EventData& event) override { names.push_back(event.EventName().value_or("")); }
    std::vector<std::string> names;
};

// Sets up all the services a row uses around a track that has already loaded. The row, the track
// and the tests share one model, so setting the model's step moves the views.
struct RowRig {
    // The signals are declared before anything subscribes to them or fires them.
    RowRig() {
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>();
        bus->DeclareSignal<signals::IShopRewardsTutorialEvent::TutorialRewardClaimed>();
        bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
        // The handler copies each signal into a list, so a test can check how many were sent and
        // what they carried. The subscription is kept in a member for as long as the rig lives.
        earned = bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& signal) {
                earns.push_back(signal);
            });
        spent = bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>(
            [this](const signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency& signal) {
                spends.push_back(signal);
            });
        auto settings = std::make_shared<ombrix::ui::texts::FloatingTextSettings>();
        // The template label stays detached from the scene. It needs both a text, which the tests
        // read back, and the floating component the provider shows it by.
        std::shared_ptr<platform::GameObject> label = platform::GameObject::createDetached("FlyText");
        ombrix::ui::PlaceScreenPart(*label, {0.0f, 0.0f}, {300.0f, 40.0f});
        ombrix::ui::ScreenLabel(*label, "", 20.0f, platform::Color::white());
        label->addComponent<ombrix::ui::texts::FloatingTextUI>();
        settings->text = label;
        texts = std::make_shared<ombrix::ui::texts::FloatingTextProvider>(settings, ui.Rect("Texts").transform(),
                                                                          container);
        // Runs with the default label, so the row has a free, a coin and a rewarded step.
        track = shared_track(track_rig.Run());
        services->manager = track;
        services->model = track_rig.model;
        services->playerData = player;
        services->uiPlayerData = uiPlayer;
        services->signalBus = bus;
        services->floatingText = texts;
        services->rewardedButtonController = ad;
        // The game's pictures always hold the unlimited items', which tell durations from counts.
        std::vector<std::string> names{
            "VirtualCurrency", "GPBooster1",      "GPBooster2",          "GPBooster3",          "GPBooster4",
            "MPPowerUp1",      "UnlimitedEnergy", "MPPowerUpUnlimited1", "MPPowerUpUnlimited2", "MPPowerUpUnlimited3"};
        std::vector<ombrix::economy::flights::VisualRef> looks;
        // Names and looks are matched by position, so both lists must grow together. The sprite is
        // named after its item, which is how a test recognises "GPBooster2_Icon" on a view.
        for (const auto& name : names) {
            auto look = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
            look->sprite.name = name + "_Icon";
            looks.push_back(look);
        }
        visuals->Load(names, looks);
        services->visuals = visuals;
        services->appsFlyer = events;
    }
    // The run hands over sole ownership, but the rig and the services both hold the manager.
    static std::shared_ptr<ShopRewardsManager> shared_track(std::unique_ptr<ShopRewardsManager> made) {
        return std::shared_ptr<ShopRewardsManager>(std::move(made));
    }
    // Built inactive and then switched on, so the row makes its views with the services already
    // in. Tests set the starting step or swap a service before calling this.
    ShopRewardsBanner& Row() {
        auto& banner = ui.Rect("ShopRewardsBanner");
        banner.setActive(false);
        auto* row = BuildShopRewardsRow(banner, services);
        banner.setActive(true);
        ui.Step();
        return *row;
    }
    // An index past the row's views throws instead of reading beyond them.
    ShopRewardStepView& View(ShopRewardsBanner& row, size_t index) { return *row.Views().at(index).get(); }
    // Reads the object's own switch, not whether its parents are active too.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }
    // Invokes the listeners directly, so the click goes through even when the button is hidden.
    // The free claim test relies on that to click a step already claimed.
    static void Click(ShopRewardStepView& view) { view.claimButton->onClick.Invoke(); }
    // An item the player has no entry for gives -1, which keeps it apart from an entry with amount
    // 0.
    int64_t Amount(const std::shared_ptr<ombrix::data::PlayerData>& who, const char* name) const {
        const auto item = (*who->consumableData())[name];
        return item ? item->amount() : -1;
    }

    // Declared first and so destroyed last, because the manager's draw callback points into it.
    TrackRig track_rig;
    UiScene ui;
    std::shared_ptr<ombrix::economy::flights::ConsumableItemUIHelper> visuals =
        std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    platform::DiContainer container;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    // 99 coins are one short of the coin step's price of 100, so the first attempt to buy it is
    // refused.
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 99},
                                                                        {"GPBooster1", 0},
                                                                        {"GPBooster2", 0},
                                                                        {"GPBooster3", 0},
                                                                        {"GPBooster4", 0},
                                                                        {"MPPowerUp1", 0}});
    // The counters' copy starts at a different amount from the player's, so a check cannot pass by
    // reading the wrong one. After paying 100 it must hold 49.
    std::shared_ptr<ombrix::data::PlayerData> uiPlayer = PlayerWithItems({{"VirtualCurrency", 149},
                                                                          {"GPBooster1", 0},
                                                                          {"GPBooster2", 0},
                                                                          {"GPBooster3", 0},
                                                                          {"GPBooster4", 0},
                                                                          {"MPPowerUp1", 0}});
    std::shared_ptr<ScriptedAd> ad = std::make_shared<ScriptedAd>();
    std::shared_ptr<SentEvents> events = std::make_shared<SentEvents>();
    std::shared_ptr<ombrix::ui::texts::FloatingTextProvider> texts;
    std::shared_ptr<ShopRewardsManager> track;
    std::shared_ptr<ShopRewardStepServices> services = std::make_shared<ShopRewardStepServices>();
    std::vector<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency> earns;
    std::vector<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency> spends;
    platform::SignalSubscription earned;
    platform::SignalSubscription spent;
};

// The scripted draw gives the default row: a free step of two items (a booster and a power-up),
// a coin step of one booster at 100 coins and a rewarded step of 50 coins; the player holds 99.
TEST(ShopRewardsRow, ShowsClaimedClaimableAndLockedStepsAndEnablingAgainMakesNoSecondRow) {
    RowRig rig;
    // Starting at step 2 puts one view in each state: step 1 claimed, step 2 claimable, step 3
    // locked.
    rig.track_rig.model->SetCurrentStep(2);
    auto& row = rig.Row();
    ASSERT_EQ(row.Views().size(), 3u);
    // Switching the row off and on enables it a second time. Both the list of views and the
    // layout's children are counted, so a leftover object would be noticed as well.
    row.gameObject().setActive(false);
    row.gameObject().setActive(true);
    EXPECT_EQ(row.Views().size(), 3u);
    EXPECT_EQ(row.layoutGroup->childCount(), 3u) << "one view per step";

    auto& claimed = rig.View(row, 0);
    EXPECT_TRUE(RowRig::Shown(claimed.claimedButton));
    EXPECT_FALSE(claimed.claimButton->gameObject().activeSelf());
    EXPECT_FALSE(RowRig::Shown(claimed.exclamationMark));
    EXPECT_TRUE(claimed.rewardImage->gameObject().activeSelf()) << "a claimed step shows what it gave";
    EXPECT_EQ(claimed.rewardImage->sprite.name, RowNames::ChestSprite) << "two items show the chest";
    EXPECT_FALSE(claimed.rewardCount->gameObject().activeSelf());

    auto& current = rig.View(row, 1);
    EXPECT_TRUE(current.claimButton->gameObject().activeSelf());
    EXPECT_TRUE(RowRig::Shown(current.exclamationMark));
    EXPECT_FALSE(RowRig::Shown(current.lockButton));
    EXPECT_FALSE(RowRig::Shown(current.claimedButton));
    EXPECT_EQ(current.holeImage->sprite.name, RowNames::UnlockedHoleSprite);
    // The cast holds because the default order puts the coin step second, at index 1.
    auto& coins = static_cast<CurrencyShopRewardStepView&>(current);
    EXPECT_EQ(coins.currencyText->text, "100");
    // The percent sign comes before the number.
    EXPECT_EQ(coins.discountText->text, "%10");
    EXPECT_TRUE(RowRig::Shown(coins.discountBadge));
    EXPECT_EQ(current.rewardImage->sprite.name, "GPBooster2_Icon");
    EXPECT_EQ(current.rewardCount->text, "+1");

    auto& locked = rig.View(row, 2);
    EXPECT_FALSE(locked.rewardImage->gameObject().activeSelf()) << "a locked step hides its reward";
    EXPECT_TRUE(RowRig::Shown(locked.lockObject));
    EXPECT_TRUE(RowRig::Shown(locked.lockButton));
    EXPECT_EQ(locked.holeImage->sprite.name, RowNames::LockedHoleSprite);

    // Every view follows the track: one step on, the coin step is claimed and the rewarded one opens.
    rig.track_rig.model->SetCurrentStep(3);
    // No frame is stepped after the model's change: the views react to it at once, within the call
    // that sets the step.
    EXPECT_FALSE(RowRig::Shown(coins.discountBadge));
    EXPECT_TRUE(RowRig::Shown(coins.claimedButton));
    EXPECT_TRUE(locked.claimButton->gameObject().activeSelf());
    EXPECT_TRUE(locked.rewardImage->gameObject().activeSelf());
    EXPECT_EQ(locked.rewardImage->sprite.name, "VirtualCurrency_Icon");
    EXPECT_EQ(locked.rewardCount->text, "+50");
}

TEST(ShopRewardsRow, TheFreeClaimGrantsReportsAdvancesAndReachesTheCountersWithoutAFlight) {
    RowRig rig;
    auto& row = rig.Row();
    auto& free = rig.View(row, 0);
    // The script's first two draws take position 2 of the three free items, MPPowerUp1, and then
    // position 1 of the two that are left, GPBooster1. These are the items the claim must grant.
    RowRig::Click(free);
    EXPECT_EQ(rig.Amount(rig.player, "GPBooster1"), 1);
    EXPECT_EQ(rig.Amount(rig.player, "MPPowerUp1"), 1);
    EXPECT_EQ(rig.Amount(rig.uiPlayer, "MPPowerUp1"), 1) << "no flight: the counters' copy still gets it";
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 2);
    // The services hold no flight here, so the claim logs that and adds the items to the counters'
    // copy itself.
    EXPECT_EQ(rig.track_rig.log.countAny(ShopRewardStepView::NoFlightLog), 1u);
    ASSERT_EQ(rig.earns.size(), 1u);
    EXPECT_EQ(rig.earns[0].Source, "ShopRewards");
    const auto& lists = *rig.earns[0].EventListsData;
    // Both lists are optional, so they are checked before being read.
    ASSERT_TRUE(lists.Parameters() && lists.LongParameters());
    EXPECT_EQ(*lists.Parameters(), (analytics::EventListsData::TextList{{"RewardType", "Free"}}));
    // The report names the step that was claimed, 1, although the model has already moved on to 2.
    EXPECT_EQ(*lists.LongParameters(), (analytics::EventListsData::LongList{{"RewardStep", 1}}));
    EXPECT_TRUE(RowRig::Shown(free.claimedButton));
    EXPECT_TRUE(rig.View(row, 1).claimButton->gameObject().activeSelf()) << "the next step opens";
    // The view is claimed by now, and a second click must neither grant nor report again.
    RowRig::Click(free);
    EXPECT_EQ(rig.earns.size(), 1u) << "a step claims once";
}

TEST(ShopRewardsRow, ACoinStepNeedsItsPriceThenSpendsItAndTheRewardedStepPlaysItsAd) {
    RowRig rig;
    rig.track_rig.model->SetCurrentStep(2);
    auto& row = rig.Row();
    auto& coins = rig.View(row, 1);
    // With 99 coins the click ends in a floating notice, and neither the coins nor the step
    // change.
    RowRig::Click(coins);
    ASSERT_TRUE(rig.texts->CurrentText());
    const auto* shown = rig.texts->CurrentText()->gameObject().getComponentInChildren<platform::UIText>(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "NOT ENOUGH COINS");
    EXPECT_EQ(rig.Amount(rig.player, "VirtualCurrency"), 99);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 2);
    // Exactly one listener means that the refused click neither removed the claim nor added it a
    // second time.
    EXPECT_EQ(coins.claimButton->onClick.ListenerCount(), 1u) << "the button keeps its claim";

    (*rig.player->consumableData())["VirtualCurrency"]->SetAmount(100);
    RowRig::Click(coins);
    EXPECT_EQ(rig.Amount(rig.player, "VirtualCurrency"), 0);
    // The price leaves the copy as well: 149 less 100 is 49.
    EXPECT_EQ(rig.Amount(rig.uiPlayer, "VirtualCurrency"), 49) << "the copy shows the price paid";
    EXPECT_EQ(rig.Amount(rig.player, "GPBooster2"), 1);
    ASSERT_EQ(rig.spends.size(), 1u);
    EXPECT_EQ(rig.spends[0].Source, "ShopRewards");
    // The amount is reported as a positive 100, not as a change of -100.
    EXPECT_EQ((*rig.spends[0].ConsumableData)["VirtualCurrency"]->amount(), 100);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 3);

    auto& video = rig.View(row, 2);
    // An ad that is not watched to its end must leave the step open for another try.
    rig.ad->watched = false;
    RowRig::Click(video);
    EXPECT_EQ(rig.track_rig.log.countAny(RewardedShopRewardStepView::FailLog), 1u);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 3);
    rig.ad->watched = true;
    RowRig::Click(video);
    // Both clicks asked for an ad and left a tag, but the event below is sent just once, for the
    // ad that was watched.
    EXPECT_EQ(rig.ad->tags, (std::vector<std::string>{"ShopRewards", "ShopRewards"}));
    EXPECT_EQ(rig.events->names, (std::vector<std::string>{"RewardedShow_ShopRewards"}));
    // The purchase left the player with 0 coins, so all 50 come from this step.
    EXPECT_EQ(rig.Amount(rig.player, "VirtualCurrency"), 50);
    // After the last of three steps the model stands at 4, one past the row, which leaves no step
    // to claim.
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 4);
    // The coin step reported an earning for its booster before this one, so the rewarded claim is
    // the second entry.
    ASSERT_EQ(rig.earns.size(), 2u);
    EXPECT_EQ(rig.earns[1].EventListsData->Parameters()->front().second, "Rewarded");
}

TEST(ShopRewardsRow, TheRewardedStepsWatchButtonFloatsItsNoticeOverItselfAndWearsTheAdsLook) {
    RowRig rig;
    auto ads = std::make_shared<LoadingRewardedAds>();
    auto network = std::make_shared<SwitchableNetwork>();
    // As the map makes it: one service for the row, with no anchor of its own.
    rig.services->rewardedButtonController = std::make_shared<ombrix::gameplay::loop::AdsRewardedButtonController>(
        ads,
        std::make_shared<ombrix::ui::texts::FlyTextProvider>(ombrix::gameplay::loop::RewardedNoticeTemplate(),
                                                             rig.container),
        platform::Ref<platform::Transform>(), network);
    rig.track_rig.model->SetCurrentStep(3);
    auto& row = rig.Row();
    auto& video = rig.View(row, 2);
    auto& button = video.claimButton->gameObject();
    // No ad is loaded yet, so both pictures of the button wear their negative look.
    EXPECT_EQ(WatchButtonLook(button), "Rewarded_Button_Negative Rewarded_Watch_Negative");
    RowRig::Click(video);
    EXPECT_EQ(FloatingNotices(button), std::vector<std::string>{"ads_not_ready"});
    network->online = false;
    // Enough frames for the first notice to go, so that the list below holds the second one alone.
    rig.ui.Step(120);
    RowRig::Click(video);
    EXPECT_EQ(FloatingNotices(button), std::vector<std::string>{"no_internet_connection"});
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 3) << "no ad, no reward";

    // The button changes its look as soon as the ad loads, without a frame in between.
    ads->Load();
    EXPECT_EQ(WatchButtonLook(button), "Rewarded_Button_Positive Rewarded_Watch_Positive");
    RowRig::Click(video);
    // One tag after three clicks: the two refused ones never got as far as showing an ad.
    EXPECT_EQ(ads->tags, std::vector<std::string>{"ShopRewards"});
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 4);
}

TEST(ShopRewardsRow, TheCountdownResetsTheTrackAtMidnightAndTheNewDaysStepCanBeClaimed) {
    RowRig rig;
    auto& row = rig.Row();
    // Claiming first moves the track off step 1, so the return to 1 after midnight is a visible
    // change.
    RowRig::Click(rig.View(row, 0));
    ASSERT_EQ(rig.track_rig.model->CurrentStep(), 2);
    auto* timer = row.gameObject().getComponentInChildren<ShopRewardsTimer>();
    ASSERT_TRUE(timer);
    // Long enough for the countdown to refresh its text. The rig's clock stands still meanwhile,
    // so noon leaves exactly twelve hours.
    rig.ui.Seconds(1.5f);
    EXPECT_EQ(timer->text->text, "12h 00m") << "noon on the day";
    // One minute before the change of day, the timer sees a small remainder that is still above
    // zero.
    rig.track_rig.clock->present = Day(10, 23).AddMinutes(59);
    rig.ui.Seconds(1.5f);
    const int64_t dayBefore = rig.track_rig.model->RewardSetDate();
    // The clock jumps to half a minute past midnight, so the timer never sees a remainder of
    // exactly zero. The reset must come from noticing that the day has changed.
    rig.track_rig.clock->present = Day(11, 0).AddSeconds(30);
    rig.ui.Seconds(1.5f);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 1) << "the jump over midnight resets the track";
    EXPECT_GT(rig.track_rig.model->RewardSetDate(), dayBefore);
    // The view is fetched again after the reset, and its claim has to work and not just look open.
    auto& free = rig.View(row, 0);
    EXPECT_TRUE(free.claimButton->gameObject().activeSelf());
    RowRig::Click(free);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 2) << "the reset gave the claim back";

    // Zero is a case of the timer itself, as the formatting function alone would give "00m 00".
    timer->UpdateText(0);
    EXPECT_EQ(timer->text->text, "Finished");
    // 90061 seconds are one day, one hour, one minute and one second. With a day present, just
    // days and hours are shown.
    timer->UpdateText(90061);
    EXPECT_EQ(timer->text->text, "1d 01h");
}

// The level's store is a popup: its window, copied from the template, makes its own step views
// when it opens, claims with them and takes the new day's steps at a reset.
TEST(ShopRewardsRow, AWindowCopiedFromAPopupsTemplateMakesItsOwnViewsAndFollowsTheReset) {
    RowRig rig;
    // The template is detached from the scene, so it never opens and makes no views of its own.
    std::shared_ptr<platform::GameObject> banner = platform::GameObject::createDetached("ShopRewardsBanner");
    ombrix::ui::AnchorScreenPart(*banner, {0.0f, 0.0f}, {1.0f, 0.3f});
    ASSERT_TRUE(BuildShopRewardsRow(*banner, rig.services));
    // The copy has to bring the row's services along, because nothing constructs it again after
    // this.
    auto& window = rig.ui.scene.instantiate(*banner, &rig.ui.Canvas());
    rig.ui.Step();
    auto* row = window.getComponent<ShopRewardsBanner>();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Views().size(), 3u);
    EXPECT_EQ(row->layoutGroup->childCount(), 3u);
    EXPECT_TRUE(banner->getComponent<ShopRewardsBanner>()->Views().empty()) << "the template makes none";
    auto& free = rig.View(*row, 0);
    RowRig::Click(free);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 2);
    EXPECT_TRUE(RowRig::Shown(free.claimedButton));
    // The reset is called on the track directly, with no timer involved, so the window has to hear
    // it by itself.
    rig.track->Reset();
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 1);
    // The reference taken before the reset is still used here: the existing view takes the new
    // day's step instead of being replaced.
    EXPECT_TRUE(free.claimButton->gameObject().activeSelf());
    RowRig::Click(free);
    EXPECT_EQ(rig.track_rig.model->CurrentStep(), 2) << "the window heard the reset and claims the new day's step";
}

TEST(ShopRewardsRow, TheWalkThroughsStepHasMovedTheTrackOnBeforeItSaysItsRewardLanded) {
    RowRig rig;
    auto& object = rig.ui.Rect("TutorialStep");
    // Kept inactive until the claim button and the services are set, since the view is set up from
    // them when it is switched on.
    object.setActive(false);
    auto& claim = rig.ui.Rect("Claim", &object);
    auto& view = object.addComponent<ShopRewardsTutorialStep>();
    view.isTutorialStep = true;
    view.claimButton = &claim.addComponent<platform::Button>();
    view.Construct(rig.services);
    // No step is numbered 0, so the value would show that the signal was never heard.
    int32_t stepWhenHeard = 0;
    // The step is read inside the handler. Reading it after the click would give 2 whichever of
    // the two came first, the signal or the model's advance.
    auto heard = rig.bus->Subscribe<signals::IShopRewardsTutorialEvent::TutorialRewardClaimed>(
        [&] { stepWhenHeard = rig.track_rig.model->CurrentStep(); });
    object.setActive(true);
    EXPECT_EQ(view.StepIndex, 1) << "the walk-through shows the first step";
    RowRig::Click(view);
    EXPECT_EQ(stepWhenHeard, 2);
    EXPECT_EQ(rig.Amount(rig.player, "MPPowerUp1"), 1);
}

}  // namespace
}  // namespace velmora_test
