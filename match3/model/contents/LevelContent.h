#pragma once
// The base of every object that lives on a board: cells, the grid, everything in a cell, the
// gameplay and its processors, extensions, goals, palettes and effects. Beyond the physical
// item of a space it carries a content id and the settings record it was loaded from, its
// board and the board's event hub and gameplay, the simulation it obeys, its animator, the
// variables a level may give a placed content, and the routines that hide and kill it.
//
// Routines of a content run on its board's scheduler, or on the global one when it has no
// board, with the default options in the per-frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/serialization/ISerializable.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "match3/model/field/PuzzleSimulation.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/space/SpacePhysicalItem.h"
#include "platform/base/BlockPool.h"
#include "platform/routine/Routine.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class AudioController;
class ContentInfo;
class ContentInfoVariable;
class Field;
class GameplayItemCreator;
class GameplayPrefabsContainer;
class LevelContentAnimator;
class LevelContentStorage;
class LevelEvents;
class LevelGameplay;

// A variable kind a content accepts: its class and how to make a default one.
struct VariableType {
    std::type_index type;
    std::shared_ptr<ContentInfoVariable> (*create)();

    template <class V>
    static VariableType Of() {
        return VariableType{std::type_index(typeid(V)),
                            []() -> std::shared_ptr<ContentInfoVariable> { return std::make_shared<V>(); }};
    }
    bool operator==(const VariableType& other) const { return type == other.type; }
};

// The C#-style full name of a record or content class, for diagnostics that name a type.
std::string ContentTypeFullName(const std::type_info& type);

class LevelContent : public SpacePhysicalItem,
                     public IPuzzleSimulationSensitive,
                     public brintel::serialization::ISerializable {
public:
    LevelContent();
    ~LevelContent() override;

    // The one prototype storage of the process, loaded on first use. The engine's one-time
    // set-up replaces it with one made through the container; nobody keeps the reference past
    // the call that asked for it, since a replacement ends the storage it named.
    static LevelContentStorage& storage();
    static void SetStorage(std::shared_ptr<LevelContentStorage> value);
    // The storage in force, or null before the first use; made by nothing.
    static std::shared_ptr<LevelContentStorage> CurrentStorage();
    // Back to a fresh storage made without an instantiator, as on first use.
    static void ResetStorage();
    // Counts the storage's replacements: what a cell learns once from the prototypes (the base
    // type a class files under) holds for one storage only, and is learnt again from the next.
    static uint64_t storageGeneration() { return storageGeneration_; }

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                   std::shared_ptr<match3::GameplayItemCreator> itemCreator,
                   std::shared_ptr<match3::AudioController> audioController);

    virtual const std::string& ID() const { return id_; }
    virtual void SetID(std::string value) { id_ = std::move(value); }
    void Serialize(brintel::serialization::Writer&) const override {}
    void Deserialize(const brintel::serialization::Reader&) override {}
    void OnChangeSimulation(const std::shared_ptr<PuzzleSimulation>& value) override;
    virtual bool visible() const { return enabled(); }
    virtual void HideAndKill();
    virtual platform::Routine HidingAndKill();
    virtual platform::Routine Hiding();
    virtual void Show();
    // The type under which a cell files the content.
    virtual std::type_index GetContentBaseType() const = 0;
    // The variable kinds the content accepts; a subclass adds its own after those of its base.
    virtual std::vector<VariableType> GetVariblesTypes() const { return {}; }
    virtual void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {}
    virtual void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data);
    // The short name a prototype takes from its record: a slot content keeps it (none when its
    // record is no slot content record); other contents have no short name.
    virtual void SetShortName(std::optional<std::string> value) {}

    void Hide();

    // One new default instance of every variable kind the content accepts.
    std::vector<std::shared_ptr<ContentInfoVariable>> EmitVariables() const;
    // Hands every variable of the placed content to SetupVariable, in order.
    void ApplyDesign(const ContentInfo& info);

    // The record as a K; false with a logged report when it is missing or of another kind.
    // The report names the declared type T, not the record's own type.
    template <class T, class K>
    static bool ValidateData(const std::shared_ptr<const T>& data, std::shared_ptr<const K>& result) {
        result.reset();
        if (!data) {
            ReportMissingData();
            return false;
        }
        // Answered by the record's class: every chip made in play loads one of a few records.
        result = CachedPointerCast<const K>(data);
        if (result) return true;
        ReportCastFailure(ContentTypeFullName(typeid(T)), ContentTypeFullName(typeid(K)));
        return false;
    }

    // Loaders of the shared sub-records, for subclasses' LoadData. The items only need the
    // fields named here.
    template <class Layered>
    static void LoadLayeredData(Layered& item, const dataholders::LayeredData& data) {
        item.layersCount = data.LayersCount;
        item.layerScoreReward = data.LayerScoreReward;
        item.layerDownEffect = data.LayerDownEffectPrefabName;
    }
    template <class Destroyable, class Content>
    static void LoadDestroyableData(Destroyable& item, Content& content, const dataholders::DestroyableData& data) {
        item.destroyingEffect = data.DestroyingEffectName;
        item.scoreReward = data.ScoreReward;
        content.destroyingDelay = data.DestroyingDelay;
    }
    // The same part for a content that keeps it itself: its effect through SetDestroyingEffect,
    // its score in the member `scoreReward` names, its delay; nothing when the record has none.
    template <class Content>
    static void LoadOwnDestroyableData(Content& content, int32_t& scoreReward,
                                       const std::shared_ptr<dataholders::DestroyableData>& data) {
        if (!data) return;
        content.SetDestroyingEffect(data->DestroyingEffectName);
        scoreReward = data->ScoreReward;
        content.destroyingDelay = data->DestroyingDelay;
    }
    template <class Item>
    static void LoadItemBreakHapticData(Item& item, const dataholders::ItemBreakHapticData& data) {
        item.BreakGameHapticSo = data.BreakGameHapticSo;
    }
    template <class Item>
    static void LoadItemDestroyHapticData(Item& item, const dataholders::ItemDestroyHapticData& data) {
        item.DestroyGameHapticSo = data.DestroyGameHapticSo;
    }
    template <class Item>
    static void LoadSpecialHapticData(Item& item, const dataholders::SpecialHapticData& data) {
        item.SpecialGameHapticSo = data.SpecialGameHapticSo;
    }
    template <class Item>
    static void LoadOnClickHapticData(Item& item, const dataholders::OnClickHapticData& data) {
        item.OnClickGameHapticSo = data.OnClickGameHapticSo;
    }

    // The board's scheduler, or the global one without a board.
    CoroutineCore& scheduler() const;
    CoroutineCore::RoutinePtr RunRoutine(platform::Enumerator routine) const;

    std::shared_ptr<LevelContentAnimator> lcAnimator;
    std::shared_ptr<LevelEvents> events;
    // The board's gameplay: it owns the board's parts, so they only point back at it.
    std::weak_ptr<LevelGameplay> gameplay;
    std::weak_ptr<Field> field;
    std::shared_ptr<PuzzleSimulation> simulation;

    std::shared_ptr<match3::GameplayPrefabsContainer> GameplayPrefabsContainer;
    std::shared_ptr<platform::Instantiator> Instantiator;
    std::shared_ptr<match3::GameplayItemCreator> GameplayItemCreator;
    std::shared_ptr<match3::AudioController> AudioController;

    const std::shared_ptr<const dataholders::LevelContentData>& data() const { return _data; }
    std::string ClassName() const override { return "LevelContent"; }

    // Public here: the board adds and removes its contents.
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnKill() override;

private:
    static void ReportMissingData();
    static void ReportCastFailure(const std::string& declared, const std::string& wanted);
    static platform::Routine Blinking(std::weak_ptr<LevelContent> self);
    // A blink's scheduler leaves it paused, unasked, until its wait ends: whatever ends the wait
    // before that (a kill, a hide or show, a change of space) wakes the content's blinks.
    void WakeBlinks();

    // The content's running blinks (most often one; a hide and show within one frame leave the
    // earlier one running beside the new one until it sees the change).
    std::vector<std::weak_ptr<CoroutineCore::Routine>, platform::PoolAllocator<std::weak_ptr<CoroutineCore::Routine>>>
        blinks_;

    inline static uint64_t storageGeneration_ = 0;
    std::string id_;
    std::shared_ptr<const dataholders::LevelContentData> _data;
};

}  // namespace ombrix::gameplay::match3
