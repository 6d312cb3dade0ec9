#pragma once
// The board's wiring, one for the game and for the tests that play its boards: the classes
// behind the records' names, the types the container makes, and every service a board asks its
// container for. The services default to the stand-ins of a game without a window; the
// caller's own parts (the scene, the level carrier, the templates, the item creator and the
// content store) are bound as given, and the caller keeps owning them.
#include <memory>
#include <utility>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/model/ports/ISpaceArguments.h"
#include "match3/model/ports/LevelContentPools.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/BoardCover.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/ports/TutorialControllerAbstract.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/rules/gameplay/MatchThreeRules.h"
#include "match3/rules/hints/HighlightScores.h"
#include "match3/rules/hints/SlotHintBorderData.h"
#include "match3/rules/ports/FirstMovePort.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "match3/rules/ports/JellyPort.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

// The real chips and falling rules behind the records' names.
void InstallBoardPieces();

// The hint settings and the pool of edge markers a board's space holds: the pool is made from
// the border template of the level the space plays, under the pool id "MoveHintUI". The space
// also holds the hub through which the game's play-on signals reach its boards, when the game
// has one.
class HintSpaceArguments final : public ISpaceArguments {
public:
    static constexpr const char* PoolId = "MoveHintUI";

    HintSpaceArguments(std::shared_ptr<SlotHintBorderDataSO> borders,
                       std::shared_ptr<LevelContentObjectPoolContainers> pools,
                       std::shared_ptr<PlayOnSignals> playOnSignals = nullptr,
                       std::shared_ptr<GenericObjectPool> scenePool = nullptr)
        : borders_(std::move(borders)),
          pools_(std::move(pools)),
          playOnSignals_(std::move(playOnSignals)),
          scenePool_(std::move(scenePool)) {}
    // A level without a border template gets no pool: its hints draw no border.
    void AddTo(LiveContext& context, const ScriptableLevel& level) override;

private:
    std::shared_ptr<SlotHintBorderDataSO> borders_;
    std::shared_ptr<LevelContentObjectPoolContainers> pools_;
    std::shared_ptr<PlayOnSignals> playOnSignals_;
    // The scene's own pool of markers, when its installer made one: every board of the scene
    // takes its markers from it.
    std::shared_ptr<GenericObjectPool> scenePool_;
};

// The timing of every level until the designers' asset is read: the delays of a default entry
// and no border template.
std::shared_ptr<SlotHintBorderDataSO> DefaultHintBorders();

struct BoardServices {
    // Registers the classes behind the records' names; a test may stand its own in their place.
    void (*contentClasses)() = &InstallBoardPieces;

    std::shared_ptr<platform::Scene> scene;
    // Components on the boards' bodies take their frame updates from this loop, as on screen.
    platform::FrameLoop* loop = nullptr;
    std::shared_ptr<DataCarrier<ScriptableLevel>> carrier;
    std::shared_ptr<GameplayPrefabsContainer> container;
    // The item creator holds the container in turn: the container only gets a view of it.
    std::shared_ptr<GameplayItemCreator> creator;
    std::shared_ptr<platform::ContentStore> store;

    std::shared_ptr<AudioController> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<EffectCreator> effects = std::make_shared<NoEffects>();
    std::shared_ptr<LevelContentPools> bodyPools = std::make_shared<NoBodyPools>();
    std::shared_ptr<LevelContentObjectPoolContainers> objectPools = std::make_shared<NoObjectPools>();
    std::shared_ptr<InfectionController> infection = std::make_shared<NoInfectionController>();
    std::shared_ptr<GameTopBarMissionController> topBar = std::make_shared<NoTopBar>();
    std::shared_ptr<GameInputManager> input = std::make_shared<RecordingInput>();
    std::shared_ptr<IBoardColorsMaker> colors = std::make_shared<MatchThreeBoardColors>();
    std::shared_ptr<GameplayHapticController> haptics = std::make_shared<NoHaptics>();
    // One register of reacting power-ups for the scene's boards.
    std::shared_ptr<BombReactionTracker> bombReactionTracker = std::make_shared<BombReactionTracker>();
    // The stock the in-level boosters take units from and the game state they step back to
    // play. They announce their uses on the container's signal bus, where it has one.
    std::shared_ptr<IBoosterStock> boosterStock = std::make_shared<CountedBoosterStock>();
    std::shared_ptr<GameStateManager> gameState = std::make_shared<PlainGameState>();
    // What the power-up placement asks before the level-start steps place their pieces.
    std::shared_ptr<TutorialControllerAbstract> tutorials = std::make_shared<NoTutorials>();
    std::shared_ptr<ICrown> crownData = std::make_shared<NoCrown>();
    // The scores that rate the moves the boards find; the defaults unless the scene has its own.
    std::shared_ptr<IHighlightScoresProvider> highlightScores = std::make_shared<DefaultHighlightScoresProvider>();
    // The dark cover of the shuffle booster; a game without bodies shows none.
    std::shared_ptr<BoardCoverMaker> boardCover = std::make_shared<NoBoardCover>();
    // The hint settings a board's space hands its gameplay.
    std::shared_ptr<SlotHintBorderDataSO> hintBorders = DefaultHintBorders();
    // The game's play-on signals for the boards' turn loops; none where nothing grants a play-on.
    std::shared_ptr<PlayOnSignals> playOnSignals;
    // The scene's pool of move-hint markers; without it the boards make one of the level's
    // border template from the object pools.
    std::shared_ptr<GenericObjectPool> moveHintPool;
};

// Registers the board's classes with the container's builder and binds the board's services in
// the container (a scene's: they end with it). The builder hands itself to what it builds; the
// container binds a view of it, since the builder is the container's own. With an item creator
// it also binds the power-up placement: the spawner and its level-start checks.
void Bind(platform::DiContainer& container, const BoardServices& services);

}  // namespace ombrix::gameplay::match3
