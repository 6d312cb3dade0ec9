/*
 * Carries a level from the container into a running space, in two stages. Construct stores the
 * services and takes the level record out of its carrier; Launch, started by Complete on the
 * space's own core, fills the context, sets up touch input and hands the record to OnLaunch, which
 * turns its extension records into items. Each of those items goes through AddItem. The lookups
 * for the current space and board search the list of living spaces, so they hold no state of their
 * own.
 */
#include "match3/model/field/PuzzleSpace.h"

#include <exception>
#include <string>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/ports/BoosterField.h"
#include "match3/model/ports/ISpaceArguments.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/space/SpacePhysicalItem.h"
#include "match3/runtime/touch/TouchControlProvider.h"

namespace ombrix::gameplay::match3 {

// A bare pointer shared by all puzzle spaces and not owned by them; each Construct sets it again,
// and it may be null.
Controller* PuzzleSpace::_controller = nullptr;

void PuzzleSpace::Register(platform::Instantiator& instantiator) {
    instantiator.registerClass<PuzzleSpace, Space>();
    instantiator.constructor<PuzzleSpace, std::shared_ptr<LiveContext>>();
}

std::shared_ptr<PuzzleSpace> PuzzleSpace::Current() {
    for (const auto& space : Space::all()) {
        if (auto puzzle = std::dynamic_pointer_cast<PuzzleSpace>(space)) return puzzle;
    }
    return nullptr;
}

// The context's argument comes first, then whatever the context can resolve, then the board
// remembered by the booster port. That last one is held weakly, so a board already gone gives
// null.
std::shared_ptr<Field> PuzzleSpace::CurrentField() {
    const auto space = Current();
    const auto owner = space ? space->context() : nullptr;
    if (!owner) return nullptr;
    if (auto board = owner->GetArgument<Field>()) return board;
    if (auto board = owner->Get<Field>()) return board;
    return GPBoosterField::CurrentField.lock();
}

void PuzzleSpace::Start(platform::Instantiator& instantiator) {
    try {
        // The loop walks a copy of the list, so destroying a space cannot upset the iteration. A
        // failure is logged and the new space is shown all the same.
        for (const auto& space : std::vector<std::shared_ptr<Space>>(all()))
            if (std::dynamic_pointer_cast<PuzzleSpace>(space)) space->Destroy();
    } catch (const std::exception& failure) {
        LogException("PuzzleSpace.Start", failure.what());
    }
    Show<PuzzleSpace>(instantiator);
}

// Each dependency may be null here; the later steps test for that before using it. The level is
// taken from its carrier now and kept in nextScript until Launch consumes it.
void PuzzleSpace::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                            std::shared_ptr<DataCarrier<ScriptableLevel>> levelDataCarrier,
                            std::shared_ptr<match3::GameplayPrefabsContainer> gameplayPrefabsContainer,
                            std::shared_ptr<match3::GameplayItemCreator> gameplayItemCreator) {
    _instantiator = std::move(instantiator);
    _gameplayPrefabsContainer = std::move(gameplayPrefabsContainer);
    _gameplayItemCreator = std::move(gameplayItemCreator);
    // A scene without body pools (a headless board) still launches; its items get no bodies.
    _levelContentObjectPoolContainers =
        _instantiator ? _instantiator->tryResolve<LevelContentObjectPoolContainers>() : nullptr;
    _spaceArguments = _instantiator ? _instantiator->tryResolve<ISpaceArguments>() : nullptr;
    nextScript = levelDataCarrier ? levelDataCarrier->Data : nullptr;
    _controller = Controller::Current();
}

// Launch runs as a routine of its own, so Complete ends without waiting for it. It gets a weak
// pointer and does nothing if the space has gone by its first step.
platform::Routine PuzzleSpace::Complete() {
    core->Run(Launch(std::static_pointer_cast<PuzzleSpace>(shared_from_this())));
    co_return;
}

platform::Routine PuzzleSpace::Launch(std::weak_ptr<PuzzleSpace> weak) {
    const auto self = weak.lock();
    if (!self) co_return;
    if (_controller) _controller->ShowLoadingPage();

    const auto context = self->context();
    if (self->_instantiator) context->SetArgument<platform::Instantiator>(self->_instantiator);
    // The locker has to be made as a shared object, because its Lock throws when no shared pointer
    // owns it.
    context->SetArgument<ProcessLocker>(std::make_shared<ProcessLocker>());

    // The record moves out of the space, so one launch uses it up and nextScript is empty
    // afterwards.
    const std::shared_ptr<ScriptableLevel> level = std::move(self->nextScript);
    self->nextScript.reset();

    auto provider = std::make_shared<TouchControlProvider>();
    self->AddItem(provider);
    self->controls = std::make_shared<TouchControl>();
    if (_controller) self->controls->controlCamera = _controller->camera;
    context->SetArgument<TouchControl>(self->controls);
    self->core->Run(self->controls->ControlRoutine(provider));

    // Without a level the space still has its locker and touch control, but no level record, scene
    // arguments or extensions.
    if (!level) co_return;
    context->SetArgument<ScriptableLevel>(level);
    // The scene's own arguments go in before OnLaunch makes the extensions, so these can already
    // find them in the context.
    if (self->_spaceArguments) self->_spaceArguments->AddTo(*context, *level);

    // One ordinary chip is made and dropped: it warms what every chip of the level shares.
    std::shared_ptr<dataholders::LevelContentData> chip;
    if (self->_gameplayPrefabsContainer && self->_gameplayPrefabsContainer->TryGetData("Chip", chip) &&
        self->_gameplayItemCreator)
        (void)self->_gameplayItemCreator->CreateItem(chip->ReferenceType(), "Chip");

    self->OnLaunch(*level);
}

void PuzzleSpace::OnLaunch(const ScriptableLevel& level) {
    if (!_gameplayPrefabsContainer || !_gameplayItemCreator) return;
    for (const ContentInfoData& record : level.ExtensionsData) {
        std::shared_ptr<dataholders::LevelContentData> data;
        if (!_gameplayPrefabsContainer->TryGetData(record.referenceID, data)) continue;
        // A record whose id has no data, or for which no item can be made, is skipped and the rest
        // go on: of three records with the second unknown, the first and third become items.
        const auto content = _gameplayItemCreator->CreateItem(data->ReferenceType(), record.referenceID);
        if (!content) continue;
        ContentInfo info;
        info.LoadData(record);
        // The design is applied before AddItem, so the item is already configured when the space
        // receives it.
        content->ApplyDesign(info);
        AddItem(content);
    }
}

// Each early return leaves the item in the space without a body; a missing pool or an empty one is
// not treated as an error.
void PuzzleSpace::OnAddItemToSpace(GameEntity& entity) {
    auto* item = CachedCast<SpacePhysicalItemBase>(&entity);
    if (!item || item->bodyName.empty() || item->bodyName == "NULL") return;
    if (!_levelContentObjectPoolContainers) return;
    const auto pool = _levelContentObjectPoolContainers->GetOrCreatePool(item->bodyName, item->bodyName);
    if (!pool) return;
    const platform::Ref<SpaceObject> body = pool->Get();
    if (!body) return;
    // A body that does not know its pool yet learns it here, so its kill brings it back.
    if (auto* pooled = CachedCast<IPooledObject>(body.get()); pooled && !pooled->ParentPool())
        pooled->SetParentPool(pool);
    item->OnEmitBody(*body);
}

}  // namespace ombrix::gameplay::match3
