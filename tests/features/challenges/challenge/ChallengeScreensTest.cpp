// The seven-level challenge as the player meets it: the map's post-level step, the start popup's
// button and the lobby, the main screen's stage animation, the win screen's claim, the level
// steps of the game loop and the map button, over a popup stack and the challenge's own popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/challenges/challenge/C7L1DInstallers.h"
#include "features/challenges/challenge/C7L1DMap.h"
#include "features/challenges/challenge/C7L1DScreens.h"
#include "features/challenges/challenge/C7L1DViews.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/ports/C7L1DLevelFlow.h"
#include "gameplay/loop/ticks/ChallengeTicks.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/render/Graphic.h"
#include "platform/services/Haptics.h"
#include "tests/features/challenges/challenge/ChallengeRig.h"
#include "tests/support/Inventory.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/PopupStack.h"
#include "ui/haptics/HapticPattern.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"

namespace velmora_test {
namespace {

using State = ch::C7L1DState;

// A player profile whose only variable part is whether a name is set; tests switch `named` to walk
// through or around the name popup.
class StubChallengeProfile final : public ch::ChallengeProfile {
public:
    bool HasDisplayName() const override { return named; }
    platform::Sprite GetUserSprite() const override { return {}; }
    std::vector<platform::Sprite> ProfileAvatar() const override { return {platform::Sprite{"Avatar_A"}}; }
    bool named = true;
};

const ch::C7L1DPopupNamesSO kNames = ch::C7L1DPopupNamesSO::Shipped();

// A missing item counts as 0, so callers can compare amounts without checking for null first.
int64_t InventoryAmount(const ombrix::data::ConsumableData& list, const char* name) {
    const auto item = list[name];
    return item ? item->amount() : 0;
}

// The challenge's popups over a stack, at 09:00 on a day, for a player at level 10.
struct ChallengeScreens {
    // The body runs after all members below have been built, so it only has to hand them to
    // `services`. That must be complete before AddC7L1DScreens receives it, and the name popup is
    // added separately because it is not one of the challenge's own.
    explicit ChallengeScreens(int level = 10) : rig(ChallengeUtc(2027, 1, 6, 9), level) {
        stack.Add(ch::ChallengeProfile::SetUsernamePopup);
        services.controller = rig.controller;
        services.profile = profile;
        services.random = rig.random;
        services.playerData = player;
        services.uiPlayerData = shown;
        services.popups = stack.manager;
        services.popovers = popovers;
        services.settings = settings;
        services.haptics = motor;
        services.mainScreenPattern = pattern;
        services.lobbyCounterPattern = pattern;
        ch::AddC7L1DScreens(*stack.catalog, stack.ui.scene.createGameObject("Challenge"), services);
        // Fixed counts take the place of the drawn field: 100 players at the start and 7 at the
        // end, from which the tests' prize of 1428 and the 6 other winners follow.
        rig.model->SetCurrentChallengeStageRemainingUserCounts(
            std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{100, 85, 70, 50, 40, 25, 15, 7}));
    }
    // Null when the catalogue does not know the popup or when it has no object in the scene, so a
    // test can ask for a window before it has opened.
    platform::GameObject* Window(const std::string& name) {
        const auto popup = stack.catalog->LoadPopup(name);
        return popup ? popup->ObjectInScene.get() : nullptr;
    }
    platform::GameObject* Part(const std::string& popup, const std::string& name) {
        auto* window = Window(popup);
        if (!window) return nullptr;
        // The search includes inactive objects, since several tests check that a part exists but
        // is hidden. The first object with the name wins.
        for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }
    bool Press(const std::string& popup, const std::string& name) {
        auto* part = Part(popup, name);
        auto* button = part ? part->getComponent<platform::Button>() : nullptr;
        // A hidden part is refused just as a player could not tap it, so a false result means that
        // there was nothing to press.
        if (!button || !part->activeInHierarchy()) return false;
        // The click goes straight to the button without a hit test. True tells that it was
        // delivered, not that the screen acted on it: a tap during the win screen's pop returns
        // true and claims nothing.
        button->OnPointerClick({});
        return true;
    }
    template <class T>
    T* View(const std::string& popup) {
        // Only the window's root object is searched; a component on a child is not found this way
        // and needs Part.
        auto* window = Window(popup);
        return window ? window->getComponent<T>() : nullptr;
    }
    // Opens a popup and steps until the stack has announced it.
    void Open(const std::string& name) {
        stack.manager->OpenPopup(name, true);
        stack.ui.Step(30);
    }
    void Seconds(float seconds) { stack.ui.Seconds(seconds); }

    // These texts are the tests' own, and the expectations compare against them. {0} is where the
    // number goes, so a screen that forgets to fill it shows the braces and fails.
    EnglishTexts texts{{{"C7L1D_MainOnFinish", "You made it to the end!"},
                        {"C7L1D_WinRewardShare", "You share the reward with {0} other players."},
                        {"C7L1D_Start", "Join!"},
                        {"C7L1D_Finish", "Finished"},
                        {"C7L1D_BigReward", "Big Reward"},
                        {"C7L1D_MainSteps", "Win a level to reach this platform."},
                        {"C7L1D_MainStartingStep", "{0} players are still in the race."},
                        {"C7L1D_MainRewardStep", "Reach the end to share the reward."}}};
    ChallengeRig rig;
    // The stack must be declared before `popovers`, whose initialiser reads its container; members
    // are built in the order of their declaration.
    PopupStack stack;
    std::shared_ptr<StubChallengeProfile> profile = std::make_shared<StubChallengeProfile>();
    // Two inventories start with 100 coins each. `player` holds what is really owned and grows at
    // the claim, `shown` is what the interface displays and has caught up once the coins have
    // flown. Keeping them apart lets a test check both moments.
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 100}});
    std::shared_ptr<ombrix::data::PlayerData> shown = PlayerWithItems({{"VirtualCurrency", 100}});
    std::shared_ptr<ombrix::ui::popovers::PopoverProvider> popovers =
        std::make_shared<ombrix::ui::popovers::PopoverProvider>(stack.container);
    std::shared_ptr<ombrix::data::SettingsDataModel> settings = std::make_shared<ombrix::data::SettingsDataModel>();
    std::shared_ptr<platform::RecordingHaptics> motor = std::make_shared<platform::RecordingHaptics>();
    // One short pattern serves the lobby's counter and the main screen alike, so the recorded
    // vibrations show that something played but not which screen it came from.
    std::shared_ptr<ombrix::ui::haptics::UIHapticConstantScriptableObject> pattern =
        std::make_shared<ombrix::ui::haptics::UIHapticConstantScriptableObject>(
            ombrix::ui::haptics::UIHapticConstantScriptableObject{{{0.5f, 0.5f, 0.05f}}});
    ch::C7L1DScreenServices services;
};

TEST(ChallengeScreensTest, TheMapStepOffersTheStartPopupOncePerWindow) {
    ChallengeScreens screens;
    // The step is built from the controller and the popup manager; what it knows of the offer
    // comes from the model, which is why a second step object further down can tell that the offer
    // is gone.
    ch::C7L1DMapSequence step(screens.rig.controller, screens.stack.manager);
    ASSERT_TRUE(step.HasAction());
    auto task = step.StartTaskAsync({});
    screens.stack.ui.Step(30);
    EXPECT_TRUE(screens.stack.InStack(kNames.StartPopupName));
    // The task stays open as long as the popup does, and this is what holds back the rest of the
    // map's sequence.
    EXPECT_FALSE(task.isCompleted());
    // The offer is used up as soon as the popup opens, not when it is closed, so leaving the game
    // with the popup open does not bring it back in this window.
    EXPECT_FALSE(screens.rig.model->CanStartPopupOpenAutomatically());
    EXPECT_TRUE(screens.rig.model->HasShownMapButtonNotification());
    ASSERT_TRUE(screens.Press(kNames.StartPopupName, ch::C7L1DScreenNames::CloseButton));
    screens.stack.ui.Step(30);
    EXPECT_TRUE(task.isCompleted());
    // The next level: the offer is used up.
    ch::C7L1DMapSequence next(screens.rig.controller, screens.stack.manager);
    EXPECT_FALSE(next.HasAction());
    // A step without an action may still be started; its task is complete at once and the map does
    // not hang.
    auto again = next.StartTaskAsync({});
    EXPECT_TRUE(again.isCompleted());
    EXPECT_FALSE(screens.stack.InStack(kNames.StartPopupName));

    // After a join the step holds the map through the lobby and the main screen.
    ChallengeScreens joining;
    ch::C7L1DMapSequence offer(joining.rig.controller, joining.stack.manager);
    auto joined = offer.StartTaskAsync({});
    joining.stack.ui.Step(30);
    ASSERT_TRUE(joining.Press(kNames.StartPopupName, ch::C7L1DScreenNames::StartButton));
    // Sixty frames instead of thirty give the start popup time to close and the lobby time to open
    // after it.
    joining.stack.ui.Step(60);
    EXPECT_FALSE(joined.isCompleted());
    ASSERT_TRUE(joining.Press(kNames.LobbyScreenName, ch::C7L1DScreenNames::TapToContinue));
    joining.stack.ui.Step(60);
    EXPECT_FALSE(joined.isCompleted());
    ASSERT_TRUE(joining.Press(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue));
    joining.stack.ui.Step(30);
    EXPECT_TRUE(joined.isCompleted());

    ChallengeScreens below(9);
    ch::C7L1DMapSequence early(below.rig.controller, below.stack.manager);
    // At level 9 the step must not open anything, and its task has to be complete without a single
    // frame being stepped.
    EXPECT_TRUE(early.StartTaskAsync({}).isCompleted());
    EXPECT_EQ(below.stack.Names(), "");
}

TEST(ChallengeScreensTest, TheStartButtonAsksForANameThenJoinsIntoTheLobby) {
    ChallengeScreens screens;
    // Without a name the start button leads to the name popup, and the join must not happen behind
    // it: the state is still Start when that popup is up.
    screens.profile->named = false;
    screens.Open(kNames.StartPopupName);
    ASSERT_TRUE(screens.Press(kNames.StartPopupName, ch::C7L1DScreenNames::StartButton));
    screens.stack.ui.Step(30);
    EXPECT_TRUE(screens.stack.InStack(ch::ChallengeProfile::SetUsernamePopup));
    EXPECT_EQ(screens.rig.model->CurrentState(), State::Start);
    screens.stack.manager->ClosePopup(ch::ChallengeProfile::SetUsernamePopup);
    screens.stack.ui.Step(30);

    // Named but unable to join: a warning and nothing else.
    screens.profile->named = true;
    // PreStart is a state in which the run cannot be joined, so the popup that is still open now
    // has a button without effect. The state is set back by hand afterwards to let the same popup
    // join.
    screens.rig.controller->PreStartChallenge();
    {
        platform::LogCapture log;
        ASSERT_TRUE(screens.Press(kNames.StartPopupName, ch::C7L1DScreenNames::StartButton));
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "Cannot start challenge: Conditions not met."), 1u);
    }
    screens.rig.model->SetCurrentState(State::Start);
    ASSERT_TRUE(screens.Press(kNames.StartPopupName, ch::C7L1DScreenNames::StartButton));
    screens.stack.ui.Step(60);
    EXPECT_EQ(screens.rig.model->CurrentState(), State::Playing);
    EXPECT_EQ(screens.stack.Names(), kNames.LobbyScreenName);
    auto* lobby = screens.View<ch::C7L1DLobbyScreenUI>(kNames.LobbyScreenName);
    ASSERT_NE(lobby, nullptr);
    int increments = 0;
    // The signal is connected only after the lobby has opened, so some increments may already have
    // passed; the expectation therefore asks for more than none and not for an exact number.
    const auto counting = lobby->OnLobbyCountIncremented.connect([&increments] { ++increments; });
    screens.Seconds(2.5f);
    EXPECT_EQ(lobby->playerCounterText->text, "100/100");
    // The count shown must end on the full field of 100, whatever steps it takes on the way there.
    EXPECT_EQ(lobby->shownCount(), 100);
    EXPECT_GT(increments, 0);
    // The lobby brings the state that the screens have shown level with the run's own. The main
    // screen compares the two, so without this it would take the join for something new to
    // animate.
    EXPECT_EQ(screens.rig.model->CurrentUIState(), State::Playing);
    ASSERT_TRUE(screens.Press(kNames.LobbyScreenName, ch::C7L1DScreenNames::TapToContinue));
    screens.stack.ui.Step(60);
    EXPECT_EQ(screens.stack.Names(), kNames.MainScreeName);
    // Nothing moved since the lobby: no animation, and the continue is there at once.
    auto* main = screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->transitionPlayed());
    EXPECT_TRUE(screens.Part(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue)->activeSelf());
}

TEST(ChallengeScreensTest, AWonStageJumpsThePlayerFirstAndDropsTwoToFourLosers) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The rig's generator was already handed to the screens as a shared pointer. The next line
        // therefore overwrites the object behind it instead of replacing the pointer, which would
        // leave the screens drawing from the old one.
        ChallengeScreens screens;
        *screens.rig.random = ch::C7L1DRandom(seed);
        screens.rig.PlayTo(3);
        screens.rig.model->SetCurrentUIState(State::Playing);
        // The run stands at stage 3 but the screens last showed stage 2. This difference is what
        // makes the main screen play the step between the two.
        screens.rig.model->SetCurrentUIStage(2);
        screens.Open(kNames.MainScreeName);
        auto* main = screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName);
        ASSERT_NE(main, nullptr);
        int jumps = 0;
        int falls = 0;
        // The connections are made after Open has stepped 30 frames, and the totals below still
        // have to match, so no avatar may jump or fall within those frames. Shortening the delay
        // before the first jump would make this test miss signals.
        const auto jumped = main->OnPlayerJump.connect([&jumps] { ++jumps; });
        const auto fell = main->OnLoserFall.connect([&falls] { ++falls; });
        // This is a reference to the screen's own record, so `fallPoints` and `collapsed` can be
        // read through it after the animation has run, without asking for it again.
        const auto& transition = main->lastTransition();
        ASSERT_TRUE(main->transitionPlayed());
        // Avatar 0 is the player, who has to lead the winners; the order of the list is the order
        // of the jumps.
        EXPECT_EQ(transition.winners.front(), 0);
        EXPECT_GE(transition.losers.size(), 2u);
        EXPECT_LE(transition.losers.size(), 4u);
        // The stage holds ten avatars however many players are left in the race, so two to four
        // losers leave six to eight winners.
        EXPECT_EQ(transition.winners.size() + transition.losers.size(), 10u);
        // The continue is hidden while the avatars move, otherwise a tap could close the screen
        // before the stage counts as shown.
        EXPECT_FALSE(screens.Part(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue)->activeSelf());
        screens.Seconds(6.0f);
        EXPECT_EQ(jumps, static_cast<int>(transition.winners.size()));
        EXPECT_EQ(falls, static_cast<int>(transition.losers.size()));
        const auto& sounds = main->soundsPlayed();
        EXPECT_EQ(sounds.front(), "C7L1D_MainPlayerJumpNext");
        // The other avatars share a single sound, however many of them jump, while the player's
        // own jump is heard first.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "C7L1D_OtherPlayersJumpNext"), 1);
        for (int point : transition.fallPoints) EXPECT_LT(point, 4);
        EXPECT_TRUE(transition.collapsed);
        // The shown stage catches up with the run at the end of the transition, and this is what
        // keeps the next opening from playing it again.
        EXPECT_EQ(screens.rig.model->CurrentUIStage(), 3);
        EXPECT_TRUE(screens.Part(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue)->activeSelf());
        // The platform left behind stays hidden at the next opening, which plays no transition.
        ASSERT_TRUE(screens.Press(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue));
        screens.stack.ui.Step(30);
        // The same popup is opened a second time with no win in between, so the view has to be
        // fetched again before it is asked.
        screens.Open(kNames.MainScreeName);
        main = screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName);
        ASSERT_NE(main, nullptr);
        EXPECT_FALSE(main->transitionPlayed());
        EXPECT_FALSE(
            screens.Part(kNames.MainScreeName, std::string(ch::C7L1DScreenNames::Platform) + "2")->activeSelf());
    }
}

TEST(ChallengeScreensTest, ALossDropsThePlayerAndClosingTheScreenStartsTheWait) {
    // Stage 0 is tested beside stage 4 because the platform at the start is treated differently
    // when the player falls from it.
    for (const int stage : {0, 4}) {
        SCOPED_TRACE(stage);
        ChallengeScreens screens;
        screens.rig.PlayTo(stage);
        screens.rig.model->SetCurrentUIState(State::Playing);
        // The shown stage equals the real one, so the loss is the only thing that can set off a
        // transition here.
        screens.rig.model->SetCurrentUIStage(stage);
        screens.rig.controller->LoseChallenge();
        screens.Open(kNames.MainScreeName);
        auto* main = screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName);
        ASSERT_NE(main, nullptr);
        const auto& transition = main->lastTransition();
        EXPECT_TRUE(transition.loss);
        // A loss is played as an attempt at the next platform: from stage 4 the avatars head for 5
        // and the player does not arrive.
        EXPECT_EQ(transition.to, stage + 1);
        // The player must appear among the losers and not among the winners as well; checking just
        // one list would miss an avatar that both jumps and falls.
        EXPECT_EQ(std::find(transition.winners.begin(), transition.winners.end(), 0), transition.winners.end());
        EXPECT_NE(std::find(transition.losers.begin(), transition.losers.end(), 0), transition.losers.end());
        screens.Seconds(6.0f);
        EXPECT_EQ(transition.collapsed, stage != 0) << "the start platform never sinks";
        // The end of the animation does not start the wait. The run stays in Lose until the player
        // leaves the screen, so a player who quits while watching still finds the loss at the next
        // start.
        EXPECT_EQ(screens.rig.model->CurrentState(), State::Lose);
        ASSERT_TRUE(screens.Press(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue));
        screens.stack.ui.Step(30);
        EXPECT_EQ(screens.rig.model->CurrentState(), State::Waiting);
    }
}

// However the shuffle orders the player, a loss drops the drawn two to four avatars, the player
// among them, and lets the rest of the crowd jump.
TEST(ChallengeScreensTest, ALossDropsTheDrawnNumberOfAvatarsWithThePlayer) {
    // Twenty seeds vary both the number of losers and the place where the shuffle puts the player,
    // the two things that could push the total past four or leave the player out.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        ChallengeScreens screens;
        *screens.rig.random = ch::C7L1DRandom(seed);
        screens.rig.PlayTo(2);
        screens.rig.model->SetCurrentUIState(State::Playing);
        screens.rig.model->SetCurrentUIStage(2);
        screens.rig.controller->LoseChallenge();
        screens.Open(kNames.MainScreeName);
        auto* main = screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName);
        ASSERT_NE(main, nullptr);
        // The whole draw is made as the screen opens, so the lists can be checked at once without
        // playing the animation to its end.
        const auto& transition = main->lastTransition();
        EXPECT_GE(transition.losers.size(), 2u);
        EXPECT_LE(transition.losers.size(), 4u);
        EXPECT_EQ(transition.winners.size() + transition.losers.size(), 10u);
        EXPECT_NE(std::find(transition.losers.begin(), transition.losers.end(), 0), transition.losers.end());
    }
}

TEST(ChallengeScreensTest, AScreenClosedMidJumpStopsItsMotions) {
    ChallengeScreens screens;
    // One win with the shown stage still at 0 gives the shortest possible step to animate.
    screens.rig.PlayTo(1);
    screens.rig.model->SetCurrentUIState(State::Playing);
    screens.Open(kNames.MainScreeName);
    ASSERT_TRUE(screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName)->transitionPlayed());
    screens.stack.manager->ClosePopup(kNames.MainScreeName);
    // Six seconds are enough for a complete transition elsewhere in these tests, so a motion left
    // running would have reached its end by now.
    screens.Seconds(6.0f);
    // The end of the transition never ran on the closed screen.
    EXPECT_EQ(screens.rig.model->CurrentUIStage(), 0);
    EXPECT_EQ(screens.stack.Names(), "");
}

TEST(ChallengeScreensTest, TheSeventhWinsContinueOpensTheWinScreenWhichGrantsOnce) {
    ChallengeScreens screens;
    screens.rig.PlayTo(7);
    ASSERT_EQ(screens.rig.model->CurrentState(), State::Finish);
    screens.rig.model->SetCurrentUIState(State::Playing);
    // The run is finished at stage 7 while stage 6 was the last one shown, so the main screen
    // first plays the final jump before its continue leads on.
    screens.rig.model->SetCurrentUIStage(6);
    std::vector<std::string> sources;
    // Each grant announced by the controller adds an entry, which lets the test count grants
    // separately from the coins that arrive in the inventory.
    const auto earned = screens.rig.controller->OnC7L1DEarnVirtualCurrencyAction.connect(
        [&sources](const ombrix::data::ConsumableData& items) { sources.push_back(items.ToString()); });
    screens.Open(kNames.MainScreeName);
    screens.Seconds(6.0f);
    EXPECT_EQ(screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName)->descriptionText->text,
              "You made it to the end!");
    ASSERT_TRUE(screens.Press(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue));
    ch::C7L1DWinScreenUI* win = nullptr;
    // The screen is looked for after every single frame, so that it is caught while the prize
    // still pops. A longer step could run past that moment and the check of the early tap would no
    // longer test anything.
    for (int frame = 0; frame < 60 && !win; ++frame) {
        screens.stack.ui.Step(1);
        win = screens.View<ch::C7L1DWinScreenUI>(kNames.WinScreenName);
    }
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(screens.stack.Names(), kNames.WinScreenName);
    EXPECT_EQ(win->rewardShareText->text, "You share the reward with 6 other players.");
    // A tap during the prize's pop does nothing.
    ASSERT_FALSE(win->readyForClick);
    ASSERT_TRUE(screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton));
    EXPECT_FALSE(win->rewardClaimed);
    screens.Seconds(1.0f);
    ASSERT_TRUE(win->readyForClick);
    // The value stays at -1 if the signal never comes, and the time comparison further down then
    // fails instead of passing by chance.
    double reachedAt = -1;
    const auto reached = win->OnCoinsReachedTarget.connect([&] { reachedAt = screens.stack.ui.Now(); });
    ASSERT_TRUE(screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton));
    const double claimedAt = screens.stack.ui.Now();
    // The second tap follows without a frame in between, as a double tap would, and must not grant
    // a second time.
    ASSERT_TRUE(screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton));
    // The coins belong to the player at the tap itself, before any animation, so closing the game
    // during the flight costs nothing.
    EXPECT_EQ(InventoryAmount(*screens.player->consumableData(), "VirtualCurrency"), 100 + 1428);
    EXPECT_EQ(sources.size(), 1u);
    // After the prize's shrink (0.3 s) the counter has pulsed up to 1.2 before a coin leaves.
    screens.Seconds(0.45f);
    auto* bar = screens.Part(kNames.WinScreenName, "CoinBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->transform().localScale().x, 1.2f, 0.03f);
    auto* coins = screens.Part(kNames.WinScreenName, "C7L1DCoins(Clone)");
    ASSERT_NE(coins, nullptr);
    // The coins exist by now but have to be inactive, otherwise they would be seen lying on the
    // screen before they leave.
    for (auto* coin : coins->getComponentsInChildren<platform::RectTransform>(true))
        if (coin->gameObject().name() == "C7L1DCoin") {
            EXPECT_FALSE(coin->gameObject().activeSelf());
        }
    // Together with the 0.45 s above this makes 2 s since the claim, twice the second that the
    // expected flight takes.
    screens.Seconds(1.55f);
    // Shrink (0.3 s), 0.2 s, then one interval after the last of five coins left.
    EXPECT_NEAR(reachedAt - claimedAt, 0.3 + 0.2 + 5 * 0.1, 0.05);
    EXPECT_EQ(InventoryAmount(*screens.shown->consumableData(), "VirtualCurrency"), 100 + 1428);
    // The same button now means continue. Its next press closes the screen, and the last
    // expectation shows that it does not pay again.
    ASSERT_TRUE(win->continueInstalled);
    ASSERT_TRUE(screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton));
    screens.stack.ui.Step(30);
    EXPECT_EQ(screens.stack.Names(), "");
    EXPECT_EQ(InventoryAmount(*screens.player->consumableData(), "VirtualCurrency"), 100 + 1428);
}

// A visit of a finished run from the map button: the main screen, its continue, the win screen's
// button as soon as it answers (claim, then continue), until the stack is empty again.
void VisitFinishedRun(ChallengeScreens& screens, platform::GameObject& button) {
    auto& listener = *button.getComponent<ch::C7L1DMapButtonListener>();
    listener.OnClickListener();
    bool continued = false;
    // The limit keeps a visit that gets stuck from blocking the test run; it ends in a failure
    // instead.
    for (int frame = 0; frame < 1200; ++frame) {
        screens.stack.ui.Step(1);
        const auto active = screens.stack.manager->ActivePopup();
        // An empty stack alone does not mean the end, since there may be a gap between one popup
        // closing and the next opening. The visit is over only when the continue has been pressed
        // before.
        if (continued && !active) return;
        // A popup can be on top before its object stands in the scene, and there is nothing to
        // press until then.
        if (!active || !active->ObjectInScene) continue;
        if (active->name() == kNames.MainScreeName)
            screens.Press(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue);
        if (auto* win = screens.View<ch::C7L1DWinScreenUI>(kNames.WinScreenName);
            win && active->name() == kNames.WinScreenName && (win->readyForClick || win->continueInstalled)) {
            // The flag is read before the press because the press may close the screen. A press
            // that claims leaves it false, so the loop goes on until the one that continues.
            continued = win->continueInstalled;
            screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton);
        }
    }
    // Reports the failure without ending the calling test, whose own expectations then still show
    // how far the coins got.
    ADD_FAILURE() << "the visit did not end";
}

TEST(ChallengeScreensTest, AFinishedRunsPrizeIsPaidOnceHoweverOftenTheWinScreenOpensAndAfterARestart) {
    ChallengeScreens screens;
    screens.rig.PlayTo(7);
    ASSERT_EQ(screens.rig.model->CurrentState(), State::Finish);
    auto& button = screens.stack.ui.Canvas().createChild("ChallengeButton");
    button.addComponent<platform::RectTransform>();
    button.addComponent<ch::C7L1DMapButtonListener>().Construct(screens.services);
    std::vector<int64_t> coins;
    // The amount is noted after each visit rather than at the end, so a failure shows which of the
    // three paid wrongly.
    for (int visit = 0; visit < 3; ++visit) {
        VisitFinishedRun(screens, button);
        coins.push_back(InventoryAmount(*screens.player->consumableData(), "VirtualCurrency"));
    }
    EXPECT_EQ(coins, (std::vector<int64_t>{100 + 1428, 100 + 1428, 100 + 1428}));
    EXPECT_TRUE(screens.rig.model->IsPrizeClaimed());

    // The run as its file keeps it, read by the next start before any level.
    const auto saved = platform::toJson(*screens.rig.model);
    // A second set of screens stands for the restarted game. Its inventory starts at 100 again, so
    // a prize paid twice would show as 1528.
    ChallengeScreens restarted;
    auto read = std::make_shared<ch::C7L1DDataModel>();
    ASSERT_TRUE(platform::readJsonValue(saved, *read));
    // The loaded run is set into the existing model, because the controller and the screens
    // already hold that one.
    restarted.rig.model->Set(*read);
    auto& again = restarted.stack.ui.Canvas().createChild("ChallengeButton");
    again.addComponent<platform::RectTransform>();
    again.addComponent<ch::C7L1DMapButtonListener>().Construct(restarted.services);
    VisitFinishedRun(restarted, again);
    EXPECT_EQ(InventoryAmount(*restarted.player->consumableData(), "VirtualCurrency"), 100);

    // A new run pays its own prize.
    restarted.rig.model->Reset();
    EXPECT_FALSE(restarted.rig.model->IsPrizeClaimed());
}

TEST(ChallengeScreensTest, ARefusedGrantIsLoggedAndTheScreenCanStillBeLeft) {
    ChallengeScreens screens;
    screens.player->consumableData()->ConsumableItems.clear();  // no coin item: the grant is refused
    screens.rig.PlayTo(7);
    // The win screen is opened directly, without the main screen before it, and one second takes
    // it past the pop to where it accepts a tap.
    screens.Open(kNames.WinScreenName);
    screens.Seconds(1.0f);
    auto* win = screens.View<ch::C7L1DWinScreenUI>(kNames.WinScreenName);
    ASSERT_NE(win, nullptr);
    platform::LogCapture log;
    ASSERT_TRUE(screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton));
    // The prize stays unclaimed after a refused grant, so the run is not marked as paid without
    // coins having been given.
    EXPECT_FALSE(win->rewardClaimed);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Transaction failed"), 1u);
    screens.Seconds(1.0f);
    // The continue has to appear even though nothing was granted, otherwise the player would be
    // shut in on this screen.
    ASSERT_TRUE(win->continueInstalled);
    ASSERT_TRUE(screens.Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton));
    screens.stack.ui.Step(30);
    EXPECT_EQ(screens.stack.Names(), "");
}

// The level steps of one game scene, over the real level flow of the game installer.
struct ChallengeLevel : ChallengeScreens {
    ChallengeLevel() {
        project.bindInstance(rig.controller);
        project.bindInstance(rig.model);
        const auto bus = std::make_shared<platform::SignalBus>();
        // The signal is declared and the shared objects are bound before the installer runs,
        // because what it creates is resolved from this container.
        bus->DeclareSignal<ombrix::signals::SignalLevelQuit>();
        project.bindInstance(bus);
        ch::C7L1DGameInstaller(nullptr).InstallBindings(project);
        project.start();
        flow = project.resolve<ombrix::gameplay::loop::C7L1DLevelFlow>();
    }
    // Runs a step to its end, answering the challenge's screens as a player: false when it did not end.
    bool Run(ombrix::gameplay::loop::TickBase& tick, std::vector<std::string>& shown) {
        auto* runner = stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>();
        const auto running = runner->TryStartCoroutine(tick.Tick());
        // A coroutine that was not started leaves `running` null; the loop is then skipped and the
        // result is false, just as when the limit of 2000 frames is reached.
        for (int frame = 0; frame < 2000 && running && !running->done(); ++frame) {
            stack.ui.Step(1);
            const auto active = stack.manager->ActivePopup();
            if (!active || !active->ObjectInScene) continue;
            // A popup stays on top for many frames and is noted only when it differs from the last
            // name. One that returns after another is noted again.
            if (shown.empty() || shown.back() != active->name()) shown.push_back(active->name());
            if (active->name() == kNames.MainScreeName)
                Press(kNames.MainScreeName, ch::C7L1DScreenNames::TapToContinue);
            // One branch serves both taps on the win screen, the claim and later the continue.
            // Taps in between would have no effect, so none are made.
            if (auto* win = View<ch::C7L1DWinScreenUI>(kNames.WinScreenName);
                win && (win->readyForClick || win->continueInstalled))
                Press(kNames.WinScreenName, ch::C7L1DScreenNames::WinButton);
        }
        return running && running->done();
    }
    // Members of the derived struct are destroyed before those of its base, so the container goes
    // while the rig and the popup stack it refers to still exist. The flow, declared after it, is
    // released first.
    platform::DiContainer project;
    std::shared_ptr<ombrix::gameplay::loop::C7L1DLevelFlow> flow;
};

TEST(ChallengeScreensTest, TheLevelStepsCountWinsShowTheStageAndTheFinish) {
    ChallengeLevel level;
    level.rig.PlayTo(5);
    level.rig.model->SetCurrentUIState(State::Playing);
    level.rig.model->SetCurrentUIStage(5);
    // A won level takes two steps in a fixed order: the first counts the win, the second shows the
    // result. The other way round the main screen would open with the old stage and have nothing
    // to animate. The && keeps the second from running when the first did not end.
    const auto win = [&level](std::vector<std::string>& shown) {
        ombrix::gameplay::loop::TickC7L1DWinActions count;
        count.Construct(level.flow);
        ombrix::gameplay::loop::TickC7L1DWinScreenActions screens;
        screens.Construct(level.flow, level.stack.manager);
        return level.Run(count, shown) && level.Run(screens, shown);
    };
    std::vector<std::string> sixth;
    ASSERT_TRUE(win(sixth));
    EXPECT_EQ(level.rig.model->CurrentStage(), 6);
    // The sixth win shows the main screen alone; the prize waits for the seventh.
    EXPECT_EQ(sixth, (std::vector<std::string>{kNames.MainScreeName}));
    std::vector<std::string> seventh;
    ASSERT_TRUE(win(seventh));
    EXPECT_EQ(level.rig.model->CurrentState(), State::Finish);
    // The seventh win leads from the main screen to the win screen within the same step, which
    // ends only when both have been left.
    EXPECT_EQ(seventh, (std::vector<std::string>{kNames.MainScreeName, kNames.WinScreenName}));
    EXPECT_EQ(level.stack.Names(), "");
    // Outside a run a won level opens nothing.
    std::vector<std::string> after;
    ASSERT_TRUE(win(after));
    EXPECT_TRUE(after.empty());
}

TEST(ChallengeScreensTest, ALostLevelInARunShowsTheFallAndThenWaits) {
    ChallengeLevel level;
    level.rig.PlayTo(2);
    level.rig.model->SetCurrentUIState(State::Playing);
    level.rig.model->SetCurrentUIStage(2);
    // The flag says that the level has begun. It is set here so that the end of the scene below
    // has something it could wrongly turn into a second loss.
    level.flow->SetCurrentGameplayStatePlay(true);
    ombrix::gameplay::loop::TickC7L1DLoseActions lose;
    lose.Construct(level.flow);
    ombrix::gameplay::loop::TickC7L1DLoseScreenActions screen;
    screen.Construct(level.flow, level.stack.manager);
    std::vector<std::string> shown;
    // The first step only records the loss. The state is still Lose before the screen opens, since
    // that is what makes the main screen play the fall; the wait comes when the player leaves it.
    ASSERT_TRUE(level.Run(lose, shown));
    EXPECT_EQ(level.rig.model->CurrentState(), State::Lose);
    ASSERT_TRUE(level.Run(screen, shown));
    EXPECT_EQ(shown, (std::vector<std::string>{kNames.MainScreeName}));
    EXPECT_EQ(level.rig.model->CurrentState(), State::Waiting);
    // The play flag was cleared: the scene's end loses nothing more.
    level.project.dispose();
    EXPECT_EQ(level.rig.model->CurrentState(), State::Waiting);
}

TEST(ChallengeScreensTest, AQuitLosesTheRunOnceAndAnAbandonedSceneLosesIt) {
    ChallengeLevel level;
    const auto bus = level.project.resolve<platform::SignalBus>();
    // The handler listens to the bus as long as it exists, so it has to be created before the
    // first signal is fired.
    ch::C7L1DEventHandler analytics(bus, level.rig.controller, level.rig.core, nullptr);
    level.rig.PlayTo(1);
    bus->Fire(ombrix::signals::SignalLevelQuit{false, false});
    EXPECT_EQ(level.rig.model->CurrentState(), State::Lose);
    // The run is put back into Playing by hand, so that a quit which wrongly counted as a loss
    // would be visible in the state.
    level.rig.model->SetCurrentState(State::Playing);
    bus->Fire(ombrix::signals::SignalLevelQuit{true, true});
    EXPECT_EQ(level.rig.model->CurrentState(), State::Playing) << "a quit after the win loses nothing";
    // The first move, then the scene torn down without a win, loss or quit.
    level.flow->SetCurrentGameplayStatePlay(true);
    // Disposing the container is the end of the game scene. With the flag still set this counts as
    // giving up the level, so a player cannot keep the run by leaving in the middle.
    level.project.dispose();
    EXPECT_EQ(level.rig.model->CurrentState(), State::Lose);
}

TEST(ChallengeScreensTest, TheMapButtonShowsTheStateAndOpensItsPopup) {
    ChallengeScreens screens;
    auto& canvas = screens.stack.ui.Canvas();
    auto& button = canvas.createChild("Button");
    button.addComponent<platform::RectTransform>();
    auto& fillObject = button.createChild("Fill");
    auto& fill = fillObject.addComponent<platform::Image>();
    auto& timer = button.createChild("Timer");
    auto& finish = button.createChild("Finish");
    auto& finishText = finish.addComponent<platform::UIText>();
    auto& mark = button.createChild("Mark");
    // The mark starts hidden, so its being visible after Construct shows that the button itself
    // switched it on.
    mark.setActive(false);
    auto& look = button.addComponent<ch::C7L1DMapButtonUI>();
    look.progressFill = &fill;
    look.notificationIcon = &mark;
    look.finishText = &finishText;
    look.timerGroup = &timer;
    look.finishGroup = &finish;
    // Construct reads the fields set above and draws the first state at once, so the parts must be
    // assigned before it is called.
    look.Construct(screens.rig.controller);
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_FALSE(timer.activeSelf());
    EXPECT_EQ(finishText.text, "Join!");
    screens.rig.PlayTo(3);
    // The stage alone moves no state: the fill follows at the map's next showing.
    button.setActive(false);
    button.setActive(true);
    EXPECT_TRUE(fillObject.activeSelf());
    // Three of seven stages are won, so the fill is 3/7, about 0.43.
    EXPECT_FLOAT_EQ(fill.fillAmount(), 3.0f / 7.0f);
    EXPECT_TRUE(timer.activeSelf());
    // A change of state, unlike one of the stage, reaches the button at once; the object is not
    // switched off and on here.
    screens.rig.controller->LoseChallenge();
    EXPECT_FALSE(fillObject.activeSelf());
    EXPECT_FALSE(timer.activeSelf());
    EXPECT_EQ(finishText.text, "Finished");
    // The wait brings the countdown back and with it the mark, because there is something new for
    // the player to look at.
    screens.rig.controller->WaitingChallenge();
    EXPECT_TRUE(timer.activeSelf());
    EXPECT_TRUE(mark.activeSelf());

    auto& listener = button.addComponent<ch::C7L1DMapButtonListener>();
    listener.Construct(screens.services);
    // The name is asked for before anything else, even when the popup behind it would just show a
    // wait.
    screens.profile->named = false;
    listener.OnClickListener();
    screens.stack.ui.Step(30);
    EXPECT_EQ(screens.stack.Names(), ch::ChallengeProfile::SetUsernamePopup);
    screens.stack.manager->ClosePopup(ch::ChallengeProfile::SetUsernamePopup);
    screens.stack.ui.Step(30);
    screens.profile->named = true;
    listener.OnClickListener();
    screens.stack.ui.Step(30);
    EXPECT_EQ(screens.stack.Names(), kNames.WaitingPopupName);
    // Opening the popup counts as having seen the news, so the mark goes out. While the name popup
    // was in the way the waiting popup had not been reached.
    EXPECT_FALSE(mark.activeSelf());
    // The waiting popup's countdown shows the wait, and "00:00:00" once the timer heard it end.
    auto* countdown = screens.Part(kNames.WaitingPopupName, "Countdown");
    ASSERT_NE(countdown, nullptr);
    // Stepping frames does not move the rig's clock, so the full half hour is still left after all
    // the frames above.
    EXPECT_EQ(countdown->getComponent<platform::UIText>()->text, "00:30:00");
    // The end is announced directly on the controller, without moving the clock. The text must go
    // to zero through this call, as the last one shown could otherwise stay a second short of it.
    screens.rig.controller->OnC7L1DWhileActiveDurationFinished();
    EXPECT_EQ(countdown->getComponent<platform::UIText>()->text, "00:00:00");
}

// A run at stage 3 that the main screen has already shown.
void ShownStageThree(ChallengeScreens& screens) {
    screens.rig.PlayTo(3);
    screens.rig.model->SetCurrentUIState(State::Playing);
    screens.rig.model->SetCurrentUIStage(3);
    screens.Open(kNames.MainScreeName);
}

TEST(ChallengeScreensTest, TheStageBubblesTellThePlayersLeftTheWayOnAndThePrize) {
    ChallengeScreens screens;
    ShownStageThree(screens);
    // The number comes from the controller rather than being written out, so the bubble is
    // compared with the same source that the screen uses.
    const std::string left = std::to_string(screens.rig.controller->GetRemainingUserCount(3));
    struct Case {
        std::string part;
        std::string text;
    };
    // An avatar, a platform still ahead of stage 3 and the prize each have a text of their own;
    // the case names the part to press and the text it must give.
    for (const Case& c :
         {Case{std::string(ch::C7L1DScreenNames::Avatar) + "0", left + " players are still in the race."},
          Case{std::string(ch::C7L1DScreenNames::Platform) + "5", "Win a level to reach this platform."},
          Case{ch::C7L1DScreenNames::Prize, "Reach the end to share the reward."}}) {
        ASSERT_TRUE(screens.Press(kNames.MainScreeName, c.part)) << c.part;
        auto* bubble = screens.popovers->current();
        ASSERT_NE(bubble, nullptr) << c.part;
        EXPECT_EQ(bubble->_popoverText->text, c.text);
        // The bubble hangs two levels below the pressed element, so its grandparent is compared.
        // The right text alone would not show that it opened in the right place.
        EXPECT_EQ(bubble->transform().parent()->parent(), &screens.Part(kNames.MainScreeName, c.part)->transform())
            << "the bubble opens by its own element";
    }
}

TEST(ChallengeScreensTest, TheBackdropFollowsTheRunsStateAndTheLabelsShowThePot) {
    ChallengeScreens screens;
    screens.Open(kNames.StartPopupName);
    // The record's 10000 is shown with a thousands separator, and the main screen below has to
    // write it the same way.
    EXPECT_EQ(screens.Part(kNames.StartPopupName, "Reward")->getComponent<platform::UIText>()->text, "10,000");
    EXPECT_EQ(screens.Part(kNames.StartPopupName, "RewardTitle")->getComponent<platform::UIText>()->text, "Big Reward");
    EXPECT_EQ(screens.Part(kNames.StartPopupName, "RewardIcon")->getComponent<platform::Image>()->sprite.name,
              ch::C7L1DScreenNames::RewardIcon);
    screens.stack.manager->ClosePopup(kNames.StartPopupName);
    screens.stack.ui.Step(30);

    ShownStageThree(screens);
    EXPECT_EQ(screens.Part(kNames.MainScreeName, "PrizeAmount")->getComponent<platform::UIText>()->text, "10,000");
    auto* backdrop =
        screens.Part(kNames.MainScreeName, ch::C7L1DScreenNames::Backdrop)->getComponent<platform::Image>();
    EXPECT_EQ(backdrop->sprite.name, ch::C7L1DScreenNames::EventBackground);
    // The model keeps two states, the run's and the one that the screens have shown. The backdrop
    // listens to the first, so changing just the second must leave the picture as it is.
    screens.rig.model->SetCurrentUIState(State::Lose);
    EXPECT_EQ(backdrop->sprite.name, ch::C7L1DScreenNames::EventBackground) << "the screens' state alone moves nothing";
    screens.rig.model->SetCurrentState(State::Lose);
    EXPECT_EQ(backdrop->sprite.name, ch::C7L1DScreenNames::DefaultBackground);

    // Only a sprite renderer or an image can show the backdrop; an empty sprite is not applied.
    auto& other = screens.stack.ui.Rect("Other");
    auto& controller = other.addComponent<ch::C7L1DBackgroundController>();
    {
        platform::LogCapture log;
        // A button is a component but cannot show a sprite. It is refused with an error and the
        // controller keeps no component, so later code meets null and not the wrong type.
        controller.SetBackgroundComponent(&other.addComponent<platform::Button>());
        EXPECT_EQ(
            log.count(platform::LogLevel::Error, "Invalid background component type! Must be SpriteRenderer or Image."),
            1u);
    }
    EXPECT_EQ(controller.backgroundComponent(), nullptr);
    auto& image = other.addComponent<platform::Image>();
    controller.SetBackgroundComponent(&image);
    // Only the event sprite is given and the default one stays empty. One missing sprite is enough
    // for the error, and the picture must not be cleared by applying an empty one.
    controller.eventBackground = platform::Sprite{"Event"};
    {
        platform::LogCapture log;
        controller.Construct(screens.rig.controller, screens.rig.model);
        EXPECT_EQ(log.count(platform::LogLevel::Error, "C7L1DBackgroundController | Background sprites not assigned"),
                  1u);
    }
    EXPECT_TRUE(image.sprite.name.empty()) << "the picture is left as it was";
}

TEST(ChallengeScreensTest, TheLobbyCountAndTheStageJumpsVibrateOnlyWithVibrationOn) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        ChallengeScreens screens;
        // The setting is chosen before any screen opens, so it holds for every vibration that the
        // run could cause.
        screens.settings->SetVibration(vibration);
        screens.Open(kNames.StartPopupName);
        ASSERT_TRUE(screens.Press(kNames.StartPopupName, ch::C7L1DScreenNames::StartButton));
        screens.stack.ui.Step(60);
        ASSERT_EQ(screens.stack.Names(), kNames.LobbyScreenName);
        screens.Seconds(2.5f);
        // The number so far is kept as a base line, because the recorder goes on collecting and
        // the second check must look at the main screen's share alone.
        const size_t counted = screens.motor->played().size();
        // Comparing the two truth values covers both directions in one line: something was played
        // with vibration on, nothing with it off.
        EXPECT_EQ(counted > 0, vibration) << "the lobby's count";
        ASSERT_TRUE(screens.Press(kNames.LobbyScreenName, ch::C7L1DScreenNames::TapToContinue));
        screens.stack.ui.Step(60);
        screens.stack.manager->ClosePopup(kNames.MainScreeName);
        screens.stack.ui.Step(30);

        // The screens have shown stage 0 by now, so this first win leaves a step to animate at the
        // next opening of the main screen.
        screens.rig.controller->TryIncreaseCurrentStage();
        screens.Open(kNames.MainScreeName);
        auto* main = screens.View<ch::C7L1DMainScreenUI>(kNames.MainScreeName);
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->transitionPlayed());
        screens.Seconds(6.0f);
        EXPECT_EQ(screens.motor->played().size() > counted, vibration) << "the jumps and falls";
    }
}

}  // namespace
}  // namespace velmora_test
