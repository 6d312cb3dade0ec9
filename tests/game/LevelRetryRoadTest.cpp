// Leaving a lost level from its retry popup as a player does: Retry loads "LevelCommon" behind
// the loading cover, which opens the level's level-play popup, whose Play enters a fresh game
// scene for the same level; its Map button goes back to the map instead. The retry popup's Map
// returns once, however often it is pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/headless/HeadlessGame.h"
#include "app/leaving/LevelCommonScene.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/GameLooperManager.h"
#include "level_entry/screens/LevelScreens.h"
#include "match3/model/field/Field.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace app = velmora::app;
namespace levels = ombrix::systems::levels;

// Level 5 on seed 6 runs out of moves; the seeded player, who has had the free play-on, declines
// the paid one.
app::GameOptions RetryRoadLostLevel() {
    app::GameOptions options;
    options.level = 5;
    options.seed = 6;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

struct RetryRoadTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.Load()) << game.error();
        game.composition()
            .root->Project()
            .resolve<ombrix::gameplay::integration::PlayOnCommonDataModel>()
            ->SetHasPlayerGetFreePlayOn(true);
        ASSERT_EQ(game.Play().outcome, app::GameOutcome::Lost);
        ASSERT_TRUE(game.AtRetryPopup());
        // The buttons take their clicks once the popup's window has started.
        Frames(60);
        retry = game.composition().levelEnd->popups().ActivePopup();
        ASSERT_TRUE(retry);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.composition().Frame();
    }
    template <class Pred>
    bool FramesUntil(Pred done, int bound = 400) {
        for (int i = 0; i < bound && !done(); ++i) game.composition().Frame();
        return done();
    }
    std::string Scene() { return game.composition().root->Scenes().activeSceneName(); }
    std::string LevelCommonTopPopup() {
        auto* container = game.composition().root->SceneContainer();
        const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top ? top->name() : std::string();
    }

    app::HeadlessGame game{RetryRoadLostLevel()};
    std::shared_ptr<ombrix::ui::popups::Popup> retry;
};

TEST_F(RetryRoadTest, RetryOpensTheLevelPlayPopupInLevelCommonAndItsPlayEntersAFreshGameScene) {
    auto* button = levels::ScreenButton(*retry, levels::LevelScreenButtonNames::Retry);
    ASSERT_TRUE(button);
    button->OnPointerClick({});
    ASSERT_TRUE(FramesUntil([&] { return Scene() == app::LevelCommonScene::SceneName; }));
    ASSERT_TRUE(FramesUntil([&] { return LevelCommonTopPopup() == "Popup_LevelPlay"; }));
    EXPECT_EQ(game.composition().gameScenesDisposed, 1) << "the lost level's scene is gone";
    ASSERT_TRUE(app::EnterLevelFromLevelCommon(
        game.composition().root->Scenes(), [&] { game.composition().Frame(); }, 400));
    EXPECT_EQ(game.composition().gameScenesBuilt, 2);
    ASSERT_EQ(game.StartEnteredLevel(), app::HeadlessGame::Entered::Started) << game.error();
    EXPECT_EQ(game.record()->LevelNumber, 5);
    EXPECT_FALSE(game.Ended());
}

TEST_F(RetryRoadTest, LevelCommonsMapButtonGoesBackToTheMap) {
    const std::weak_ptr<ombrix::gameplay::loop::GameLooperManager> lostLoop = game.composition().gameLoop;
    const auto fields =
        game.composition()
            .root->SceneContainer()
            ->resolve<ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>>();
    ASSERT_TRUE(fields->Data && !fields->Data->AllFields.empty());
    const auto board = fields->Data->AllFields.front();
    levels::ScreenButton(*retry, levels::LevelScreenButtonNames::Retry)->OnPointerClick({});
    ASSERT_TRUE(FramesUntil([&] { return LevelCommonTopPopup() == "Popup_LevelPlay"; }));
    // The lost level ended with its scene, though the headless player still holds its loop: its
    // ticks run no more and its board, which holds the scene's container, was killed.
    ASSERT_FALSE(lostLoop.expired());
    EXPECT_FALSE(lostLoop.lock()->GetIsManagerActive());
    EXPECT_FALSE(board->IsAlive());
    platform::Button* map = nullptr;
    auto* scene = game.composition().root->Scenes().activeScene();
    for (size_t i = 0; i < scene->rootCount(); ++i)
        for (auto* found : scene->root(i).getComponentsInChildren<platform::Button>())
            if (found->gameObject().name() == app::LevelCommonScene::MapButtonName) map = found;
    ASSERT_TRUE(map);
    map->OnPointerClick({});
    map->OnPointerClick({});
    EXPECT_TRUE(FramesUntil([&] { return game.composition().root->InMapScene(); }));
}

TEST_F(RetryRoadTest, TheRetryPopupsMapReturnsOnceBehindTheCover) {
    int covers = 0;
    int loads = 0;
    auto& bus = game.composition().root->Bus();
    auto cover = bus.Subscribe<ombrix::signals::ILoadingEffectEvent::OnReturnMap>([&] { ++covers; });
    auto load = bus.Subscribe<ombrix::signals::OmbSignalLoadScene>([&](const auto&) { ++loads; });
    auto* map = levels::ScreenButton(*retry, levels::LevelScreenButtonNames::Map);
    ASSERT_TRUE(map);
    map->OnPointerClick({});
    map->OnPointerClick({});
    EXPECT_EQ(loads, 0) << "the cover fades in first";
    EXPECT_TRUE(FramesUntil([&] { return game.composition().root->InMapScene(); }));
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace velmora_test
