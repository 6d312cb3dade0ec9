// The battle pass's screen as the window draws it, off-screen: a click on the map's battle pass
// button opens "Screen_BattlePass" over the map with its 31 rows and the bank row in its scroll
// view; the replay of three won steps moves the header's slider and counts the badge up; a
// claimed reward's coins fly into the map's coin counter, which then shows the inventory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/map/MapScene.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassMapRow.h"
#include "features/live_events/battle_pass/BattlePassScreens.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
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
    platform::GameObject* Window() {
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        const auto popup = popups->GetPopupWithGiveName(live::BattlePassPopupNames::Screen);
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

}  // namespace
}  // namespace velmora_test
