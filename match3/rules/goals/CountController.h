#pragma once
// The budget of a goal item: how many more may be emitted before enough exist to fulfil its
// collection goal. Emitters ask for an order before each emission and learn when it is spent.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "match3/runtime/context/GameEntity.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class LiveContext;

class CountController : public GameEntity {
public:
    // The budget of the content id in the board's context, made and started on first call.
    // None for an empty id or one the game has no prototype of: emit without a budget then.
    static std::shared_ptr<CountController> CreateOrFind(LiveContext& context, const std::string& contentId);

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
    // Waits for the content collection goal of the reference's id, present or still to come.
    void Start();

private:
    void End();
    platform::Connection generated_;
    std::vector<std::function<void()>> _onOutOfBudget;
};

}  // namespace ombrix::gameplay::match3
