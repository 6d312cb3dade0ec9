// The win-screen ticks over the scene's real popup stack on a fake-timed frame loop: the pre-win
// screen's length and the tap-to-skip flag decide the frame it closes in, and the tap-to-skip
// screen's handlers live from its opening until the first tap or its close.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/WinPresentationTicks.h"
#include "gameplay/loop/ticks/WinScreenTicks.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/task/FrameTasks.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace popups = ombrix::ui::popups;

namespace {

constexpr const char* preWin = "Screen_PreGameWin";
constexpr const char* tapToSkip = "Screen_TapToSkip";
// Far more frames than any screen here lasts.
constexpr int frameBound = 600;

// The length is set on the popup's content template before the popup opens, so that value is the
// one GetAnimLength has to give the tick.
class FixedLengthScreen final : public platform::Cloneable<FixedLengthScreen, PreWinScreenUI> {
public:
    float GetAnimLength() const override { return length; }
    float length = 0.0f;
};

class GameplayFlags final : public Match3GameplayDataController {
public:
    int32_t GetTotalMoveCount() const override { return 0; }
    int32_t GetRemainingMoveCount() const override { return 0; }
    void TryIncreaseGameFailCountForLevel() override {}
    // Inside this class tapToSkip is the bool member, which hides the popup name of the same
    // spelling in the enclosing namespace. Were the member renamed, this line would still compile
    // against the string and return true for good, since a non-null pointer converts to true.
    bool GetTapToSkipActivated() const override { return tapToSkip; }
    void SetTapToSkipActivated(bool value) override { tapToSkip = value; }
    bool tapToSkip = false;
};

// Writes the one-shot, loop and stop calls into one list as they come, so a test compares both the
// sounds and their sequence. The mute and music calls have empty bodies and leave no trace.
class HeardAudio final : public ombrix::audio::AudioController {
public:
    HeardAudio() : AudioController(nullptr) {}
    void PlayOneShot(const std::string& bank, const std::string& sound) override {
        heard.push_back("play " + bank + "/" + sound);
    }
    void MuteStatus(bool) override {}
    void PlayLoopedSound(const std::string& bank, const std::string& sound) override {
        heard.push_back("loop " + bank + "/" + sound);
    }
    void StopLoopedSound(const std::string& bank, const std::string& sound) override {
        heard.push_back("stop " + bank + "/" + sound);
    }
    void StartGameSceneSounds() override {}
    void StopGameSceneSounds() override { heard.push_back("stop game scene"); }
    void PlayMainSceneMusic() override {}
    void PlayGameSceneMusic() override {}
    void SetMainSceneMusic() override {}
    void SetGameSceneMusic() override {}
    std::vector<std::string> heard;
};

class WinScreens : public ::testing::Test {
protected:
    // The runner and the image get their components first, because building the manager
    // dereferences the CoroutineRunner found on the runner object. The tap signal is declared
    // before any test hands the bus to a tick.
    WinScreens() {
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        background.addComponent<platform::Image>();
        manager = std::make_shared<popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        bus->DeclareSignal<ombrix::signals::OmbSignalTapToSkipActivated>();
    }

    // A popup without animations; a pre-win screen of `length` seconds when `length` is set.
    std::shared_ptr<popups::Popup> Add(const std::string& name, const float* length = nullptr) {
        auto popup = std::make_shared<popups::Popup>(name);
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_" + name);
        content->addComponent<platform::RectTransform>();
        auto& inner = content->createChild("Popup_Container");
        inner.addComponent<platform::RectTransform>();
        // The component goes on the inner container, not on the content's root. A null length is
        // not a length of 0: the first gives a popup with no pre-win component, the second a
        // screen whose time is over from the start.
        if (length) inner.addComponent<FixedLengthScreen>().length = *length;
        popup->SetContentTemplate(content);
        catalog->Add(popup);
        return popup;
    }
    // Start runs the tick up to its first wait before it returns. That is why tests read screens,
    // flags and sounds right after Run, and why a tick without a wait is already done there.
    std::shared_ptr<platform::Coroutine> Run(ITick& tick) {
        return platform::RoutineScheduler::Main()->Start(tick.Tick().share());
    }
    // Frames stepped until the close of `name` was asked (0: asked in the frame the tick began).
    int FramesUntilCloseAsked(const platform::LogCapture& log, const std::string& name) {
        // The log has to be capturing before the tick is run, or a request made in the starting
        // frame is missed. If no request comes, the result is frameBound, so the caller's
        // comparison fails instead of the loop running on.
        const std::string asked = "popup close request : " + name;
        int frames = 0;
        while (log.countAny(asked) == 0 && frames < frameBound) {
            ui.Step();
            ++frames;
        }
        return frames;
    }
    void Settle(const std::shared_ptr<platform::Coroutine>& running) {
        // Stops at the routine's end or after frameBound frames and does not report which, so
        // tests that care check done() afterwards. A null routine skips the loop. The two closing
        // frames are stepped in either case, for work that follows the routine's end.
        for (int frame = 0; frame < frameBound && running && !running->done(); ++frame) ui.Step();
        ui.Step(2);
    }
    bool InStack(const std::string& name) const { return manager->IsPopupInStack(catalog->LoadPopup(name)); }
    void Tap() { bus->Fire(ombrix::signals::OmbSignalTapToSkipActivated{}); }

    // Declared first because the objects below are created in its scene. Members are destroyed in
    // reverse order, so the scene outlives the manager that was given its transforms.
    UiScene ui;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<popups::PopupCatalog> catalog = std::make_shared<popups::PopupCatalog>();
    std::shared_ptr<popups::PopupManager> manager;
    std::shared_ptr<GameplayFlags> flags = std::make_shared<GameplayFlags>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<HeardAudio> audio = std::make_shared<HeardAudio>();
};

TEST(WinScreenRewardBar, TheTopBarTurnsToTheRewardsAndTheTickEndsAtOnce) {
    struct TopBar final : GameTopBarLevelWinController {
        void OpenRewardBar() override { ++opened; }
        int opened = 0;
    };
    const auto bar = std::make_shared<TopBar>();
    TickOpenRewardBar tick;
    tick.Construct(bar);
    auto routine = tick.Tick();
    // False on the first call means the routine ran to its end without a wait, so the reward bar
    // was opened within that same call.
    EXPECT_TRUE(routine.MoveNext() == false);
    EXPECT_EQ(bar->opened, 1);
}

TEST_F(WinScreens, ThePreWinScreenClosesInTheFirstFrameItSeesItsLengthPassedOrTheTapFlagSet) {
    struct Case {
        float length;
        int tapAtFrame;  // -1: no tap; 0: the flag is set before the screen opens
        int closeFrame;
    };
    // At 60 frames a second, 0.5 s is 30 frames.
    const std::vector<Case> cases{{0.0f, -1, 0}, {0.5f, -1, 30}, {0.5f, 0, 0}, {1.0f, 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", tap at " + std::to_string(c.tapAtFrame));
        // Each case gets its own catalog and manager, since each adds a popup under the same name.
        // The catalog comes first because the manager is constructed with it.
        catalog = std::make_shared<popups::PopupCatalog>();
        manager = std::make_shared<popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        Add(preWin, &c.length);
        // Covers only a tap at frame 0. The stepping loop below compares with frames + 1, which
        // starts at 1, so neither 0 nor -1 ever matches there.
        flags->tapToSkip = c.tapAtFrame == 0;
        // This static value outlives the case, so it is set to 3 each time; otherwise the 0
        // expected after the tick could be left over from the case before.
        GameplayDataModel::PlayAttempt = 3;
        TickShowPreWinScreen tick;
        tick.Construct(manager, flags);
        int opened = 0;
        auto watch = tick.OnWinScreenOpen.connect([&] { ++opened; });
        platform::LogCapture log;
        const auto running = Run(tick);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(GameplayDataModel::PlayAttempt, 0);
        int frames = 0;
        const std::string asked = std::string("popup close request : ") + preWin;
        while (log.countAny(asked) == 0 && frames < frameBound) {
            // The flag is raised just before the step that should notice it. For the tap at frame
            // 10, nine steps have passed, 9 + 1 matches, the tenth step asks for the close and the
            // loop ends with frames at 10, well short of the 60 that 1.0 s would take.
            if (frames + 1 == c.tapAtFrame) flags->tapToSkip = true;
            ui.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.closeFrame);
        Settle(running);
        EXPECT_TRUE(running->done());
        EXPECT_FALSE(InStack(preWin));
        EXPECT_FALSE(background.activeSelf());
    }
}

// With no length given, the popup holds no component to ask. The tick must then request the close
// in its starting frame rather than wait, and still end normally.
TEST_F(WinScreens, APreWinScreenWithoutItsComponentIsClosedAtOnce) {
    Add(preWin);
    TickShowPreWinScreen tick;
    tick.Construct(manager, flags);
    platform::LogCapture log;
    const auto running = Run(tick);
    EXPECT_EQ(FramesUntilCloseAsked(log, preWin), 0);
    Settle(running);
    EXPECT_TRUE(running->done());
    EXPECT_FALSE(InStack(preWin));
}

TEST_F(WinScreens, ATapClosesTheTapToSkipScreenThenSetsTheFlagAndASecondTapFindsNoListener) {
    Add(tapToSkip);
    flags->tapToSkip = true;
    TickShowTapToSkip tick;
    tick.Construct(manager, flags, bus, audio);
    platform::LogCapture log;
    const auto running = Run(tick);
    // The tick's routine ends while its screen stays open. The tap handlers therefore outlive the
    // routine, and the tick object must be kept for as long as a tap should count.
    EXPECT_TRUE(running->done());
    EXPECT_FALSE(flags->tapToSkip);
    EXPECT_EQ(audio->heard, (std::vector<std::string>{"stop BackgroundSounds/gamePlayBackgroundMusic",
                                                      "stop game scene", "play WinScreenSounds/Win"}));
    ui.Step(2);
    ASSERT_TRUE(InStack(tapToSkip));
    ASSERT_TRUE(tick.ListensForTap());

    Tap();
    // The first tap drops the listener at once, while the screen is still closing, so another tap
    // during the close cannot start a second one.
    EXPECT_FALSE(tick.ListensForTap());
    EXPECT_FALSE(flags->tapToSkip);  // set only once the screen has closed
    for (int frame = 0; frame < frameBound && !flags->tapToSkip; ++frame) ui.Step();
    EXPECT_TRUE(flags->tapToSkip);
    EXPECT_FALSE(InStack(tapToSkip));
    EXPECT_EQ(log.countAny("OnPressedTapToSkipButton Cor started"), 1u);
    EXPECT_EQ(log.countAny("Screen_TapToSkip closed"), 1u);
    EXPECT_EQ(log.countAny("OnPressedTapToSkipButton Cor ended"), 1u);

    flags->tapToSkip = false;
    Tap();
    ui.Step(5);
    EXPECT_FALSE(flags->tapToSkip);
    EXPECT_EQ(log.countAny("OnPressedTapToSkipButton Cor started"), 1u);
}

TEST_F(WinScreens, OnlyTheTapToSkipScreensOwnCloseRemovesItsHandlers) {
    Add(tapToSkip);
    Add("Popup_Other");
    TickShowTapToSkip tick;
    tick.Construct(manager, flags, bus, audio);
    Run(tick);
    ui.Step(2);
    // The other popup opens and closes above the tap-to-skip screen, so the manager sees a close
    // that is not this screen's own. A tick that dropped its handlers on any close would fail the
    // check that follows.
    Settle(manager->OpenPopupAdditively("Popup_Other", false));
    Settle(manager->ClosePopup("Popup_Other"));
    EXPECT_TRUE(tick.ListensForTap());

    Settle(manager->ClosePopup(tapToSkip));
    EXPECT_FALSE(InStack(tapToSkip));
    EXPECT_FALSE(tick.ListensForTap());
    Tap();
    ui.Step(5);
    EXPECT_FALSE(flags->tapToSkip);
}

TEST_F(WinScreens, ATickThatEndsWhileItsTapCloseRunsLeavesTheFlagAlone) {
    Add(tapToSkip);
    auto tick = std::make_unique<TickShowTapToSkip>();
    tick->Construct(manager, flags, bus, audio);
    Run(*tick);
    ui.Step(2);
    platform::LogCapture log;
    Tap();
    tick.reset();
    // Thirty frames pass in which the close routine could still have reached its last part.
    // Neither the flag nor the ended line may appear once the tick is gone.
    ui.Step(30);
    EXPECT_FALSE(flags->tapToSkip);
    EXPECT_EQ(log.countAny("OnPressedTapToSkipButton Cor ended"), 0u);
}

TEST_F(WinScreens, TheGameRegistryMakesTheWinScreenTicksFromTheScenesServices) {
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    sceneContainer.rebindInstance(manager);
    // The interface is named because flags points to a test class. Without it the binding would be
    // made under GameplayFlags, not under the type the ticks take; the audio binding is alike.
    sceneContainer.rebindInstance<Match3GameplayDataController>(flags);
    sceneContainer.rebindInstance(bus);
    sceneContainer.rebindInstance<ombrix::audio::AudioController>(audio);
    for (const char* name : {"TickShowPreWinScreen", "TickShowTapToSkip"}) {
        SCOPED_TRACE(name);
        const auto tick = TickRegistry::Game().Make(platform::Json{{"tick", name}}, instantiator);
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(tick->willWait());
    }
}

}  // namespace

// The presentation's closing and opening ticks over the same stack.

TEST_F(WinScreens, ClosingTheTapToSkipScreenIsLeftOutAfterATapAndPlaysItsPopOutOtherwise) {
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "tapped" : "not tapped");
        catalog = std::make_shared<popups::PopupCatalog>();
        manager = std::make_shared<popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        Add("Popup_Beneath");
        Add(tapToSkip);
        Settle(manager->OpenPopup("Popup_Beneath", false));
        Settle(manager->OpenPopup(tapToSkip, false));
        ASSERT_TRUE(InStack(tapToSkip));
        // Set after both popups have opened, as the tick reads it when run. No tap is sent: the
        // manager opened the screen and no handler closes it, so finding it still in the stack in
        // the tapped case shows that the tick left it alone.
        flags->tapToSkip = tapped;
        TickCloseTapToSkip tick;
        tick.Construct(manager, flags);
        platform::LogCapture log;
        const auto running = Run(tick);
        EXPECT_EQ(running->done(), tapped);
        Settle(running);
        EXPECT_EQ(InStack(tapToSkip), tapped);
        EXPECT_EQ(log.countAny(std::string("popup close request : ") + tapToSkip), tapped ? 0u : 1u);
        EXPECT_TRUE(InStack("Popup_Beneath"));
    }
}

TEST_F(WinScreens, ClosingAllPopupsEndsWhenTheStackIsEmptyAndTellsItOnce) {
    for (const int open : {0, 3}) {
        SCOPED_TRACE(std::to_string(open) + " popups open");
        catalog = std::make_shared<popups::PopupCatalog>();
        manager = std::make_shared<popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        for (int i = 0; i < open; ++i) {
            Add("Popup_" + std::to_string(i));
            Settle(manager->OpenPopupAdditively("Popup_" + std::to_string(i), false));
        }
        int emptied = 0;
        auto watch = manager->AllPopupClosed.connect([&] { ++emptied; });
        TickCloseAllPopups tick;
        tick.Construct(manager);
        const auto running = Run(tick);
        if (open == 0) {
            ui.Step();
            EXPECT_TRUE(running->done());
        }
        Settle(running);
        EXPECT_TRUE(running->done());
        for (int i = 0; i < open; ++i) EXPECT_FALSE(InStack("Popup_" + std::to_string(i)));
        // The event is expected once for 0 popups as well as for 3: not once per popup, and not
        // left out when there was nothing to close.
        EXPECT_EQ(emptied, 1);
    }
}

TEST_F(WinScreens, TheWinScreenOpensOverTheDimmedSceneWithItsLoopedSoundAndTheUIIsToldToClose) {
    Add("Screen_GameWin");
    TickShowGameWinScreen show;
    show.Construct(manager, audio);
    EXPECT_TRUE(Run(show)->done());
    ui.Step(2);
    EXPECT_TRUE(InStack("Screen_GameWin"));
    EXPECT_TRUE(background.activeSelf());
    EXPECT_EQ(audio->heard, (std::vector<std::string>{"loop WinScreenSounds/WellDoneScreen"}));

    bus->DeclareSignal<ombrix::signals::ICloseGameplayObjects::CloseUI>();
    int closed = 0;
    auto heard = bus->Subscribe<ombrix::signals::ICloseGameplayObjects::CloseUI>([&] { ++closed; });
    TickCloseAllUI closeUI;
    closeUI.Construct(bus);
    EXPECT_TRUE(Run(closeUI)->done());
    EXPECT_EQ(closed, 1);

    TickPlayGameWinSound sound;
    sound.Construct(audio);
    EXPECT_TRUE(Run(sound)->done());
    EXPECT_EQ(audio->heard.size(), 1u);
}

namespace {
class PiggyState final : public PiggyBankController {
public:
    bool IsPiggyBankActive() const override { return active; }
    bool IsPiggyBankCompleted() const override { return completed; }
    bool IsCurrentStepCompleted() const override { return false; }
    int32_t GetProgressAsPossible(int32_t) override { return 0; }
    void StartPiggyBank() override {}
    bool active = false;
    bool completed = false;
};
}  // namespace

TEST_F(WinScreens, ThePiggyWinScreenHoldsTheListOnlyWhileTheBankRunsAndOnlyItsOwnCloseReleasesIt) {
    Add("Screen_PiggyBank_GameWin");
    Add("Popup_Other");
    const auto piggy = std::make_shared<PiggyState>();
    // A bank that is not active and one that is already completed must both leave the screen
    // closed and the tick done at once. Active and not completed, tried below, opens it.
    for (const auto& [active, completed] : std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}) {
        piggy->active = active;
        piggy->completed = completed;
        TickShowPiggyPopup tick;
        tick.Construct(manager, piggy);
        EXPECT_TRUE(Run(tick)->done());
        ui.Step(2);
        EXPECT_FALSE(InStack("Screen_PiggyBank_GameWin"));
    }
    piggy->active = true;
    piggy->completed = false;
    TickShowPiggyPopup tick;
    tick.Construct(manager, piggy);
    const auto running = Run(tick);
    ui.Step(2);
    ASSERT_TRUE(InStack("Screen_PiggyBank_GameWin"));
    Settle(manager->OpenPopupAdditively("Popup_Other", false));
    Settle(manager->ClosePopup("Popup_Other"));
    ui.Step(5);
    EXPECT_FALSE(running->done());
    Settle(manager->ClosePopup("Screen_PiggyBank_GameWin"));
    EXPECT_TRUE(running->done());
}

namespace {
// Answers a request in one of three ways: it calls failed before the request returns, throws, or
// keeps success until the test calls it as the end of the ad.
class ScriptedInterstitials final : public AdsController {
public:
    enum class Answer { Refuse, Show, Throw };
    void ShowInterstitialAds(std::function<void()> success, std::function<void()> failed, const std::string& unit,
                             const std::string& tag) override {
        asked.push_back("[" + unit + "] " + tag);
        if (answer == Answer::Throw) throw std::runtime_error("no ad service");
        if (answer == Answer::Refuse)
            failed();
        else
            dismiss = std::move(success);
    }
    Answer answer = Answer::Refuse;
    std::function<void()> dismiss;
    std::vector<std::string> asked;
};
}  // namespace

TEST_F(WinScreens, TheInterstitialHoldsTheListUntilItsOutcomeAndARefusedOrThrowingRequestEndsAtOnce) {
    using Answer = ScriptedInterstitials::Answer;
    for (const Answer answer : {Answer::Refuse, Answer::Throw}) {
        const auto ads = std::make_shared<ScriptedInterstitials>();
        ads->answer = answer;
        TickShowInterstitial tick;
        tick.Construct(ads);
        // Both answers come while the tick is still making its request, so it ends without a
        // further frame. The exception has to be handled inside the tick for done() to hold here.
        EXPECT_TRUE(Run(tick)->done());
        EXPECT_EQ(ads->asked, (std::vector<std::string>{"[] GameWin"}));
    }
    const auto ads = std::make_shared<ScriptedInterstitials>();
    ads->answer = Answer::Show;
    TickShowInterstitial tick;
    tick.Construct(ads);
    const auto running = Run(tick);
    ui.Step(10);
    EXPECT_FALSE(running->done());
    ASSERT_TRUE(ads->dismiss);
    ads->dismiss();
    ui.Step();
    EXPECT_TRUE(running->done());
}

TEST(WinCoinPoolPreWarm, ThePoolIsFilledWithTheWinsCoinsLessThoseOfSurplusMoves) {
    struct Coins final : ombrix::gameplay::integration::ICalculateCoinsToGiveOnWin {
        int32_t GetCoinsToGive() override { return 35; }
    };
    // Without a board the plan counts no surplus move; it is asked all the same.
    const auto plan = std::make_shared<ombrix::gameplay::integration::GameWinRemainingMovesToPowerUpConvertController>(
        nullptr, nullptr);
    platform::FrameLoop loop;
    platform::FrameTasks frames(loop);
    // Keeps the coin objects alive: the factory returns only a Ref to the component, while the
    // shared pointer to its object stays in this list. Its size also counts the coins made.
    std::vector<std::shared_ptr<platform::GameObject>> made;
    const auto pool = std::make_shared<TickCreateRewardCoinInOutPool::CoinPool>([&] {
        made.push_back(platform::GameObject::createDetached("Coin"));
        auto& coin = ombrix::gameplay::integration::GameWinCoinInOut::Assemble(*made.back());
        return platform::Ref<ombrix::gameplay::integration::GameWinCoinInOut>(&coin);
    });
    platform::CancellationTokenSource rootLife;
    TickCreateRewardCoinInOutPool tick;
    tick.Construct(std::make_shared<Coins>(), plan, pool,
                   std::make_shared<WinCoinPoolsRoot>(WinCoinPoolsRoot{&frames, rootLife.token()}));
    auto routine = tick.Tick();
    EXPECT_FALSE(routine.MoveNext());
    // With no surplus moves the count is 35 - 0 = 35, and it is known as soon as the routine ends.
    // The pool itself is checked only after 100 frames of 0.02 s, 2 s in all.
    EXPECT_EQ(tick.lastPreWarmCount(), 35 - plan->GetData().SurplusMovesLeft);
    for (int frame = 0; frame < 100; ++frame) loop.step(0.02f);
    EXPECT_EQ(made.size(), 35u);
    EXPECT_EQ(pool->CountInactive(), 35);
}

}  // namespace velmora_test
