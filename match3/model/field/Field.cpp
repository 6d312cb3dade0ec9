/*
 * Builds one match-3 board, keeps its contents and moves it about the scene. Create fills a
 * context with the objects the contents look up, and Launch starts the simulation and a per-frame
 * routine; BuildStage then adds colours, gameplay, physics, slots and extensions in a fixed order
 * before the board is fitted to its area. Contents join through AddContent and leave through
 * RemoveContent, so both share the context, space and random source. Showing, Hiding and Move
 * animate the root under a lock, and Explode pushes chips from a cached list of cells that is
 * checked against the board's change counter.
 */
#include "match3/model/field/Field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/geometry/QMath.h"
#include "core/geometry/area.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelGameplayShuffle.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/BoosterField.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/model/ports/ITextLabel.h"
#include "match3/model/ports/SlotHighlighter.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipImpulse.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// Puts a transform exactly on its parent: no offset, no turn, scale one. AddContent relies on this
// after re-parenting a body, as leftover local values would shift it from the board.
void ResetLocal(platform::Transform& transform) {
    transform.setLocalPosition(platform::Vector3());
    transform.setLocalRotation(platform::Quaternion::identity());
    transform.setLocalScale(platform::Vector3::one());
}

}  // namespace

// The position is set in world space but the scale is local, so a scaled parent would change the
// board's size without moving its origin. Depth is always written as 0.
void Field::FieldTransform::Apply(platform::Transform& transform) const {
    transform.setPosition(platform::Vector3(position.x, position.y, 0.0f));
    transform.setLocalScale(platform::Vector3(scale, scale, 1.0f));
}

// Throws std::invalid_argument for a null layout or space before anything is built. A randomSeed
// of 0 stands for "not drawn yet". The level, puzzle space and locker are put into the context
// before Launch, so they can already be found when the board starts to run.
std::shared_ptr<Field> Field::Create(std::shared_ptr<platform::Instantiator> instantiator,
                                     std::shared_ptr<GameplayPrefabsContainer> prefabsContainer,
                                     std::shared_ptr<EffectCreator> effectCreator, std::shared_ptr<Level> layout,
                                     std::shared_ptr<PuzzleSpace> space, Controller* controller, int32_t index) {
    if (!layout) throw std::invalid_argument("layout");
    if (!space) throw std::invalid_argument("space");
    // The seed is drawn once and kept in the layout, so that a board built again plays the same.
    if (layout->randomSeed == 0) layout->randomSeed = brintel::utilities::QRandom::main().Seed();
    auto field = NewBoard(space, index, layout->randomSeed);
    field->_instantiator = std::move(instantiator);
    field->_prefabsContainer = std::move(prefabsContainer);
    field->_effectCreator = std::move(effectCreator);
    field->_controller = controller;
    field->level = layout;
    field->puzzleSpace = space;
    field->fieldContext->SetArgument<Level>(layout);
    field->fieldContext->SetArgument<PuzzleSpace>(space);
    // The board takes over the puzzle space's locker instead of making one, so boards in one
    // puzzle space wait for each other's locked processes. Without a locker, processLocker()
    // returns null and the animations do not wait.
    if (const auto locker = space->context()->GetArgument<ProcessLocker>())
        field->fieldContext->SetArgument<ProcessLocker>(locker);
    field->Launch();
    return field;
}

// Makes a bare board with no level, puzzle space or controller. A null space is accepted: Launch
// then starts no per-frame routine, and the board's routines advance only when ForceUpdate is
// called.
std::shared_ptr<Field> Field::Create(const std::shared_ptr<Space>& space, int32_t index, int64_t seed) {
    auto field = NewBoard(space, index, seed);
    field->Launch();
    return field;
}

std::shared_ptr<Field> Field::NewBoard(const std::shared_ptr<Space>& space, int32_t index, int64_t seed) {
    auto field = std::make_shared<Field>();
    field->core_->playModeOnly = false;
    field->owner = space;
    field->space = space.get();
    field->index_ = index;
    field->SetRandom(brintel::utilities::QRandom(seed));
    field->fieldContext = LiveContext::Create("LevelField");
    // The board owns the context and the context holds the board, which forms a reference cycle.
    // Dropping outside references therefore does not free the board; destroying the context does,
    // as OnKill and OnRemoveFromSpace do.
    field->fieldContext->SetArgument<Field>(field);
    if (space) {
        if (space->time) field->fieldContext->SetArgument<SpaceTime>(space->time);
        field->fieldContext->SetArgument<Space>(space);
    }
    return field;
}

// Uses shared_from_this, so the board must already be owned by a shared_ptr. The routine runs on
// the space's core, not on the board's own, because its job is to drive the board's core once per
// frame.
void Field::Launch() {
    events = std::make_shared<LevelEvents>();
    fieldContext->SetArgument<LevelEvents>(events);
    SetSimulation(std::make_shared<GeneralPuzzleSimulation>());
    if (owner) owner->core->Run(Updating(std::static_pointer_cast<Field>(shared_from_this())));
}

platform::Routine Field::Updating(std::weak_ptr<Field> self) {
    while (true) {
        {
            // The lock lives only inside this inner scope, so it is released before the routine
            // suspends. Held across the yield, it would keep the board alive for as long as the
            // routine exists, and the Alive check could never end it by expiry.
            const auto field = self.lock();
            if (!Alive(field)) co_return;
            field->core_->Update(CoroutineCore::Loop::Update);
        }
        co_yield nullptr;
    }
}

std::shared_ptr<ProcessLocker> Field::processLocker() const {
    return fieldContext ? fieldContext->GetArgument<ProcessLocker>() : nullptr;
}

// Makes the board's scene object, named for example "Field_2" for index 2. It starts inactive and
// at zero scale so that nothing shows while the stage is being built; Place gives it a real
// transform and turns it on. With no root in the space the board has none either, and later steps
// check for that.
void Field::CreateRoot() {
    if (!owner || !owner->root) return;
    platform::GameObject& made = owner->root->gameObject().createChild(fmt::format("Field_{0}", index_));
    platform::Transform& transform = made.transform();
    ResetLocal(transform);
    transform.setPosition(platform::Vector3());
    transform.setLocalScale(platform::Vector3());
    made.setActive(false);
    root = transform;
}

// The instantiator comes first when it knows the type as a LevelContent; otherwise the registered
// factory for the type is used. Returns null when neither knows it, so callers must check.
std::shared_ptr<LevelContent> Field::Emit(std::type_index type) const {
    if (_instantiator && _instantiator->derivesFrom<LevelContent>(type))
        return _instantiator->instantiate<LevelContent>(type);
    const auto* entry = LevelContentTypes::Find(type);
    return entry ? entry->create() : nullptr;
}

// LoadData is called even when no container is set, and then receives a null pointer, so an
// implementation has to accept that.
void Field::CopyData(LevelContent& content, const std::string& contentId) const {
    std::shared_ptr<dataholders::LevelContentData> data;
    if (_prefabsContainer) _prefabsContainer->TryGetData(contentId, data);
    content.LoadData(data);
}

void Field::ReportCastFailure(const std::string& from) {
    LogException("Field.InstantiateAndCopyData",
                 fmt::format("Cannot cast type '{0}' to type '{1}'", from, ContentTypeFullName(typeid(LevelContent))));
}

// Sorts by column and then by row, so (1,0), (0,1), (0,0) becomes (0,0), (0,1), (1,0). When a
// cell's turn comes, its left and lower neighbours are done. The fixed order also frees the
// opening colours from the order in which the level lists its slots.
std::vector<int2> Field::ColoringOrder(const Level& layout) {
    std::vector<int2> order;
    for (const auto& info : layout.slots)
        if (info) order.push_back(info->coordinate);
    std::stable_sort(order.begin(), order.end(),
                     [](int2 a, int2 b) { return a.X() != b.X() ? a.X() < b.X() : a.Y() < b.Y(); });
    return order;
}

// Tries the fit every frame and ends without yielding if it succeeds at once. The result is
// shared, so both this routine and its caller keep it alive across frames. The name is copied into
// a string because a view could outlive the text it points to.
platform::Routine Field::WaitTransform(std::shared_ptr<FieldTransform> result, std::string_view operation) {
    const std::string what(operation);
    int32_t frames = 0;
    while (!GetTransform(*result)) {
        // The board waits for its area however long it takes; a board that never appears is a
        // scene without a board area, which deserves one line rather than silence.
        if (++frames == TransformWaitReportFrames)
            platform::Log::warning(fmt::format(
                "Field.{0}: board {1} still has no board area to fit into after {2} frames", what, index_, frames));
        co_yield nullptr;
    }
}

platform::Routine Field::BuildStage() {
    // The routine may outlive every other holder of the board while it waits for its area.
    const auto self = std::static_pointer_cast<Field>(shared_from_this());
    CreateRoot();
    const auto colors = AddColorSettings(TakeLevelRecord());
    // The physics is tried only if the gameplay was added. Either failure ends the routine here:
    // the root stays inactive and OnFieldInitialized is not raised.
    if (!AddGameplay() || !AddPhysic()) co_return;
    AddGeneratorController();
    CreateSlots();
    // Colouring needs every slot filled, since a chip looks at its neighbours. It also runs before
    // SetPlayColorStrategy, so the strategy meant for play has no part in the opening colours.
    ColorChips();
    SetPlayColorStrategy(colors);
    slots->FirstBake();
    // The extensions join after the first bake, and a Gravitation among them is in the context by
    // the time OnAddGravitation is raised.
    AddExtensions();
    OnAddGravitation.raise();

    auto placed = std::make_shared<FieldTransform>();
    auto waiting = WaitTransform(placed, "BuildStage");
    co_yield waiting;
    Place(*placed);
    OnFieldInitialized.raise();
}

// The answer is read from the board's own context, so a record already placed there is used when
// the puzzle space has none.
std::shared_ptr<ScriptableLevel> Field::TakeLevelRecord() {
    if (puzzleSpace)
        if (auto record = puzzleSpace->context()->GetArgument<ScriptableLevel>())
            fieldContext->SetArgument<ScriptableLevel>(record);
    return fieldContext->GetArgument<ScriptableLevel>();
}

// Returns null without an instantiator, a maker or a result from the maker; the board is then
// built without colour settings. The record's data is loaded first, so the "CandyColors" fallback
// applies only when that leaves no palette. Initialize comes after both, when the palette is
// settled.
std::shared_ptr<PresetColorSettings> Field::AddColorSettings(const std::shared_ptr<ScriptableLevel>& record) {
    const auto maker = _instantiator ? _instantiator->tryResolve<IBoardColorsMaker>() : nullptr;
    const auto colors = maker ? maker->MakeColorSettings(*_instantiator) : nullptr;
    if (!colors) return nullptr;
    if (record && record->PresetColorSettingsData) colors->LoadData(*record->PresetColorSettingsData);
    // A record that names no palette the game knows plays with the shipped candy colours.
    if (!colors->colorPalette()) {
        std::shared_ptr<dataholders::ItemColorPaletteData> palette;
        if (_prefabsContainer && _prefabsContainer->TryGetData("CandyColors", palette))
            colors->SetColorPalette(InstantiateAndCopyData<LevelContent>("ItemColorPalette", palette->ID));
    }
    colors->Initialize();
    fieldContext->SetArgument<PresetColorSettings>(colors);
    if (colors->colorPalette()) AddContent(colors->colorPalette());
    return colors;
}

// Works in two steps: the level's gamePlay id finds the data, and the data's own ID is used to
// create the gameplay. Returns false, after logging, when either the gameplay or its grid is
// missing, which stops BuildStage.
bool Field::AddGameplay() {
    std::shared_ptr<dataholders::LevelGameplayData> gameplayData;
    if (_prefabsContainer) _prefabsContainer->TryGetData(level->gamePlay, gameplayData);
    if (gameplayData) gameplay = InstantiateAndCopyData<LevelGameplay>("MatchThreeGameplay", gameplayData->ID);
    // A board cannot be played without its gameplay, nor without the gameplay's grid.
    if (!gameplay) {
        LogException("Field.BuildStage", "no gameplay for '" + level->gamePlay + "'");
        return false;
    }
    AddContent(gameplay);
    // The turn loop and the shuffle booster find the board's shuffle here.
    if (!fieldContext->GetArgument<IBoardShuffle>())
        fieldContext->SetArgument<IBoardShuffle>(std::make_shared<LevelGameplayShuffle>());
    // The board and the gameplay share this one grid from here on; CreateSlot fills it through the
    // board's pointer.
    slots = gameplay->slots;
    if (!slots) {
        LogException("Field.BuildStage", "the gameplay of '" + level->gamePlay + "' has no slots");
        return false;
    }
    return true;
}

bool Field::AddPhysic() {
    std::shared_ptr<dataholders::ChipPhysicData> physicData;
    if (_prefabsContainer) _prefabsContainer->TryGetData(level->physic, physicData);
    std::shared_ptr<LevelContent> physic;
    if (physicData) physic = InstantiateAndCopyData<LevelContent>("RealisticChipPhysic", physicData->ID);
    // Nothing falls on a board without chip physics.
    if (!physic) {
        LogException("Field.BuildStage", "no chip physics for '" + level->physic + "'");
        return false;
    }
    AddContent(physic);
    return true;
}

// Optional, unlike gameplay and physics: when the type is not registered the board simply goes
// without. The controller is made by Emit alone, so no content data is loaded into it.
void Field::AddGeneratorController() {
    if (const auto* generators = LevelContentTypes::Find("ChipGeneratorController"))
        if (auto controller = Emit(generators->type)) AddContent(controller);
}

void Field::CreateSlots() {
    // The cells are those of the default layer (every slot layout when the layout has none);
    // they all exist before any is filled, so that a content may look at its neighbours.
    std::shared_ptr<SlotLayerBase> defaultLayer;
    for (const auto& layer : level->layers)
        if (layer && layer->isDefault) {
            defaultLayer = layer;
            break;
        }
    if (!defaultLayer) defaultLayer = std::make_shared<AllSlotsLayer>();
    for (const auto& info : level->slots)
        if (info && defaultLayer->Contains(*level, *info)) CreateSlot(*info);
    // The second pass visits every slot info again, but a cell outside the default layer was never
    // created, so the lookup finds nothing and its content is skipped.
    for (const auto& info : level->slots) {
        if (!info) continue;
        if (const auto* slot = slots->all.tryGet(info->coordinate)) FillSlot(*slot, *info);
    }
}

void Field::SetPlayColorStrategy(const std::shared_ptr<PresetColorSettings>& colors) {
    if (!colors) return;
    // The instantiator is used without a check because colours exist only if AddColorSettings had
    // one to make them with.
    const auto maker = _instantiator->tryResolve<IBoardColorsMaker>();
    const auto strategy = maker ? maker->MakeRandomStrategy(slots, colors) : nullptr;
    if (!strategy) return;
    gameplay->ChipColorStrategy = strategy;
    fieldContext->SetArgument<IChipColorStrategy>(strategy);
}

void Field::AddExtensions() {
    for (const auto& info : level->extensions) {
        if (!info || !info->Reference) continue;
        const LevelContent& reference = *info->Reference;
        // typeid on a reference to a polymorphic object gives the object's real class, so the
        // reference acts as a prototype and the new extension has its exact type. ApplyDesign
        // follows the data copy, so the level's own settings have the last word, and both come
        // before the extension joins the board.
        auto extension = InstantiateAndCopyData<LevelContent>(std::type_index(typeid(reference)), info->ID());
        if (!extension) continue;
        extension->ApplyDesign(*info);
        AddExtension(extension);
    }
}

// Takes the fit by value, so the shift stays out of the caller's copy. Board 0 stays on the fitted
// spot and board 2 stands two distances to its right.
void Field::Place(FieldTransform placed) {
    // Boards of one level stand side by side.
    placed.position.x += DistanceBetweenFields * static_cast<float>(index_);
    if (!root) return;
    placed.Apply(*root);
    root->gameObject().setActive(true);
}

void Field::ColorChips() const {
    // Only the ordinary chip: a special chip keeps the colour and the sprite it took on joining.
    const auto* simpleChip = LevelContentTypes::Find("SimpleChip");
    if (!simpleChip) return;
    // Each ordinary chip sees the colours already chosen to its left and below.
    for (const int2 coordinate : ColoringOrder(*level)) {
        const auto* slot = slots->all.tryGet(coordinate);
        if (!slot || !*slot) continue;
        // The chip, not the cell's top content: a cover or an overlay may lie over it.
        const auto chips = (*slot)->GetAllContent<Chip>();
        if (!chips || chips->empty()) continue;
        const auto& chip = chips->front();
        // The types must be equal, so a class derived from the ordinary chip is left out too; a
        // dynamic_cast here would let it in.
        if (const auto& piece = *chip; std::type_index(typeid(piece)) == simpleChip->type) chip->InitializeColor();
    }
}

void Field::AddExtension(const std::shared_ptr<LevelContent>& extension) {
    if (auto gravitation = std::dynamic_pointer_cast<Gravitation>(extension)) {
        // The handler holds the board weakly, so the connection does not keep it alive. It is
        // connected before AddContent below, so a calculation that is signalled while the
        // gravitation joins is not missed.
        const std::weak_ptr<Field> self = std::static_pointer_cast<Field>(shared_from_this());
        onSlotsGravityCalculated_ =
            gravitation->OnSlotsGravityCalculated.connect([self](const std::shared_ptr<Gravitation>& calculated) {
                if (const auto field = self.lock()) field->OnSlotsGravityCalculated(calculated);
            });
        // The falling rules turn the generators' cells and the portals by it.
        fieldContext->SetArgument<Gravitation>(gravitation);
    }
    AddContent(extension);
}

void Field::OnSlotsGravityCalculated(const std::shared_ptr<Gravitation>& gravitation) {
    // Disconnecting first makes this a one-time handler: the hints and directions are copied from
    // the first calculation, and later ones do not reach the board through this connection.
    onSlotsGravityCalculated_.disconnect();
    GravityHints.clear();
    if (slots && slots->slotsBody)
        for (const auto& [coordinate, body] : slots->slotsBody->SlotReferences)
            if (body) GravityHints.push_back(body->GravityHint);
    GravityDirections.clear();
    if (gravitation && gravitation->Info())
        for (const auto& [coordinate, direction] : gravitation->Info()->directions)
            GravityDirections.insert_or_assign(coordinate, direction);
}

void Field::Start() {
    if (const auto found = fieldContext->Get<LevelGameplay>()) found->Start();
}

void Field::InitializeAsActive() {
    // Clicks are read relative to one root per space, so among boards that share a space the last
    // one to call this takes over.
    if (owner) owner->clickables.SetCoordinateSystem(root);
}

// Without an interaction layer every slot is interactable. With a layer but no level, none is,
// because the layer cannot be asked.
bool Field::IsInteractable(const Slot& slot) const {
    if (!interactionLayer) return true;
    return level && interactionLayer->Contains(*level, slot.coordinate);
}

std::shared_ptr<Slot> Field::CreateSlot(const SlotInfo& info) {
    std::shared_ptr<Slot> slot;
    if (_instantiator && _instantiator->derivesFrom<Slot>(std::type_index(typeid(Slot))))
        slot = _instantiator->instantiate<Slot>(std::type_index(typeid(Slot)));
    else
        slot = std::make_shared<Slot>();
    slot->coordinate = info.coordinate;
    // The half cell puts the position at the cell's centre: coordinate (2, 0) gives 2.5 and 0.5
    // times Slot::Offset.
    slot->SetPosition({(static_cast<float>(info.coordinate.X()) + 0.5f) * Slot::Offset,
                       (static_cast<float>(info.coordinate.Y()) + 0.5f) * Slot::Offset});
    slot->BlockingType = info.BlockingType;
    if (slots) slots->all.insert_or_assign(slot->coordinate, slot);
    // Explode keeps raw slot pointers. Replacing a slot at an existing coordinate leaves the
    // table's size unchanged, so this count is what tells Explode that its list is out of date.
    ++tableWrites_;
    AddContent(slot);
    return slot;
}

// Each placed item's prototype decides the class to create, and its design is applied over the
// loaded data. The content joins the board before the slot, so it already has its space, field and
// random source when the slot receives it.
void Field::FillSlot(const std::shared_ptr<Slot>& slot, const SlotInfo& info) {
    if (!slot) return;
    for (const auto& placed : info.Content()) {
        if (!placed) continue;
        const auto reference = SlotInfo::ReferenceOf(*placed);
        if (!reference) continue;
        const auto& prototype = *reference;
        auto content = InstantiateAndCopyData<SlotContent>(std::type_index(typeid(prototype)), placed->ID());
        if (!content) continue;
        content->ApplyDesign(*placed);
        platform::Vector2 position = slot->position();
        // A content that covers several cells is moved from the slot's centre by the centre of its
        // shape; one without a shape stays on the slot.
        if (auto* big = dynamic_cast<IBigSlotContent*>(content.get()))
            if (const auto shape = big->GetBigShape()) position = position + shape->GetCenterPosition();
        content->SetPosition(position);
        AddContent(content);
        slot->AddContent(content, false);
    }
}

// Does nothing for null or when the context refuses the content. The space and field are set
// before the callbacks run, so those can use them, and the content is enabled only after it has
// been announced.
void Field::AddContent(const std::shared_ptr<LevelContent>& content) {
    if (!content || !fieldContext->Add(content, true)) return;
    content->space = space;
    content->field = std::static_pointer_cast<Field>(shared_from_this());
    // Each content's random source is drawn from the board's, so for a given seed the order of
    // joining decides which content gets which sequence. Changing the order of the BuildStage
    // steps therefore changes how a seeded level plays.
    content->SetRandom(random().NewRandom());
    content->OnChangeSimulation(simulation_);
    if (puzzleSpace) puzzleSpace->OnAddItemToSpace(*content);
    if (space) content->OnAddToSpace(*space);
    if (space) space->onAddItem.raise(*content);
    content->SetEnabled(true);
    if (root && content->body()) {
        platform::Transform& body = content->body()->gameObject().transform();
        body.setParent(root.get(), false);
        ResetLocal(body);
    }
}

// Undoes AddContent in reverse: disabled first, told that it is leaving while its space is still
// set, then taken out of the context. A content that belongs to another space is left untouched.
void Field::RemoveContent(LevelContent& content) {
    if (content.space != space) return;
    content.SetEnabled(false);
    if (space) content.OnRemoveFromSpace(*space);
    fieldContext->Remove(&content);
    content.space = nullptr;
    content.field.reset();
}

bool Field::GetTransform(FieldTransform& result, const IFieldArea* area) const {
    result = FieldTransform{};
    if (!Alive(slots)) return false;
    // The given area counts only while it is active and enabled; otherwise the controller's area
    // is used. On failure the result is already reset to its defaults, so callers must look at the
    // return value.
    const IFieldArea* used = area && area->IsActiveAndEnabled() ? area : nullptr;
    if (!used && _controller) used = _controller->fieldRect.get();
    if (!used || !level) return false;

    const platform::Rect rect = used->WorldRect();
    const auto corners = used->WorldCorners();
    const float m = _controller ? _controller->fieldAreaCalculationMultiplier : 0.25f;
    const float w = static_cast<float>(level->width());
    const float h = static_cast<float>(level->height());
    const platform::Rect edge = slots->edge;

    // The margin m is added on both sides. With an Offset of 1, m of 0.25 and a 10 by 10 area, a
    // board of 8 by 9 cells gives 10 / 8.5 = 1.176 across and 10 / 9.5 = 1.053 up. The smaller one
    // is taken, so the board fits both ways.
    const float sx = (corners[2].x - corners[0].x) / (2.0f * m + Slot::Offset * w);
    const float sy = (corners[2].y - corners[0].y) / (2.0f * m + Slot::Offset * h);
    result.scale = std::min(sx, sy);
    // Brings the scaled centre of the grid onto the centre of the area. With the area centred on
    // (0, 0), a grid centre of (4, 4.5) and a scale of 1.053, the position is about (-4.21,
    // -4.74).
    result.position = platform::Vector2(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f) -
                      platform::Vector2(edge.x + edge.width / 2.0f, edge.y + edge.height / 2.0f) * result.scale;
    return true;
}

platform::Routine Field::Move(FieldTransform target, float duration, EasingFunctions::Easing easing) {
    const auto self = std::static_pointer_cast<Field>(shared_from_this());
    const auto locker = processLocker();
    while (animate || (locker && locker->IsProcessing())) co_yield nullptr;
    // Checked again after the wait, since the root may have gone in the meantime. The start is
    // read from the root only now, so a move that waited for another one begins where that one
    // ended.
    if (!root) co_return;

    FieldTransform current;
    current.position = platform::Vector2(root->position().x, root->position().y);
    current.scale = root->localScale().x;
    // Held for the whole animation; released however the routine ends.
    std::optional<ProcessLocker::Process> process;
    if (locker) process = locker->Lock();
    animate = true;
    // The destructor clears the flag even if the routine is destroyed halfway; otherwise later
    // moves would wait forever. Locals are destroyed in reverse order, so self, declared first,
    // still keeps the board alive when the flag is written.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clearAnimate{animate};

    float t = 0.0f;
    while (t < 1.0f) {
        const float eased = EasingFunctions::Ease(t, easing);
        FieldTransform step;
        step.position = current.position + (target.position - current.position) * brintel::QMath::Clamp01(eased);
        step.scale = brintel::QMath::Lerp(current.scale, target.scale, eased);
        if (root) step.Apply(*root);
        co_yield nullptr;
        const float delta = space && space->time ? space->time->Delta : 0.0f;
        // With a duration of 0.25 and a Delta of 0.125 the steps are drawn at t = 0 and 0.5, and
        // then the loop ends. A duration of zero ends it after one frame. The loop never draws t =
        // 1, so the target is applied exactly after it.
        t += duration > 0.0f ? delta / duration : 1.0f;
    }
    if (root) target.Apply(*root);
}

platform::Routine Field::Showing() {
    const auto self = std::static_pointer_cast<Field>(shared_from_this());
    _isShowAnimationPlaying = true;
    if (const auto locker = processLocker()) {
        auto unlocked = locker->WaitUnlock();
        co_yield unlocked;
    }
    // Shrinks the board to nothing so that it is not seen at its old place while the area is
    // awaited.
    if (root) {
        root->setPosition(platform::Vector3());
        root->setLocalScale(platform::Vector3());
    }
    auto fitted = std::make_shared<FieldTransform>();
    auto waiting = WaitTransform(fitted, "Showing");
    co_yield waiting;
    // Boards other than the first slide in from one distance to the right. Board 0 skips this and
    // is still at zero scale here; the OnUIRectChanged call near the end is what gives it its size
    // and place.
    if (index_ != 0 && root) {
        FieldTransform start = *fitted;
        start.position.x += DistanceBetweenFields;
        start.Apply(*root);
        auto moving = Move(*fitted, 0.3f, EasingFunctions::Easing::InCubic);
        co_yield moving;
    }
    GPBoosterField::CurrentField = self;
    if (_controller && _controller->fieldRect) {
        // The area is shared through the controller, so the previous listeners are dropped before
        // this board adds its own. The connection is released and no handle is kept, which is why
        // clearing the whole signal is the way to remove it.
        ClearAreaListeners();
        std::weak_ptr<Field> weak = self;
        _controller->fieldRect->onChanged
            .connect([weak] {
                if (const auto field = weak.lock()) field->OnUIRectChanged();
            })
            .release();
    }
    OnUIRectChanged();
    _isShowAnimationPlaying = false;
}

platform::Routine Field::Hiding(platform::Vector3 direction) {
    const auto self = std::static_pointer_cast<Field>(shared_from_this());
    if (const auto locker = processLocker()) {
        auto unlocked = locker->WaitUnlock();
        co_yield unlocked;
    }
    auto fitted = std::make_shared<FieldTransform>();
    auto waiting = WaitTransform(fitted, "Hiding");
    co_yield waiting;
    // Must come before the move: once the board has left, a change of the area would otherwise
    // snap it back into view. The direction counts in board distances, so (-1, 0, 0) goes one to
    // the left, and its z is ignored.
    ClearAreaListeners();
    FieldTransform target = *fitted;
    target.position = target.position + platform::Vector2(direction.x, direction.y) * DistanceBetweenFields;
    auto moving = Move(target, 0.25f, EasingFunctions::Easing::InCubic);
    co_yield moving;
}

platform::Routine Field::RefreshPositionSmooth() {
    const auto self = std::static_pointer_cast<Field>(shared_from_this());
    auto fitted = std::make_shared<FieldTransform>();
    auto waiting = WaitTransform(fitted, "RefreshPositionSmooth");
    co_yield waiting;
    auto moving = Move(*fitted, 1.0f, EasingFunctions::Easing::InOutQuad);
    co_yield moving;
}

void Field::OnUIRectChanged() {
    // A running Move rewrites the transform every frame, so a change of the area during it is not
    // applied here.
    if (animate || !root) return;
    FieldTransform fitted;
    if (GetTransform(fitted)) fitted.Apply(*root);
}

void Field::ClearAreaListeners() const {
    if (_controller && _controller->fieldRect) _controller->fieldRect->onChanged.clear();
}

void Field::ReadCellToPush(PushCell& kept, const BoardVersion* counter) {
    const Slot& slot = *kept.slot;
    kept.chip = nullptr;
    kept.pushed = nullptr;
    if (const SlotContent* current = slot.CurrentContent()) {
        // Only a chip with a push is measured: the walk then asks only whether there is a chip.
        if (IChipImpulse* pushed = current->kinds().impulse) {
            kept.chip = current->kinds().chip;
            if (kept.chip) kept.pushed = pushed;
        }
    }
    // A cell that does not stamp itself with this count says nothing of its changes: it is read on
    // every explosion (any stamp reaches 0).
    const bool stamped = counter != nullptr && slot.boardVersion() == counter;
    // With a content count of 7 this becomes 8: a cell stamped 7 or lower keeps the pointers read
    // here, and one stamped 8 or higher is read again.
    kept.readAgainFrom = stamped ? counter->contents() + 1 : 0;
}

void Field::ListCellsToPush(const BoardVersion* counter) {
    PushCells& kept = pushCells_;
    kept.cells.clear();
    for (const auto& [coordinate, slot] : std::as_const(slots->all))
        if (slot) kept.cells.push_back(PushCell{slot.get()});
    // These five values are the ones Explode compares to decide whether the list still matches the
    // table. The list holds raw pointers, so any new way of writing the table must change at least
    // one of them.
    kept.counter = counter;
    kept.board = slots.get();
    kept.tableWrites = tableWrites_;
    kept.tableSize = slots->all.size();
    kept.tableExtent = slots->all.end().slot();
    kept.unchangedAt = 0;
    kept.alwaysChecked.clear();
}

namespace {

// Whether a chip at this offset is within reach along both axes. Most chips of a walk are out of
// reach along the first (eight in nine of the cells lie in another column, or another row,
// whatever the walk's order); a position that is no number is measured, as it always was.
[[gnu::always_inline]] inline bool WithinReach(platform::Vector2 offset, float reach) {
    // Written as "not greater" because a comparison with a NaN is false: the negation lets such an
    // offset through, whereas "less or equal" would drop it.
    return !(std::fabs(offset.x) > reach) && !(std::fabs(offset.y) > reach);
}

// Pushes the chip when it stands inside the rim: the measure and the push are out of the walk.
[[gnu::noinline]] void PushWithin(IChipImpulse& pushed, platform::Vector2 offset, const ExplosionParameters& parameters,
                                  float radius) {
    const float distance = offset.magnitude();
    if (distance > radius) return;
    const float falloff = (radius - distance) / radius;
    // The offset is not normalised, so the push is zero at the centre as well as at the rim. With
    // a radius of 2, a force of 4 and an offset of (1, 0), the falloff is 0.5, its square 0.25,
    // and the push (1, 0).
    pushed.AddImpuls(offset * parameters.force * (falloff * falloff));
}

}  // namespace

// Handles a cell during a temporary swap: it reads the current content directly and leaves the
// entry's kept pointers alone. The cell's index is noted so that the quick walk checks it again
// next time.
void Field::PushShown(const PushCell& entry, const Blast& blast, Notes notes) {
    if (notes.list) notes.list->push_back(static_cast<size_t>(&entry - notes.first));
    const SlotContent* current = entry.slot->CurrentContent();
    if (!current) return;
    const Chip* chip = current->kinds().chip;
    IChipImpulse* pushed = current->kinds().impulse;
    if (!chip || !pushed) return;
    const platform::Vector2 offset = chip->position() - blast.center;
    if (WithinReach(offset, blast.reach)) PushWithin(*pushed, offset, *blast.parameters, blast.radius);
}

[[gnu::always_inline]] inline void Field::PushCheckedCell(PushCell& entry, const Blast& blast,
                                                          const BoardVersion* counter, Notes notes) {
    const Slot* slot = entry.slot;
    if (slot->IsTempSwapOn()) [[unlikely]] {
        PushShown(entry, blast, notes);
        return;
    }
    // A cell read on every walk is always past its stamp: it is noted here.
    if (slot->changedAt() >= entry.readAgainFrom) [[unlikely]] {
        ReadCellToPush(entry, counter);
        if (entry.readAgainFrom == 0 && notes.list) notes.list->push_back(static_cast<size_t>(&entry - notes.first));
    }
    const Chip* chip = entry.chip;
    if (!chip) return;
    const platform::Vector2 offset = chip->position() - blast.center;
    if (WithinReach(offset, blast.reach)) [[unlikely]]
        PushWithin(*entry.pushed, offset, *blast.parameters, blast.radius);
}

// Walks the cells on their kept pointers and returns how many it handled. With 6 cells and index 3
// in the checked list, it runs through 0 to 2, checks 3, runs through 4 and 5 and returns 6. The
// list must be ascending, which holds because a full walk makes its notes in order.
size_t Field::PushUnchanged(const Blast& blast, const BoardVersion& counter) {
    const uint64_t seen = counter.value();
    // A push that keeps the count writes none of what the walk reads: the walk's bounds and the
    // blast are held in locals, and the loop is a load of each chip's position.
    PushCell* const first = pushCells_.cells.data();
    PushCell* const last = first + pushCells_.cells.size();
    const std::vector<size_t>& checked = pushCells_.alwaysChecked;
    const platform::Vector2 center = blast.center;
    const float reach = blast.reach;
    PushCell* at = first;
    for (size_t next = 0;; ++next) {
        PushCell* const stop = next < checked.size() ? first + checked[next] : last;
        for (; at < stop; ++at) {
            const Chip* chip = at->chip;
            if (!chip) continue;
            const platform::Vector2 offset = chip->position() - center;
            if (!WithinReach(offset, reach)) [[likely]]
                continue;
            PushWithin(*at->pushed, offset, *blast.parameters, blast.radius);
            // A changed count means that the kept pointers of later cells may be stale, so the
            // walk stops and returns the next index, from which Explode goes on with full checks.
            if (counter.value() != seen) [[unlikely]]
                return static_cast<size_t>(at - first) + 1;
        }
        if (stop == last) return static_cast<size_t>(last - first);
        // Empty notes are passed because the list they would be added to is the one being read in
        // this loop.
        PushCheckedCell(*stop, blast, &counter, Notes{});
        if (counter.value() != seen) [[unlikely]]
            return static_cast<size_t>(stop - first) + 1;
        at = stop + 1;
    }
}

void Field::Explode(platform::Vector2 center, const ExplosionParameters* parameters) {
    if (!parameters || !simulation_ || !simulation_->AllowEffects() || !slots) return;
    const float radius = parameters->radius * Slot::Offset;
    if (radius <= 0.0f) return;
    // Farther than this along either axis is out of reach whatever the rounding of the distance.
    const Blast blast{center, radius, radius * 1.0001f, parameters};
    const BoardVersion* counter = fieldContext ? fieldContext->version().get() : nullptr;
    PushCells& kept = pushCells_;
    if (kept.counter != counter || kept.board != slots.get() || kept.tableWrites != tableWrites_ ||
        kept.tableSize != slots->all.size() || kept.tableExtent != slots->all.end().slot())
        ListCellsToPush(counter);
    const uint64_t before = counter ? counter->value() : 0;
    size_t from = 0;
    // The quick walk is allowed only when the count equals the one recorded after a full walk. If
    // it covers every cell the explosion is done; otherwise the loop below continues from where it
    // stopped, without pushing the earlier chips twice.
    if (counter && kept.unchangedAt == before) {
        from = PushUnchanged(blast, *counter);
        if (from == kept.cells.size()) return;
    }
    // Each cell is checked as it comes: a push that changed a cell (none does today) stamps it, and
    // it is read again as it now is; a chip a push moved is measured where it stands then. A push
    // does not write the table.
    const bool whole = from == 0;
    if (whole) kept.alwaysChecked.clear();
    // An explosion set off by a push of this walk (none is today) makes its own notes: this walk's
    // are then not kept.
    const uint64_t walk = ++kept.walks;
    PushCell* const first = kept.cells.data();
    PushCell* const last = first + kept.cells.size();
    std::vector<size_t>* const notes = whole ? &kept.alwaysChecked : nullptr;
    for (PushCell* at = first + from; at < last; ++at) PushCheckedCell(*at, blast, counter, Notes{notes, first});
    // Recorded only after a walk over all cells, with no other walk begun inside it and the count
    // unmoved. If the count was 12 before and after, the next explosion at 12 takes the quick
    // walk; in other cases 0 is stored.
    kept.unchangedAt = whole && kept.walks == walk && counter && counter->value() == before ? before : 0;
}

void Field::Highlight(const std::vector<std::shared_ptr<Slot>>& lit, const std::shared_ptr<Slot>& center,
                      ItemColorInfo color) {
    if (!simulation_ || !simulation_->AllowEffects() || !gameplay || gameplay->slotHighlighter.empty()) return;
    if (!_effectCreator || !center) return;
    // The slots to light, the centre and the colour travel with the effect as a callback, and the
    // effect itself appears at the centre slot.
    EffectCreator::Callbacks callbacks{std::make_shared<SlotHighlighterLogicProvider::Callback>(lit, center, color)};
    _effectCreator->Emit(*this, gameplay->slotHighlighter, center->position(), std::move(callbacks));
}

// The text is taken by value because the routine can run after the caller's string is gone.
// Without a clock there is no wait, and the label is hidden again at once.
platform::Routine Field::Feedback(std::string text) {
    const auto self = std::static_pointer_cast<Field>(shared_from_this());
    const auto label = _controller ? _controller->feedback : nullptr;
    if (!label) co_return;
    label->SetActive(true);
    label->SetText(text);
    if (space && space->time) {
        auto waiting = space->time->Wait(1.0f);
        co_yield waiting;
    }
    label->SetActive(false);
}

void Field::SetSimulation(std::shared_ptr<PuzzleSimulation> value) {
    // Stored before the contents are told. Contents that join later get the current simulation
    // from AddContent, so both early and late ones learn of it.
    simulation_ = std::move(value);
    for (const auto& sensitive : fieldContext->GetAll<IPuzzleSimulationSensitive>())
        sensitive->OnChangeSimulation(simulation_);
}

void Field::ForceUpdate() {
    // The clock moves first, so the board's routines see the new time in this step. The step comes
    // on top of the one that Updating makes each frame.
    if (space && space->time) space->time->Update();
    core_->Update(CoroutineCore::Loop::Update);
}

area Field::Area() const { return level ? level->Area() : area(); }

void Field::OnKill() {
    GameEntity::OnKill();
    // The board's routines are cleared before its contents are destroyed, so none of them can
    // resume on a context that has been torn down.
    core_->Clear();
    // The context holds the board among its arguments: destroying it kills the board's contents
    // and lets the board go.
    if (fieldContext) fieldContext->Destroy();
}

void Field::OnRemoveFromSpace(Space& left) {
    GameEntity::OnRemoveFromSpace(left);
    if (fieldContext) fieldContext->Destroy();
    // Bodies were parented under this root by AddContent, so they go with it. The area's listeners
    // are dropped as well, since the board no longer has a place to fit.
    if (root) root->gameObject().destroy();
    ClearAreaListeners();
}

}  // namespace ombrix::gameplay::match3
