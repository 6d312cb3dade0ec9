#pragma once
// One board in play. The board owns its own context "LevelField", in which every part of it is
// found (layout, event hub, colour settings, gameplay, physics, generators, grid, cells, their
// contents and the board-wide extensions), its own routine scheduler (stepped once per frame
// from the space's scheduler), its simulation, and its scene root: it builds itself from its
// layout, fits itself into the screen's board area, moves in and out, and pushes chips away
// from explosions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/geometry/EasingFunctions.h"
#include "core/geometry/Side.h"
#include "core/geometry/area.h"
#include "core/geometry/int2.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/field/PuzzleSimulation.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/base/Event.h"
#include "platform/base/InsertionMap.h"
#include "platform/base/Vector.h"
#include "platform/di/Instantiator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class BoardVersion;
class Chip;
class Controller;
class EffectCreator;
class IChipImpulse;
class Gravitation;
class GravityHintUI;
class IFieldArea;
class Level;
class LevelGameplay;
class ProcessLocker;
class PresetColorSettings;
class PuzzleSpace;
class ScriptableLevel;
class Slot;
class SlotInfo;
class SlotLayerBase;
class Slots;
class Space;

// Whether a board is still moving into place (the in-level UI waits for it).
class IIsFieldChanging {
public:
    virtual ~IIsFieldChanging() = default;
    virtual bool IsFieldChanging() const = 0;
};

// The radius (in slots) and force of an explosion's push.
struct ExplosionParameters {
    float radius = 0.0f;
    float force = 0.0f;
};

class Field : public GameEntity, public ILiveContextHolder, public IIsFieldChanging {
public:
    struct FieldTransform {
        platform::Vector2 position;
        float scale = 0.0f;
        void Apply(platform::Transform& transform) const;
    };
    static constexpr float DistanceBetweenFields = 10.0f;
    // Frames a wait for the board area may take before it is reported (it goes on waiting).
    static constexpr int32_t TransformWaitReportFrames = 300;

    Field() = default;
    // A board of the puzzle space for one layout, as the board-building step makes it. The
    // layout keeps the seed the board chose, so a board built again from it plays the same.
    static std::shared_ptr<Field> Create(std::shared_ptr<platform::Instantiator> instantiator,
                                         std::shared_ptr<GameplayPrefabsContainer> prefabsContainer,
                                         std::shared_ptr<EffectCreator> effectCreator, std::shared_ptr<Level> layout,
                                         std::shared_ptr<PuzzleSpace> space, Controller* controller, int32_t index);
    // A bare board in any space, for contents that only need a board around them.
    static std::shared_ptr<Field> Create(const std::shared_ptr<Space>& space, int32_t index, int64_t seed);

    std::shared_ptr<LiveContext> GetContext() const override { return fieldContext; }
    bool IsFieldChanging() const override { return _isShowAnimationPlaying; }
    CoroutineCore& core() { return *core_; }
    int32_t Index() const { return index_; }

    // The build routine: the board's parts, cells and contents, then its place on screen.
    platform::Routine BuildStage();
    void Start();
    // The space's clicks are now read in this board's coordinates.
    void InitializeAsActive();
    bool IsInteractable(const Slot& slot) const;

    // Joins the content to the board; a content already in the board's context is left alone.
    void AddContent(const std::shared_ptr<LevelContent>& content);
    // Only for a content of this board's space.
    void RemoveContent(LevelContent& content);
    std::shared_ptr<Slot> CreateSlot(const SlotInfo& info);
    void FillSlot(const std::shared_ptr<Slot>& slot, const SlotInfo& info);

    // The board fitted into the area (the controller's board area when none is given or the
    // given one is off); false while the grid or the area does not exist.
    bool GetTransform(FieldTransform& result, const IFieldArea* area = nullptr) const;
    platform::Routine Move(FieldTransform target, float duration, EasingFunctions::Easing easing);
    platform::Routine Showing();
    platform::Routine Hiding(platform::Vector3 direction);
    platform::Routine RefreshPositionSmooth();
    void OnUIRectChanged();
    void Explode(platform::Vector2 center, const ExplosionParameters* parameters);
    void Highlight(const std::vector<std::shared_ptr<Slot>>& slots, const std::shared_ptr<Slot>& center,
                   ItemColorInfo color = ItemColorInfo::None());
    platform::Routine Feedback(std::string text);

    // Every part of the board that follows the simulation is told.
    void SetSimulation(std::shared_ptr<PuzzleSimulation> value);
    const std::shared_ptr<PuzzleSimulation>& simulation() const { return simulation_; }
    // One step of the space's time, then one of the board's own scheduler.
    void ForceUpdate();
    area Area() const;

    // An instance of the class made through the container as a T, loaded with the record of the
    // content id when it is a level content; none for a class the game does not know.
    template <class T>
    std::shared_ptr<T> InstantiateAndCopyData(std::type_index type, const std::string& contentId);
    template <class T>
    std::shared_ptr<T> InstantiateAndCopyData(std::string_view className, const std::string& contentId) {
        const LevelContentTypes::Entry* entry = LevelContentTypes::Find(className);
        return entry ? InstantiateAndCopyData<T>(entry->type, contentId) : nullptr;
    }

    // The coordinates of the layout's slot layouts in colouring order: column by column from the
    // left, bottom to top in each.
    static std::vector<int2> ColoringOrder(const Level& layout);

    std::shared_ptr<LiveContext> fieldContext;
    std::shared_ptr<LevelEvents> events;
    std::shared_ptr<Space> owner;
    std::shared_ptr<PuzzleSpace> puzzleSpace;
    std::shared_ptr<Level> level;
    std::shared_ptr<LevelGameplay> gameplay;
    std::shared_ptr<Slots> slots;
    platform::Ref<platform::Transform> root;
    bool complete = false;
    bool animate = false;
    std::shared_ptr<SlotLayerBase> interactionLayer;
    // The gravity arrows of the cells' bodies and the falling directions of the cells, both
    // taken once the board's gravitation has set the directions.
    std::vector<platform::Ref<GravityHintUI>> GravityHints;
    platform::InsertionMap<int2, Side> GravityDirections;
    platform::Event<> OnAddGravitation;
    platform::Event<> OnFieldInitialized;

    // Takes the hints and directions, once: the board stops listening to the gravitation.
    void OnSlotsGravityCalculated(const std::shared_ptr<Gravitation>& gravitation);

    std::string ClassName() const override { return "Field"; }

protected:
    void OnKill() override;
    void OnRemoveFromSpace(Space& space) override;

private:
    // The parts every board has: itself, its space and the space's time in its context.
    static std::shared_ptr<Field> NewBoard(const std::shared_ptr<Space>& space, int32_t index, int64_t seed);
    // Gives the board its event hub and simulation and starts stepping it from its space.
    void Launch();
    static platform::Routine Updating(std::weak_ptr<Field> self);
    // The steps of the build, in their order. The level record moves from the space to the board.
    std::shared_ptr<ScriptableLevel> TakeLevelRecord();
    // None when the container holds no maker of colour settings.
    std::shared_ptr<PresetColorSettings> AddColorSettings(const std::shared_ptr<ScriptableLevel>& record);
    // False, reported, when the board cannot be played.
    bool AddGameplay();
    bool AddPhysic();
    void AddGeneratorController();
    void CreateSlots();
    void SetPlayColorStrategy(const std::shared_ptr<PresetColorSettings>& colors);
    void AddExtensions();
    // Puts the board where it was fitted, beside the boards before it, and shows its root.
    void Place(FieldTransform placed);
    void CreateRoot();
    // Waits frame by frame until the board can be fitted; reports once when it takes long.
    platform::Routine WaitTransform(std::shared_ptr<FieldTransform> result, std::string_view operation);
    std::shared_ptr<ProcessLocker> processLocker() const;
    void CopyData(LevelContent& content, const std::string& contentId) const;
    static void ReportCastFailure(const std::string& from);
    std::shared_ptr<LevelContent> Emit(std::type_index type) const;
    void ClearAreaListeners() const;
    // Colours every ordinary chip, whatever lies over it in its cell.
    void ColorChips() const;
    // A board-wide extension joins the board; the gravitation is also the board's argument.
    void AddExtension(const std::shared_ptr<LevelContent>& extension);

    // What an explosion last read of each cell, in the table's walk order: the cell's current
    // content's chip and push (none for another content, or for a chip that cannot be pushed) and
    // from which stamp on the cell is read again. A cell stamped since (see Slot::changedAt) is
    // read again; a cell showing a trial swap is asked on every explosion, as is one that does not
    // stamp itself with the board's count (it is read again from stamp 0, that is always).
    // Landings explode on every fall, and between two of them only the few cells the chips moved
    // through change. The list is made again from the table when the table was written
    // (CreateSlot counts its writes: the table is none of the board's counts) or changed size.
    struct PushCell {
        const Slot* slot = nullptr;
        uint64_t readAgainFrom = 0;
        Chip* chip = nullptr;
        IChipImpulse* pushed = nullptr;
    };
    struct PushCells {
        const BoardVersion* counter = nullptr;
        const Slots* board = nullptr;
        uint64_t tableWrites = 0;
        size_t tableSize = 0;
        size_t tableExtent = 0;
        std::vector<PushCell> cells;
        // The board's count after the last walk over every cell in which it did not move (0: none).
        // While it stands no cell was stamped, none began or ended a trial swap and no content
        // joined or left: every entry names what its cell holds, and a walk asks only the chips
        // where they stand (their positions are read as they are: a chip of another count may
        // have moved unseen). Several landings of a frame often come with nothing moved between.
        uint64_t unchangedAt = 0;
        // The places of the cells that walk found showing a trial swap or stamping themselves with
        // another count: they are checked in full on every walk.
        std::vector<size_t> alwaysChecked;
        // How many walks over every cell began.
        uint64_t walks = 0;
    };
    // One explosion, as the walk's steps measure it.
    struct Blast {
        platform::Vector2 center;
        float radius = 0.0f;
        // Farther than this along either axis is out of reach whatever the rounding of the distance.
        float reach = 0.0f;
        const ExplosionParameters* parameters = nullptr;
    };
    // Reads the cell's entry afresh.
    static void ReadCellToPush(PushCell& kept, const BoardVersion* counter);
    // Where a walk over every cell notes the places of the cells to check in full on every walk
    // (none: no notes), and the list's first entry the places count from.
    struct Notes {
        std::vector<size_t>* list = nullptr;
        const PushCell* first = nullptr;
    };
    // The push of what a cell's trial swap shows, out of the walk: few cells show one.
    [[gnu::noinline]] static void PushShown(const PushCell& entry, const Blast& blast, Notes notes);
    // The cell checked in full: its trial swap, its stamp, its chip's push.
    static void PushCheckedCell(PushCell& entry, const Blast& blast, const BoardVersion* counter, Notes notes);
    // The walk while the board's count stands at unchangedAt: where it stopped, the place after a
    // push that moved the count, or the end.
    size_t PushUnchanged(const Blast& blast, const BoardVersion& counter);
    // The table's cells in walk order, each to be read at its first explosion.
    void ListCellsToPush(const BoardVersion* counter);
    uint64_t tableWrites_ = 0;
    PushCells pushCells_;

    std::shared_ptr<CoroutineCore> core_ = std::make_shared<CoroutineCore>();
    std::shared_ptr<PuzzleSimulation> simulation_;
    std::shared_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<GameplayPrefabsContainer> _prefabsContainer;
    std::shared_ptr<EffectCreator> _effectCreator;
    Controller* _controller = nullptr;
    int32_t index_ = 0;
    bool _isShowAnimationPlaying = false;
    platform::Connection onSlotsGravityCalculated_;
};

template <class T>
std::shared_ptr<T> Field::InstantiateAndCopyData(std::type_index type, const std::string& contentId) {
    static_assert(std::is_polymorphic_v<T>, "board parts are polymorphic");
    std::shared_ptr<T> instance;
    if (_instantiator && _instantiator->derivesFrom<T>(type)) {
        instance = _instantiator->instantiate<T>(type);
    } else if (const auto* entry = LevelContentTypes::Find(type)) {
        instance = std::dynamic_pointer_cast<T>(entry->create());
    }
    if (!instance) return nullptr;
    if (auto content = std::dynamic_pointer_cast<LevelContent>(instance))
        CopyData(*content, contentId);
    else
        ReportCastFailure(ContentTypeFullName(typeid(T)));
    return instance;
}

}  // namespace ombrix::gameplay::match3
