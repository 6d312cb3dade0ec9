// The play-on bar in a scene: its steps through the items, giving up on the last one, the free
// first play-on, the offer groups, the banner's view count, the extra-moves animation and the
// items that fill themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "offers/playon/PlayOnBarUI.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "tests/offers/playon/PlayOnFixture.h"

namespace velmora_test {

namespace {

using ombrix::playon::PlayOnBarItem;
using ombrix::playon::PlayOnStep2BarUI;

// The tests raise the inherited claim-fail event themselves. By default no ad can be shown, so a
// bar offers coins unless a test sets canShow before building it.
class BarTestRewarded final : public ombrix::store::PlayOnRewardedManager {
public:
    void FirePlayOnSuccessEvent(int32_t) override {}
    bool CanShowRewarded() const override { return canShow; }
    bool canShow = false;
};

// The fixture holds one of these for all its bars, so the views add up from one bar to the next as
// they would across several play-ons.
class BarTestBanner final : public ombrix::playon::IPlayOnBannerViews {
public:
    bool IsBought() const override { return bought; }
    int32_t NumberOfViews() const override { return views; }
    void SetNumberOfViews(int32_t value) override { views = value; }
    bool bought = false;
    int32_t views = 0;
};

// The event is available throughout, so whether its item can open turns on completes alone.
class BarTestDailyEvent final : public ombrix::playon::IPlayOnDailyEvent {
public:
    bool IsEventAvailable() const override { return true; }
    int32_t TempProgress() const override { return 2; }
    bool WouldCompleteCurrentStep() const override { return completes; }
    std::string EventIcon() const override { return "ChipRed"; }
    std::optional<ombrix::playon::PlayOnDailyEventStep> CurrentStep() const override { return std::nullopt; }
    bool completes = false;
};

// The services and the doubles outlive each bar. Failures, sounds and views therefore carry over
// within a test unless it resets them.
struct PlayOnBarFixture : ::testing::Test {
    PlayOnServices services;
    std::shared_ptr<BarTestRewarded> rewarded = std::make_shared<BarTestRewarded>();
    std::shared_ptr<BarTestBanner> banner = std::make_shared<BarTestBanner>();

    // Plain pointers into the scene, owning nothing. They must not be used once the root has been
    // destroyed.
    struct Bar {
        platform::GameObject* root = nullptr;
        PlayOnStep2BarUI* ui = nullptr;
        platform::Button* close = nullptr;
        std::vector<platform::GameObject*> items;
        platform::GameObject* section1 = nullptr;
        platform::GameObject* background = nullptr;
        platform::GameObject* hand = nullptr;
        platform::Button* next = nullptr;
        platform::UIText* coins = nullptr;
        platform::UIText* speech = nullptr;
        platform::UIText* moveText = nullptr;

        bool Shown(size_t index) const { return items[index]->activeSelf(); }
        // Checked beside Shown, which alone would miss an earlier item left visible next to the
        // new one.
        size_t ShownCount() const {
            size_t shown = 0;
            for (auto* item : items) shown += item->activeSelf() ? 1 : 0;
            return shown;
        }
    };

    // A bar with `count` plain items (the daily-event item at `dailyAt` when given), built inactive
    // like a template and then shown, as the popup stack shows its window.
    Bar Build(size_t count, int dailyAt = -1, std::shared_ptr<BarTestDailyEvent> daily = nullptr) {
        Bar bar;
        auto& ui = services.ui;
        bar.root = &ui.Rect("Bar_PlayOn");
        // The whole tree is wired while the root is inactive, and activation comes last, so the
        // bar first runs with its references set and its services given.
        bar.root->setActive(false);
        auto& closeObject = ui.Rect("Close", bar.root);
        bar.close = &closeObject.addComponent<platform::Button>();
        auto& description = ui.Rect("Description", bar.root).addComponent<platform::UIText>();
        auto& standard = ui.Rect("Standard", bar.root);
        auto& rewardedGroup = ui.Rect("Rewarded", bar.root);
        auto& free = ui.Rect("Free", bar.root);
        auto& section = free.addComponent<ombrix::playon::PlayOnFreeCoinSectionController>();
        bar.section1 = &ui.Rect("Section1", &free);
        // Hidden at first, so a test that finds it active knows the section controller showed it.
        // The background and the hand below start hidden for the same reason.
        bar.section1->setActive(false);
        bar.coins = &ui.Rect("Coins", bar.section1).addComponent<platform::UIText>();
        bar.speech = &ui.Rect("Speech", bar.section1).addComponent<platform::UIText>();
        bar.next = &ui.Rect("Next", bar.section1).addComponent<platform::Button>();
        bar.background = &ui.Rect("Bg", &free);
        bar.hand = &ui.Rect("Hand", &free);
        bar.background->setActive(false);
        bar.hand->setActive(false);
        section.freeCoinText = platform::Ref<platform::UIText>(bar.coins);
        section.gameCharacterSpeechText = platform::Ref<platform::UIText>(bar.speech);
        section.freePlayOnSection1 = platform::Ref<platform::GameObject>(bar.section1);
        section.freePlayOnSection2BgAndHandObjects = {platform::Ref<platform::GameObject>(bar.background),
                                                      platform::Ref<platform::GameObject>(bar.hand)};
        section.freePlayOnSection1NextButton = platform::Ref<platform::Button>(bar.next);
        section.Construct(services.priceProvider);
        auto& moveGroup = ui.Rect("Moves", bar.root);
        bar.moveText = &moveGroup.addComponent<platform::UIText>();
        // The animation test compares with this text to tell when the label changes to the granted
        // moves.
        bar.moveText->text = "+5";
        auto& extra = moveGroup.addComponent<ombrix::playon::ExtraMovesAnimationController>();
        extra.moveGroupText = platform::Ref<platform::UIText>(bar.moveText);
        extra.Construct(services.moves);
        auto& items = ui.Rect("Items", bar.root);
        for (size_t i = 0; i < count; ++i) {
            auto& object = ui.Rect("Item" + std::to_string(i), &items);
            object.setActive(false);
            PlayOnBarItem* item = nullptr;
            // The index is cast to int so that the default of -1 matches no item. Comparing it
            // with a size_t directly would convert -1 to a huge unsigned value.
            if (static_cast<int>(i) == dailyAt) {
                auto& dailyItem = object.addComponent<ombrix::playon::PlayOnItemDailyEvent>();
                dailyItem.Construct(daily);
                item = &dailyItem;
            } else {
                item = &object.addComponent<PlayOnBarItem>();
            }
            // The fixture's texts come back as "Text of " and this key, which lets a test see
            // whose description is on show.
            item->description = "Description_Item" + std::to_string(i);
            bar.items.push_back(&object);
        }
        // The bar is handed no list of items; they only sit below its root. They are therefore all
        // in place before the bar is added and shown.
        bar.ui = &bar.root->addComponent<PlayOnStep2BarUI>();
        bar.ui->closeButton = platform::Ref<platform::Button>(bar.close);
        bar.ui->descriptionText = platform::Ref<platform::UIText>(&description);
        bar.ui->standardPlayOnGroup = platform::Ref<platform::GameObject>(&standard);
        bar.ui->rewardedPlayOnGroup = platform::Ref<platform::GameObject>(&rewardedGroup);
        bar.ui->playOnFreeCoinSectionController =
            platform::Ref<ombrix::playon::PlayOnFreeCoinSectionController>(&section);
        bar.ui->extraMovesAnimationController = platform::Ref<ombrix::playon::ExtraMovesAnimationController>(&extra);
        // The doubles are shared with the fixture, so a test can change or raise them while the
        // bar is alive.
        bar.ui->Construct(services.bus, services.moves, services.counts, services.audio, rewarded, banner);
        bar.root->setActive(true);
        return bar;
    }
    // A step takes three frames: the wait or hide, the show, the advance.
    void Settle() { services.ui.Step(4); }
    // One press followed by a whole step. Tests that need a press in the middle of a step invoke
    // onClick themselves.
    void Press(Bar& bar) {
        bar.close->onClick.Invoke();
        Settle();
    }
    // Compares whole entries, so the names below carry the same leading word as the recorded ones.
    size_t Count(const std::string& sound) const {
        return static_cast<size_t>(std::count(services.sounds.begin(), services.sounds.end(), sound));
    }
};

constexpr const char* openSound = "sound PlayOnSounds/PlayOnOpen";
constexpr const char* closeSound = "sound PlayOnSounds/PlayOnClose";

TEST_F(PlayOnBarFixture, EachCloseShowsTheNextItemAndThePressOnTheLastGivesUp) {
    // With one item the first is also the last, so the very first press gives up. With three, two
    // presses move on and the third gives up.
    for (const size_t count : {size_t{1}, size_t{3}}) {
        // A paid play-on, because the free one hides the close button and runs its own section.
        services.PaidPlayer();
        services.failures = 0;
        services.sounds.clear();
        Bar bar = Build(count);
        // Checked before any frame passes: the opening sound belongs to showing the bar, not to
        // its first step.
        EXPECT_EQ(Count(openSound), 1u);
        Settle();
        ASSERT_TRUE(bar.Shown(0)) << count << " items: creation shows the first";
        EXPECT_EQ(bar.ShownCount(), 1u);
        // For one item this loop doesn't run. For three, press 1 shows item 1 and press 2 shows
        // item 2, and neither counts as a failure.
        for (size_t press = 1; press < count; ++press) {
            Press(bar);
            EXPECT_TRUE(bar.Shown(press)) << "press " << press;
            EXPECT_EQ(bar.ShownCount(), 1u);
            EXPECT_EQ(services.failures, 0);
        }
        Press(bar);
        EXPECT_TRUE(bar.Shown(count - 1)) << "the last item is hidden and shown once more";
        EXPECT_EQ(services.failures, 1) << count << " items";
        EXPECT_EQ(Count(closeSound), 1u);
        // The bar is destroyed and a frame stepped before the next one is built, so that the old
        // bar doesn't answer on the shared bus and spoil the counts.
        bar.root->destroy();
        services.ui.Step();
    }
}

TEST_F(PlayOnBarFixture, ADoublePressWithinAStepMovesOneItem) {
    services.PaidPlayer();
    Bar bar = Build(3);
    Settle();
    bar.close->onClick.Invoke();
    // One frame is less than the three a step takes, so the second press arrives while the first
    // is still being carried out.
    services.ui.Step();
    bar.close->onClick.Invoke();
    Settle();
    EXPECT_TRUE(bar.Shown(1));
    EXPECT_EQ(bar.ShownCount(), 1u);
    EXPECT_EQ(bar.ui->Steps()->Index(), 1);
    // Shows that the early press was dropped and not kept for later. Had it counted, the bar would
    // already be on the third item and this press would give up.
    Press(bar);
    EXPECT_EQ(services.failures, 0) << "the third item is on show, not given up";
    EXPECT_TRUE(bar.Shown(2));
}

TEST_F(PlayOnBarFixture, AnItemThatCannotOpenIsSkippedAndTheDescriptionFollowsTheItems) {
    services.PaidPlayer();
    const auto daily = std::make_shared<BarTestDailyEvent>();
    Bar bar = Build(3, 1, daily);
    Settle();
    // Items 0 and 2 remain as steps, so an index into the steps is not an index into the bar's
    // items.
    ASSERT_EQ(bar.ui->Steps()->Count(), 2u) << "the daily-event step would not complete";
    EXPECT_EQ(bar.ui->descriptionText->text, "Text of Description_Item0");
    Press(bar);
    EXPECT_TRUE(bar.Shown(2));
    EXPECT_FALSE(bar.Shown(1));
    EXPECT_EQ(bar.ui->descriptionText->text, "Text of Description_Item2");
    bar.root->destroy();
    services.ui.Step();

    // Set before the bar is built, because each bar settles which items can open as it is shown.
    // The count below is read without stepping a frame.
    daily->completes = true;
    Bar withDaily = Build(3, 1, daily);
    EXPECT_EQ(withDaily.ui->Steps()->Count(), 3u);
}

TEST_F(PlayOnBarFixture, TheFreePlayOnHidesCloseAndTeachesItsSection) {
    // There is no PaidPlayer call here, so this is the player's first play-on, the free one.
    Bar bar = Build(2);
    Settle();
    EXPECT_FALSE(bar.close->gameObject().activeSelf());
    EXPECT_TRUE(bar.section1->activeSelf());
    EXPECT_EQ(bar.coins->text, "900") << "the first play-on's price, which this one saves";
    EXPECT_EQ(bar.speech->text, "Text of Description_PlayOn_FreePlayOn_Speech");
    // The button swaps the section for the background and the hand at once, so no frame is stepped
    // before the checks.
    bar.next->onClick.Invoke();
    EXPECT_FALSE(bar.section1->activeSelf());
    EXPECT_TRUE(bar.background->activeSelf());
    EXPECT_TRUE(bar.hand->activeSelf());
}

TEST_F(PlayOnBarFixture, TheRewardedOfferShowsWhenItCanAndAFailedAdOrAPressBringsTheCoinOffer) {
    services.PaidPlayer();
    // Set before Build, since the bar picks the group it opens with as it is shown.
    rewarded->canShow = true;
    Bar bar = Build(3);
    Settle();
    EXPECT_TRUE(bar.ui->rewardedPlayOnGroup->activeSelf());
    EXPECT_FALSE(bar.ui->standardPlayOnGroup->activeSelf());
    // The failed ad switches the groups within the call itself and takes no step, which is why
    // item 0 is still on show.
    rewarded->OnRewardedClaimFail.raise();
    EXPECT_FALSE(bar.ui->rewardedPlayOnGroup->activeSelf());
    EXPECT_TRUE(bar.ui->standardPlayOnGroup->activeSelf());
    EXPECT_TRUE(bar.Shown(0)) << "the current item stays";

    // Put back by hand to reach the second way out of the rewarded offer, a press on close, with
    // the same bar.
    bar.ui->rewardedPlayOnGroup->setActive(true);
    Press(bar);
    EXPECT_TRUE(bar.ui->standardPlayOnGroup->activeSelf()) << "declining the rewarded offer meets the coin offer";

    rewarded->canShow = false;
    Bar coins = Build(1);
    // Read straight after building: the choice of group doesn't wait for the first step.
    EXPECT_TRUE(coins.ui->standardPlayOnGroup->activeSelf());
    EXPECT_FALSE(coins.ui->rewardedPlayOnGroup->activeSelf());
}

TEST_F(PlayOnBarFixture, APaidGiveUpCountsABannerViewUpToTheLimitAndAFreeOrBoughtOneNone) {
    const auto giveUp = [this] {
        // With a single item one press is enough to give up, so each call is one whole play-on
        // declined.
        Bar bar = Build(1);
        Settle();
        bar.close->onClick.Invoke();
        Settle();
        bar.root->destroy();
        services.ui.Step();
    };
    // The free play-on hides its close button, but invoking onClick directly still reaches the
    // bar, so giving up can be tested here too.
    giveUp();
    EXPECT_EQ(banner->views, 0) << "the free play-on given up counts no view";
    EXPECT_EQ(services.failures, 1);
    services.PaidPlayer();
    std::vector<int32_t> views;
    for (int i = 0; i < 3; ++i) {
        giveUp();
        views.push_back(banner->views);
    }
    // The views stop at two: the third give-up leaves the number as it was.
    EXPECT_EQ(views, (std::vector<int32_t>{1, 2, 2}));
    // Back below the limit, so that only the purchase can keep the number at 0.
    banner->views = 0;
    banner->bought = true;
    giveUp();
    EXPECT_EQ(banner->views, 0);
}

TEST_F(PlayOnBarFixture, FromTheFifthFailTheMoveCountGrowsTurnsIntoTheGrantedMovesAndShrinksBack) {
    // One below the threshold. After 0.6 s this label must be untouched, while the bar built with
    // 5 below is at full size by 0.55 s.
    services.PaidPlayer(4);
    Bar calm = Build(1);
    services.ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(calm.moveText->gameObject().transform().localScale().x, 1.0f);
    EXPECT_EQ(calm.moveText->text, "+5");
    calm.root->destroy();
    services.ui.Step();

    services.PaidPlayer(5);
    Bar bar = Build(1);
    // Looks the scale up anew at each call, so every check sees the current frame's value.
    const auto scale = [&] { return bar.moveText->gameObject().transform().localScale().x; };
    // Part of the way through the growth: the label is already larger but still shows its old
    // text, so the change of text comes later.
    services.ui.Seconds(0.25f);
    EXPECT_GT(scale(), 1.2f);
    EXPECT_EQ(bar.moveText->text, "+5");
    // At 0.55 s in all the growth is complete and the text has changed. The expected amount is
    // asked of the moves service, so the test doesn't fix the number.
    services.ui.Seconds(0.3f);
    EXPECT_NEAR(scale(), 2.0f, 1e-3f);
    EXPECT_EQ(bar.moveText->text, "+" + std::to_string(services.moves->GetMoveAmountToAdd(true, 5)));
    // At 0.95 s in all it is still within the hold, so the size must not have begun to drop.
    services.ui.Seconds(0.4f);
    EXPECT_NEAR(scale(), 2.0f, 1e-3f) << "it stays 0.5 s before shrinking";
    // At 1.65 s in all both the hold and the shrinking are over.
    services.ui.Seconds(0.7f);
    EXPECT_NEAR(scale(), 1.0f, 1e-3f);
}

TEST_F(PlayOnBarFixture, TheLightBarWalksItsItemsAndGivesUpWithTheSignalAlone) {
    auto& root = services.ui.Rect("Bar_GameLitePlayOn");
    root.setActive(false);
    auto& close = services.ui.Rect("Close", &root).addComponent<platform::Button>();
    std::vector<platform::GameObject*> items;
    for (int i = 0; i < 2; ++i) {
        auto& object = services.ui.Rect("Item" + std::to_string(i), &root);
        object.setActive(false);
        // These items sit directly below the root, with no group between, and the light bar still
        // finds them.
        object.addComponent<PlayOnBarItem>();
        items.push_back(&object);
    }
    auto& bar = root.addComponent<ombrix::playon::GameLitePlayOnStep2BarUI>();
    bar.closeButton = platform::Ref<platform::Button>(&close);
    // The light bar is given only the bus and the moves: no counts, audio, rewarded offer or
    // banner.
    bar.Construct(services.bus, services.moves);
    root.setActive(true);
    Settle();
    EXPECT_TRUE(items[0]->activeSelf());
    close.onClick.Invoke();
    Settle();
    EXPECT_TRUE(items[1]->activeSelf());
    EXPECT_EQ(services.failures, 0);
    close.onClick.Invoke();
    Settle();
    // The failure counter is the one trace left by giving up here, as this bar has no audio to
    // record.
    EXPECT_EQ(services.failures, 1);
    EXPECT_TRUE(services.sounds.empty()) << "the light bar plays no sound";
    EXPECT_TRUE(close.gameObject().activeSelf()) << "a new player's light bar keeps its close button";
}

}  // namespace

}  // namespace velmora_test
