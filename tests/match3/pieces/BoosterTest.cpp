// The in-level booster base on a real board: the signals of a completed, an aborted and a
// paused use in their order, taps that are ignored, refused or taken, a unit consumed only when
// the stock gives one and given back when the hit does not land, a pause during the hit, and a
// booster selected while no board is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoosterField.h"
#include "match3/model/slots/Slot.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"
#include "tests/support/BoosterSignalLog.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

using platform::Vector2;
using Signals = std::vector<std::string>;

// A booster that accepts every slot but one, and whose hit strikes the target over a few frames.
class TestBooster : public m3::GPBooster {
public:
    m3::GPBoosterType BoosterType() const override { return m3::GPBoosterType::GPBooster1; }
    std::string GetBoosterID() const override { return "LollipopBooster"; }
    bool FilterSlot(const m3::Slot& slot) const override { return slot.coordinate != refused; }
    // The outcome rests on MarkHitLanded: the base hands the unit back when this routine ends
    // without it, as the test with lands set to false shows. The clip is waited for first, then
    // hitFrames single frames, so a test can act while the hit is still running.
    platform::Routine HitLogic(std::shared_ptr<m3::Slot> target) override {
        if (signals) signals->fired.emplace_back("hit");
        auto clip = PlayUsageAnimation([this](const std::string& event) { clipEvents.push_back(event); });
        co_yield clip;
        for (int i = 0; i < hitFrames; ++i) co_yield nullptr;
        if (!lands) co_return;
        target->Hit(std::make_shared<m3::HitContext>(context(), target, m3::HitReason::Player));
        MarkHitLanded();
    }

    // Not owned, and null until SetUp fills it. The fixture declares its log before the booster,
    // so the log is destroyed after it.
    BoosterSignalLog* signals = nullptr;
    // The default refuses (0, 0), so tests that leave it alone tap (1, 1).
    m3::int2 refused{0, 0};
    int hitFrames = 3;
    bool lands = true;
    std::vector<std::string> clipEvents;
};

struct Booster : PlayBoard {
    // The three board steps are asserted because a fatal failure inside a helper ends only that
    // helper; without the checks SetUp would go on with a half-made board.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build("r g b\ng b y\nb y r"));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        field->root->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        field->root->setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        // Select refuses when no current field is set, so this comes before any test selects.
        m3::GPBoosterField::CurrentField = field;
        signals = std::make_shared<BoosterSignalLog>();
        signals->stock = 1;
        booster = std::make_shared<TestBooster>();
        booster->signals = signals.get();
        // The log goes in twice, as its bus and as itself. Stock calls such as "TryTake" therefore
        // land in the same list as the signals, and one comparison checks the order of both.
        booster->Construct(gameState, signals->bus, signals, nullptr, container, nullptr);
        booster->Init();
        control = space->context()->GetArgument<m3::TouchControl>();
        ASSERT_TRUE(control);
    }
    // CurrentField is static and would otherwise carry this board into the next test.
    void TearDown() override { m3::GPBoosterField::CurrentField.reset(); }

    // Raises the click directly on the control taken from the space's context, with no press or
    // release before it. The point is given in board coordinates and converted to world ones, so
    // it may also lie beside the board.
    void TapAt(Vector2 local, bool overUI = false) {
        auto story = std::make_shared<m3::TouchStory>();
        story->currentWorldPosition = space->clickables.GetWorldPoint(local);
        story->IsOverUI = overUI;
        control->onTouchClick.raise(story);
    }
    void Tap(int x, int y, bool overUI = false) { TapAt(SlotAt(x, y)->position(), overUI); }
    // Waits for both the inactive state and the closing signal. The emptiness check must stand
    // before back(), which is undefined on an empty list.
    bool UseEnds() {
        return RunUntil(
            [&] {
                return !booster->IsActive() && !signals->fired.empty() &&
                       signals->fired.back() == "OmbSignalBoosterUsageCompleted";
            },
            100);
    }

    std::shared_ptr<m3::PlainGameState> gameState = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<BoosterSignalLog> signals;
    std::shared_ptr<TestBooster> booster;
    std::shared_ptr<m3::TouchControl> control;
};

// A completed use also fires the aborted signal, once, after the hit. That signal alone does not
// mean failure: a use that ends before its hit fires it twice.
const Signals completedUse{"OmbSignalBoosterSelected",       "TryTake",
                           "OmbSignalBoosterTargetSelected", "hit",
                           "OmbSignalBoosterUsageAborted",   "OmbSignalBoosterUsageCompleted"};
// There is no "TryTake" here, since the stock is first asked once a target has been accepted.
const Signals abortedUse{"OmbSignalBoosterSelected", "OmbSignalBoosterUsageAborted", "OmbSignalBoosterUsageAborted",
                         "OmbSignalBoosterUsageCompleted"};

TEST_F(Booster, ACompletedUseSignalsInTheWrittenOrderAndLeavesTheBoardAsItWas) {
    std::vector<std::string> used;
    const auto listening = m3::GPBooster::OnBoosterUsed.connect([&](const std::string& name) { used.push_back(name); });
    ASSERT_TRUE(booster->Select());
    Frames(2);
    EXPECT_FALSE(gameplay->control) << "the swap control is detached while the player aims";
    EXPECT_FALSE(booster->Select()) << "a second selection during the use does nothing";
    // Taken before the tap, because the slot may no longer hold this chip once the hit is over.
    const auto target = ContentAt(1, 1);
    Tap(1, 1);
    ASSERT_TRUE(UseEnds());
    EXPECT_EQ(signals->fired, completedUse);
    // The static event reports the name of the booster's type, not the "LollipopBooster" that
    // GetBoosterID returns.
    EXPECT_EQ(used, std::vector<std::string>{"GPBooster1"});
    EXPECT_EQ(signals->stock, 0);
    EXPECT_TRUE(target->destroying() || target->isKilled());
    EXPECT_TRUE(gameplay->control) << "the swap control is back";
    EXPECT_FALSE(booster->TargetSlot);
    EXPECT_FALSE(booster->IsRunning());
    EXPECT_FALSE(booster->field.lock()) << "no longer a content of the board";
    // Without a body to play its clip on, the clip's end still counts as its one event.
    EXPECT_EQ(booster->clipEvents, std::vector<std::string>{""});
}

// All cases share one board and one booster, so each pass also shows that an aborted booster can
// be selected again. The stock of 1 has to survive all four.
TEST_F(Booster, EveryWayOfAbortingASelectionConsumesNothingAndEndsWithAbortedThenCompleted) {
    struct Case {
        const char* name;
        std::function<void(Booster&)> abort;
    };
    const Case cases[] = {
        {"pause", [](Booster& b) { b.signals->Fire(m3::SignalPauseGameplay{}); }},
        {"forced abort", [](Booster& b) { b.signals->Fire(m3::OmbSignalForceAbortBoosterUsage{}); }},
        {"button pressed again", [](Booster& b) { b.booster->AbortUse(); }},
        {"tap beside the board", [](Booster& b) { b.TapAt(Vector2(40.0f, 40.0f)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the list would still hold the signals of the case before, and the
        // comparison below would fail.
        signals->fired.clear();
        // Set anew for each case, so that finding Play at the end proves this abort changed it.
        gameState->state = m3::GameState::Booster;
        ASSERT_TRUE(booster->Select());
        Frames(2);
        c.abort(*this);
        ASSERT_TRUE(UseEnds());
        EXPECT_EQ(signals->fired, abortedUse);
        EXPECT_EQ(signals->stock, 1);
        EXPECT_EQ(gameState->state, m3::GameState::Play);
        EXPECT_TRUE(gameplay->control);
    }
}

TEST_F(Booster, TapsOverTheInterfaceOrOnARefusedSlotKeepTheSelectionOpen) {
    booster->refused = m3::int2(0, 0);
    ASSERT_TRUE(booster->Select());
    Frames(2);
    // Slot (1, 1) would be accepted, so only the interface flag keeps this tap from being taken.
    Tap(1, 1, true);
    Tap(0, 0);
    Frames(3);
    EXPECT_TRUE(booster->IsActive());
    EXPECT_EQ(signals->fired, Signals{"OmbSignalBoosterSelected"});
    // The full list must equal that of an undisturbed use: the two earlier taps leave no trace,
    // not even a "TryTake".
    Tap(2, 2);
    ASSERT_TRUE(UseEnds());
    EXPECT_EQ(signals->fired, completedUse);
}

// The stock is asked and refuses, so neither the target signal nor the hit follows, and there is
// no "GiveBack" because nothing was taken.
TEST_F(Booster, AUseWithoutAUnitInStockIsAbortedBeforeItsHit) {
    signals->stock = 0;
    ASSERT_TRUE(booster->Select());
    Frames(2);
    Tap(1, 1);
    ASSERT_TRUE(UseEnds());
    EXPECT_EQ(signals->fired, (Signals{"OmbSignalBoosterSelected", "TryTake", "OmbSignalBoosterUsageAborted",
                                       "OmbSignalBoosterUsageAborted", "OmbSignalBoosterUsageCompleted"}));
}

TEST_F(Booster, AHitThatDoesNotLandGivesItsUnitBack) {
    booster->lands = false;
    ASSERT_TRUE(booster->Select());
    Frames(2);
    Tap(1, 1);
    ASSERT_TRUE(UseEnds());
    EXPECT_EQ(signals->fired, (Signals{"OmbSignalBoosterSelected", "TryTake", "OmbSignalBoosterTargetSelected", "hit",
                                       "GiveBack", "OmbSignalBoosterUsageAborted", "OmbSignalBoosterUsageCompleted"}));
    // Taken from 1 to 0 before the hit, then given back to 1.
    EXPECT_EQ(signals->stock, 1);
}

TEST_F(Booster, APauseWhileTheHitRunsHandsNothingBackUnderIt) {
    // Long enough for the hit to be still running two frames after the pause.
    booster->hitFrames = 10;
    ASSERT_TRUE(booster->Select());
    Frames(2);
    Tap(1, 1);
    // The pause has to arrive after the tap was taken; while the player still aims, it would abort
    // the selection.
    ASSERT_TRUE(RunUntil([&] { return booster->IsRunning(); }, 10));
    signals->Fire(m3::SignalPauseGameplay{});
    Frames(2);
    EXPECT_TRUE(booster->IsRunning());
    EXPECT_FALSE(gameplay->control) << "the taps stay with the booster until its hit ends";
    ASSERT_TRUE(UseEnds());
    EXPECT_EQ(signals->fired, completedUse);
    EXPECT_TRUE(gameplay->control);
}

TEST_F(Booster, ABoosterSelectedWhileNoBoardIsShownIsRefused) {
    // Must exist before Select, which is what logs the warning.
    platform::LogCapture log;
    m3::GPBoosterField::CurrentField.reset();
    EXPECT_FALSE(booster->Select());
    // Lets a few frames pass, so a signal fired late would be noticed too.
    Frames(3);
    EXPECT_TRUE(signals->fired.empty());
    EXPECT_FALSE(booster->IsActive());
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Booster 'GPBooster1' selected while no board is shown; refused."),
              1u);
}

}  // namespace
}  // namespace velmora_test
