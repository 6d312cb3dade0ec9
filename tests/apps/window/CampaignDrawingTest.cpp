// The rewarded campaign as the window draws it, off-screen, for a returning player past level 1
// with an ad ready and a connection: the map button with the campaign's background and its
// countdown, and a click on it drawing the popup with its background, header and watch button;
// and the testers' panel on the map opening the testers' campaign popup.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>
#include <vector>

#include "apps/window/DeveloperPopup.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "foundation/common/GameplayDurationCounter.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "store/campaigns/CampaignMapRows.h"
#include "store/campaigns/RewardedCampaignDataModels.h"
#include "store/campaigns/RewardedCampaignSystem.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using CampaignNames = ombrix::store::campaigns::RewardedCampaignRowNames;

struct CampaignDrawing : OffScreenGameTest {
    CampaignDrawing() {
        platform::PlayerPrefs::SetInt(ombrix::utilities::common::GameplayDurationCounter::SessionCountKey, 3);
    }
    ~CampaignDrawing() override {
        platform::PlayerPrefs::DeleteKey(ombrix::utilities::common::GameplayDurationCounter::SessionCountKey);
    }
    // The draw items of that kind of an object's tree, by object name.
    std::vector<const platform::CanvasDrawItem*> DrawnIn(platform::GameObject& root, platform::CanvasDrawKind kind) {
        std::vector<const platform::CanvasDrawItem*> items;
        for (const auto& item : list) {
            if (item.kind != kind || !item.object) continue;
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root) {
                    items.push_back(&item);
                    break;
                }
        }
        return items;
    }
    bool DrawsSprite(platform::GameObject& root, const std::string& sprite) {
        for (const auto* item : DrawnIn(root, platform::CanvasDrawKind::Image))
            if (item->sprite.name == sprite) return true;
        return false;
    }
    bool DrawsText(platform::GameObject& root, const std::string& text) {
        for (const auto* item : DrawnIn(root, platform::CanvasDrawKind::Text))
            if (item->text == text) return true;
        return false;
    }

    LoopbackHttpServer probe{{{"/", 200}}};
    ScopedSetting urls{"VELMORA_NETWORK_PROBEURLS", "[\"" + probe.url("/") + "\"]"};
    ScopedSetting ads{"VELMORA_ADS_REWARDED", "watch"};
    platform::CanvasDrawList list;
    platform::LogCapture log;
};

TEST_F(CampaignDrawing, TheMapButtonAndItsPopupAreDrawnWithTheCampaignsArt) {
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(5);
    Root().Bus().Fire(ombrix::signals::ICampaignSystem::ControlRewardedCampaignState{});
    Seconds(1.5f);
    auto& scene = *Root().Scenes().activeScene();
    platform::GameObject* button = nullptr;
    for (size_t i = 0; i < scene.rootCount() && !button; ++i)
        button = FindActiveNamedObject(scene.root(i), CampaignNames::MapButton);
    ASSERT_TRUE(button) << "the campaign is offered";
    list = platform::CanvasSystem::BuildDrawList(scene);
    // The clock of the composition starts at midnight: the night campaign.
    EXPECT_TRUE(DrawsSprite(*button, "RewardedCampaign_Night_ButtonBg"));
    const auto texts = DrawnIn(*button, platform::CanvasDrawKind::Text);
    bool countdown = false;
    for (const auto* text : texts) countdown = countdown || text->text.rfind("05:", 0) == 0;
    EXPECT_TRUE(countdown) << "the countdown to 06:00";

    ClickAt(CentreOf(*button));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == "Popup_RewardedCampaign" && top->ObjectInScene;
    }));
    Seconds(1.0f);
    list = platform::CanvasSystem::BuildDrawList(scene);
    auto& window = *popups->ActivePopup()->ObjectInScene;
    EXPECT_TRUE(DrawsSprite(window, "RewardedCampaign_Night_PopupBg"));
    EXPECT_TRUE(DrawsText(window, "Night Owl Bundle"));
    EXPECT_TRUE(DrawsText(window, "Watch"));
    EXPECT_TRUE(DrawsText(window, "150"));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "placeholder"), 0u);
}

// The testers' panel on the map opens the testers' popup of the campaign its control names, drawn
// with that campaign's header; the running campaign's saved flags stay as they were.
TEST_F(CampaignDrawing, TheTestersPanelOpensTheTestersCampaignPopup) {
    ASSERT_NE(WaitForMap(), nullptr);
    CloseEveryPopup();
    const auto model = Root().Project().resolve<ombrix::store::campaigns::RewardedCampaignDataModel>();
    const bool shownBefore = model->isCurrentCampaignPopupShown();
    const bool watchedBefore = model->isCurrentRewardedCampaignWatched();
    ombrix::devtools::TestPopupManager* panel = ombrix::devtools::TestPopupManager::Instance();
    ASSERT_TRUE(panel) << "the map has its testers' panel";
    panel->OpenMorningRewardedCampaign();
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == "Popup_RewardedCampaign_Test" && top->ObjectInScene;
    }));
    Seconds(1.0f);
    EXPECT_EQ(
        Root().Project().resolve<ombrix::store::campaigns::RewardedCampaignSystemController>()->CampaignPopupTestName,
        "CampaignMorning");
    list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    EXPECT_TRUE(DrawsText(*popups->ActivePopup()->ObjectInScene, "Morning Gift"));
    EXPECT_TRUE(DrawsSprite(*popups->ActivePopup()->ObjectInScene, "RewardedCampaign_Morning_PopupBg"));
    EXPECT_EQ(model->isCurrentCampaignPopupShown(), shownBefore);
    EXPECT_EQ(model->isCurrentRewardedCampaignWatched(), watchedBefore);
}

}  // namespace
}  // namespace velmora_test
