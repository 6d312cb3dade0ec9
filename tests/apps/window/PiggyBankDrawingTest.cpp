// The piggy bank as the window draws it, off-screen, reached as a player reaches it: a won level
// of a running week shows "Screen_PiggyBank_GameWin" over the game, and back on the map the
// button's drawn bar fills to the coins the level dropped; a click on the map button opens
// "Popup_PiggyBank" with its piggy and bar drawn, and its "?" opens "Screen_PiggyBank_Info".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/piggy_bank/PiggyBankMapRow.h"
#include "features/live_events/piggy_bank/PiggyBankPopup.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
using velmora::window::WindowGame;

struct PiggyBankDrawing : OffScreenGameTest {
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        // A player who has met the piggy's tutorial; the week is started by each test.
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("PiggyBank");
    }
    void Open(WindowGame::Player player) {
        std::string reason;
        velmora::app::GameOptions options;
        options.player = velmora::devtools::PlayerKind::Moves;
        game = OffScreenGame(player, options, reason);
        ASSERT_TRUE(game) << reason;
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
    static const platform::CanvasDrawItem* Drawn(const platform::CanvasDrawList& list, const std::string& name,
                                                 platform::CanvasDrawKind kind) {
        for (const auto& item : list)
            if (item.kind == kind && item.object && item.object->name() == name) return &item;
        return nullptr;
    }
    // Whether an image of the object or of one of its children is drawn.
    static bool DrawnUnder(const platform::CanvasDrawList& list, const platform::GameObject& root) {
        for (const auto& item : list)
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root && item.kind == platform::CanvasDrawKind::Image) return true;
        return false;
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        auto* container = Root().SceneContainer();
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }
    std::shared_ptr<ombrix::ui::popups::Popup> Top() {
        const auto popups = Popups();
        return popups ? popups->ActivePopup() : nullptr;
    }
    bool TopIs(const char* name) {
        const auto top = Top();
        return top && top->name() == name && top->ObjectInScene && top->ObjectInScene->activeInHierarchy();
    }
    // The map button bar's drawn share of its track, -1 while it is not drawn.
    float BarShare() {
        const auto list = DrawList();
        const auto* bar = Drawn(list, live::PiggyBankMapNames::Bar, platform::CanvasDrawKind::Image);
        const auto* track = Drawn(list, "PiggyBankBarTrack", platform::CanvasDrawKind::Image);
        if (!bar || !track) return -1.0f;
        return (bar->corners[2].x - bar->corners[0].x) / (track->corners[2].x - track->corners[0].x);
    }
    void ClickAt(platform::Vector2 pixel) {
        ClickOnDisplay(pixel, [this] { Frame(); });
    }

    TempDataFolder data;
};

TEST_F(PiggyBankDrawing, AWonLevelShowsThePiggyOverTheGameThenTheMapButtonFillsWithItsCoins) {
    Open(WindowGame::Player::Seeded);
    if (HasFatalFailure()) return;
    auto& project = Root().Project();
    const auto bank = project.resolve<live::PiggyBankController>();
    const auto model = project.resolve<live::PiggyBankDataModel>();
    const auto coinsWon =
        project.resolve<ombrix::data::DataCarrier<int32_t>>(ombrix::signals::DataCarrierIds::GameWinPiggyBankRewardId);
    bank->StartPiggyBank();
    ASSERT_TRUE(RunUntil([&] { return game->game().Won(); }, 30000)) << "level 1 not won";

    // The win list opens the piggy's screen before the win screen; its piggy is drawn over the
    // game's interface for the frames of the screen's clip.
    int piggyFrames = 0;
    RunUntil(
        [&] {
            const auto list = platform::CanvasSystem::BuildDrawList(*game->game().composition().scene);
            const bool shown = Drawn(list, "GameWinPiggy", platform::CanvasDrawKind::Image) != nullptr;
            piggyFrames += shown ? 1 : 0;
            return piggyFrames > 0 && !shown;
        },
        3000);
    EXPECT_GT(piggyFrames, 5) << "Screen_PiggyBank_GameWin's piggy is not drawn after the win";
    const int32_t temp = model->CurrentStepTempProgress();
    const int32_t last = bank->GetCurrentStepData().Last();
    ASSERT_GT(temp, 0) << "the win's coins";
    ASSERT_GT(coinsWon->Data, 0);

    ASSERT_TRUE(game->game().PlayWinToMap(30000)) << game->game().error();
    // On the map, the button's bar is drawn at the coins before the level, then fills to the
    // coins after it once the button's pop-in lands, and the holder is emptied.
    std::vector<float> shares;
    ASSERT_TRUE(RunUntil(
        [&] {
            shares.push_back(BarShare());
            return coinsWon->Data == 0 && shares.back() >= 0.0f &&
                   shares.back() >= static_cast<float>(temp) / static_cast<float>(last) - 0.01f;
        },
        1500))
        << "the map button's bar did not fill; holder " << coinsWon->Data;
    const auto firstDrawn = std::find_if(shares.begin(), shares.end(), [](float s) { return s >= 0.0f; });
    ASSERT_NE(firstDrawn, shares.end());
    EXPECT_NEAR(*firstDrawn, 0.0f, 0.01f) << "the bar starts at the coins the player last saw";
    EXPECT_GT(std::count_if(firstDrawn, shares.end(), [&](float s) { return s > 0.01f && s < 0.99f * temp / last; }), 5)
        << "the bar is drawn filling, not set at once";
}

TEST_F(PiggyBankDrawing, TheMapButtonOpensThePopupWhoseQuestionMarkOpensTheInfoScreen) {
    {
        // A running week whose first piggy holds 20 coins of its 50.
        live::PiggyBankDataProvider provider;
        provider.Model->SetPlayerStartingDate(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        provider.Model->SetCurrentStepTempProgress(20);
        provider.Model->SetCurrentStepProgress(20);
    }
    // A player at level 6 who has met the tutorials up to it.
    AtLevel(6, {"DailyReward", "MapIntro", "Decoration", "Level1"});
    if (HasFatalFailure()) return;
    auto* scene = Root().Scenes().activeScene();
    ASSERT_TRUE(scene);
    // The map's own run first: its popups are closed as a player would.
    CloseMapPopupsUntilQuiet();
    auto* button = FindActiveNamedObject(*scene, live::PiggyBankMapNames::Button);
    ASSERT_NE(button, nullptr) << "the map button shows while the week runs";
    ASSERT_TRUE(RunUntil([&] { return BarShare() >= 0.0f; }, 600));
    EXPECT_NEAR(BarShare(), 20.0f / 50.0f, 0.01f);

    ClickAt(CentreOf(*button));
    ASSERT_TRUE(RunUntil([&] { return TopIs(live::PiggyBankPopupNames::Popup); }, 600))
        << "the click did not open Popup_PiggyBank";
    auto* popup = Top()->ObjectInScene.get();
    ASSERT_TRUE(RunUntil([&] { return DrawnUnder(DrawList(), *popup); }, 600));
    {
        const auto list = DrawList();
        EXPECT_TRUE(Drawn(list, live::PiggyBankPopupNamesOfParts::Piggy, platform::CanvasDrawKind::Image))
            << "the piggy";
        EXPECT_TRUE(Drawn(list, live::PiggyBankPopupNamesOfParts::Bar, platform::CanvasDrawKind::Image)) << "the bar";
    }

    auto* info = FindActiveNamedObject(*popup, live::PiggyBankPopupNamesOfParts::Info);
    ASSERT_NE(info, nullptr);
    // The popup's own fill plays first; the "?" answers once it is done.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (TopIs(live::PiggyBankPopupNames::Info)) return true;
            ClickAt(CentreOf(*info));
            return TopIs(live::PiggyBankPopupNames::Info);
        },
        600))
        << "the ? did not open Screen_PiggyBank_Info";
    auto* infoScreen = Top()->ObjectInScene.get();
    EXPECT_TRUE(RunUntil([&] { return DrawnUnder(DrawList(), *infoScreen); }, 600));
}

}  // namespace
}  // namespace velmora_test
