// The daily reward as the window draws it, off-screen, for a returning player past its level: the
// map's run after start-up opens "Popup_DailyReward" with its seven days, today's highlighted;
// a click on its button claims, the coins rise into the map's counter, and the counter ends
// showing what the inventory holds.
#include <gtest/gtest.h>

#include <string>

#include "app/map/MapScene.h"
#include "features/live_events/daily_reward/DailyRewardPopup.h"
#include "features/live_events/daily_reward/DailyRewardSteps.h"
#include "foundation/data/PlayerData.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace dr = ombrix::features::liveevents::dailyreward;

struct DailyRewardDrawing : OffScreenGameTest {
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        UseTemporaryDataFolder();
        StartAsNewPlayer();
        // A player at level 8 who has met the daily reward's tutorial and the map's.
        AtLevel(8, {"DailyReward", "MapIntro", "Decoration", "Level1"});
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        auto* container = Root().InMapScene() ? Root().SceneContainer() : nullptr;
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }
    platform::GameObject* DailyWindow() {
        const auto popups = Popups();
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top && top->name() == dr::DailyRewardSequenceControllerNew::SequencePopup ? top->ObjectInScene.get()
                                                                                         : nullptr;
    }
    bool DrawnImage(const platform::GameObject& object) const {
        for (const auto& item : list)
            if (item.object == &object && item.kind == platform::CanvasDrawKind::Image) return true;
        return false;
    }
    std::string DrawnText(const platform::GameObject& object) const {
        for (const auto& item : list)
            if (item.object == &object && item.kind == platform::CanvasDrawKind::Text) return item.text;
        return {};
    }
    // A point of a canvas object's rectangle, as shares of its width and height from its lower
    // left, in renderer pixels (top-left origin).
    platform::Vector2 PointIn(platform::GameObject& object, float across, float up) {
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const float height = static_cast<float>(game->display().height());
        return {corners[0].x + (corners[2].x - corners[0].x) * across,
                height - (corners[0].y + (corners[1].y - corners[0].y) * up)};
    }
    int64_t Coins() {
        const auto player = Root().Project().resolve<ombrix::data::PlayerData>();
        return (*player->consumableData())["VirtualCurrency"]->amount();
    }

    platform::CanvasDrawList list;
};

TEST_F(DailyRewardDrawing, TheMapOpensThePopupAfterStartUpAndAClaimEndsWithTheCounterShowingTheInventory) {
    ASSERT_TRUE(WaitFor([&] { return DailyWindow() != nullptr; })) << "the map's run opened no daily reward";
    Seconds(1.0f);
    auto& window = *DailyWindow();
    list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    for (int day = 1; day <= 7; ++day) {
        auto* cell = FindActiveNamedObject(window, "Day" + std::to_string(day));
        ASSERT_NE(cell, nullptr) << day;
        EXPECT_TRUE(DrawnImage(*cell)) << "day " << day << " is drawn";
        EXPECT_EQ(DrawnText(*FindNamedObject(*cell, "DayLabel")), "Day " + std::to_string(day));
        EXPECT_EQ(cell->getComponent<platform::Image>()->color(),
                  day == 1 ? dr::DailyRewardPopupManager::CurrentRewardBackground
                           : dr::DailyRewardPopupManager::DefaultRewardBackground);
    }
    // Today's cell is drawn in the highlight's colour.
    const auto today = PixelAt(PointIn(*FindActiveNamedObject(window, "Day1"), 0.06f, 0.5f));
    EXPECT_NEAR(today.r, 252, 14);
    EXPECT_NEAR(today.g, 204, 14);

    const int64_t before = Coins();
    auto* button = FindActiveNamedObject(window, "Continue");
    ASSERT_NE(button, nullptr);
    ClickAt(CentreOf(*button));
    EXPECT_EQ(Coins(), before + 20) << "the first day's coins are stored at the claim";
    ASSERT_TRUE(WaitFor([&] {
        auto* label = FindNamedObject(*button, "Label");
        return label && label->getComponent<platform::UIText>()->text == "Continue";
    })) << "the flight never ended";
    Seconds(1.0f);
    list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    auto* counter = Root().Scenes().activeScene()->find(velmora::app::MapScene::CoinCounterName);
    ASSERT_NE(counter, nullptr);
    auto* counterText = FindNamedObject(*counter, std::string(velmora::app::MapScene::CoinCounterName) + "Text");
    ASSERT_NE(counterText, nullptr);
    EXPECT_EQ(DrawnText(*counterText), std::to_string(Coins())) << "the counter ends equal to the inventory";

    ClickAt(CentreOf(*button));
    EXPECT_TRUE(WaitFor([&] { return DailyWindow() == nullptr; })) << "Continue closes the popup";
    // The map's run goes on to its next steps; a step left waiting on its popup when the game
    // ends would keep the map's world alive past the test.
    CloseEveryPopup();
}

}  // namespace
}  // namespace velmora_test
