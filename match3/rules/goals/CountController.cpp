/*
 * Limits how many items of one content id are still emitted for its collection goal. Start waits
 * for the matching goal, and OnGoalFound turns the goal's demand, less the items alive, into a
 * budget. Granted orders and generated chips lower that budget until End stops the controller and
 * runs the waiting callbacks. Stopping is final, as no method here clears the flag.
 */
#include "match3/rules/goals/CountController.h"

#include <utility>

#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<CountController> CountController::CreateOrFind(LiveContext& context, const std::string& contentId) {
    if (contentId.empty()) return nullptr;
    const auto prototype = LevelContent::storage().GetItemByID(contentId);
    if (!prototype) return nullptr;
    // Controllers are matched by prototype, so emitters asking for the same id in one context
    // spend one common budget.
    if (auto found =
            context.Get<CountController>([&](const CountController& item) { return item.reference == prototype; }))
        return found;
    auto made = std::make_shared<CountController>();
    made->reference = prototype;
    context.Add(made);
    // Start reads the controller's own context, so it has to follow Add.
    made->Start();
    return made;
}

void CountController::Start() {
    const auto owner = context();
    if (!owner || !reference) return;
    const std::weak_ptr<CountController> self = std::static_pointer_cast<CountController>(shared_from_this());
    const std::string id = reference->ID();
    (void)owner->CatchWhere<ContentCollectionGoal>([self, id](const std::shared_ptr<ContentCollectionGoal>& goal) {
        if (goal->contentID != id) return false;
        const auto budget = self.lock();
        if (!budget) return true;
        int32_t alive = 0;
        if (const auto board = budget->context()) {
            for (const auto& content :
                 board->GetAll<LevelContent>([&](const LevelContent& item) { return item.ID() == id; })) {
                if (!content->IsAlive()) continue;
                // Items already being destroyed are left out, as counting them would make the
                // budget too small.
                if (const auto* slotContent = dynamic_cast<const SlotContent*>(content.get());
                    slotContent && slotContent->destroying())
                    continue;
                ++alive;
            }
        }
        budget->OnGoalFound(goal->CountToCollect(), alive, !goal->IsAlive() || goal->all);
        // A controller that OnGoalFound has ended must not subscribe now, because End has already
        // done its disconnecting.
        if (budget->stoped) return true;
        const auto board = budget->context();
        if (const auto events = board ? board->GetArgument<LevelEvents>() : nullptr)
            budget->generated_ = events->onGenerate.Add([self, id](Chip& chip) {
                const auto counter = self.lock();
                if (counter && chip.ID() == id) counter->OnGenerated();
            });
        return true;
    });
}

void CountController::OnGoalFound(int32_t countToCollect, int32_t alive, bool countsAll) {
    if (stoped) return;
    if (countsAll) {
        End();
        return;
    }
    // A goal wanting 10 items with 7 alive leaves a budget of 3.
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
    // The budget starts at 0, so orders are refused until the goal is found.
    if (budget <= 0) return false;
    --budget;
    // When the last order is granted, the callbacks run before the caller receives its true.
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
    generated_.disconnect();
    stoped = true;
    // The flag is set and the list emptied before the callbacks run, so one that registers another
    // has it called at once and cannot disturb this loop.
    auto callbacks = std::move(_onOutOfBudget);
    _onOutOfBudget.clear();
    for (const auto& callback : callbacks) callback();
}

}  // namespace ombrix::gameplay::match3
