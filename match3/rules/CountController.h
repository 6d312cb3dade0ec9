#pragma once
// The budget of a goal item: how many more may be emitted before enough exist to fulfil its
// collection goal. Emitters ask for an order before each emission and learn when it is spent.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "match3/model/LevelContent.h"

namespace ombrix::gameplay::match3 {

class CountController {
public:
    std::shared_ptr<LevelContent> reference;
    int32_t budget = 0;
    bool stoped = false;

    // The matching goal was found: it asks for countToCollect items, present of which there are
    // already alive; a goal that counts every item, or a budget with nothing left, ends at once.
    void OnGoalFound(int32_t countToCollect, int32_t alive, bool countsAll);
    // A chip of the budgeted kind was generated.
    void OnGenerated();
    // One emission granted (true) or refused.
    bool GetOrderToGenerate();
    void OnOutOfBudget(std::function<void()> callback);

private:
    void End();
    std::vector<std::function<void()>> _onOutOfBudget;
};

}  // namespace ombrix::gameplay::match3
