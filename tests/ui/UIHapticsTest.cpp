// The interface's vibration patterns on a fake-timed scene: one UI pattern at a time across every
// runner, pauses that only wait, the switch read at the start, and a lock that goes with a
// routine runner destroyed mid-pattern.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/services/Haptics.h"
#include "tests/ui/UiScene.h"
#include "ui/haptics/UIHaptics.h"

namespace velmora_test {

namespace {

namespace haptics = ombrix::ui::haptics;
using platform::HapticConstant;

// Each entry ends with its length in seconds; an entry whose first two values are zero is a pause.
std::shared_ptr<haptics::UIHapticConstantScriptableObject> UiHapticPattern(std::vector<HapticConstant> entries) {
    auto pattern = std::make_shared<haptics::UIHapticConstantScriptableObject>();
    pattern->hapticConstants = std::move(entries);
    return pattern;
}

// Hands out its own events, so a test can raise a jump or a fall directly without a real challenge
// screen.
class ChallengeScreenStandIn final : public haptics::IChallengeMainScreenEvents {
public:
    platform::Event<>& OnPlayerJump() override { return jump; }
    platform::Event<>& OnLoserFall() override { return fall; }
    platform::Event<> jump;
    platform::Event<> fall;
};

class UIHaptics : public ::testing::Test {
protected:
    UIHaptics() { runnerObject->addComponent<ombrix::utilities::common::CoroutineRunner>(); }
    // A pattern still playing goes with its runner, and with it the lock, at the next step.
    ~UIHaptics() override {
        // The lock is static and shared by every runner, so one left behind by a test would
        // silence the patterns of the next. The pointer is null when the test has already
        // destroyed the object.
        if (runnerObject) ui.scene.destroyImmediate(*runnerObject);
        ui.Step();
    }

    template <class Runner>
    Runner& Add(platform::GameObject& object, std::vector<HapticConstant> entries) {
        // The runner is attached but not yet started, so the caller can still set the button or
        // toggle it listens to before the next scene step.
        auto& runner = object.addComponent<Runner>();
        runner.hapticConstantScriptableObject = UiHapticPattern(std::move(entries));
        // All runners of a test share one routine runner, one settings model and one motor, so
        // played() lists their vibrations together in order.
        runner.Construct(settings, runnerObject->getComponent<ombrix::utilities::common::CoroutineRunner>(), motor);
        return runner;
    }

    UiScene ui;
    // The scene owns this object and the pointer only refers to it, which is why the scene has to
    // be declared first.
    platform::GameObject* runnerObject = &ui.scene.createGameObject("Runner");
    std::shared_ptr<ombrix::data::SettingsDataModel> settings = std::make_shared<ombrix::data::SettingsDataModel>();
    std::shared_ptr<platform::RecordingHaptics> motor = std::make_shared<platform::RecordingHaptics>();
};

TEST_F(UIHaptics, TwoButtonsWithinOnePatternVibrateOnceAndTheLockFreesAfterIt) {
    auto& first = ui.Rect("First");
    auto& second = ui.Rect("Second");
    auto& firstButton = first.addComponent<platform::Button>();
    auto& secondButton = second.addComponent<platform::Button>();
    Add<haptics::ButtonClickUIHaptic>(first, {{0.5f, 0.5f, 0.2f}})._button = &firstButton;
    Add<haptics::ButtonClickUIHaptic>(second, {{1.0f, 1.0f, 0.1f}})._button = &secondButton;
    ui.Step();  // the runners start and hook their buttons

    firstButton.onClick.Invoke();
    ui.Step(3);
    // Three frames are well inside the first pattern's 0.2 s. This click is dropped, not queued:
    // nothing of it is played once the lock is free.
    secondButton.onClick.Invoke();
    EXPECT_EQ(motor->played(), (std::vector<HapticConstant>{{0.5f, 0.5f, 0.2f}}));

    ui.Seconds(0.3f);
    EXPECT_FALSE(haptics::UIHapticConstantRunner::IsLocked());
    secondButton.onClick.Invoke();
    EXPECT_EQ(motor->played().size(), 2u);
}

TEST_F(UIHaptics, AToggleOnThenOffAfterThePatternEndedVibratesBothTimes) {
    auto& row = ui.Rect("Row");
    auto& toggle = row.addComponent<platform::Toggle>();
    Add<haptics::ToggleClickUIHaptic>(row, {{0.3f, 0.3f, 0.05f}})._toggle = &toggle;
    ui.Step();
    toggle.setIsOn(true);
    // Longer than the 0.05 s pattern, so the change back to off finds the lock free. A quicker one
    // would be swallowed.
    ui.Seconds(0.1f);
    toggle.setIsOn(false);
    EXPECT_EQ(motor->played().size(), 2u);
}

TEST_F(UIHaptics, APauseWaitsSilentlyThenTheEntryVibratesAndTheLockFreesAtItsEnd) {
    auto& object = ui.Rect("PreWin");
    // The pause takes the first 0.2 s and the vibration the next 0.1 s, so the lock has to last
    // for 0.3 s in all.
    auto& runner = Add<haptics::TickShowPreWinScreenUIHaptic>(object, {{0, 0, 0.2f}, {1, 1, 0.1f}});
    ui.Step();
    const double start = ui.Now();
    runner.PlayHaptic();
    double vibratedAt = -1;
    double freedAt = -1;
    // The frame limit ends the loop even if the lock is never freed; freedAt then keeps its -1 and
    // the check below fails instead of the test hanging.
    for (int frame = 0; frame < 60 && freedAt < 0; ++frame) {
        ui.Step();
        if (vibratedAt < 0 && !motor->played().empty()) vibratedAt = ui.Now() - start;
        if (!haptics::UIHapticConstantRunner::IsLocked()) freedAt = ui.Now() - start;
    }
    // Times are seen only once per frame, so they may be late by a frame or so; the tolerance is
    // one and a half frames.
    EXPECT_NEAR(vibratedAt, 0.2, 1.5 * kFrame);
    EXPECT_NEAR(freedAt, 0.3, 1.5 * kFrame);
    EXPECT_EQ(motor->played(), (std::vector<HapticConstant>{{1, 1, 0.1f}}));
}

TEST_F(UIHaptics, VibrationOffPlaysNoClickTogglePreWinOrChallengeHaptic) {
    settings->SetVibration(false);
    auto& object = ui.Rect("All");
    auto& button = object.addComponent<platform::Button>();
    auto& toggle = object.addComponent<platform::Toggle>();
    auto screen = std::make_shared<ChallengeScreenStandIn>();
    Add<haptics::ButtonClickUIHaptic>(object, {{1, 1, 0.1f}})._button = &button;
    Add<haptics::ToggleClickUIHaptic>(object, {{1, 1, 0.1f}})._toggle = &toggle;
    auto& preWin = Add<haptics::TickShowPreWinScreenUIHaptic>(object, {{1, 1, 0.1f}});
    auto& challenge = Add<haptics::C7L1DMainScreenUIHaptic>(object, {{1, 1, 0.1f}});
    challenge.mainScreenUI = screen;
    // The screen was assigned after the component had been added to an active object, so the
    // object is switched off and on to let the runner hook its events.
    object.setActive(false);
    object.setActive(true);  // the challenge runner hooks the screen as it is enabled
    ui.Step();

    button.onClick.Invoke();
    toggle.setIsOn(true);
    preWin.PlayHaptic();
    screen->jump.raise();
    screen->fall.raise();
    ui.Step();
    EXPECT_TRUE(motor->played().empty());
    // With vibration off a pattern must not take the lock either, or it would block others while
    // playing nothing.
    EXPECT_FALSE(haptics::UIHapticConstantRunner::IsLocked());

    settings->SetVibration(true);
    // The same hooked runner now plays, so the switch is read at each start and not remembered
    // from when the runner was set up.
    screen->fall.raise();
    EXPECT_EQ(motor->played().size(), 1u) << "the challenge screen's fall vibrates once vibration is on";
}

TEST_F(UIHaptics, SwitchingVibrationOffMidPatternDoesNotCutIt) {
    auto& runner = Add<haptics::TickShowPreWinScreenUIHaptic>(ui.Rect("PreWin"), {{1, 1, 0.1f}, {0.5f, 0.5f, 0.1f}});
    ui.Step();
    runner.PlayHaptic();
    // Switched off after the first entry has begun. The second still plays, because the setting is
    // not read again between entries.
    settings->SetVibration(false);
    ui.Seconds(0.3f);
    EXPECT_EQ(motor->played().size(), 2u);
}

TEST_F(UIHaptics, TheLockIsFreedWhenTheRoutineRunnerGoesMidPattern) {
    auto& runner = Add<haptics::TickShowPreWinScreenUIHaptic>(ui.Rect("PreWin"), {{1, 1, 2.0f}});
    ui.Step();
    runner.PlayHaptic();
    // Makes sure that the 2 s pattern really holds the lock; otherwise the check at the end would
    // prove nothing.
    ASSERT_TRUE(haptics::UIHapticConstantRunner::IsLocked());
    ui.scene.destroyImmediate(*runnerObject);
    // Cleared so that the fixture's destructor does not destroy the same object a second time.
    runnerObject = nullptr;
    ui.Step();
    EXPECT_FALSE(haptics::UIHapticConstantRunner::IsLocked());
}

}  // namespace

}  // namespace velmora_test
