// The battle pass's map button over a fixture pass: the bar before and after a won level's keys,
// the pop-in with its sound, the claim label, the badge, showing and hiding with the pass's life;
// and its countdown, formatted, finished, and read again at a pause.
#include <gtest/gtest.h>

#include "features/live_events/battle_pass/BattlePassMapButton.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/di/SignalBus.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;

// The test and the button share the controller, the model and the holder of won keys, so a test
// acts through those three and then looks at the scene objects. Whatever the button should find at
// its construction, such as a level already won, has to be set before Make.
struct BattlePassButton : ::testing::Test {
    // A pass whose steps need five keys, three collected in step 0 before the last level.
    BattlePassButton() : rig(BattlePassTestRecord(5)) {
        rig.controller().StartBattlePass();
        rig.model->SetTempKeyCount(3);
        // Both counts stand at 3, so the bar rests at 3/5 = 0.6. Win raises the temporary count
        // alone, and that gap is what the pop-in plays.
        rig.model->SetKeyCount(3);
    }

    // The fields are wired before Construct, because the bar is already expected to be drawn when
    // Make returns. The pointers to the badge, the claim objects and the timer are null until this
    // has run.
    live::BattlePassMapButtonController& Make() {
        auto& object = ui.Rect("BattlePassButton");
        auto& bar = ui.Rect("Bar", &object);
        badge = &ui.Rect("Badge", &object);
        // Off from the start, so a badge found active was switched on by the button.
        badge->setActive(false);
        claim = &ui.Rect("Claim", &object);
        claimText = &ui.Rect("ClaimText", &object);
        timer = &ui.Rect("Timer", &object);
        auto& button = object.addComponent<live::BattlePassMapButtonController>();
        button._progressBar = &bar.addComponent<platform::Image>();
        button._notifGroup = badge;
        button._notifCountText = &badge->addComponent<platform::UIText>();
        button._claimGroup = claim;
        button._claimText = claimText;
        button._timerText = timer;
        button.Construct(controller, rig.model, keysWon, std::make_shared<RecordingGameAudio>(sounds));
        return button;
    }
    float Fill(live::BattlePassMapButtonController& button) const { return button._progressBar->fillAmount(); }
    // The win step's work: keys on the model and in the holder.
    void Win(int32_t keys) {
        rig.model->SetTempKeyCount(rig.model->TempKeyCount() + keys);
        keysWon->SetData(keys);
    }

    UiScene ui;
    BattlePassRig rig;
    // An aliasing pointer with an empty owner: it shares the rig's controller without owning it,
    // and the rig alone destroys it. The rig must be declared above, since this initializer makes
    // the controller, and Restart would leave this pointer dangling.
    std::shared_ptr<live::BattlePassController> controller{std::shared_ptr<void>{}, &rig.controller()};
    std::shared_ptr<ombrix::data::DataCarrier<int32_t>> keysWon =
        std::make_shared<ombrix::data::DataCarrier<int32_t>>();
    std::vector<std::string> sounds;
    platform::GameObject* badge = nullptr;
    platform::GameObject* claim = nullptr;
    platform::GameObject* claimText = nullptr;
    platform::GameObject* timer = nullptr;
};

}  // namespace

// No Win here, so the holder carries no keys: CheckInOut answers false and drops the callback
// instead of calling it at once. A caller that waits for the callback has to look at the answer
// first.
TEST_F(BattlePassButton, ALostLevelPlaysNothing) {
    auto& button = Make();
    bool finished = false;
    EXPECT_FALSE(button.CheckInOut([&] { finished = true; }));
    // Longer than the fill of a won level, which is over within 1.1 seconds, so a late callback
    // would be noticed.
    ui.Seconds(2.0f);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FLOAT_EQ(Fill(button), 0.6f);
}

TEST_F(BattlePassButton, TheKeysOfAHardLevelFillTheStep) {
    Win(3);
    auto& button = Make();
    EXPECT_EQ(button.uiBarValues(), std::make_pair(3, 5)) << "the bar starts where the keys stood";
    EXPECT_FLOAT_EQ(Fill(button), 0.6f);
    // The model's change between the snapshot and the pop-in would redraw the bar: none comes.
    bool finished = false;
    ASSERT_TRUE(button.CheckInOut([&] { finished = true; }));
    EXPECT_EQ(sounds, std::vector<std::string>{"sound BattlePassSounds/HomeItemInOutBarLoad"});
    // Without a pop-in animator the fill starts at once: the claim label replaces the timer then.
    EXPECT_TRUE(claimText->activeSelf());
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
    // The pop-in empties the holder as it starts, not when the fill ends, so the same keys cannot
    // be played a second time.
    EXPECT_EQ(keysWon->Data, 0);
    // Half a second falls inside the fill, where the bar must be between its ends and the callback
    // still pending. By 1.1 seconds both are done.
    ui.Seconds(0.5f);
    EXPECT_GT(Fill(button), 0.6f);
    EXPECT_LT(Fill(button), 1.0f);
    EXPECT_FALSE(finished);
    ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(Fill(button), 1.0f);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(button.CheckInOut({})) << "once per won level";

    // A claim afterwards redraws from the temporary keys and hides the label.
    ASSERT_TRUE(controller->GiveReward(0, false, false));
    EXPECT_FALSE(claimText->activeSelf());
    EXPECT_TRUE(timer->activeSelf());
    // Of the six keys, five belong to the claimed step 0, which leaves 1/5 = 0.2.
    EXPECT_FLOAT_EQ(Fill(button), 0.2f) << "one key into step 1";
}

// Eleven keys at five a step complete steps 0 and 1 and leave one over. The pass is not bought, so
// just the two free rewards count. Each claim must refresh the badge by itself, as the button is
// not built again, and at zero the badge goes away instead of showing "0".
TEST_F(BattlePassButton, TheBadgeCountsRewardsWaiting) {
    rig.model->SetTempKeyCount(11);
    auto& button = Make();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(button._notifCountText->text, "2");
    controller->GiveReward(0, false, false);
    EXPECT_EQ(button._notifCountText->text, "1");
    controller->GiveReward(1, false, false);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(BattlePassButton, AnEndSeenHidesTheButtonUntilTheNextStart) {
    auto& parent = ui.Rect("ButtonParent");
    parent.setActive(false);
    // The component sits on an object of its own, apart from the parent it switches, so hiding the
    // button does not disable the component that has to show it again.
    auto& active = ui.Rect("Active").addComponent<live::BattlePassMapButtonActiveController>();
    active.buttonParent = &parent;
    active.Construct(controller, rig.model);
    EXPECT_TRUE(parent.activeSelf()) << "a running pass shows it";
    rig.clock->present = platform::DateTime(2026, 4, 1, 9, 0, 0, platform::DateTimeKind::Utc);
    // Asking for the popup is not a plain read: past the end it also marks the end as seen, which
    // hides the button. The three keys complete no step, so the answer is the finished popup and
    // not the unclaimed rewards.
    EXPECT_EQ(controller->GetMapButtonPopup(), live::BattlePassPopupNames::Finished);
    EXPECT_FALSE(parent.activeSelf());
    active.gameObject().setActive(false);
    active.gameObject().setActive(true);
    EXPECT_FALSE(parent.activeSelf()) << "the end was seen";
    // The start comes while the component is disabled, so its subscription must outlast a disable;
    // one dropped there would leave the button hidden.
    active.gameObject().setActive(false);
    controller->StartBattlePass();
    EXPECT_TRUE(parent.activeSelf()) << "a start heard while disabled";
}

// Ten keys complete step 0 at the default ten a step, so one free reward is waiting. That is why
// the tap after February's end leads to the unclaimed rewards.
TEST(BattlePassButtonTap, OpensThePassWhileItRunsAndTheEndScreensAfter) {
    PopupStack stack;
    for (const char* name : {live::BattlePassPopupNames::Screen, live::BattlePassPopupNames::UnclaimedRewards})
        stack.Add(name);
    BattlePassRig rig;
    rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
    rig.controller().StartBattlePass();
    rig.model->SetTempKeyCount(10);
    auto& tap = stack.ui.Rect("Tap").addComponent<live::BattlePassMapButtonListener>();
    tap.Construct(std::shared_ptr<live::BattlePassController>(std::shared_ptr<void>{}, &rig.controller()),
                  stack.manager);
    tap.OnClickListener();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), live::BattlePassPopupNames::Screen);
    EXPECT_EQ(rig.controller().PopupSource(), "bp_map");
    EXPECT_TRUE(stack.background.activeSelf());
    // Closed before the clock moves, so the names read later hold just what the second tap opened.
    stack.manager->CloseAllPopups();
    stack.ui.Step(30);
    rig.clock->present = platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc);
    tap.OnClickListener();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), live::BattlePassPopupNames::UnclaimedRewards);
    EXPECT_TRUE(rig.model->SeeFinishedPopup());
}

// From 86400 seconds up, minutes and seconds are dropped: 1213509 is 14 days, 1 hour, 5 minutes
// and 9 seconds and reads "14d 01h". One second below a day gives the clock. Zero stays "00:00:00"
// here; the word "Finished" comes from the running timer.
TEST(BattlePassTimerText, DaysShowHoursBelowADayTheClock) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The game ships English units "d" and "h".
    for (const Case& c : {Case{90061, "1d 01h"}, Case{86399, "23:59:59"}, Case{86400, "1d 00h"},
                          Case{1213509, "14d 01h"}, Case{3661, "01:01:01"}, Case{0, "00:00:00"}})
        EXPECT_EQ(live::BattlePassTimer::GetFormattedTimerString(c.seconds), c.text) << c.seconds;
}

TEST(BattlePassTimerText, TheLastSecondThenFinished) {
    UiScene ui;
    BattlePassRig rig;
    rig.clock->present = platform::DateTime(2026, 3, 31, 12, 0, 0, platform::DateTimeKind::Utc);
    rig.controller().StartBattlePass();
    // March's pass ends on 1 April at 08:00 UTC, so one second is left.
    rig.clock->present = platform::DateTime(2026, 4, 1, 7, 59, 59, platform::DateTimeKind::Utc);
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
    auto& object = ui.Rect("Timer");
    auto& text = object.addComponent<platform::UIText>();
    auto& timer = object.addComponent<live::BattlePassTimer>();
    timer._timerText = &text;
    timer.Construct(std::shared_ptr<live::BattlePassController>(std::shared_ptr<void>{}, &rig.controller()), bus);
    ui.Step(1);
    EXPECT_EQ(timer.remainingTime() >= 0, true);
    // The slow updates of one second each: 00:00:01, then "Finished", then nothing more.
    std::vector<std::string> seen;
    // The rig's clock stands still during these turns, so the timer counts down on its own from
    // the time it read once. The third turn proves that a finished timer leaves its text alone.
    for (int second = 0; second < 3; ++second) {
        ui.Seconds(1.0f);
        seen.push_back(text.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00:01", "Finished", "Finished"}));
    EXPECT_EQ(timer.remainingTime(), -1);
    // A pause reads the time again: a pass started meanwhile counts down anew.
    rig.controller().StartBattlePass();
    bus->Fire(ombrix::utility::SignalApplicationPause{true});
    EXPECT_GT(timer.remainingTime(), 0);
    ui.Seconds(1.0f);
    // From 1 April 07:59:59 to 1 May 08:00 is 30 days and one second. The text follows at the next
    // slow update, hence the second of waiting.
    EXPECT_EQ(text.text, "30d 00h");
}

// A single step is enough: the timer must not show a stale or empty text until its first
// one-second update.
TEST(BattlePassTimerText, APassEndedWhileClosedShowsFinishedAtOnce) {
    UiScene ui;
    BattlePassRig rig;
    rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
    rig.controller().StartBattlePass();
    rig.clock->present = platform::DateTime(2026, 3, 5, 12, 0, 0, platform::DateTimeKind::Utc);
    auto& object = ui.Rect("Timer");
    auto& text = object.addComponent<platform::UIText>();
    auto& timer = object.addComponent<live::BattlePassTimer>();
    timer._timerText = &text;
    timer.Construct(std::shared_ptr<live::BattlePassController>(std::shared_ptr<void>{}, &rig.controller()),
                    std::make_shared<platform::SignalBus>());
    ui.Step(1);
    EXPECT_EQ(text.text, "Finished");
}

}  // namespace velmora_test
