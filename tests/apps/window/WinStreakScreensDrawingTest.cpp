// The win streak's screens as the window draws them, off-screen: the game's clock starts inside
// the shipped first window; at level 8 with its first counted win, the map's run opens the info
// screen over the map, then, once it is closed, the main popup, each drawn with its title; the
// popup draws one temple and one bar per step and the cat, and the map shows the streak's button.
// In a level, while the streak shows, the win screen draws the cat with the streak's number and
// the retry popup the cat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakScreens.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/live_events/win_streak/WinStreakViews.h"
#include "foundation/data/CoreDataModel.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "tests/apps/window/OffScreenGame.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
using WsPopupNames = live::WinStreakPopupNames;

struct WinStreakScreensDrawing : OffScreenGameTest {
    void SetUp() override {
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("Level1");
        OffScreenGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        WaitFor([&] { return !CoverOn(); });
    }
    bool DrawsText(const std::string& text) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.kind == platform::CanvasDrawKind::Text && item.text == text) return true;
        return false;
    }
    // The drawn images of objects named `name`.
    size_t DrawnImages(const std::string& name) {
        size_t count = 0;
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.kind == platform::CanvasDrawKind::Image && item.object && item.object->name() == name) ++count;
        return count;
    }
    platform::CanvasDrawList list;
};

TEST_F(WinStreakScreensDrawing, TheFirstCountedWinOpensTheInfoScreenThenTheMainPopupOverTheMap) {
    auto& project = Root().Project();
    const auto streak = project.resolve<live::WinStreakSystemController>();
    ASSERT_TRUE(streak->Schedule().CanWinStreakSystemActive()) << "the clock starts inside the first window";
    project.resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(8);
    project.resolve<live::LevelResultDataModel>()->AddLevelResult(live::LevelResult::Win, 8);
    ASSERT_EQ(streak->Model().Progress(), 1);
    ASSERT_TRUE(WaitForMap());

    // The map's run shows what else it has first; those are closed as a person would.
    std::vector<std::string> seen;
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    bool infoDrawn = false, popupDrawn = false;
    for (int i = 0; i < 3000 && seen.size() < 2; ++i) {
        Frame();
        const auto top = popups->ActivePopup();
        if (!top || !top->ObjectInScene) continue;
        const std::string name = top->name();
        if (name == WsPopupNames::WinStreakInfoPopup || name == WsPopupNames::WinStreakPopup) {
            if (!seen.empty() && seen.back() == name) continue;
            Seconds(0.5f);
            if (name == WsPopupNames::WinStreakInfoPopup) infoDrawn = DrawsText("How the Win Streak Works");
            if (name == WsPopupNames::WinStreakPopup) {
                popupDrawn = DrawsText("Win Streak");
                const size_t steps = streak->Schedule().GetWinStreakStepDataList().size();
                // Each temple's face and each bar's track, and the cat on the bar it stands on.
                EXPECT_EQ(DrawnImages("Face"), steps);
                EXPECT_EQ(DrawnImages("Track"), steps);
                EXPECT_EQ(DrawnImages(live::WinStreakScreenNames::Cat), 1u);
                EXPECT_EQ(DrawnImages(live::WinStreakScreenNames::MapButton), 1u) << "the button shows under it";
            }
            seen.push_back(name);
        }
        popups->ClosePopup(name);
        Seconds(0.5f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{WsPopupNames::WinStreakInfoPopup, WsPopupNames::WinStreakPopup}));
    EXPECT_TRUE(infoDrawn);
    EXPECT_TRUE(popupDrawn);
    EXPECT_TRUE(streak->Model().IsInfoPopupShown());
}

TEST_F(WinStreakScreensDrawing, WhileTheStreakShowsTheWinScreenAndTheRetryPopupOfALevelDrawTheCat) {
    auto& project = Root().Project();
    const auto streak = project.resolve<live::WinStreakSystemController>();
    ASSERT_TRUE(streak->Schedule().CanWinStreakSystemActive());
    project.resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(8);
    project.resolve<live::LevelResultDataModel>()->AddLevelResult(live::LevelResult::Win, 8);
    ASSERT_TRUE(live::WinStreakLevelEndViewShown(*streak));
    auto& composition = game->game().composition();
    ASSERT_TRUE(composition.popups);
    const auto catOf = [&](const std::string& popup) -> const platform::CanvasDrawItem* {
        composition.popups->OpenPopup(popup, true);
        WaitFor([&] {
            const auto top = composition.popups->ActivePopup();
            return top && top->name() == popup && top->ObjectInScene;
        });
        Seconds(1.0f);
        list = platform::CanvasSystem::BuildDrawList(*composition.scene);
        for (const auto& item : list)
            if (item.kind == platform::CanvasDrawKind::Image && item.object && item.object->name() == "WinStreakCat")
                return &item;
        return nullptr;
    };
    const auto* won = catOf("Screen_GameWin");
    ASSERT_TRUE(won) << "the win screen draws the cat";
    EXPECT_EQ(won->sprite.name, "WinStreakCat_" + std::to_string(streak->Model().Life()));
    const platform::CanvasDrawItem* number = nullptr;
    for (const auto& item : list)
        if (item.kind == platform::CanvasDrawKind::Text && item.object && item.object->name() == "WinStreakNumber")
            number = &item;
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text, std::to_string(streak->Model().Progress()));
    composition.popups->CloseAllPopups();
    Seconds(1.0f);
    const auto* retry = catOf("Popup_RetryLevel");
    ASSERT_TRUE(retry) << "the retry popup draws the cat";
    EXPECT_EQ(retry->sprite.name, "WinStreakCat_" + std::to_string(streak->Model().Life()));
}

}  // namespace
}  // namespace velmora_test
