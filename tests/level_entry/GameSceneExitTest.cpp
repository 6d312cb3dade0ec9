// The game scene's exit bridge: the controller's ask to leave becomes a load with the loading
// screen closed and the lives copied before it, and opened after it unless the next scene is a
// game scene; a disposed bridge hears nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "level_entry/screens/GameSceneAndSceneLoaderMiddleMan.h"
#include "level_entry/screens/LoadingScreenController.h"
#include "match3/model/gameplay/Controller.h"
#include "platform/anim/Animator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {

namespace {

namespace data = ombrix::data;
namespace levels = ombrix::systems::levels;

// Builds a player whose only consumable is the energy item with the given amount and time of last
// use. The fixture's two players differ in both values, 3 and 1234 against 5 and 0, so a copy
// between them can be seen.
std::shared_ptr<data::PlayerData> ExitTestInventory(int32_t lives, int64_t lastConsume) {
    auto player = std::make_shared<data::PlayerData>();
    auto items = std::make_shared<data::ConsumableData>();
    auto energy = std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::Energy, lives);
    energy->SetLastConsumeTime(lastConsume);
    items->ConsumableItems.push_back(energy);
    player->SetConsumableData(items);
    return player;
}

// Wires a real scene loader, loading screen and controller to the bridge under test and takes a
// snapshot at the moment a scene load begins. That snapshot is how the tests tell what happened
// before the load from what happened after it.
struct GameSceneExit : ::testing::Test {
    GameSceneExit() {
        for (const char* name : {"Game", "Map", "Game_Lite"}) scenes.registerScene(name);
        persistent.attach(loop);
        auto& object = persistent.createGameObject("LoadingScreen");
        auto& animator = object.addComponent<platform::Animator>();
        animator.addTrigger(levels::LoadingScreenController::CloseTrigger);
        animator.addTrigger(levels::LoadingScreenController::OpenTrigger);
        screen = &object.addComponent<levels::LoadingScreenController>();
        screen->animator = platform::Ref<platform::Animator>(&animator);
        screen->Construct(loader, tasks);
        // The local reference hides the member of the same name, hence the explicit this.
        this->animator = &animator;
        // Runs when the loader announces a load: it keeps the triggers fired so far and the lives
        // the interface's player holds at that instant.
        loading = loader->OnSceneLoading.connect([this](const ombrix::systems::SceneLoadEventArgs&) {
            atLoad = this->animator->triggerRecord();
            uiLivesAtLoad = (*ui->consumableData())[data::ConsumableItemNames::Energy]->amount();
        });
        // The tests start from inside the game scene. This first load is made before the bridge
        // exists, and the record is cleared afterwards, so nothing from the set-up counts as part
        // of an exit.
        loader->LoadScene("Game");
        Step();
        this->animator->clearTriggerRecord();
        bridge = std::make_unique<levels::GameSceneAndSceneLoaderMiddleMan>(
            nullptr, persistentLives, ui, std::make_shared<data::PlayerDataSynchronizer>(), loader, screen, controller);
    }
    // Twenty steps of 0.05 s make one second of loop time, in which a load and the triggers on
    // either side of it run to their end.
    void Step() {
        for (int i = 0; i < 20; ++i) loop.step(0.05f);
    }

    // The loop comes first because the tasks and the scene manager are built on it. The bridge
    // comes last, so it is destroyed before the controller and the loader it was given.
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::SceneManager scenes{loop};
    platform::Scene persistent{"DontDestroyOnLoad"};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
    std::shared_ptr<data::PlayerData> persistentLives = ExitTestInventory(3, 1234);
    std::shared_ptr<data::PlayerData> ui = ExitTestInventory(5, 0);
    ombrix::gameplay::match3::Controller controller;
    levels::LoadingScreenController* screen = nullptr;
    platform::Animator* animator = nullptr;
    platform::Connection loading;
    std::vector<std::string> atLoad;
    int32_t uiLivesAtLoad = -1;
    std::unique_ptr<levels::GameSceneAndSceneLoaderMiddleMan> bridge;
};

TEST_F(GameSceneExit, EachExitClosesAndCopiesTheLivesBeforeTheLoadAndOpensAfterItUnlessAGameSceneLoads) {
    struct Case {
        std::string asked;
        std::string loaded;
        // The whole trigger record once the scene has loaded. Game_Lite counts as a game scene
        // too, so it gets no Open.
        std::vector<std::string> after;
    };
    const std::vector<Case> cases{
        {"", "Map", {"Close", "Open"}},
        {"Game", "Game", {"Close"}},
        {"Map", "Map", {"Close", "Open"}},
        {"Game_Lite", "Game_Lite", {"Close"}},
    };
    for (const auto& [asked, loaded, after] : cases) {
        SCOPED_TRACE("asked " + asked);
        animator->clearTriggerRecord();
        atLoad.clear();
        // Minus one means that the load handler did not run, which cannot be mistaken for a copied
        // amount. The amount is then put back to 5, since the case before has already overwritten
        // it with 3.
        uiLivesAtLoad = -1;
        (*ui->consumableData())[data::ConsumableItemNames::Energy]->SetAmount(5);
        controller.ReturnToMap_Inner(asked);
        Step();
        EXPECT_EQ(scenes.activeSceneName(), loaded);
        // Exactly one Close and no Open: the screen is closed by the time the load begins and has
        // not been opened early.
        EXPECT_EQ(atLoad, std::vector<std::string>{"Close"});
        EXPECT_EQ(uiLivesAtLoad, 3);
        const auto uiEnergy = (*ui->consumableData())[data::ConsumableItemNames::Energy];
        // The time of last use travels with the amount, so both players agree on it as well.
        EXPECT_EQ(uiEnergy->lastConsumeTime(), 1234);
        EXPECT_EQ(animator->triggerRecord(), after);
    }
}

TEST_F(GameSceneExit, ADisposedBridgeLoadsNothing) {
    // The controller stays alive and still sends its ask; it is the bridge that has let go of it.
    // The scene therefore remains the one the fixture loaded.
    bridge->Dispose();
    controller.ReturnToMap_Inner("Map");
    Step();
    EXPECT_EQ(scenes.activeSceneName(), "Game");
    EXPECT_TRUE(animator->triggerRecord().empty());
}

}  // namespace

}  // namespace velmora_test
