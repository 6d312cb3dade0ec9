// The reward area of an endless-treasure step and the lock and cover of a step view: how a reward
// list is laid out in icons and chests, what they show, where a chest's popover opens, what a
// claim puts on the counters' copy (also the items no slot shows), the rewarded placement of the
// feature, and the padlock's and cover's clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"
#include "features/live_events/endless_treasure/RewardedAdTreasure.h"
#include "foundation/data/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/features/live_events/endless_treasure/EndlessTreasureFixture.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace velmora_test::treasure {
namespace {

const std::vector<std::string> kNames = {"VirtualCurrency", "GPBooster1", "GPBooster2", "GPBooster3",  "MPPowerUp1",
                                         "MPPowerUp2",      "MPPowerUp3", "Energy",     "MetaCurrency"};

// Item i has the amount i + 1 and takes its name from the nine in turn, so item 9 is
// "VirtualCurrency" again, with 10. Different amounts make a lost or doubled item show in a sum.
ombrix::data::ConsumableData Rewards(size_t count) {
    ombrix::data::ConsumableData rewards;
    for (size_t i = 0; i < count; ++i)
        rewards.ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>(kNames[i % kNames.size()], static_cast<int64_t>(i + 1)));
    return rewards;
}

struct RewardArea {
    // No flight controller is put into the services, so a claim in this area goes straight to the
    // counters. Construct comes before any reward is set, as the content gets its pictures, chests
    // and popovers from the services.
    RewardArea() {
        services.rewards.visuals = flights.Visuals();
        services.rewards.uiPlayerData = shown;
        services.rewards.chests = live::ShippedEndlessTreasureChests();
        services.rewards.popovers = std::make_shared<ombrix::ui::popovers::PopoverProvider>(container);
        content = &ui.Rect("Rewards", nullptr, {300, 120}, false).addComponent<live::EndlessTreasureRewardsContent>();
        content->Construct(services);
    }
    // "I" for an icon, "C<n>" for a chest of n items, in slot order.
    std::string Layout() const {
        std::string layout;
        for (const auto& entry : content->endlessTreasureClaimList()) {
            if (!layout.empty()) layout += " ";
            // Icons and chests share one list; a slot is a chest when its object has the chest
            // component.
            layout += entry->gameObject().getComponent<live::EndlessTreasureChest>()
                          ? "C" + std::to_string(entry->Items().ConsumableItems.size())
                          : "I";
        }
        return layout;
    }

    // The consumable catalogue the pictures are looked up by, as the game ships it.
    platform::ScopedResources shipped{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    UiScene ui;
    platform::DiContainer container;
    ombrix::economy::flights::InOutAssets flights;
    // The copy of the inventory that the counters show. It starts with no items, so whatever it
    // holds later came from a claim.
    std::shared_ptr<ombrix::data::PlayerData> shown = PlayerWithItems({});
    live::EndlessTreasureViewServices services;
    live::EndlessTreasureRewardsContent* content = nullptr;
};

TEST(EndlessTreasureRewards, ItemsAreLaidOutInIconsAndChestsScaledByTheSlotsUsed) {
    struct Case {
        size_t items;
        const char* layout;
        float scale;
        size_t unshown;
    };
    // There are three slots and a chest takes up to four items. 7 items are 1 + 4 + 2 and 12 fill
    // three chests. 13 would need more, so an icon and two chests show nine and the other four are
    // kept as unshown. The scale follows the slots used, not the items: one gives 1, two 0.8 and
    // three 0.6.
    for (const Case& c : {Case{0, "", 1.0f, 0}, Case{1, "I", 1.0f, 0}, Case{2, "I I", 0.8f, 0},
                          Case{3, "I I I", 0.6f, 0}, Case{4, "I I C2", 0.6f, 0}, Case{7, "I C4 C2", 0.6f, 0},
                          Case{12, "C4 C4 C4", 0.6f, 0}, Case{13, "I C4 C4", 0.6f, 4}}) {
        RewardArea area;
        area.content->SetRewardContent(Rewards(c.items), 0);
        EXPECT_EQ(area.Layout(), c.layout) << c.items << " items";
        EXPECT_EQ(area.content->Unshown().ConsumableItems.size(), c.unshown) << c.items << " items";
        for (const auto& entry : area.content->endlessTreasureClaimList())
            EXPECT_NEAR(entry->transform().localScale().x, c.scale, 1e-5f) << c.items << " items";
    }
    RewardArea full;
    // Turned off before the rewards are set. Three used slots would otherwise bring the scale down
    // to 0.6.
    full.content->shouldAdjustScale = false;
    full.content->SetRewardContent(Rewards(3), 0);
    EXPECT_NEAR(full.content->endlessTreasureClaimList().back()->transform().localScale().x, 1.0f, 1e-5f)
        << "a template that does not adjust keeps its scale";
}

TEST(EndlessTreasureRewards, AnIconShowsItsPictureAndAmountAndAChestOneOfTheChestPictures) {
    RewardArea area;
    area.content->SetRewardContent(Rewards(4), 0);
    const auto& list = area.content->endlessTreasureClaimList();
    // Four items make two icons and a chest of two, so the chest is at index 2.
    ASSERT_EQ(list.size(), 3u);
    auto* icon = list[0]->gameObject().getComponent<live::EndlessTreasureRewardIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->_amountText->text, "+1");
    const auto coins = area.flights.Visuals()->Find("VirtualCurrency");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(icon->_image->sprite.name, coins->sprite.name);
    // Two empty names would be equal too, so the check above proves nothing without this one.
    EXPECT_FALSE(icon->_image->sprite.name.empty());
    auto* chest = list[2]->gameObject().getComponent<live::EndlessTreasureChest>();
    ASSERT_NE(chest, nullptr);
    // rfind with position 0 looks only at the start of the name, so 0 means that the name begins
    // with the prefix. Which of the pictures it is stays open.
    EXPECT_EQ(chest->endlessTreasureChestImage->sprite.name.rfind("EndlessTreasure_Chest_", 0), 0u);

    // The same step draws the same picture each time its row is built.
    RewardArea again;
    // A separate area with the same rewards and the same step order, 0. The picture must depend on
    // the order alone, or a chest would change its look when its row is built again.
    again.content->SetRewardContent(Rewards(4), 0);
    EXPECT_EQ(again.content->endlessTreasureClaimList()[2]
                  ->gameObject()
                  .getComponent<live::EndlessTreasureChest>()
                  ->endlessTreasureChestImage->sprite.name,
              chest->endlessTreasureChestImage->sprite.name);

    live::EndlessTreasureChestHelper pictures;
    EXPECT_TRUE(pictures.GetChestObject(3).name.empty()) << "no pictures, none shown";
    pictures.defaultEndlessTreasureChestList = {platform::Sprite{"A"}, platform::Sprite{"B"}};
    // The steps per picture are still 0 here. The helper must not divide by that and gives the
    // first picture for every order.
    EXPECT_EQ(pictures.GetChestObject(9).name, "A") << "no steps per picture: the first";
    pictures.endlessTreasureChestStep = 5;
    // With five steps to a picture the index is order / 5: 4 gives 0 and "A", 5 gives 1 and "B".
    // 500 gives 100, which is held to the last index, 1.
    EXPECT_EQ(pictures.GetChestObject(4).name, "A");
    EXPECT_EQ(pictures.GetChestObject(5).name, "B");
    EXPECT_EQ(pictures.GetChestObject(500).name, "B") << "past the list: the last";
}

TEST(EndlessTreasureRewards, AChestAtHalfTheScreenOpensItsPopoverOnTheLeftPlace) {
    RewardArea area;
    auto& panel = area.ui.Rect("Panel");
    auto& popover = ombrix::economy::flights::MakeRewardPopoverTemplate(panel, area.flights.Visuals(), 4);
    auto& left = area.ui.Rect("Left", &panel, {1, 1}, false);
    auto& right = area.ui.Rect("Right", &panel, {1, 1}, false);
    area.content->chestPopover = &popover;
    area.content->popoverLeftTransform = &left.transform();
    area.content->popoverRightTransform = &right.transform();
    // Six items are laid out as two icons and a chest of four, so index 2 is the chest and its
    // popover has four rewards to show.
    area.content->SetRewardContent(Rewards(6), 0);
    auto* chest = area.content->endlessTreasureClaimList()[2]->gameObject().getComponent<live::EndlessTreasureChest>();
    ASSERT_NE(chest, nullptr);
    auto& arrow = area.ui.Rect("Arrow", nullptr, {1, 1}, false);
    // The test's own object takes the place of the arrow, so the side of the screen can be chosen
    // by moving it.
    chest->popoverArrowPosition = &arrow.transform();

    // The middle itself counts as the right half. The popover then goes to the left place, so that
    // it opens towards the inside of the screen.
    arrow.transform().setPosition({400.0f, 300.0f, 0.0f});  // half of the 800-pixel screen
    EXPECT_TRUE(chest->IsThatInfoTransformAtRightOfTheScreen());
    chest->ShowInfo();
    auto* shown = area.services.rewards.popovers->current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().parent(), &left.transform());
    int rewards = 0;
    // Only places that are set and active are counted; a place left over for a smaller chest would
    // be inactive.
    for (const auto& place : shown->_rewardObjects) rewards += place && place->activeSelf() ? 1 : 0;
    EXPECT_EQ(rewards, 4) << "the chest's four items";

    arrow.transform().setPosition({399.0f, 300.0f, 0.0f});
    // The side is worked out again on each call. One pixel to the left is enough to move the
    // popover to the right place.
    chest->ShowInfo();
    ASSERT_NE(area.services.rewards.popovers->current(), nullptr);
    EXPECT_EQ(area.services.rewards.popovers->current()->transform().parent(), &right.transform());
}

TEST(EndlessTreasureRewards, AClaimWithoutAFlightPutsEveryItemOnTheCountersIncludingTheUnshown) {
    RewardArea area;
    area.content->SetRewardContent(Rewards(13), 0);
    // With no flight controller there is no landing to wait for, so the amounts are on the copy as
    // soon as this returns.
    area.content->RewardContentClaimAnimation();
    // 13 items over nine names: amounts i + 1 for item i, a name's amounts summed.
    const auto& copy = *area.shown->consumableData();
    int64_t total = 0;
    for (const auto& name : kNames) {
        const auto item = copy[name];
        // A name the copy doesn't hold counts as 0, so a lost item shows up as a wrong total and
        // not as a crash.
        total += item ? item->amount() : 0;
    }
    // The amounts 1 to 13 add up to 91. Granting just the nine items in the slots would fall short
    // of that.
    EXPECT_EQ(total, 13 * 14 / 2) << "the four items no slot shows are still granted";
    // Items 0 and 9 share this name, so their amounts are added and the second does not replace
    // the first.
    EXPECT_EQ(copy["VirtualCurrency"]->amount(), 1 + 10);
}

// A flight that notes its starts and kills.
class NotedFlight final : public ombrix::economy::flights::InOutController {
public:
    // Only the layer is noted. The end action is not called, so a flight begun here doesn't land
    // by itself and a kill can come only from the content.
    void StartInoutSequence(const ombrix::data::ConsumableData&, platform::Vector3, EndAction&,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences>, const std::string&,
                            int layerOrder) override {
        layers.push_back(layerOrder);
    }
    void KillSequence(ombrix::utilities::common::CoroutineRunner*) override { ++kills; }

    std::vector<int> layers;
    int kills = 0;
};

TEST(EndlessTreasureRewards, OnlyTheChainPopupClosingFirstAfterAClaimStopsItsFlights) {
    // Both rounds open the chain popup and claim; they differ in whether another popup lies on top
    // and closes first.
    for (const bool otherFirst : {false, true}) {
        SCOPED_TRACE(otherFirst);
        TreasureRig rig;
        PopupStack stack;
        stack.Add(live::EndlessTreasurePopupNames::Three);
        stack.Add("Other");
        const auto flight = std::make_shared<NotedFlight>();
        live::EndlessTreasureViewServices services;
        services.buttons.systemController = rig.sharedRules();
        services.buttons.popups = stack.manager;
        services.rewards.floatInOutController = flight;
        services.rewards.references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
        auto& content =
            stack.ui.Rect("Rewards", nullptr, {300, 120}, false).addComponent<live::EndlessTreasureRewardsContent>();
        content.Construct(services);
        content.SetRewardContent(Rewards(4), 0);
        // The popup is open and has had its 30 steps before the claim, as the content listens for
        // a popup closing after it.
        stack.manager->OpenPopup(live::EndlessTreasurePopupNames::Three, true);
        stack.ui.Step(30);
        if (otherFirst) {
            stack.manager->OpenPopup("Other", true);
            stack.ui.Step(30);
        }
        content.RewardContentClaimAnimation();
        // One flight for each slot, not for each item: four items are in three slots, and the
        // chest flies as one.
        EXPECT_EQ(flight->layers, (std::vector<int>{20, 20, 20})) << "two icons and a chest fly";
        if (otherFirst) {
            stack.manager->ClosePopup("Other");
            stack.ui.Step(30);
        }
        stack.manager->ClosePopup(live::EndlessTreasurePopupNames::Three);
        stack.ui.Step(30);
        // The content acts on the first closing after a claim. If that is "Three", all three
        // flights are killed. If it is "Other", the listening is used up and the later closing of
        // "Three" stops nothing.
        EXPECT_EQ(flight->kills, otherFirst ? 0 : 3);
    }
}

// The row of a "Three" treasure whose steps are all covered, built on a panel.
struct CoveredRow {
    CoveredRow() {
        auto three = Treasure("Three", "FRPFRP");
        // All steps are marked, the first included, so the test can tell a step that is covered in
        // the data from one whose cover is shown.
        for (auto& step : three.TreasureDataModelList) step.IsItCovered = true;
        // The list is replaced before sharedRules() makes the chain; done later, the chain would
        // have begun on the uncovered steps.
        rig.list->defaultEvent = std::make_shared<live::LiveEventData>(
            live::LiveEventDataKeyToAddressDictionary(), TreasureText({three, Treasure("Six", "FFRPFFRP", 6)}));
        auto& panel = ui.Rect("Panel");
        auto& group = ui.Rect("Steps", &panel);
        popup = &panel.addComponent<live::EndlessTreasureThreeLayoutPopupUI>();
        popup->StepGroupTransform = &group;
        // Four positions, 170 apart, for a row of three step views.
        popup->StepTransformList = {{-170, 0}, {0, 0}, {170, 0}, {340, 0}};
        live::EndlessTreasureViewServices services;
        services.buttons.systemController = rig.sharedRules();
        // Each clip lasts half a second. The waits in the test are chosen around that, so a change
        // here calls for a change there.
        auto clips = std::make_shared<live::EndlessTreasureLockAndCoverClips>();
        clips->unlock = 0.5f;
        clips->openCover = 0.5f;
        clips->lockShake = 0.5f;
        services.clips = clips;
        // Comes last, since the row is built from the group, the positions and the clips set
        // above.
        popup->Construct(services);
    }
    // The shake swings to both sides, so the sign is dropped and any turn counts as more than 0.
    static float Turn(const platform::GameObject& part) { return std::abs(part.transform().localRotation().z); }
    // The part must have an Image; the pointer is used without a check.
    static float Alpha(const platform::GameObject& part) { return part.getComponent<platform::Image>()->color().a; }

    // Declared before ui, so the scene and its views are destroyed first, while the rules they use
    // are still there.
    TreasureRig rig;
    UiScene ui;
    live::EndlessTreasurePopupUIBase* popup = nullptr;
};

TEST(EndlessTreasureStepLook, APadlockShakesAndOpensOnItsClipsAndTheCoverRollsUpBeforeItGoes) {
    CoveredRow row;
    // Six steps in the treasure but three views, one for each place of the layout. Index 0 is the
    // step the player stands at.
    ASSERT_EQ(row.popup->stepUIBaseList.size(), 3u);
    auto& current = *row.popup->stepUIBaseList[0];
    EXPECT_FALSE(current.lockObjectAnimator->gameObject().activeSelf()) << "the current step has no padlock";
    auto& next = *row.popup->stepUIBaseList[1];
    auto& lock = next.lockObjectAnimator->gameObject();
    auto& cover = next.coveredAnimator->gameObject();
    ASSERT_TRUE(lock.activeSelf());
    ASSERT_TRUE(cover.activeSelf()) << "a later covered step shows its cover";

    // Starts the shake alone. After 0.1 s of the 0.5 s clip the padlock is turned; after 0.7 s the
    // clip is over and it must be straight again, or the opening would start from a crooked one.
    next.lockObjectAnimator->SetTrigger("LockShake");
    row.ui.Seconds(0.1f);
    EXPECT_GT(CoveredRow::Turn(lock), 1e-3f) << "the shake turns the padlock";
    row.ui.Seconds(0.6f);
    EXPECT_LT(CoveredRow::Turn(lock), 1e-3f) << "and dies away with its clip";

    next.StartUnlockAnimations();
    // Halfway through the clips. Both parts must still be active here: switching them off at once
    // would hide the animation, and the fading and rolling checked below would not be seen.
    row.ui.Seconds(0.25f);
    EXPECT_TRUE(lock.activeSelf()) << "the padlock opens on its clip before it goes";
    EXPECT_LT(CoveredRow::Alpha(lock), 0.9f);
    EXPECT_TRUE(cover.activeSelf());
    EXPECT_LT(cover.transform().localScale().y, 0.9f) << "the cover rolls up";
    // 0.65 s in all, past the end of both clips, so both objects are switched off by now.
    row.ui.Seconds(0.4f);
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_FALSE(cover.activeSelf());
    const auto& record = next.coveredAnimator->triggerRecord();
    // The record is searched, not compared as a whole, so other triggers in it do no harm.
    EXPECT_NE(std::find(record.begin(), record.end(), "OpenCoverObject"), record.end());
}

TEST(EndlessTreasureRewardedAd, ItAnswersTheAdServiceAndTellsTheRulesOfAWatchedAd) {
    TreasureRig rig;
    // Readiness is a flag that the test flips, and showing an interstitial does nothing, so no
    // real ad service is needed.
    struct ReadyAds final : ombrix::gameplay::loop::AdsController {
        void ShowInterstitialAds(std::function<void()>, std::function<void()>, const std::string&,
                                 const std::string&) override {}
        bool IsRewardedAdReady(const std::string& unit) const override { return ready && unit.empty(); }
        bool ready = false;
    };
    const auto ads = std::make_shared<ReadyAds>();
    live::RewardedAdTreasure placement(ads, rig.clock, rig.sharedRules());
    // The same placement is asked before and after the flag changes, so it must put the question
    // to the service each time and not keep the first answer.
    EXPECT_FALSE(placement.CanWatchAd());
    ads->ready = true;
    EXPECT_TRUE(placement.CanWatchAd());
    EXPECT_TRUE(placement.IsRewardedEnabledOnRemote());
    EXPECT_TRUE(placement.HasRemainingRewardedAd());
    EXPECT_EQ(placement.TotalRewardedCount(), 0);
    int watched = 0;
    const auto heard = rig.rules().OnEndlessTreasureRewardedWatchedAction.connect([&] { ++watched; });
    placement.RewardedAdSuccessActions();
    // Called after the success and before the check, so a count of 1 covers both: a watched ad
    // raises the rules' action once, and a failed one doesn't raise it.
    placement.RewardedAdFailActions();
    EXPECT_EQ(watched, 1);
}

}  // namespace
}  // namespace velmora_test::treasure
