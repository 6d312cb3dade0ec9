/*
 * Wires a board's container from one BoardServices value: classes first, then the caller's own
 * parts, the service ports and last the power-up placement. Bind runs these steps in order, and
 * the private helpers each cover one of them. What a board's space needs per level goes another
 * way: BindServices binds a HintSpaceArguments, whose AddTo later puts the hint settings, a marker
 * pool and the play-on hub into a live context.
 */
#include "match3/pieces/BoardWiring.h"

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/pieces/chips/ChipPieces.h"
#include "match3/pieces/powerups/PowerUpPieces.h"
#include "match3/pieces/spawning/Match3CanSpawnPowerUps.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "match3/rules/falling/FallingRules.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/GlobalCoroutine.h"

namespace ombrix::gameplay::match3 {

namespace {

// A binding that only points at an object its caller owns.
template <class T>
std::shared_ptr<T> View(T* object) {
    // The deleter does nothing, so the last copy to go leaves the object alive. The object must
    // therefore outlive the binding.
    return std::shared_ptr<T>(object, [](T*) {});
}

// The default contentClasses fills LevelContentTypes by name, so it runs ahead of the call that
// brings that registry to the instantiator. A null contentClasses skips only that first step.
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

// A part the caller left null stays unbound. The instantiator and the creator go in as views, the
// others as shared pointers.
void BindParts(platform::DiContainer& container, const BoardServices& services) {
    container.bindInstance(View(&container.instantiator()));
    if (services.scene) container.bindInstance(services.scene);
    if (services.carrier) container.bindInstance(services.carrier);
    if (services.container) container.bindInstance(services.container);
    if (services.creator) container.bindInstance(View(services.creator.get()));
    if (services.store) container.bindInstance(services.store);
}

// These go in without null checks because each bound field has a default in BoardServices; a
// caller who resets one to null binds that null.
void BindServices(platform::DiContainer& container, const BoardServices& services) {
    container.bindInstance<AudioController>(services.audio);
    container.bindInstance<EffectCreator>(services.effects);
    container.bindInstance<LevelContentPools>(services.bodyPools);
    container.bindInstance<LevelContentObjectPoolContainers>(services.objectPools);
    container.bindInstance<InfectionController>(services.infection);
    container.bindInstance<GameTopBarMissionController>(services.topBar);
    container.bindInstance<GameInputManager>(services.input);
    container.bindInstance<IBoardColorsMaker>(services.colors);
    container.bindInstance<GameplayHapticController>(services.haptics);
    container.bindInstance<BombReactionTracker>(services.bombReactionTracker);
    container.bindInstance<IBoosterStock>(services.boosterStock);
    container.bindInstance<GameStateManager>(services.gameState);
    // The explicit ISpaceArguments matters: a deduced type would bind the object under its own
    // class. The play-on hub and the scene's marker pool may be null here, and AddTo checks for
    // both.
    container.bindInstance<ISpaceArguments>(std::make_shared<HintSpaceArguments>(
        services.hintBorders, services.objectPools, services.playOnSignals, services.moveHintPool));
    container.bindInstance<IHighlightScoresProvider>(services.highlightScores);
    container.bindInstance<BoardCoverMaker>(services.boardCover);
}

void BindPowerUpPlacement(platform::DiContainer& container, const BoardServices& services) {
    container.bindInstance<TutorialControllerAbstract>(services.tutorials);
    container.bindInstance<ICrown>(services.crownData);
    // The tutorials and the crown are bound even without a creator; the spawner and its checks
    // can't be made without one.
    if (!services.creator) return;
    const auto spawner = std::make_shared<PowerUpSpawner>(services.creator);
    container.bindInstance(spawner);
    const auto checks = std::make_shared<Match3CanSpawnPowerUps>(services.tutorials, spawner, services.crownData);
    container.bindInstance(checks);
    // The same checks object answers under its class and under its interface.
    container.bindInstance<ICanSpawnPowerUps>(checks);
}

}  // namespace

void HintSpaceArguments::AddTo(LiveContext& context, const ScriptableLevel& level) {
    // Set ahead of the border check, so a space without hint settings still gets its play-on
    // signals.
    if (playOnSignals_) context.SetArgument<PlayOnSignals>(playOnSignals_);
    if (!borders_) return;
    context.SetArgument<SlotHintBorderDataSO>(borders_);
    // The scene's pool wins: with one set, the level's own template is not looked up.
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
    // Each call makes a new object, so two BoardServices values don't share their default
    // settings.
    auto borders = std::make_shared<SlotHintBorderDataSO>();
    borders->highLightObjectDatas.push_back(HighLightObjectData{});
    return borders;
}

void InstallBoardPieces() {
    ChipPieces::Install();
    PowerUpPieces::Install();
    FallingRules::Install();
}

void Bind(platform::DiContainer& container, const BoardServices& services) {
    RegisterClasses(container.instantiator(), services);
    BindParts(container, services);
    BindServices(container, services);
    BindPowerUpPlacement(container, services);
    // The returned instance is dropped; the call only makes sure it exists before Bind returns.
    GlobalCoroutine::Instance();
    if (services.scene && services.loop) services.scene->attach(*services.loop);
}

}  // namespace ombrix::gameplay::match3
