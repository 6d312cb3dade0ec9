#include "match3/rules/CountController.h"

#include <utility>

namespace ombrix::gameplay::match3 {

void CountController::OnGoalFound(int32_t countToCollect, int32_t alive, bool countsAll) {
    if (stoped) return;
    if (countsAll) {
        End();
        return;
    }
    budget = countToCollect - alive;
    // Enough items are already on the board: nothing more may come, and waiting for a
    // generated item to bring the budget down would never end it.
    if (budget <= 0) End();
}

void CountController::OnGenerated() {
    if (stoped) return;
    --budget;
    if (budget <= 0) End();
}

bool CountController::GetOrderToGenerate() {
    if (budget <= 0) return false;
    --budget;
    if (budget == 0) End();
    return true;
}

void CountController::OnOutOfBudget(std::function<void()> callback) {
    if (!callback) return;
    if (stoped) {
        callback();
        return;
    }
    _onOutOfBudget.push_back(std::move(callback));
}

void CountController::End() {
    if (stoped) return;
    stoped = true;
    auto callbacks = std::move(_onOutOfBudget);
    _onOutOfBudget.clear();
    for (const auto& callback : callbacks) callback();
}

}  // namespace ombrix::gameplay::match3
