// The battle pass's screen as the window draws it, off-screen: a click on the map's battle pass
// button opens "Screen_BattlePass" over the map with its 31 rows and the bank row in its scroll
// view; the replay of three won steps moves the header's slider and counts the badge up; a
// claimed reward's coins fly into the map's coin counter, which then shows the inventory; an
// unbought pass at a reminder step greets the map with the reminder drawing the paid rewards
// reached; the tutorial's scroll keeps the screen's close out of reach until it ends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/map/MapScene.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassMapRow.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "foundation/signals/GameSignals.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
using PassParts = live::BattlePassScreenNames;

platform::GameObject* Named(platform::GameObject& root, const std::string& name) {
    for (auto* rect : root.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

struct BattlePassScreenDrawing : OffScreenGameTest {
    void SetUp() override {
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("Level1");
        OffScreenGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        WaitFor([&] { return !CoverOn(); });
    }
    platform::CanvasDrawList DrawList() {
        return platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    }
    const platform::CanvasDrawItem* Drawn(const platform::CanvasDrawList& list, const std::string& name,
                                          platform::CanvasDrawKind kind) const {
        for (const auto& item : list)
            if (item.kind == kind && item.object && item.object->name() == name) return &item;
        return nullptr;
    }
    platform::GameObject* Window(const char* name = live::BattlePassPopupNames::Screen) {
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        const auto popup = popups->GetPopupWithGiveName(name);
        return popup ? popup->ObjectInScene.get() : nullptr;
    }
    int64_t Coins(const char* id = nullptr) {
        const auto player = id ? Root().Project().resolve<ombrix::data::PlayerData>(id)
                               : Root().Project().resolve<ombrix::data::PlayerData>();
        return (*player->consumableData())["VirtualCurrency"]->amount();
    }
};

TEST_F(BattlePassScreenDrawing, TheButtonOpensTheScreenThatReplaysTheKeysAndFliesAClaim) {
    auto& project = Root().Project();
    const auto pass = project.resolve<live::BattlePassController>();
    const auto model = project.resolve<live::BattlePassDataModel>();
    project.resolve<ombrix::map::tutorials::TutorialDataModel>()->ShownTutorialsAdd("BattlePass");
    pass->StartBattlePass();
    ASSERT_TRUE(WaitForMap());
    CloseEveryPopup();
    // Shown: two keys of step 0; won since: enough for step 3.
    const int32_t keysPerStep = pass->GetStepData(0)->KeyCount;
    model->SetKeyCount(2);
    model->SetTempKeyCount(pass->GetStepData(0)->KeyCount + pass->GetStepData(1)->KeyCount +
                           pass->GetStepData(2)->KeyCount + 1);
    ASSERT_GT(keysPerStep, 2);

    auto* button = Root().Scenes().activeScene()->find(live::BattlePassMapNames::Button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    ClickAt(CentreOf(*button));
    ASSERT_TRUE(WaitFor([&] { return Window() != nullptr; }, 120)) << "the screen opens";
    auto& window = *Window();
    for (int row = 0; row < live::BattlePassController::BattlePassStepCount; ++row)
        EXPECT_NE(Named(window, PassParts::Row + std::to_string(row)), nullptr) << row;
    ASSERT_NE(Named(window, PassParts::BankRow), nullptr);

    // The replay: the slider's drawn width changes and the badge counts 0 to 3.
    std::set<float> widths;
    std::vector<std::string> badges;
    for (int frame = 0; frame < 50 * 6; ++frame) {
        Frame();
        const auto list = DrawList();
        if (const auto* fill = Drawn(list, PassParts::SliderFill, platform::CanvasDrawKind::Image))
            widths.insert(fill->corners[2].x - fill->corners[0].x);
        if (const auto* badge = Drawn(list, PassParts::BadgeText, platform::CanvasDrawKind::Text))
            if (badges.empty() || badges.back() != badge->text) badges.push_back(badge->text);
        if (!badges.empty()) {
            const auto* row = Drawn(list, "FreeCell", platform::CanvasDrawKind::Image);
            EXPECT_NE(row, nullptr) << "rows drawn in the scroll view";
        }
    }
    EXPECT_GE(widths.size(), 10u) << "the slider is drawn moving";
    EXPECT_EQ(badges, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(model->KeyCount(), model->TempKeyCount());

    // A claim on the first row, whose free reward is coins: they fly into the counter.
    auto* claim = Named(*Named(window, PassParts::Row + std::string("0")), PassParts::Claim);
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->activeInHierarchy());
    const int64_t before = Coins();
    claim->getComponent<platform::Button>()->onClick.Invoke();
    EXPECT_GT(Coins(), before);
    Seconds(4.0f);
    EXPECT_EQ(Coins(ombrix::data::PlayerData::UIPlayerDataId), Coins()) << "the counter's copy caught up";
    auto* counter = Root().Scenes().activeScene()->find(velmora::app::MapScene::CoinCounterName);
    ASSERT_NE(counter, nullptr);
    const auto* shown = counter->getComponentInChildren<platform::UIText>(true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, std::to_string(Coins()));
}

TEST_F(BattlePassScreenDrawing, AReminderStepGreetsTheMapWithThePaidRewardsReached) {
    auto& project = Root().Project();
    const auto pass = project.resolve<live::BattlePassController>();
    const auto model = project.resolve<live::BattlePassDataModel>();
    project.resolve<ombrix::map::tutorials::TutorialDataModel>()->ShownTutorialsAdd("BattlePass");
    pass->StartBattlePass();
    int32_t keys = 0;
    for (int32_t step = 0; step < 5; ++step) keys += pass->GetStepData(step)->KeyCount;
    model->SetTempKeyCount(keys);
    ASSERT_EQ(pass->GetCurrentStepTemp(), 5);
    ASSERT_TRUE(WaitForMap());
    ASSERT_TRUE(WaitFor([&] { return Window(live::BattlePassPopupNames::Reminder) != nullptr; }, 600))
        << "the map's battle pass step opens the reminder";
    Seconds(1.5f);
    const auto list = DrawList();
    for (int step = 1; step < 5; ++step)
        EXPECT_NE(Drawn(list, "Reward_" + std::to_string(step), platform::CanvasDrawKind::Image), nullptr) << step;
    EXPECT_EQ(Drawn(list, "Reward_5", platform::CanvasDrawKind::Image), nullptr) << "nothing past the reached steps";
    EXPECT_NE(Drawn(list, PassParts::Buy, platform::CanvasDrawKind::Image), nullptr) << "the buy button is drawn";
    // A map step left waiting on its popup when the game ends would keep the map's world alive.
    CloseEveryPopup();
}

// The tutorial's scroll in the window: a click on the screen's close while the list scrolls up
// from the bank lands on the blocker and the screen stays; once the 5 s scroll has ended and the
// tutorial was told, the same click closes it.
TEST_F(BattlePassScreenDrawing, TheTutorialsScrollBlocksTheScreensCloseUntilItEnds) {
    using Events = ombrix::signals::IBattlePassTutorialEvent;
    auto& project = Root().Project();
    project.resolve<ombrix::map::tutorials::TutorialDataModel>()->ShownTutorialsAdd("BattlePass");
    project.resolve<live::BattlePassController>()->StartBattlePass();
    ASSERT_TRUE(WaitForMap());
    CloseEveryPopup();
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    popups->OpenPopup(live::BattlePassPopupNames::Screen, true);
    ASSERT_TRUE(WaitFor([&] { return Window() != nullptr; }, 120));
    Seconds(1.0f);
    const auto bus = project.resolve<platform::SignalBus>();
    bool finished = false;
    auto heard = bus->Subscribe<Events::BattlePassTutorialScrollAnimationFinished>([&] { finished = true; });
    bus->Fire(Events::BattlePassTutorialScrollAnimationStart{});
    auto* close = Named(*Window(), PassParts::Close);
    ASSERT_NE(close, nullptr);
    Seconds(1.0f);
    ClickAt(CentreOf(*close));
    Seconds(0.5f);
    EXPECT_NE(Window(), nullptr) << "the blocker took the click";
    EXPECT_FALSE(finished);
    ASSERT_TRUE(WaitFor([&] { return finished; }, 60 * 6)) << "the scroll ends within its 5 s";
    Frame();
    ClickAt(CentreOf(*Named(*Window(), PassParts::Close)));
    EXPECT_TRUE(WaitFor([&] { return Window() == nullptr; }, 120)) << "the close answers after the scroll";
}

}  // namespace
}  // namespace velmora_test
