// The level's top bar: one goal widget per goal type counting down to its tick (held back while
// announced items of the goal are still to come), the moves counter from the level's limit, the
// "Last_Move" warning once per descent from two moves to one, and at a win the coin counter that
// starts at 20 and climbs with every converted move.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/localization/Localization.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/topbar/GameTopBarLevelWin.h"
#include "gameplay/integration/topbar/GameTopBarMissionController.h"
#include "gameplay/integration/topbar/GameplayMoveText.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/di/DiContainer.h"
#include "tests/support/AsciiLevel.h"
#include "tests/support/StandInGoals.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"
#include "ui/texts/FlyText.h"

namespace velmora_test {
namespace {

namespace integration = ombrix::gameplay::integration;
namespace m3 = ombrix::gameplay::match3;
namespace signals = ombrix::signals;

// The widget template: an icon, a count text and a tick, as the bar's designer lays them out.
std::shared_ptr<const platform::GameObject> TopBarWidgetTemplate() {
    // Built outside any scene, because it is only the pattern for the widgets. Each reference the
    // widget part uses is linked by hand here, as no designer's file is loaded.
    std::shared_ptr<platform::GameObject> widget = platform::GameObject::createDetached("MissionObject");
    widget->addComponent<platform::RectTransform>();
    auto& ui = widget->addComponent<integration::MissionObjectUI>();
    auto& icon = widget->createChild("Icon");
    ui.missionIcon = platform::Ref<platform::Image>(&icon.addComponent<platform::Image>());
    auto& count = widget->createChild("Count");
    ui.missionTargetText = platform::Ref<platform::UIText>(&count.addComponent<platform::UIText>());
    auto& tick = widget->createChild("Tick");
    // The tick starts hidden; while it is hidden, Shown reads the count text instead.
    tick.setActive(false);
    ui.tick = platform::Ref<platform::GameObject>(&tick);
    return widget;
}

// The controller is constructed while the goal list is still empty. The goals are filled in next,
// and only then does PrepareMissionObjects make a widget for each of them: "Red" with 5 to collect
// and "Box" with 3.
struct TopBarGoalsFixture : ::testing::Test {
    TopBarGoalsFixture() {
        goals->goals = {std::make_shared<StandInGoal>("Red", 5), std::make_shared<StandInGoal>("Box", 3)};
        controller.PrepareMissionObjects();
    }
    integration::MissionObjectUI& Widget(const std::string& type) {
        auto* widget = controller.GetMissionObjectWidget(type);
        EXPECT_TRUE(widget);
        return *widget;
    }
    // Folds the widget's two states into one string to compare. The tick is looked at first,
    // because the count text may still hold an old number once the tick is showing.
    std::string Shown(const std::string& type) {
        auto& widget = Widget(type);
        if (widget.tick->activeSelf()) return "tick";
        return widget.missionTargetText->text;
    }

    // The scene, the goals and the bar come before the controller because its initialiser uses all
    // three.
    UiScene ui;
    std::shared_ptr<StandInGoals> goals = std::make_shared<StandInGoals>();
    platform::GameObject& bar = ui.Rect("Goals");
    integration::GameTopBarMissionController controller{goals, TopBarWidgetTemplate(),
                                                        platform::Ref<platform::Transform>(&bar.transform())};
};

TEST_F(TopBarGoalsFixture, EachGoalGetsAWidgetWithItsIconThatCountsItsOwnItemsDownToTheTick) {
    ASSERT_EQ(bar.childCount(), 2u);
    EXPECT_EQ(Widget("Red").missionIcon->sprite.name, "Goal_Red");
    EXPECT_EQ(Shown("Box"), "3");
    // A type without a goal gives null from both lookups instead of creating a widget on demand.
    EXPECT_EQ(controller.GetMissionObjectWidget("Blue"), nullptr);
    EXPECT_EQ(controller.GetMissionObjectUI("Blue"), nullptr);
    ASSERT_TRUE(controller.GetMissionObjectUI("Red"));
    // What the controller hands out as the target for a type lies exactly where that type's widget
    // is.
    EXPECT_EQ(controller.GetMissionObjectUI("Red")->WorldPosition(), Widget("Red").transform().position());

    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        // The count the event carries is not what the widget shows: it counts one per event.
        m3::IMissionEntry::InvokeRemainingCountChanged("Red", 99);
        shown.push_back(Shown("Red"));
    }
    // From 5, the fifth event brings the count to 0, and the tick takes the place of "0".
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "tick"}));
    EXPECT_FALSE(Widget("Red").missionTargetText->gameObject().activeSelf());
    EXPECT_EQ(Shown("Box"), "3") << "other types are ignored";
}

TEST_F(TopBarGoalsFixture, AnnouncedItemsHoldTheTickBackAndANewTargetResetsTheCount) {
    // Two announced items keep the goal open although its own count of 3 runs out below, so the
    // widget stays at "0" without a tick.
    m3::IMissionEntry::InvokeDynamicObjectCountChanged("Box", 2);
    for (int i = 0; i < 3; ++i) m3::IMissionEntry::InvokeRemainingCountChanged("Box", 0);
    EXPECT_EQ(Shown("Box"), "0") << "two announced items are still to come";
    // Once nothing more is announced, the next event for the type finishes the goal. The count is
    // already 0 at that point and the tick appears.
    m3::IMissionEntry::InvokeDynamicObjectCountChanged("Box", 0);
    m3::IMissionEntry::InvokeRemainingCountChanged("Box", 0);
    EXPECT_EQ(Shown("Box"), "tick");

    // Two events take 5 down to 3, even though each of them carries 0 as the remaining count.
    m3::IMissionEntry::InvokeRemainingCountChanged("Red", 0);
    m3::IMissionEntry::InvokeRemainingCountChanged("Red", 0);
    EXPECT_EQ(Shown("Red"), "3");
    // This event sets the count instead of adding to it: 3 becomes 7, not 10, and the following
    // event counts on from there to 6.
    m3::IMissionEntry::InvokeCollectCountChanged("Red", 7);
    EXPECT_EQ(Shown("Red"), "7");
    m3::IMissionEntry::InvokeRemainingCountChanged("Red", 0);
    EXPECT_EQ(Shown("Red"), "6");
}

TEST_F(TopBarGoalsFixture, AWidgetGrowsInAndADestroyedOneShrinksAwayAndHearsNoMore) {
    auto& widget = Widget("Red");
    // No frame has run yet, so the widget is still at the scale of zero from which it grows.
    EXPECT_EQ(widget.transform().localScale().x, 0.0f);
    ui.Seconds(0.5f);
    EXPECT_NEAR(widget.transform().localScale().x, 1.0f, 1e-4f);
    // The routine runs on the very widget it destroys, and half a second is enough for it to
    // shrink and leave the bar.
    auto routine = widget.StartCoroutine(widget.DestroyMissionObject());
    ASSERT_TRUE(routine);
    ui.Seconds(0.5f);
    EXPECT_EQ(bar.childCount(), 1u);
    EXPECT_EQ(controller.GetMissionObjectUI("Red"), nullptr) << "a destroyed widget is no target";
    // The event goes out after the widget is gone: nothing may react to it, and the "Box" widget
    // keeps its 3.
    m3::IMissionEntry::InvokeRemainingCountChanged("Red", 0);
    EXPECT_EQ(Shown("Box"), "3");
}

TEST(TopBarMoves, TheCounterStartsAtTheLevelsLimitAndFollowsTheMoves) {
    UiScene ui;
    auto& moves = ui.Rect("Moves");
    auto& text = moves.addComponent<platform::UIText>();
    auto& counter = moves.addComponent<integration::GameplayMoveText>();
    counter.text = platform::Ref<platform::UIText>(&text);
    const auto carrier = std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
    // The level and its limit of 23 must be in the carrier before Construct, which writes the
    // first text at once without waiting for a frame.
    carrier->Data = std::make_shared<m3::ScriptableLevel>();
    carrier->Data->ExtensionsData.push_back(Moves(23));
    counter.Construct(carrier);
    EXPECT_EQ(text.text, "23");
    m3::LevelMovements::OnMoveChange.raise(22);
    EXPECT_EQ(text.text, "22");
    // The step after the destroy lets the frame finish the removal before the next event is
    // raised.
    moves.destroy();
    ui.Step();
    EXPECT_NO_FATAL_FAILURE(m3::LevelMovements::OnMoveChange.raise(21)) << "a destroyed counter hears nothing";
}

TEST(TopBarLastMove, TheWarningShowsOncePerDescentFromTwoMovesToOneAndNeverAfterTheEnd) {
    EnglishTexts texts({{std::string("Last_Move"), std::string("Last move!")}});
    UiScene ui;
    auto& windows = ui.Rect("Windows", nullptr, {100, 100}, false);
    // The template for the flying word; the provider makes its words from it, and each one shown
    // appears as a child of `windows`.
    std::shared_ptr<platform::GameObject> word = platform::GameObject::createDetached("Word");
    word->addComponent<platform::RectTransform>();
    word->addComponent<platform::UIText>();
    word->addComponent<ombrix::localization::Localization>();
    word->addComponent<ombrix::ui::texts::FlyText>();
    platform::DiContainer container;
    const auto flyTexts = std::make_shared<ombrix::ui::texts::FlyTextProvider>(word, container);
    const auto state = std::make_shared<integration::GameStateManager>();
    integration::LastMoveController warning(platform::Ref<platform::Transform>(&windows.transform()), flyTexts, state);
    int shown = 0;
    // Sends the counts one by one and adds up the words on screen straight after each. The wait of
    // 1.5 s lets a word fly off before the next count; a word still there would be counted twice.
    const auto moveTo = [&](std::vector<int32_t> counts) {
        for (const int32_t count : counts) {
            m3::LevelMovements::OnMoveChange.raise(count);
            shown += static_cast<int>(windows.childCount());
            ui.Seconds(1.5f);
        }
    };

    moveTo({3, 2, 1});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(windows.childCount(), 0u) << "the word has flown and gone";
    // The jump to 5 and then to 1 skips 2, and it is reaching 2 that arms the warning.
    moveTo({5, 1});
    EXPECT_EQ(shown, 1) << "straight to one move: no descent through two";
    moveTo({5, 4, 3, 2, 1});
    EXPECT_EQ(shown, 2) << "a play-on arms it again";
    // 2 arms the warning while the level is still being played. The win comes between that and the
    // last move, so the game state must be what holds the word back.
    moveTo({2});
    state->SetGameState(integration::GameState::Win);
    moveTo({1});
    EXPECT_EQ(shown, 2) << "nothing once the level is won";
    warning.Dispose();
    // The state goes back to Resume so that the silence below can come only from Dispose and not
    // from the earlier win.
    state->SetGameState(integration::GameState::Resume);
    moveTo({2, 1});
    EXPECT_EQ(shown, 2) << "a disposed controller hears nothing";
}

TEST(TopBarWin, TheRewardBarReplacesTheGoalsAndItsCounterClimbsFromTwentyEachTimeItAppears) {
    UiScene ui;
    const auto bus = std::make_shared<platform::SignalBus>();
    // The signal is declared on the bus before Construct hands the bus to the counter and before
    // anything is fired.
    bus->DeclareSignal<signals::OmbSignalOnConvertRemainingMoveToCoin>();
    auto& goals = ui.Rect("Missions");
    auto& rewards = ui.Rect("Rewards");
    // Hidden before the counter is added, so the counter first appears when the bar is opened and
    // starts from 20 at that moment.
    rewards.setActive(false);
    auto& text = rewards.addComponent<platform::UIText>();
    auto& counter = rewards.addComponent<integration::RewardObjectUI>();
    counter.countText = platform::Ref<platform::UIText>(&text);
    counter.Construct(bus);
    integration::GameTopBarLevelWinController bar;
    bar.missionsGroup = platform::Ref<platform::GameObject>(&goals);
    bar.rewardGroup = platform::Ref<platform::GameObject>(&rewards);

    bar.OpenRewardBar();
    EXPECT_FALSE(goals.activeSelf());
    EXPECT_TRUE(rewards.activeSelf());
    EXPECT_EQ(text.text, "20");
    // Four converted moves of 1 each lift the counter from 20 to 24.
    for (int i = 0; i < 4; ++i) bus->Fire(signals::OmbSignalOnConvertRemainingMoveToCoin{1});
    EXPECT_EQ(text.text, "24");
    ui.Seconds(0.5f);
    EXPECT_NEAR(rewards.transform().localScale().x, 1.0f, 1e-4f);

    rewards.setActive(false);
    // Were the hidden counter still listening, these 5 would move it off 24.
    bus->Fire(signals::OmbSignalOnConvertRemainingMoveToCoin{5});
    EXPECT_EQ(counter.currentCount(), 24) << "a hidden counter hears nothing";
    // Showing the counter again starts it over at 20; the 24 from its last appearance is not
    // carried on.
    rewards.setActive(true);
    EXPECT_EQ(text.text, "20");
}

}  // namespace
}  // namespace velmora_test
