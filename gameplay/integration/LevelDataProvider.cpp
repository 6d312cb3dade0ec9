#include "gameplay/integration/LevelDataProvider.h"

#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/rules/CollectionGoal.h"
#include "match3/rules/CollectorItemGoals.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::integration {

namespace m3 = ombrix::gameplay::match3;

MergedMissionEntry::MergedMissionEntry(std::shared_ptr<m3::CollectionGoal> first) {
    mainType_ = first->GetMainType();
    Add(std::move(first));
}

void MergedMissionEntry::Add(std::shared_ptr<m3::CollectionGoal> goal) {
    amount_ += goal->count;
    goals_.push_back(std::move(goal));
}

std::string MergedMissionEntry::GetSubType() { return goals_.front()->GetSubType(); }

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
    if (fieldIndex < 0 || fieldIndex >= carrier->Data->FieldCount()) return -1;
    int32_t count = 0;
    for (const auto& [index, goal] : GetGoals())
        if (index == fieldIndex) ++count;
    return count;
}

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
    if (!_distinctGoals.empty()) return _distinctGoals;
    for (const auto& [index, goal] : GetGoals()) {
        if (!goal || IsCollectorGoal(*goal)) continue;
        const std::string type = goal->GetMainType();
        bool merged = false;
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
    return field->fieldContext->GetAll<m3::CollectionGoal>();
}

std::vector<Match3LevelDataProvider::GoalPair> Match3LevelDataProviderGame::GetGoals() {
    std::vector<GoalPair> pairs;
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    if (!data) return pairs;
    for (const auto& field : data->AllFields) {
        if (!field || !field->fieldContext) continue;
        for (const auto& goal : field->fieldContext->GetAll<m3::CollectionGoal>())
            if (!IsCollectorGoal(*goal)) pairs.emplace_back(field->Index(), goal);
    }
    return pairs;
}

}  // namespace ombrix::gameplay::integration
