/*
 * Announces a goal's count while it is in a space and supplies the reason for a loss. Joining the
 * space registers the goal with the UI refresher; leaving it, or destruction, unregisters it. A
 * flag keeps the two calls in pairs.
 */
#include "match3/rules/goals/LevelGoal.h"

#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/runtime/ui/UIRefresh.h"

namespace ombrix::gameplay::match3 {

LevelGoal::~LevelGoal() {
    // A goal killed with its board may never have left the space; the refresher must not keep it.
    if (refreshing_) UIRefresh::Remove(this);
}

void LevelGoal::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelExtension::LoadData(data);
    if (auto record = std::dynamic_pointer_cast<const dataholders::LevelGoalData>(data)) {
        failReason = record->FailReason;
        _levelGoalData = std::move(record);
    }
}

void LevelGoal::OnAddToSpace(Space& space) {
    LevelExtension::OnAddToSpace(space);
    if (!refreshing_) {
        UIRefresh::Add(this);
        refreshing_ = true;
    }
}

void LevelGoal::OnRemoveFromSpace(Space& space) {
    LevelExtension::OnRemoveFromSpace(space);
    if (refreshing_) {
        UIRefresh::Remove(this);
        refreshing_ = false;
    }
}

void LevelGoal::Refresh() {
    if (isCounterComplete) return;
    // The latch is set before the raise, so the completing count still goes out and later
    // refreshes return early.
    if (IsComplete()) isCounterComplete = true;
    if (!OnRemainingCountChanged.empty()) OnRemainingCountChanged.raise(MissionTypeCache(), GetCounterValue());
}

std::string LevelGoal::GetFailReason() {
    // A failed goal gives its reason even if it also counts as complete.
    if (IsFailed() || !IsComplete()) return failReason;
    return {};
}

}  // namespace ombrix::gameplay::match3
