/*
 * Turns a level record into standing boards and readies the services around them. The board build
 * is the one step that spans frames: it runs each field's BuildStage on the puzzle space's
 * coroutine core, while UnpublishedBoards owns the boards until the field record takes them over.
 * The pool step reads the same level record but needs no boards; it counts contents by id and asks
 * for temporary pools by prefab name. The other steps pass a single call on to a service and end
 * at once.
 */
#include "gameplay/loop/ticks/FieldCreationTicks.h"

#include <algorithm>

#include "gameplay/loop/TickRegistry.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/Level.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/obstacles/framework/BoardSetUpSteps.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/presentation/seams/BoardSeams.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/space/Space.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::loop {

namespace m3 = ombrix::gameplay::match3;
using utilities::pooling::PoolPersistence;

namespace {

// Ordinary chips are pooled for the whole run; a level pool of them would be a second one.
constexpr const char* OrdinaryChipIds[] = {"Chip", "SimpleChip"};

// The first puzzle space in registration order wins, and null means there is none. The caller gets
// a shared pointer, so the space stays alive across the frames in which its core runs a build.
std::shared_ptr<m3::PuzzleSpace> LevelSpace() {
    for (const auto& space : m3::Space::all())
        if (auto puzzle = std::dynamic_pointer_cast<m3::PuzzleSpace>(space)) return puzzle;
    return nullptr;
}

// The boards a build has made and not yet put in the field record, and the build running.
struct UnpublishedBoards {
    // A board is added before its build starts, so one that fails halfway is killed along with the
    // finished ones.
    std::vector<std::shared_ptr<m3::Field>> boards;
    // Null while no build is running, which is what the destructor tests.
    m3::CoroutineCore::RoutinePtr build;

    UnpublishedBoards() = default;
    // A copy would kill the same boards a second time, so copying is ruled out.
    UnpublishedBoards(const UnpublishedBoards&) = delete;
    UnpublishedBoards& operator=(const UnpublishedBoards&) = delete;
    ~UnpublishedBoards() {
        // The running build holds its board: it goes first.
        if (build) build->Destroy();
        for (const auto& board : boards) board->Kill();
    }
};

}  // namespace

void TickBuildAllFields::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                   std::shared_ptr<LevelDataCarrier> levelDataCarrier,
                                   std::shared_ptr<platform::Instantiator> instantiator) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _levelDataCarrier = std::move(levelDataCarrier);
    // Kept weakly, so this step does not keep the container alive between runs. Tick locks it once
    // and holds that lock in its coroutine frame until it ends.
    _instantiator = instantiator;
}

platform::Routine TickBuildAllFields::Tick() {
    const auto level = _levelDataCarrier ? _levelDataCarrier->Data : nullptr;
    const auto instantiator = _instantiator.lock();
    if (!level || !_fieldDataCarrier || !instantiator) {
        platform::Log::error("TickBuildAllFields: there is no level record to build the fields of");
        co_return;
    }
    // The boards of a build before this one lose their record now; nothing else would end them.
    if (const auto replaced = _fieldDataCarrier->Data)
        for (const auto& board : replaced->AllFields)
            if (board) board->Kill();
    auto data = std::make_shared<GameLoopFieldData>();
    // An index, not a count: three fields give 2. A level without fields gives -1, skips the loop
    // below and publishes an empty list of boards.
    data->MaxFieldIndex = level->FieldCount() - 1;
    // From here until the last board is built, readers of the record find the highest index but
    // none of the new boards.
    _fieldDataCarrier->Data = data;

    // Until the record holds them, the boards belong to this routine alone: however it ends
    // before that (given up, or stopped from outside), they are killed with it.
    UnpublishedBoards made;
    const auto container = instantiator->tryResolve<m3::GameplayPrefabsContainer>();
    const auto effects = instantiator->tryResolve<m3::EffectCreator>();
    for (int32_t index = 0; index < level->FieldCount(); ++index) {
        const auto space = LevelSpace();
        if (!space) {
            platform::Log::error("TickBuildAllFields: there is no puzzle space to build field " +
                                 std::to_string(index) + " in");
            co_return;
        }
        auto layout = std::make_shared<m3::Level>();
        layout->LoadData(level->FieldsData[static_cast<size_t>(index)]);
        auto field =
            m3::Field::Create(instantiator, container, effects, layout, space, m3::PuzzleSpace::_controller, index);
        if (!field) {
            platform::Log::error("TickBuildAllFields: field " + std::to_string(index) + " could not be made");
            co_return;
        }
        // The overlays and conveyor belts join their neighbours as they enter play.
        m3::InstallBoardSeams(*field, instantiator->tryResolve<m3::SeamlessController>());
        made.boards.push_back(field);
        made.build = space->core->Run(field->BuildStage());
        // Completion is tested before the first yield, so a build that ends at once costs no
        // frame. The count starts anew for each board: frames 0 to 2999 yield, and a build still
        // running at the check with frame 3000 is given up.
        for (int32_t frame = 0; !made.build->IsComplete(); ++frame) {
            if (frame >= MaxBuildFrames) {
                platform::Log::error("TickBuildAllFields: field " + std::to_string(index) + " did not finish building");
                co_return;
            }
            co_yield nullptr;
        }
        // The finished build is let go first, so that if the check below ends the step, the
        // cleanup has only boards left to kill.
        made.build = nullptr;
        // The build reports why a board cannot be played; the level cannot be played either.
        if (!field->gameplay) {
            platform::Log::error("TickBuildAllFields: field " + std::to_string(index) + " could not be built");
            co_return;
        }
    }
    data->AllFields = std::move(made.boards);
    // A moved-from vector is only promised to be valid, not empty. Clearing it makes sure that the
    // destructor of `made` kills none of the boards just published.
    made.boards.clear();
    // This is the same record object that was published before the loop. Other code has run during
    // the yields, so it is set again to make sure the carrier holds the filled record.
    _fieldDataCarrier->Data = data;
}

void TickCreateLevelBasedObjectPools::Construct(
    std::shared_ptr<m3::GameplayPrefabsContainer> gameplayPrefabsContainer,
    std::shared_ptr<LevelDataCarrier> levelCarrier,
    std::shared_ptr<integration::ILevelContentObjectPoolsCreator> levelContentObjectPoolsCreator) {
    _gameplayPrefabsContainer = std::move(gameplayPrefabsContainer);
    _levelCarrier = std::move(levelCarrier);
    _levelContentObjectPoolsCreator = std::move(levelContentObjectPoolsCreator);
}

// Contents seen in the order A, Chip, B, A give A 2 and B 1, with the under-collect item added
// last at 45. If the level places that item itself, 12 of them are raised to 45, while 50 stay 50
// and keep their place in the order.
ContentCountTable TickCreateLevelBasedObjectPools::CountContents(const m3::ScriptableLevel& level) {
    ContentCountTable table;
    // The pointer leads into the table's own storage, so it holds only until the next row is added
    // or erased. Each use below is over before that happens.
    const auto entry = [&table](const std::string& id) -> std::pair<std::string, int32_t>* {
        for (auto& row : table)
            if (row.first == id) return &row;
        return nullptr;
    };
    for (const auto& field : level.FieldsData) {
        // A field without slot data adds nothing to the count.
        if (!field.slotsData) continue;
        for (const auto& slot : *field.slotsData)
            for (const auto& content : slot.contentsInfoData) {
                if (auto* row = entry(content.referenceID))
                    ++row->second;
                else
                    table.emplace_back(content.referenceID, 1);
            }
    }
    // Whole ids are compared, so a content whose id merely begins with one of these names keeps
    // its row.
    for (const char* chip : OrdinaryChipIds)
        std::erase_if(table, [chip](const auto& row) { return row.first == chip; });
    // A level that places under-collect items itself keeps the larger of its own count and the
    // emitters' allowance, so neither runs short.
    if (auto* row = entry(UnderCollectId))
        row->second = std::max(row->second, UnderCollectCount);
    else
        table.emplace_back(UnderCollectId, UnderCollectCount);
    return table;
}

platform::Routine TickCreateLevelBasedObjectPools::Tick() {
    const auto level = _levelCarrier ? _levelCarrier->Data : nullptr;
    if (!level || !_gameplayPrefabsContainer || !_levelContentObjectPoolsCreator) co_return;
    for (const auto& [id, count] : CountContents(*level)) {
        // Declared inside the loop, so an id that is not found cannot carry on with the data of
        // the id before it.
        std::shared_ptr<m3::dataholders::LevelContentData> data;
        // An unknown id costs only its own pools. The under-collect row comes through here too,
        // even when the level places none.
        if (!_gameplayPrefabsContainer->TryGetData(id, data) || !data) continue;
        auto& creator = *_levelContentObjectPoolsCreator;
        // The pool goes by the body prefab's name, not by the content id: two ids that share a
        // body make two requests, each with its own count.
        creator.CreatePool(data->BodyPrefabName, count, PoolPersistence::Temp);
        // The layered and destroyable sides are optional and independent of each other. The cast
        // gives null when the data lacks that side, and the getter's result is tested as well; an
        // effect's pool has the same size as the body's.
        if (const auto* layered = dynamic_cast<const m3::dataholders::IHasLayeredData*>(data.get()))
            if (const auto layers = layered->GetLayeredData())
                creator.CreatePool(layers->LayerDownEffectPrefabName, count, PoolPersistence::Temp);
        if (const auto* destroyable = dynamic_cast<const m3::dataholders::IHasDestroyableData*>(data.get()))
            if (const auto destroying = destroyable->GetDestroyableData())
                creator.CreatePool(destroying->DestroyingEffectName, count, PoolPersistence::Temp);
    }
}

void TickCacheCrownStageForNoPossibleMoves::Constructor(
    std::shared_ptr<NoPossibleMovesController> noPossibleMovesController, std::shared_ptr<m3::ICrown> crownModel) {
    _noPossibleMovesController = std::move(noPossibleMovesController);
    crownDataModel = std::move(crownModel);
}

platform::Routine TickCacheCrownStageForNoPossibleMoves::Tick() {
    // The stage is read at the moment this step runs, so it must run before play can change the
    // crown.
    if (_noPossibleMovesController && crownDataModel)
        _noPossibleMovesController->CacheCrownStage(crownDataModel->Stage());
    co_return;
}

void TickBlindsControllerClear::Constructor(std::shared_ptr<m3::obstacles::CoverController> controller) {
    coverController = std::move(controller);
}

platform::Routine TickBlindsControllerClear::Tick() {
    // The m3 qualifier is needed: without it the name would mean this class itself, not the board
    // framework's step, which is built here for a single Execute.
    m3::TickBlindsControllerClear(coverController).Execute();
    co_return;
}

void TickBlindsSetLooking::Constructor(std::shared_ptr<m3::obstacles::CoverController> controller) {
    coverController = std::move(controller);
}

platform::Routine TickBlindsSetLooking::Tick() {
    // Works on the same kind of controller as the clearing step. Clearing belongs before the board
    // build and this step after it, since clearing later would also forget the new level's
    // containers.
    m3::TickBlindsSetLooking(coverController).Execute();
    co_return;
}

void TickBombReactionTrackerClear::Construct(std::shared_ptr<m3::BombReactionTracker> bombReactionTracker) {
    _bombReactionTracker = std::move(bombReactionTracker);
}

platform::Routine TickBombReactionTrackerClear::Tick() {
    if (_bombReactionTracker) _bombReactionTracker->ClearSubscribes();
    co_return;
}

platform::Routine TickPrepareMissionObjects::Tick() {
    // Construct must have supplied the controller before this step runs.
    _gameTopBarMissionController->PrepareMissionObjects();
    co_return;
}

// Each name is a string written out apart from its type, so renaming a class does not change the
// name it is registered under.
void RegisterFieldCreationTicks(TickRegistry& registry) {
    registry.Register<TickPrepareMissionObjects>("TickPrepareMissionObjects");
    registry.Register<TickBuildAllFields>("TickBuildAllFields");
    registry.Register<TickCreateLevelBasedObjectPools>("TickCreateLevelBasedObjectPools");
    registry.Register<TickCacheCrownStageForNoPossibleMoves>("TickCacheCrownStageForNoPossibleMoves");
    registry.Register<TickBlindsControllerClear>("TickBlindsControllerClear");
    registry.Register<TickBlindsSetLooking>("TickBlindsSetLooking");
    registry.Register<TickBombReactionTrackerClear>("TickBombReactionTrackerClear");
}

}  // namespace ombrix::gameplay::loop
