#pragma once
// A played board under the game loop: the board fixture's board, the level's field record in
// its carrier, the scene's camera rig and obstacle services, and a manager whose ticks get their
// services from the board's instantiator. The loop runs on the frame loop's main scheduler, as
// in the game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "gameplay/integration/topbar/GameTopBarMissionController.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/C7L1DLevelFlow.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "gameplay/loop/ports/LevelTutorials.h"
#include "gameplay/loop/ports/RewardedAdPrePlay.h"
#include "gameplay/loop/ticks/FieldTicks.h"
#include "match3/obstacles/ObstacleKinds.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"
#include "tests/support/PlayBoard.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameWinScreenUI.h"

namespace velmora_test {

// A level without tutorials.
struct NoLevelTutorials final : ombrix::gameplay::loop::LevelTutorials {
    bool WillShowTutorial(ombrix::gameplay::loop::LevelTutorialKind) const override { return false; }
    void TryShowCurrentLevelTutorial() override {}
    bool IsTutorialRunning() const override { return false; }
};

// A level that opens at once: its opening animation has nothing to play.
struct InstantLoopCurtain final : ombrix::ui::screens::LoadingScreenController {
    platform::Task<> CloseAnimationAsync() override { return platform::completedTask(); }
    platform::Task<> OpenAnimationAsync() override { return platform::completedTask(); }
};

// Counts how often the level's lists empty the pre-level power-ups still to place.
struct CountedPreLevelPowerUps final : ombrix::gameplay::match3::MPPowerUpsToSpawnProviderBase {
    void ResetData() override { ++resets; }
    int resets = 0;
};

struct LoopBoard : PlayBoard {
    using GameLooperManager = ombrix::gameplay::loop::GameLooperManager;
    using GameLoopList = ombrix::gameplay::loop::GameLoopList;

    LoopBoard() {
        namespace loop = ombrix::gameplay::loop;
        sceneContainer.rebindInstance<m3::DataCarrier<loop::GameLoopFieldData>>(fieldData);
        sceneContainer.rebindInstance<GameLooperManager>(manager);
        sceneContainer.rebindInstance<loop::MainCamera>(camera);
        sceneContainer.rebindInstance<platform::SignalBus>(bus);
        provider->Construct(instantiator->tryResolve<m3::DataCarrier<m3::ScriptableLevel>>(), fieldData);
        sceneContainer.rebindInstance<ombrix::gameplay::integration::ILevelDataProvider>(provider);
        // A top bar without a widget template: the level start makes no goal widgets here.
        sceneContainer.rebindInstance(
            std::make_shared<ombrix::gameplay::integration::GameTopBarMissionController>(provider, nullptr, nullptr));
        // The arrows' routines run on a runner of the scene, as in the game.
        auto& runner =
            scene->createGameObject("GravityHintsRunner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        sceneContainer.rebindInstance(std::make_shared<ombrix::gameplay::integration::GravityHintsManager>(
            std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(std::shared_ptr<void>{}, &runner),
            m3::GravityHintAnimationSettings{}));
        sceneContainer.rebindInstance(std::make_shared<ombrix::gameplay::integration::GameStateManager>());
        sceneContainer.rebindInstance<ombrix::gameplay::loop::LevelTutorials>(std::make_shared<NoLevelTutorials>());
        sceneContainer.rebindInstance<m3::MPPowerUpsToSpawnProviderBase>(preLevelPowerUps);
        // What the level-start events read: a player without items, at level 1, with no crown
        // and no seven-level challenge.
        sceneContainer.rebindInstance<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>(analytics);
        sceneContainer.rebindInstance(std::make_shared<ombrix::data::PlayerData>());
        sceneContainer.rebindInstance(std::make_shared<ombrix::data::CoreDataModel>());
        sceneContainer.rebindInstance<m3::ICrown>(std::make_shared<m3::NoCrown>());
        sceneContainer.rebindInstance<ombrix::gameplay::loop::C7L1DSystemController>(
            std::make_shared<ombrix::gameplay::loop::ClosedC7L1DSystemController>());
        sceneContainer.rebindInstance<ombrix::gameplay::loop::C7L1DLevelFlow>(
            std::make_shared<ombrix::gameplay::loop::ClosedC7L1DLevelFlow>());
        sceneContainer.rebindInstance<ombrix::ui::screens::LoadingScreenController>(
            std::make_shared<InstantLoopCurtain>());
        // The level's first steps ask for the pre-level bar above its opening level: a stack of
        // popups with none in its catalogue, so the bar is never there to wait on.
        sceneContainer.rebindInstance<ombrix::gameplay::loop::RewardedAdPrePlay>(
            std::make_shared<ombrix::gameplay::loop::NoRewardedAdPrePlay>());
        auto& popupLayer = scene->createGameObject("Popups");
        popupLayer.addComponent<platform::RectTransform>();
        auto& popupRunner =
            scene->createGameObject("PopupRunner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        sceneContainer.rebindInstance(std::make_shared<ombrix::ui::popups::PopupManager>(
            popupLayer.transform(), nullptr, popupRunner, sceneContainer,
            std::make_shared<ombrix::ui::popups::PopupCatalog>()));
        m3::BindObstacleServices(sceneContainer);
        watch = manager->onListStarted.connect([this](GameLoopList list) { started.push_back(list); });
    }
    std::shared_ptr<RecordingAnalyticsEvent> analytics = std::make_shared<RecordingAnalyticsEvent>();

    ~LoopBoard() override {
        manager->EndLevel();
        // The container holds the field record and the board holds the container: let it go.
        fieldData->Data = nullptr;
    }

    // The built board becomes the level's only field.
    void UseBuiltBoard() {
        auto record = std::make_shared<ombrix::gameplay::loop::GameLoopFieldData>();
        record->AllFields = {field};
        record->MaxFieldIndex = 0;
        fieldData->Data = record;
    }
    // The shipped template of the default loop with its level-end lists keeping only their
    // obstacle resets: their other steps ask for the scene's popups, the player's records and the
    // features the app binds, and are tested with those.
    ombrix::gameplay::loop::GameLoopTemplate ShippedBoardLoop() const {
        auto shipped = *ombrix::gameplay::loop::GameLoopTemplate::Load(*store, "GameLoop_Default");
        auto& builder = shipped.root["GameLoopBuilder"];
        for (const char* parent : {"internalWinActionsParent", "internalLoseActionsParent",
                                   "internalPlayOnToGameActionsParent", "internalNoPossibleMovesActionsParent"}) {
            auto& list = builder[parent];
            for (auto entry = list.begin(); entry != list.end();) {
                const auto name = (*entry)["tick"].get<std::string>();
                const bool reset = name.size() > 5 && name.compare(name.size() - 5, 5, "Clear") == 0;
                entry = reset ? entry + 1 : list.erase(entry);
            }
        }
        // The level start's power-up spawns ask for the scene's popups and interactions too, and
        // the crown's copy for the no-moves refund asks for the scene's refund; they are tested
        // with those.
        auto& first = builder["internalFTAsParent"];
        for (auto entry = first.begin(); entry != first.end();) {
            const auto name = (*entry)["tick"].get<std::string>();
            const bool left = name.rfind("TickSpawn", 0) == 0 || name == "TickCacheCrownStageForNoPossibleMoves";
            entry = left ? first.erase(entry) : entry + 1;
        }
        return shipped;
    }
    // The manager plays that template. The fixture has built its board already, so the
    // template's board build is left out of its first list.
    void UseShippedLoop() {
        namespace loop = ombrix::gameplay::loop;
        manager->Construct(instantiator, instantiator->tryResolve<m3::GameStateManager>());
        auto shipped = ShippedBoardLoop();
        auto& first = shipped.root["GameLoopBuilder"]["internalFTAsParent"];
        for (auto entry = first.begin(); entry != first.end();)
            entry = (*entry)["tick"] == "TickBuildAllFields" ? first.erase(entry) : entry + 1;
        manager->gameLoopPrefabs[loop::GameLoopType::Default] = std::move(shipped);
        manager->SetGameLoop(loop::GameLoopType::Default);
        manager->BuildGameLoop();
        manager->InitAllTicks();
    }
    bool Started(GameLoopList list) const {
        for (const auto seen : started)
            if (seen == list) return true;
        return false;
    }

    std::shared_ptr<m3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>> fieldData =
        std::make_shared<m3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>>();
    platform::GameObject& rig = scene->createGameObject("Camera Rig");
    std::shared_ptr<ombrix::gameplay::loop::MainCamera> camera =
        std::make_shared<ombrix::gameplay::loop::MainCamera>(ombrix::gameplay::loop::MainCamera{&rig.transform()});
    std::shared_ptr<GameLooperManager> manager =
        std::make_shared<GameLooperManager>(loop, *platform::RoutineScheduler::Main());
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::gameplay::integration::Match3LevelDataProviderGame> provider =
        std::make_shared<ombrix::gameplay::integration::Match3LevelDataProviderGame>();
    std::shared_ptr<CountedPreLevelPowerUps> preLevelPowerUps = std::make_shared<CountedPreLevelPowerUps>();
    std::vector<GameLoopList> started;
    platform::Connection watch;
};

}  // namespace velmora_test
