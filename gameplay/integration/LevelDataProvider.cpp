/*
 * Gathers a level's collection goals and hands them out per field or merged by main type. Counting
 * and merging sit in the base class on top of two GetGoals overloads; the game provider answers
 * them from the contexts of live boards, the map provider by building goals from the level's
 * extension records. The merged list is filled by the first query that finds a goal and reused
 * from then on, so Construct has to come before any query.
 */
#include "gameplay/integration/LevelDataProvider.h"

#include <string_view>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/LevelContentData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/goals/CollectorItemGoals.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;

// The main type is read before the pointer is moved into Add. The first goal fixes the type, and
// as goals are only ever added, the list is never empty and front() below is valid.
MergedMissionEntry::MergedMissionEntry(std::shared_ptr<m3::CollectionGoal> first) {
    mainType_ = first->GetMainType();
    Add(std::move(first));
}

// The count is taken once, at this moment: goals of 10 and 5 give 15, and a later change to a
// goal's count does not reach the sum.
void MergedMissionEntry::Add(std::shared_ptr<m3::CollectionGoal> goal) {
    amount_ += goal->count;
    goals_.push_back(std::move(goal));
}

std::string MergedMissionEntry::GetSubType() { return goals_.front()->GetSubType(); }

// Asked of the goals on each call, so unlike the amount this follows play.
bool MergedMissionEntry::IsMissionCompleted() {
    for (const auto& goal : goals_)
        if (!goal->IsMissionCompleted()) return false;
    return true;
}

std::optional<platform::Sprite> MergedMissionEntry::GetSprite() { return goals_.front()->GetSprite(); }

void Match3LevelDataProvider::Construct(std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier) {
    _scriptableLevelDataCarrier = std::move(carrier);
}

int32_t Match3LevelDataProvider::LevelNumber() const {
    const auto& carrier = _scriptableLevelDataCarrier;
    return carrier && carrier->Data ? carrier->Data->LevelNumber : 0;
}

// The index is judged against the level's fields: a field without goals below the last index
// has 0 goals, not "no such field".
int32_t Match3LevelDataProvider::GetMissionsCount(int32_t fieldIndex) {
    const auto& carrier = _scriptableLevelDataCarrier;
    if (!carrier || !carrier->Data) return -1;
    // With three fields and goals on 0 and 2 only, index 1 goes on to count 0 while index 3 gives
    // -1.
    if (fieldIndex < 0 || fieldIndex >= carrier->Data->FieldCount()) return -1;
    int32_t count = 0;
    for (const auto& [index, goal] : GetGoals())
        if (index == fieldIndex) ++count;
    return count;
}

// Counts kinds, not goals: two fields that want the same main type add one here, but one each in
// the per-field count.
int32_t Match3LevelDataProvider::GetMissionsCount() { return static_cast<int32_t>(GetDistinctGoals().size()); }

MissionEntries Match3LevelDataProvider::GetMissionEntries() {
    const auto& merged = GetDistinctGoals();
    return MissionEntries(merged.begin(), merged.end());
}

std::optional<MissionEntries> Match3LevelDataProvider::GetMissionEntries(int32_t fieldIndex) {
    auto goals = GetGoals(fieldIndex);
    if (!goals) return std::nullopt;
    return MissionEntries(goals->begin(), goals->end());
}

bool Match3LevelDataProvider::IsCollectorGoal(const m3::CollectionGoal& goal) {
    return dynamic_cast<const m3::CollectorItemGoal*>(&goal) != nullptr;
}

const std::vector<std::shared_ptr<MergedMissionEntry>>& Match3LevelDataProvider::GetDistinctGoals() {
    // Emptiness doubles as the not-made-yet mark: a call that finds no goals leaves the list to be
    // tried again next time.
    if (!_distinctGoals.empty()) return _distinctGoals;
    for (const auto& [index, goal] : GetGoals()) {
        if (!goal || IsCollectorGoal(*goal)) continue;
        const std::string type = goal->GetMainType();
        bool merged = false;
        // Goals A 10, B 5 and A 7 in that order give the entries A 17 and B 5, in order of first
        // appearance.
        for (const auto& entry : _distinctGoals) {
            if (entry->GetMainType() != type) continue;
            entry->Add(goal);
            merged = true;
            break;
        }
        if (!merged) _distinctGoals.push_back(std::make_shared<MergedMissionEntry>(goal));
    }
    return _distinctGoals;
}

// Construct is not virtual: called through the base type, it would leave the field carrier unset
// and GetGoals() without pairs.
void Match3LevelDataProviderGame::Construct(std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier,
                                            std::shared_ptr<FieldDataCarrier> fieldDataCarrier) {
    Match3LevelDataProvider::Construct(std::move(carrier));
    _fieldDataCarrier = std::move(fieldDataCarrier);
}

// The field in play is the one the level flow chose; before it chose one, the space's.
std::optional<Match3LevelDataProvider::Goals> Match3LevelDataProviderGame::GetGoals(int32_t) {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    const auto field = data && data->CurrentField ? data->CurrentField : m3::PuzzleSpace::CurrentField();
    if (!field || !field->gameplay || !field->fieldContext) return std::nullopt;
    // Not filtered by IsCollectorGoal, unlike the pairs of the other overload.
    return field->fieldContext->GetAll<m3::CollectionGoal>();
}

std::vector<Match3LevelDataProvider::GoalPair> Match3LevelDataProviderGame::GetGoals() {
    std::vector<GoalPair> pairs;
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    if (!data) return pairs;
    for (const auto& field : data->AllFields) {
        if (!field || !field->fieldContext) continue;
        // The pair carries the field's own index rather than its place in AllFields, so skipped
        // fields shift nothing.
        for (const auto& goal : field->fieldContext->GetAll<m3::CollectionGoal>())
            if (!IsCollectorGoal(*goal)) pairs.emplace_back(field->Index(), goal);
    }
    return pairs;
}

namespace {

// The goals whose items go to a collector obstacle.
constexpr std::string_view CollectorGoalIds[] = {"ColoredCollectionGoalForCollectorItem",
                                                 "ContentCollectionGoalForCollectorItem"};

bool IsCollectorGoalRecord(const std::string& referenceID) {
    for (const auto id : CollectorGoalIds)
        if (referenceID == id) return true;
    return false;
}

}  // namespace

void Match3LevelDataProviderMap::Construct(std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier,
                                           std::shared_ptr<platform::Instantiator> instantiator,
                                           std::shared_ptr<m3::GameplayPrefabsContainer> gameplayPrefabsContainer,
                                           std::shared_ptr<m3::GameplayItemCreator> gameplayItemCreator) {
    Match3LevelDataProvider::Construct(std::move(carrier));
    Instantiator = std::move(instantiator);
    GameplayPrefabsContainer = std::move(gameplayPrefabsContainer);
    GameplayItemCreator = std::move(gameplayItemCreator);
}

std::optional<Match3LevelDataProvider::Goals> Match3LevelDataProviderMap::GetGoals(int32_t fieldIndex) {
    if (!_scriptableLevelDataCarrier || !_scriptableLevelDataCarrier->Data) return std::nullopt;
    Goals goals;
    // Each call builds the goals of every field anew and keeps those of one, so two calls give
    // different objects. An index outside the level gives an empty list, not none.
    for (auto& [index, goal] : GetGoals())
        if (index == fieldIndex) goals.push_back(std::move(goal));
    return goals;
}

std::vector<Match3LevelDataProvider::GoalPair> Match3LevelDataProviderMap::GetGoals() {
    std::vector<GoalPair> pairs;
    const auto level = _scriptableLevelDataCarrier ? _scriptableLevelDataCarrier->Data : nullptr;
    if (!level || !GameplayPrefabsContainer || !GameplayItemCreator) return pairs;
    for (int32_t index = 0; index < level->FieldCount(); ++index) {
        const auto& field = level->FieldsData[static_cast<size_t>(index)];
        if (!field.extensionsData) continue;
        for (const auto& record : *field.extensionsData) {
            if (record.referenceID.find("CollectionGoal") == std::string::npos) continue;
            // Both collector ids contain CollectionGoal and so pass the test above; they have to
            // be dropped by exact name here.
            if (IsCollectorGoalRecord(record.referenceID)) continue;
            std::shared_ptr<m3::dataholders::LevelContentData> data;
            if (!GameplayPrefabsContainer->TryGetData(record.referenceID, data) || !data) continue;
            auto goal = std::dynamic_pointer_cast<m3::CollectionGoal>(
                GameplayItemCreator->CreateItem(data->ReferenceType(), data->ID));
            if (!goal) {
                platform::Log::error("Match3LevelDataProviderMap: the goal record '" + record.referenceID +
                                     "' of field " + std::to_string(index) + " names no collection goal");
                continue;
            }
            // The record's values are applied before the goal leaves, since a merged entry reads
            // count only once, when the goal is added.
            auto design = std::make_shared<m3::ContentInfo>();
            design->Construct(Instantiator, GameplayPrefabsContainer);
            design->LoadData(record);
            goal->ApplyDesign(*design);
            pairs.emplace_back(index, std::move(goal));
        }
    }
    return pairs;
}

}  // namespace ombrix::gameplay::integration
