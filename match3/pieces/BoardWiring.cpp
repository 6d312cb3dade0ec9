#include "match3/pieces/BoardWiring.h"

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/pieces/ChipPieces.h"
#include "match3/pieces/Match3CanSpawnPowerUps.h"
#include "match3/pieces/PowerUpPieces.h"
#include "match3/pieces/PowerUpSpawner.h"
#include "match3/rules/CollectionGoal.h"
#include "match3/rules/FallingRules.h"
#include "match3/rules/LevelMovements.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "match3/rules/MoveHintUI.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/GlobalCoroutine.h"

namespace ombrix::gameplay::match3 {

namespace {

// A binding that only points at an object its caller owns.
template <class T>
std::shared_ptr<T> View(T* object) {
    return std::shared_ptr<T>(object, [](T*) {});
}

void RegisterClasses(platform::Instantiator& instantiator, const BoardServices& services) {
    if (services.contentClasses) services.contentClasses();
    LevelContentTypes::RegisterInjectedWith(instantiator);
    MatchThreeRules::Install();
    PowerUpPieces::Register(instantiator);
    PuzzleSpace::Register(instantiator);
    MatchThreeGameplay::Register(instantiator);
    CollectionGoal::Register(instantiator);
    LevelMovements::Register(instantiator);
}

void BindParts(platform::Instantiator& instantiator, const BoardServices& services) {
    instantiator.bindInstance(View(&instantiator));
    if (services.scene) instantiator.bindInstance(services.scene);
    if (services.carrier) instantiator.bindInstance(services.carrier);
    if (services.container) instantiator.bindInstance(services.container);
    if (services.creator) instantiator.bindInstance(View(services.creator.get()));
    if (services.store) instantiator.bindInstance(services.store);
}

void BindServices(platform::Instantiator& instantiator, const BoardServices& services) {
    instantiator.bindInstance<AudioController>(services.audio);
    instantiator.bindInstance<EffectCreator>(services.effects);
    instantiator.bindInstance<LevelContentPools>(services.bodyPools);
    instantiator.bindInstance<LevelContentObjectPoolContainers>(services.objectPools);
    instantiator.bindInstance<InfectionController>(services.infection);
    instantiator.bindInstance<GameTopBarMissionController>(services.topBar);
    instantiator.bindInstance<GameInputManager>(services.input);
    instantiator.bindInstance<IBoardColorsMaker>(services.colors);
    instantiator.bindInstance<GameplayHapticController>(services.haptics);
    instantiator.bindInstance<BombReactionTracker>(services.bombReactionTracker);
    instantiator.bindInstance<BoosterSignalBus>(services.boosterSignals);
    instantiator.bindInstance<GameStateManager>(services.gameState);
    instantiator.bindInstance<ISpaceArguments>(std::make_shared<HintSpaceArguments>(
        services.hintBorders, services.objectPools, services.playOnSignals, services.moveHintPool));
    instantiator.bindInstance<IHighlightScoresProvider>(services.highlightScores);
    instantiator.bindInstance<BoardCoverMaker>(services.boardCover);
}

void BindPowerUpPlacement(platform::Instantiator& instantiator, const BoardServices& services) {
    instantiator.bindInstance<TutorialControllerAbstract>(services.tutorials);
    instantiator.bindInstance<CrownDataModel>(services.crownData);
    if (!services.creator) return;
    const auto spawner = std::make_shared<PowerUpSpawner>(services.creator);
    instantiator.bindInstance(spawner);
    const auto checks = std::make_shared<Match3CanSpawnPowerUps>(services.tutorials, spawner, services.crownData);
    instantiator.bindInstance(checks);
    instantiator.bindInstance<ICanSpawnPowerUps>(checks);
}

}  // namespace

void HintSpaceArguments::AddTo(LiveContext& context, const ScriptableLevel& level) {
    if (playOnSignals_) context.SetArgument<PlayOnSignals>(playOnSignals_);
    if (!borders_) return;
    context.SetArgument<SlotHintBorderDataSO>(borders_);
    if (scenePool_) {
        context.SetArgument<MoveHintUIPool>(std::make_shared<MoveHintUIPool>(MoveHintUIPool{scenePool_}));
        return;
    }
    const std::string marker = borders_->GetPrefabWithGivenLevel(level.LevelNumber);
    if (marker.empty() || !pools_) return;
    if (auto pool = pools_->GetOrCreatePool(PoolId, marker))
        context.SetArgument<MoveHintUIPool>(std::make_shared<MoveHintUIPool>(MoveHintUIPool{std::move(pool)}));
}

std::shared_ptr<SlotHintBorderDataSO> DefaultHintBorders() {
    auto borders = std::make_shared<SlotHintBorderDataSO>();
    borders->highLightObjectDatas.push_back(HighLightObjectData{});
    return borders;
}

void InstallBoardPieces() {
    ChipPieces::Install();
    PowerUpPieces::Install();
    FallingRules::Install();
}

void Bind(platform::Instantiator& instantiator, const BoardServices& services) {
    RegisterClasses(instantiator, services);
    BindParts(instantiator, services);
    BindServices(instantiator, services);
    BindPowerUpPlacement(instantiator, services);
    GlobalCoroutine::Instance();
    if (services.scene && services.loop) services.scene->attach(*services.loop);
}

}  // namespace ombrix::gameplay::match3
