// The endless treasure as the window draws it, off-screen, reached as a player reaches it: on the
// map its button is drawn with its countdown; a click on it opens "Screen_EndlessTreasure3x" with
// its row of three steps drawn; a click on the current free step's claim pays it, and the row
// shifts to the next steps.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/endless_treasure/EndlessTreasureMapRow.h"
#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"
#include "foundation/data/PlayerData.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/render/Graphic.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;

// The game is opened by the test, once the treasure's run is saved.
struct EndlessTreasureDrawing : OffScreenGameTest {
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        const int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        {
            // A "Three" treasure running for two more days, its first show behind the player.
            live::EndlessTreasureDataProvider provider;
            provider.Model->SetNewDefaultData("Three", now + 2 * 86400);
            provider.Model->SetIsEndlessTreasureTutorialPopupShown(true);
        }
    }
    void Frame() {
        game->PollEvents();
        game->Step();
        game->Render();
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    platform::CanvasDrawList DrawList() {
        return platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    }
    static bool DrawnUnder(const platform::CanvasDrawList& list, const platform::GameObject& root,
                           platform::CanvasDrawKind kind = platform::CanvasDrawKind::Image) {
        for (const auto& item : list)
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root && item.kind == kind) return true;
        return false;
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        auto* container = Root().SceneContainer();
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }
    bool TopIs(const char* name) {
        const auto popups = Popups();
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top && top->name() == name && top->ObjectInScene && top->ObjectInScene->activeInHierarchy();
    }
    void ClickAt(platform::Vector2 pixel) {
        ClickOnDisplay(pixel, [this] { Frame(); });
    }

    TempDataFolder data;
};

TEST_F(EndlessTreasureDrawing, TheMapButtonOpensTheRowWhoseFreeStepIsClaimedByAClick) {
    AtLevel(20, {"DailyReward", "MapIntro", "Decoration", "Level1", "PiggyBank", "WinStreak", "OffersMinLevel",
                 "BattlePass", "Offers", "ShopRewards", "Endless"});
    if (HasFatalFailure()) return;
    auto* scene = Root().Scenes().activeScene();
    ASSERT_TRUE(scene);
    // The map's own run first: its popups are closed as a player would.
    CloseMapPopupsUntilQuiet();
    auto* button = FindActiveNamedObject(*scene, live::EndlessTreasureMapNames::Button);
    ASSERT_NE(button, nullptr) << "the map button shows while the treasure runs";
    ASSERT_TRUE(RunUntil([&] { return DrawnUnder(DrawList(), *button); }, 600));
    auto* timer = FindActiveNamedObject(*button, live::EndlessTreasureMapNames::Timer);
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return DrawnUnder(DrawList(), *timer, platform::CanvasDrawKind::Text); }, 600))
        << "the countdown is drawn";
    EXPECT_NE(FindActiveNamedObject(*button, live::EndlessTreasureMapNames::Marker), nullptr)
        << "the current step is free";

    ClickAt(CentreOf(*button));
    ASSERT_TRUE(RunUntil([&] { return TopIs(live::EndlessTreasurePopupNames::Three); }, 600))
        << "the click did not open the chain popup";
    auto* popup = Popups()->ActivePopup()->ObjectInScene.get();
    auto* row = FindActiveNamedObject(*popup, live::EndlessTreasurePopupNames::StepGroup);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->childCount(), 3u);
    ASSERT_TRUE(RunUntil([&] { return DrawnUnder(DrawList(), *row); }, 600)) << "the row is drawn";

    // Each reward shows its own picture; a later step's padlock and cover are drawn over it.
    bool pictured = false;
    for (const auto& item : DrawList())
        if (item.kind == platform::CanvasDrawKind::Image && item.object && item.object->name() == "Picture")
            if (const auto* image = item.object->getComponent<platform::Image>(); image && !image->sprite.name.empty())
                pictured = true;
    EXPECT_TRUE(pictured) << "the rewards' pictures";
    auto* padlock = FindActiveNamedObject(*row, "Padlock");
    ASSERT_NE(padlock, nullptr);
    EXPECT_TRUE(DrawnUnder(DrawList(), *padlock));

    const auto model = Root().Project().resolve<live::EndlessTreasureDataModel>();
    ASSERT_EQ(model->CurrentStepProgress(), 0);
    const auto counters = Root().Project().resolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    const auto coinsShown = [&] {
        const auto coins = (*counters->consumableData())["VirtualCurrency"];
        return coins ? coins->amount() : 0;
    };
    const int64_t before = coinsShown();
    auto* claim = FindActiveNamedObject(*row, live::EndlessTreasurePopupNames::FreeClaim);
    ASSERT_NE(claim, nullptr) << "the current free step's claim";
    ClickAt(CentreOf(*claim));
    ASSERT_TRUE(RunUntil([&] { return model->CurrentStepProgress() == 1; }, 120)) << "the click did not claim";
    EXPECT_TRUE(RunUntil([&] { return coinsShown() == before + 20; }, 600))
        << "the step's 20 coins reach the counters by their flight";
    // The shift ends with three steps again, the next step of the chain grown in at the end.
    auto* ui = popup->getComponentInChildren<live::EndlessTreasurePopupUIBase>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !ui->Shifting(); }, 1200));
    ASSERT_EQ(ui->stepUIBaseList.size(), 3u);
    EXPECT_EQ(ui->stepUIBaseList[0]->StepOrder(), 1);
    EXPECT_EQ(ui->stepUIBaseList[2]->StepOrder(), 3);
    EXPECT_TRUE(ui->stepUIBaseList[0]->AvailableToClaim());
}

}  // namespace
}  // namespace velmora_test
