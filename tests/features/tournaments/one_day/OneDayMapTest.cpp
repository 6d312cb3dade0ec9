// The one-day tournament on the map: its step of the flyer group over a popup stack, the start
// popup's buttons, and the map button's visibility, badge, fly-in choice, banners and countdown,
// against the loopback game server.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "features/tournaments/TournamentControllersInstaller.h"
#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DMapButton.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "features/tournaments/one_day/TE1DMapSequence.h"
#include "features/tournaments/one_day/TE1DTestPanel.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "tests/features/tournaments/TournamentRig.h"
#include "tests/support/NamedObject.h"
#include "tests/ui/PopupStack.h"
#include "ui/timers/TimerFormatter.h"

namespace velmora_test {
namespace {

namespace oneday = ombrix::features::tournaments::endless1d;

// The level-play opener as the map's: it opens the popup it is told (the level-play popup, or a
// connection popup in its place).
class OneDayMapOpener final : public ombrix::systems::levels::ILevelPlayOpener {
public:
    explicit OneDayMapOpener(std::shared_ptr<ombrix::ui::popups::PopupManager> popups) : popups_(std::move(popups)) {}
    // The count rises before the popup is opened and whichever popup `shows` names, so a test can
    // tell that level play was asked for even when a connection popup came up in its place.
    void TryOpenLevelPlay() override {
        ++opened;
        popups_->OpenPopup(shows, true);
    }
    std::string shows = "Popup_LevelPlay";
    int opened = 0;

private:
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups_;
};

// A flight that only notes what it was given to fly.
class OneDayNotedFlight final : public ombrix::economy::flights::InOutController {
public:
    // The end action is left uncalled, so whatever a caller hangs on the landing does not happen
    // with this flight. A bundle without VirtualCurrency is noted as -1, which keeps even an empty
    // flight visible in `coins` and apart from one that carries an amount.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3, EndAction&,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references,
                            const std::string&, int layerOrder) override {
        coins.push_back(data["VirtualCurrency"] ? data["VirtualCurrency"]->amount() : -1);
        layers.push_back(layerOrder);
        withReferences = references != nullptr;
    }
    std::vector<int64_t> coins;
    std::vector<int> layers;
    bool withReferences = false;
};

// The map scene's one-day parts over the rig's started controller, a popup stack and an opener.
struct OneDayMapRig {
    // The controller reads the given tier list; without `startUp` its start-up never ran, as when
    // the server could not be reached, so no tier of the server's is known.
    explicit OneDayMapRig(ombrix::features::tournaments::TournamentClientConfig tiers = {}, bool startUp = true)
        : config(std::move(tiers)) {
        for (const char* name : {"Popup_LevelPlay", "Popup_NoConnection", oneday::TE1DController::MainScreen,
                                 oneday::TE1DController::FinishedScreen, "Popup_Profile_SetUsername"})
            stack.Add(name);
        // The chain stops at its first failure: without `startUp` or a sign-in, InitializeAsync is
        // not called at all. A gtest ASSERT cannot be used in a constructor, so the outcome is
        // kept in `started`, and a test that needs the started controller checks it first.
        started = startUp && rig.signedIn && rig.finish(controller->InitializeAsync()) && controller->IsInitialized();
        project.bindInstance(controller);
        project.bindInstance(model);
        project.bindInstance(streak);
        // Bound under the session checker's id, and it is the rig's own switch: a test that
        // changes the rig's connectivity changes what the parts see as well.
        project.bindInstance<ombrix::utilities::connectivity::INetworkConnectionChecker>(
            rig.connectivity, ombrix::nakama::NakamaInstaller::SessionCheckerId);
        scene.bindInstance(stack.manager);
        scene.bindInstance(stack.catalog);
        scene.bindInstance<ombrix::systems::levels::ILevelPlayOpener>(opener);
        auto references = std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
        references->CoroutineRunner = stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>();
        scene.bindInstance(references);
        // The parts are built from both containers, so this call stays last: a binding added below
        // it would come too late for whatever is resolved while building.
        parts = oneday::BuildTE1DMapParts(stack.ui.Canvas(), project, scene);
    }
    ~OneDayMapRig() {
        // This body runs before any member is destroyed, so the parts go first and the rig's hold
        // on the controller next, both while the popup stack and the server's loop still exist.
        parts = {};
        controller.reset();
    }
    // Frames of the screen and of the network's loop together.
    void Frames(int frames) {
        // Screen first, network second, in equal steps, so that a request sent by a click in one
        // frame can move on in that same frame. At this frame length 6 frames are about 0.1 s,
        // which is how the banner tests below count.
        for (int i = 0; i < frames; ++i) {
            stack.ui.Step(1);
            rig.loop.step(kFrame);
        }
    }
    bool Join() {
        auto joining = controller->JoinTournamentAsync(std::make_shared<platform::CancellationTokenSource>());
        // A join counts only when the task finishes and carries a value; a task that completed
        // with an empty result is a refusal and gives false.
        return rig.finish(joining) && joining.result().has_value();
    }
    platform::GameObject* Part(const std::string& name) { return FindNamedObject(stack.ui.Canvas(), name); }
    platform::GameObject* InStartPopup(const char* name) {
        // Despite the name, the search runs in whichever popup is active at the moment, so frames
        // have to pass after an open or a close before a button of the next popup can be found.
        // With no active popup, or one not yet in the scene, the answer is null.
        const auto active = stack.manager->ActivePopup();
        if (!active || !active->ObjectInScene) return nullptr;
        for (auto* rect : active->ObjectInScene->getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }
    void Press(const char* name) {
        auto* object = InStartPopup(name);
        // A fatal assertion leaves only this helper, not the test that called it. The null object
        // is then not touched, but the test goes on and its later expectations fail too; the name
        // printed here points to the first cause.
        ASSERT_NE(object, nullptr) << name;
        object->getComponent<platform::Button>()->OnPointerClick({});
    }

    // The members below are initialised in the order they are declared, and several use earlier
    // ones: the steps need `record` and `model`, the streak needs `steps`, the controller needs
    // `rig`, `config` and `model`, and the opener needs `stack`. Reordering them would hand an
    // object something not yet constructed.
    TournamentRig rig;
    PopupStack stack;
    std::shared_ptr<oneday::TE1DDataModel> model = std::make_shared<oneday::TE1DDataModel>();
    std::shared_ptr<oneday::TE1DData> record = [] {
        auto made = std::make_shared<oneday::TE1DData>();
        made->Multipliers = {1, 2, 3, 4, 5};
        made->ProgressBarRewards.resize(3);
        // Three steps of 10 points each, paying 10, 20 and 40 coins. The amounts differ so that a
        // sum tells which steps went into it: 30 can only be steps 0 and 1.
        int coins = 10;
        for (auto& step : made->ProgressBarRewards) {
            step.Target = 10;
            AddItems(step.ConsumableData, {{"VirtualCurrency", coins}});
            coins *= 2;
        }
        return made;
    }();
    // The record is shared, not handed over: the claim test later edits a reward in `record` and
    // expects a button constructed over these steps to meet the edited one.
    std::shared_ptr<oneday::TE1DDataController> steps = std::make_shared<oneday::TE1DDataController>(record, model);
    std::shared_ptr<oneday::TE1DMultiplierController> streak =
        std::make_shared<oneday::TE1DMultiplierController>(model, *steps);
    ombrix::features::tournaments::TournamentClientConfig config;
    std::shared_ptr<oneday::TE1DController> controller =
        std::make_shared<oneday::TE1DController>(rig.services(), oneday::TE1DController::Id, config, rig.timers, model);
    std::shared_ptr<OneDayMapOpener> opener = std::make_shared<OneDayMapOpener>(stack.manager);
    platform::DiContainer project;
    platform::DiContainer scene;
    oneday::TE1DMapParts parts;
    bool started = false;
};

TEST(OneDayMapStepTest, TheStartPopupsCloseButtonArmsTheJoinAndEndsTheStep) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    // The step must be the very object registered in the scene under the tournament's id, because
    // that is how the flyer group can find it; a second instance would leave the map waiting on a
    // step whose buttons nobody presses.
    ASSERT_EQ(one.scene.tryResolve<ombrix::map::sequence::FeaturesWithFlyerSequenceElement>("TournamentEndless1D"),
              one.parts.step);
    ASSERT_TRUE(one.parts.step->HasAction());
    auto task = one.parts.step->StartTaskAsync({});
    one.Frames(30);
    EXPECT_EQ(one.stack.Names(), "Popup_TE1D_Start");
    // The task stays open as long as the start popup does, so the map's sequence would be held
    // here until the player decides.
    EXPECT_FALSE(task.isCompleted());
    one.Press("Close");
    one.Frames(30);
    // Closing only raises the flag; the test does not expect a join to have been made yet. The
    // task ends all the same, so the sequence does not wait for the server, and level play is not
    // opened on this path.
    EXPECT_TRUE(one.controller->JoinOnTick);
    EXPECT_EQ(one.stack.Names(), "");
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(one.opener->opened, 0);
}

TEST(OneDayMapStepTest, ThePlayButtonWaitsForTheLevelPlayPopupOrEndsWhenAnotherTakesItsPlace) {
    for (const bool connectionPopup : {false, true}) {
        SCOPED_TRACE(connectionPopup);
        OneDayMapRig one;
        ASSERT_TRUE(one.started);
        // Only the opener's answer differs between the two runs. The step names the level-play
        // popup as the one to wait for in both, so in this run the popup that really appears is
        // not the one it expects.
        if (connectionPopup) one.opener->shows = "Popup_NoConnection";
        auto task = one.parts.step->StartTaskAsync({});
        one.Frames(30);
        one.Press("Play");
        one.Frames(30);
        EXPECT_TRUE(one.controller->JoinOnTick);
        EXPECT_EQ(one.parts.step->completePopup().value_or(""), "Popup_LevelPlay");
        EXPECT_EQ(one.opener->opened, 1) << "level play opens once the start popup has closed";
        EXPECT_EQ(one.stack.Names(), one.opener->shows);
        // With level play on screen the task is still waiting for that popup to close. With the
        // connection popup there is nothing to wait for, so the task is already complete;
        // otherwise the sequence would hang on a popup that did not come.
        EXPECT_EQ(task.isCompleted(), connectionPopup);
        // The popup that was shown is closed in both runs. It completes the task of the level-play
        // run and must leave the finished task of the other run as it is.
        one.stack.manager->ClosePopup(one.opener->shows);
        one.Frames(30);
        EXPECT_TRUE(task.isCompleted());
    }
}

TEST(OneDayMapStepTest, AJoinedPlayerHasNoStepAndItsPlayButtonLeavesTheStepAlone) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    ASSERT_TRUE(one.Join());
    EXPECT_FALSE(one.parts.step->HasAction());
    // The start popup opened from the map button: play goes straight to level play.
    one.stack.manager->OpenPopup(oneday::TE1DController::StartPopup, true);
    // No step task was started here, so the popup's play button works without a sequence behind
    // it. That is why the checks below expect neither an armed join nor a popup to wait for.
    one.Frames(30);
    one.Press("Play");
    one.Frames(40);
    EXPECT_FALSE(one.controller->JoinOnTick);
    EXPECT_FALSE(one.parts.step->completePopup().has_value());
    EXPECT_EQ(one.opener->opened, 1);
    EXPECT_EQ(one.stack.Names(), "Popup_LevelPlay");
}

TEST(OneDayMapButtonTest, ShownWhileItMayOpenAndTheBadgeHidesOnceTheStepsAreClaimed) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    auto* button = one.Part(oneday::TE1DMapNames::Button);
    ASSERT_NE(button, nullptr);
    auto* visibility = one.Part(oneday::TE1DMapNames::Visibility);
    ASSERT_NE(visibility, nullptr);
    // The check is called by hand rather than left to the scene, and the button is then compared
    // with the controller's own answer. The plain EXPECT_TRUE after it keeps the test from passing
    // when both say no.
    visibility->getComponent<oneday::TE1DMapButtonController>()->CheckTournamentEligibility();
    EXPECT_EQ(button->activeSelf(), one.controller->MapButtonCanOpen());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(one.Part(oneday::TE1DMapNames::RankPanel)->activeSelf()) << "not joined: no rank";

    ASSERT_TRUE(one.Join());
    // Two claimable steps alone do not show the badge: the amount is set first, then the check is
    // asked to look at it. The claim marker has its own call, so that both are on before the
    // amount falls to zero.
    one.model->SetClaimableRewardAmount(2);
    auto* ui = button->getComponent<oneday::TE1DMapButtonUI>();
    ui->CheckNotificationBadgeStatus();
    ui->OpenClaimGroup();
    EXPECT_TRUE(one.Part(oneday::TE1DMapNames::Badge)->activeSelf());
    EXPECT_EQ(button->getComponentsInChildren<platform::UIText>(true).size() > 0, true);
    // The fall to zero takes effect at once, with no check in between, and hides badge and claim
    // marker together. The rise to 3 below is not symmetric: it shows nothing until
    // CheckNotificationBadgeStatus runs again.
    one.model->SetClaimableRewardAmount(0);
    EXPECT_FALSE(one.Part(oneday::TE1DMapNames::Badge)->activeSelf());
    EXPECT_FALSE(one.Part(oneday::TE1DMapNames::ClaimMarker)->activeSelf());
    one.model->SetClaimableRewardAmount(3);
    EXPECT_FALSE(one.Part(oneday::TE1DMapNames::Badge)->activeSelf()) << "a rise waits for the next check";
    ui->CheckNotificationBadgeStatus();
    EXPECT_TRUE(one.Part(oneday::TE1DMapNames::Badge)->activeSelf());

    // The button hides on the controller's signal alone; neither the joined state nor the
    // claimable amount of 3 was changed for it.
    one.controller->OnTournamentEnded.raise();
    EXPECT_FALSE(button->activeSelf());
}

TEST(OneDayMapButtonTest, TheFlyInFollowsTheStreakAndTheFirstWinGrantsTheEntryRewardOnce) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    ASSERT_TRUE(one.Join());
    auto& animation = *one.parts.button;
    auto* inOut = one.Part(oneday::TE1DMapNames::Button)->getComponent<oneday::TE1DMapButtonInout>();
    ASSERT_NE(inOut, nullptr);
    // Both durations are set here so that the expected total of 1.5 s, and the frame counts
    // further down, do not depend on the component's defaults.
    inOut->jumpDuration = 0.6f;
    inOut->stretchDuration = 0.2f;
    EXPECT_FLOAT_EQ(inOut->GetInOutTime(), 1.5f);
    struct Tokens {
        int32_t index;
        int32_t count;
    };
    // No token for index 0, then two more for each further step: 2 * index - 1 gives 1, 3, 5 and 7
    // for indices 1 to 4.
    for (const Tokens t : {Tokens{0, 0}, Tokens{1, 1}, Tokens{2, 3}, Tokens{3, 5}, Tokens{4, 7}})
        EXPECT_EQ(inOut->TokenCount(t.index), t.count) << t.index;

    // A fall of the streak: the lose banner, no fly-in, nothing to wait for.
    one.model->SetMultiplierIndexUI(3);
    // The copy the map shows is at 3 while the streak itself is at 0, and it is this difference
    // that makes the fall. CheckInOut answers false, meaning its callback will not be called, so a
    // caller must not wait for it; `finished` stays false even after 150 frames.
    bool finished = false;
    EXPECT_FALSE(animation.CheckInOut([&] { finished = true; }));
    EXPECT_EQ(animation.lastAnimation(), "lose");
    one.Frames(150);
    EXPECT_EQ(one.model->MultiplierIndexUI(), 0);
    EXPECT_FALSE(finished);

    // Nothing sent since the last fly-in: nothing to show.
    EXPECT_FALSE(animation.CheckInOut([&] { finished = true; }));

    // The first counted win: one token, then the first-win banner and its entry reward, once.
    const int64_t coins = (*one.rig.player->consumableData())["VirtualCurrency"]->amount();
    const auto flight = std::make_shared<OneDayNotedFlight>();
    // Swapped in before the win, so that the entry reward's flight is noted instead of flown. The
    // coins were read just above, as the grant is measured against them.
    animation.entryRewardFlight = flight;
    one.streak->TryIncreaseStreak();
    // The streak has gone from 0 to 1, but the fly-in also needs this flag. It is set by hand
    // here, since no score is sent in this test.
    one.controller->CanInOutPlay = true;
    EXPECT_TRUE(animation.CheckInOut([&] { finished = true; }));
    // The token fades in while it squashes.
    auto* token = inOut->tokenImages.at(0).get();
    EXPECT_FLOAT_EQ(token->color().a, 0.0f);
    // Five frames are well inside the stretch of 0.2 s, so the token is caught half way: partly
    // transparent and already flatter than its full height.
    one.Frames(5);
    EXPECT_TRUE(token->gameObject().activeSelf());
    EXPECT_GT(token->color().a, 0.0f);
    EXPECT_LT(token->color().a, 1.0f);
    EXPECT_LT(token->transform().localScale().y, 1.0f);
    // 120 frames in all, about 2 s, which is past the 1.5 s of the fly-in. The callback has run
    // and the flag is down again, so a second check would not replay the same win.
    one.Frames(115);
    EXPECT_TRUE(finished);
    EXPECT_EQ(inOut->lastFlown(), 1);
    EXPECT_FALSE(one.controller->CanInOutPlay);
    EXPECT_EQ(animation.lastAnimation(), "first win");
    EXPECT_TRUE(one.model->FirstAnimation());
    // The banner runs on after the callback. The shown index reaches 1 and the 100 coins arrive in
    // that time, so both are checked only after this longer wait.
    one.Frames(400);
    EXPECT_EQ(one.model->MultiplierIndexUI(), 1);
    EXPECT_EQ((*one.rig.player->consumableData())["VirtualCurrency"]->amount(), coins + 100);
    EXPECT_EQ(flight->coins, std::vector<int64_t>{100}) << "the granted entry reward flies";
    EXPECT_EQ(flight->layers, std::vector<int>{20});
    EXPECT_TRUE(flight->withReferences);
    EXPECT_FLOAT_EQ(token->color().a, 1.0f);
    EXPECT_FLOAT_EQ(token->transform().localScale().x, 0.9f) << "narrowed for its jump";
    // True means the reward is in the player's hands, not that it was granted just now: the coins
    // in the next line stay where they were.
    EXPECT_TRUE(one.controller->GiveEntryReward()) << "claimed already";
    EXPECT_EQ((*one.rig.player->consumableData())["VirtualCurrency"]->amount(), coins + 100);
    // A first-win banner played again grants nothing, so nothing flies into the counters.
    animation.FirstWinAnimation();
    // Long enough for the repeated banner to reach the point where the reward would fly. The
    // flight list still has its single entry, and the bundle of the last entry flight is empty.
    one.Frames(320);
    EXPECT_EQ(flight->coins.size(), 1u);
    EXPECT_TRUE(animation.lastEntryFlight().ConsumableItems.empty());

    // At the cap after a capped win: every token with the short stretch, and no win banner.
    one.model->SetMultiplierIndex(4);
    // Streak and shown copy are both at 4, so there is no climb to show. The flag alone starts the
    // fly-in, with the 7 tokens of index 4, and the stretch of 0.2 s set above is replaced by the
    // capped one.
    one.model->SetMultiplierIndexUI(4);
    one.controller->CanInOutPlay = true;
    finished = false;
    EXPECT_TRUE(animation.CheckInOut([&] { finished = true; }));
    one.Frames(200);
    EXPECT_TRUE(finished);
    EXPECT_EQ(inOut->lastFlown(), 7);
    EXPECT_FLOAT_EQ(inOut->stretchDuration, oneday::TE1DMapButtonInout::CappedStretchSeconds);
    // The name is left over from the banner played before. Had the capped win started a banner of
    // its own, it would have been overwritten.
    EXPECT_EQ(animation.lastAnimation(), "first win") << "no win banner at the cap";

    // A climb from 1 to 2: the win banner shows the new multiplier and the copy follows.
    one.model->SetMultiplierIndex(2);
    one.model->SetMultiplierIndexUI(1);
    one.controller->CanInOutPlay = true;
    // An empty callback is allowed: the caller may have nothing to do when the tokens have landed,
    // and the banner and the shown index follow all the same.
    EXPECT_TRUE(animation.CheckInOut({}));
    one.Frames(200);
    EXPECT_EQ(animation.lastAnimation(), "win");
    one.Frames(200);
    EXPECT_EQ(one.model->MultiplierIndexUI(), 2);
}

TEST(OneDayMapButtonTest, TheStreakBannerSlidesOutWithItsTextSwellingAndComesBack) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    ASSERT_TRUE(one.Join());
    auto& animation = *one.parts.button;
    ASSERT_TRUE(animation.streakBanner && animation.streakText);
    auto* banner = animation.streakBanner->getComponent<platform::RectTransform>();
    // Position and size are copied before anything moves, to compare the return against. The
    // ASSERT_NE that follows makes sure the banner has a way to go, as otherwise the slide checks
    // would pass on a banner that stands still.
    const auto place = banner->anchoredPosition;
    const auto size = banner->sizeDelta;
    ASSERT_NE(place.x, animation.te1dWinStreakTargetPosX);
    one.model->SetMultiplierIndexUI(3);
    EXPECT_FALSE(animation.CheckInOut({}));
    ASSERT_EQ(animation.lastAnimation(), "lose");
    EXPECT_TRUE(animation.streakBanner->activeSelf()) << "the lose banner shows from its start";
    // Frame 27 is 0.45 s, just past the end of the slide out. Its width has reached the target
    // too, while its height is the one it started with.
    one.Frames(27);
    EXPECT_NEAR(banner->anchoredPosition.x, animation.te1dWinStreakTargetPosX, 1e-3) << "out after 0.4 s";
    EXPECT_NEAR(banner->sizeDelta.x, animation.te1dWinStreakTargetWidth, 1e-3);
    EXPECT_NEAR(banner->sizeDelta.y, size.y, 1e-3) << "the height stays";
    one.Frames(30);
    EXPECT_NEAR(animation.streakText->transform().localScale().x, 1.5, 1e-3);
    // It slides back from 1.55 s and is gone 0.15 s into that, before it is home.
    one.Frames(99 - 57);
    // Frame 99 is 1.65 s, only 0.1 s into the way back, so the banner is still on. Six frames
    // later, at 1.75 s, it is 0.2 s into it and has to be off.
    EXPECT_TRUE(animation.streakBanner->activeSelf());
    one.Frames(6);
    EXPECT_FALSE(animation.streakBanner->activeSelf());
    EXPECT_GT(std::abs(banner->anchoredPosition.x - place.x), 1.0f) << "still sliding";
    // The slide continues while the banner is hidden. At frame 177, about 2.95 s, it is back at
    // its saved place and size, ready for the next time, and the shown index has followed the
    // streak to 0.
    one.Frames(72);
    EXPECT_EQ(one.model->MultiplierIndexUI(), 0);
    EXPECT_NEAR(banner->anchoredPosition.x, place.x, 1e-3);
    EXPECT_NEAR(banner->sizeDelta.x, size.x, 1e-3);
    EXPECT_NEAR(animation.streakText->transform().localScale().x, 1.0, 1e-3);
}

TEST(OneDayMapButtonTest, TheFirstWinBannerAppearsAndVanishesPartWayIntoItsSlides) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    ASSERT_TRUE(one.Join());
    auto& animation = *one.parts.button;
    ASSERT_TRUE(animation.startBanner && animation.streakBanner);
    animation.FirstWinAnimation();
    EXPECT_FALSE(animation.startBanner->activeSelf());
    EXPECT_FALSE(animation.streakBanner->activeSelf());
    // The two checks bracket the moment the banner appears: off at 0.1 s, on at 0.2 s. Showing it
    // right away would let the start of its slide be seen.
    one.Frames(6);
    EXPECT_FALSE(animation.startBanner->activeSelf()) << "0.1 s into its slide";
    one.Frames(6);
    EXPECT_TRUE(animation.startBanner->activeSelf()) << "0.2 s into its slide";
    // Out 1.4 s, held 1 s, then it slides back and is gone 0.15 s into that.
    one.Frames(150 - 12);
    // Frame 150 is 2.5 s. The way back began at 1.4 + 1 = 2.4 s, so the banner is still on here,
    // and at frame 156, or 2.6 s, it has gone.
    EXPECT_TRUE(animation.startBanner->activeSelf());
    EXPECT_FALSE(animation.streakBanner->activeSelf());
    one.Frames(6);
    EXPECT_FALSE(animation.startBanner->activeSelf());
    // Frame 176, about 2.9 s: the two banners take turns, and the streak banner comes on only
    // after the start banner has been switched off.
    one.Frames(20);
    EXPECT_TRUE(animation.streakBanner->activeSelf()) << "the streak follows the start banner";
    one.Frames(200);
    EXPECT_FALSE(animation.streakBanner->activeSelf());
}

TEST(OneDayMapButtonTest, TheCountdownEndsOnceWithTheFinishText) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    auto* timerObject = one.Part(oneday::TE1DMapNames::Timer);
    ASSERT_NE(timerObject, nullptr);
    auto* timer = timerObject->getComponent<oneday::TE1DTimer>();
    auto* text = timerObject->getComponent<platform::UIText>();
    timer->RefreshRemainingTime();
    EXPECT_GT(timer->remainingTime(), 0);
    const int64_t before = timer->remainingTime();
    // The text is written from the time before the second is taken off: with 100 s left it reads
    // as 100 and the timer then holds 99.
    timer->UpdateTimer();
    EXPECT_EQ(timer->remainingTime(), before - 1);
    EXPECT_EQ(text->text, ombrix::ui::timers::TimerFormatter::GetFormattedTimerString(before));

    int ended = 0;
    auto heard = one.controller->OnTournamentTimerEnded.connect([&] { ++ended; });
    ASSERT_TRUE(one.controller->GetTournamentSummary());
    one.rig.moveTo(one.controller->GetTournamentSummary()->endActiveTimestamp + 5);
    // The clock has moved 5 s past the end, but the timer holds its own remaining time, so it has
    // to be refreshed to learn of it. The second UpdateTimer shows that the end is not announced
    // again.
    timer->RefreshRemainingTime();
    timer->UpdateTimer();
    timer->UpdateTimer();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(text->text, "Finished") << "not joined";
}

TEST(OneDayMapButtonTest, AJoinedPlayerWithinTheRewardedPlacesSeesOpen) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    ASSERT_TRUE(one.Join());
    // A precondition of the test, not its subject: if the rank were beyond the paid places, the
    // text would be a different one and the last expectation would mean nothing.
    ASSERT_LE(oneday::TE1DPlayerRank(*one.controller, one.rig.connectivity.get()),
              one.controller->GetRankRewardCount());
    auto* timerObject = one.Part(oneday::TE1DMapNames::Timer);
    ASSERT_NE(timerObject, nullptr);
    timerObject->getComponent<oneday::TE1DTimer>()->DisplayFinishText();
    EXPECT_EQ(timerObject->getComponent<platform::UIText>()->text, "Open");
}

// No announcement known and the start-up failed: the shipped one-day tier list (three paid places)
// decides whether a joined player's finished day reads "Open", from the stored board.
TEST(OneDayMapButtonTest, WithoutTheServersTiersTheShippedListDecidesTheFinishText) {
    // The real content folder of the source tree is read, so a change to the shipped tier list
    // shows up here. The two assertions after it guard the call to front() and the number of
    // places the cases are built on.
    const platform::ContentStore shipped({std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "content"});
    auto tiers = ombrix::features::tournaments::TournamentControllersInstaller::ReadConfig(
        &shipped, ombrix::features::tournaments::TournamentControllersInstaller::OneDayConfigKey);
    ASSERT_FALSE(tiers.TierData.empty());
    ASSERT_EQ(tiers.TierData.front().tierRewards.size(), 3u);
    struct Case {
        const char* what;
        std::vector<int32_t> rivals;  // the other rows' scores
        bool ownRow;
        int32_t rank;
        const char* text;
    };
    // The player's score is 20. Against 50, 10 and 5 that is place 2 of 3 paid ones, so "Open";
    // against four higher scores it is place 5, so "Finished". Absent from the board the rank is
    // 0, which is not beyond the third place and reads "Open" too.
    const Case cases[] = {
        {"second of four", {50, 10, 5}, true, 2, "Open"},
        {"fifth of five", {50, 40, 30, 25}, true, 5, "Finished"},
        {"joined, absent from the board", {50, 40, 30, 25}, false, 0, "Open"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        OneDayMapRig day(tiers, false);
        ASSERT_TRUE(day.rig.signedIn);
        ASSERT_FALSE(day.controller->IsInitialized());
        ombrix::features::tournaments::TournamentModel record;
        record.CurrentTournamentId = "one-day-instance";
        record.Score = 20;
        record.Tier = 1;
        for (size_t i = 0; i < one.rivals.size(); ++i)
            record.LeaderBoard.push_back({"rival-" + std::to_string(i), "", "Rival", "1", one.rivals[i]});
        // The player's own row is stored with 0 points while the record's score is 20. Rank 2 in
        // the first case therefore depends on the record's score: the row's 0 would put him last,
        // behind 10 and 5.
        if (one.ownRow) record.LeaderBoard.push_back({day.controller->OwnPlayerId(), "", "Rigel", "1", 0});
        // Storing the record is all it takes to count as joined; the server is not asked. The
        // number of paid places then comes from the tier list handed to the rig, as start-up did
        // not run.
        day.rig.tournaments->Model->AddTournamentToDict(oneday::TE1DController::Id, record);
        ASSERT_TRUE(day.controller->IsJoinedTournament());
        EXPECT_EQ(day.controller->GetRankRewardCount(), 3);
        ombrix::data::ConsumableData second;
        ASSERT_TRUE(day.controller->TryGetGivenRankReward(2, second)) << "the shipped list pays place 2";
        ASSERT_NE(second["VirtualCurrency"], nullptr);
        EXPECT_EQ(second["VirtualCurrency"]->amount(), 200);
        EXPECT_EQ(oneday::TE1DPlayerRank(*day.controller, day.rig.connectivity.get()), one.rank);
        auto* timerObject = day.Part(oneday::TE1DMapNames::Timer);
        ASSERT_NE(timerObject, nullptr);
        timerObject->getComponent<oneday::TE1DTimer>()->DisplayFinishText();
        EXPECT_EQ(timerObject->getComponent<platform::UIText>()->text, one.text);
    }
}

// Reads the balance anew at each call, and relies on the inventory having a VirtualCurrency entry.
int64_t OneDayCoins(const TournamentRig& rig) { return (*rig.player->consumableData())["VirtualCurrency"]->amount(); }

TEST(OneDayButtonsTest, TheClaimGrantsTheReachedStepsInOneTransactionAndMovesTheIndexOnlyOnceItCommitted) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    one.stack.Add(oneday::TE1DClaimRewardsScreen);
    // Steps 0 and 1 are reached and the reward index is still 0, so exactly these two wait: 10 +
    // 20 = 30 coins. Step 2 with its 40 stays out.
    one.model->SetCurrentProgressIndex(2);
    auto& object = one.stack.ui.Rect("ClaimButton");
    object.addComponent<platform::Button>();
    auto& claim = object.addComponent<oneday::TE1DClaimRewardButtonListener>();
    int flights = 0;
    int layer = 0;
    claim.Construct(one.steps, one.stack.manager, one.rig.player, [&](const ombrix::data::ConsumableData&, int order) {
        ++flights;
        layer = order;
    });
    EXPECT_EQ(claim.reward()["VirtualCurrency"]->amount(), 30) << "steps 0 and 1 in one bundle";
    const int64_t coins = OneDayCoins(one.rig);
    int changes = 0;
    // Counts the inventory's change signals. One signal for two steps shows that they were
    // credited together; two grants in a row would give the same balance but two signals.
    auto heard = one.rig.player->consumableData()->OnChanged().connect(
        [&](ombrix::data::ConsumableData&, const ombrix::data::ConsumableData&) { ++changes; });
    claim.OnClickListener();
    EXPECT_EQ(OneDayCoins(one.rig), coins + 30);
    EXPECT_EQ(changes, 1);
    // The reward index catches up with the progress index of 2, so the same steps cannot be
    // claimed a second time. The button also switches its object off.
    EXPECT_EQ(one.model->RewardIndex(), 2);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(layer, 20);
    EXPECT_FALSE(object.activeSelf());

    // A bundle the inventory refuses: nothing granted, nothing flies, the steps stay claimable.
    one.model->SetRewardIndex(0);
    one.record->ProgressBarRewards[1].ConsumableData.ConsumableItems.clear();
    // Step 0 would still pay its 10 coins, but step 1 now holds an item the inventory does not
    // know. The bundle is all or nothing: not even the 10 coins are granted, and the index stays
    // at 0 so that nothing is lost.
    AddItems(one.record->ProgressBarRewards[1].ConsumableData, {{"NoSuchThing", 1}});
    // A second button is built because the first switched itself off with its claim. The flight
    // counter is shared, so it must stay at 1.
    auto& refused = one.stack.ui.Rect("RefusedClaimButton");
    refused.addComponent<platform::Button>();
    auto& again = refused.addComponent<oneday::TE1DClaimRewardButtonListener>();
    again.Construct(one.steps, one.stack.manager, one.rig.player,
                    [&](const ombrix::data::ConsumableData&, int) { ++flights; });
    again.OnClickListener();
    EXPECT_EQ(OneDayCoins(one.rig), coins + 30);
    EXPECT_EQ(one.model->RewardIndex(), 0);
    EXPECT_EQ(flights, 1);
}

TEST(OneDayButtonsTest, TheFinishedClaimFliesTheCreditedBundleThenOffersTheStepsAndResetsOrChangesNothing) {
    OneDayMapRig one;
    ASSERT_TRUE(one.started);
    one.stack.Add(oneday::TE1DClaimRewardsScreen);
    ASSERT_TRUE(one.Join());
    auto levelling = one.controller->LevelUpStateAsync(12);
    ASSERT_TRUE(one.rig.finish(levelling));
    // 12 points fill the first step of 10 and leave 2 in the second, which fits progress index 1.
    // Step 0 is unclaimed, and that is what the claim list is opened for at the end.
    one.model->SetCurrentCollectableCount(12);
    one.model->SetCurrentProgressIndex(1);
    auto& object = one.stack.ui.Rect("FinishedClaim");
    object.addComponent<platform::Button>();
    auto& claim = object.addComponent<oneday::TE1DFinishedClaimButtonListener>();
    std::vector<int64_t> flown;
    int layer = 0;
    std::function<void()> landed;
    // The landing callback is stored instead of run, so that the test can look at the state
    // between the grant and the landing.
    claim.Construct(one.controller, one.steps, one.stack.manager,
                    [&](const ombrix::data::ConsumableData& bundle, int order, std::function<void()> end) {
                        flown.push_back(bundle["VirtualCurrency"] ? bundle["VirtualCurrency"]->amount() : -1);
                        layer = order;
                        landed = std::move(end);
                    });

    // Before the end the server refuses: the one line, the model as it was.
    {
        // Kept in a scope of its own, so that the capture covers the refused claim alone.
        platform::LogCapture log;
        auto early = claim.ClaimRewardAsync();
        ASSERT_TRUE(one.rig.finish(early));
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Failed to claim reward"), 1u);
        EXPECT_TRUE(flown.empty());
        EXPECT_EQ(one.model->CurrentCollectableCount(), 12);
    }

    one.rig.moveTo(one.rig.tournaments->Model->GetEndActiveTimeStamp(oneday::TE1DController::Id) + 1);
    const int64_t coins = OneDayCoins(one.rig);
    auto collecting = claim.ClaimRewardAsync();
    ASSERT_TRUE(one.rig.finish(collecting));
    ASSERT_EQ(flown.size(), 1u);
    // The amount flown is compared with the growth of the balance before the fixed 500 is checked,
    // so a flight that shows a different bundle than the one credited is noticed.
    EXPECT_EQ(flown[0], OneDayCoins(one.rig) - coins) << "the flight carries what the inventory received";
    EXPECT_EQ(flown[0], 500);
    EXPECT_EQ(layer, -1);
    EXPECT_EQ(one.model->CurrentCollectableCount(), 12) << "the reset waits for the landing";
    // The assertion on `flown` above also makes sure that the callback was stored; calling an
    // empty std::function would throw.
    landed();
    one.Frames(30);
    EXPECT_EQ(one.stack.Names(), oneday::TE1DClaimRewardsScreen) << "step 0 was reached and never claimed";
    EXPECT_EQ(one.model->CurrentCollectableCount(), 0);
    EXPECT_EQ(one.model->CurrentProgressIndex(), 0);
}

TEST(OneDayButtonsTest, ContinueResetsEveryFieldAndTheTestPanelSetsTheStreakAndTheStep) {
    OneDayMapRig one;
    // This test does not check `started`: it works on the model, the steps and the streak alone,
    // without an answer from the server.
    one.model->SetCurrentCollectableCount(40);
    one.model->SetClaimableRewardAmount(2);
    one.model->SetFirstAnimation(true);
    auto& object = one.stack.ui.Rect("Continue");
    object.addComponent<platform::Button>();
    auto& next = object.addComponent<oneday::TE1DFinishedContinueButtonListener>();
    next.Construct(one.steps, one.stack.manager);
    next.OnClickListener();
    EXPECT_EQ(one.model->CurrentCollectableCount(), 0);
    EXPECT_EQ(one.model->ClaimableRewardAmount(), 0);
    EXPECT_FALSE(one.model->FirstAnimation());

    auto& panelObject = one.stack.ui.Rect("TE1DTestPanel");
    auto& field = one.stack.ui.Rect("StepField", &panelObject).addComponent<platform::InputField>();
    auto& panel = panelObject.addComponent<oneday::TE1DTestPanel>();
    panel.inputField = &field;
    panel.Construct(one.streak, one.model);
    // Set apart from the streak on purpose: the two panel buttons move the index to 3 and 4, and
    // this one has to stay at 1.
    one.model->SetMultiplierIndexButton(1);
    panel.X20Set();
    EXPECT_EQ(one.model->MultiplierIndex(), 3);
    panel.X100Set();
    EXPECT_EQ(one.model->MultiplierIndex(), 4);
    EXPECT_EQ(one.model->MultiplierIndexButton(), 1);
    // Nothing, a word, a number with a tail and a number with a leading space are all refused. A
    // refusal changes neither the step nor the text, so the whole text has to be a number; reading
    // "3x" as 3 would be wrong.
    for (const char* text : {"", "two", "3x", " 3"}) {
        field.setText(text);
        panel.TE1DProgressBarSetIndex();
        EXPECT_EQ(one.model->CurrentProgressIndex(), 0) << text;
        EXPECT_EQ(field.text(), text);
    }
    field.setText("3");
    panel.TE1DProgressBarSetIndex();
    // An accepted number moves the step and is replaced in the field by an answer, which is how
    // the two outcomes can be told apart on screen.
    EXPECT_EQ(one.model->CurrentProgressIndex(), 3);
    EXPECT_EQ(field.text(), "Donedır");
}

}  // namespace
}  // namespace velmora_test
