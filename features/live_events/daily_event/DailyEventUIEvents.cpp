/*
 * Shows one step's reward on a bar and tells the chest popover where to sit and what to show. Both
 * functions keep no state: the caller hands in the event or the rules and its own parts on each
 * call, and the popover is reached only through the raised events.
 */
#include "features/live_events/daily_event/DailyEventUIEvents.h"

#include <string>

#include "economy/flights/InOutAssets.h"
#include "features/live_events/daily_event/DailyEventController.h"
#include "features/live_events/daily_event/DailyEventEventData.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::liveevents {

void DailyEventShowStepReward(const Event& event, int32_t step, const DailyEventRewardParts& parts) {
    const auto& steps = event.eventSteps;
    // A step equal to the count, as when all are done, is refused here too: with 5 steps the last
    // valid one is 4. A step without a gift record is treated the same way.
    if (step < 0 || step >= static_cast<int32_t>(steps.size()) || !steps[static_cast<size_t>(step)].gift) return;
    const auto& items = steps[static_cast<size_t>(step)].gift->ConsumableItems;
    const bool several = items.size() >= 2;
    if (parts.chest) parts.chest->setActive(several);
    // A gift record with no items hides both the chest and the picture and blanks the amount.
    if (parts.rewardImage) parts.rewardImage->gameObject().setActive(!several && !items.empty());
    // An unlimited gift counts seconds of play: it reads as the time, not as 3600.
    if (parts.rewardAmount)
        parts.rewardAmount->text = several || items.empty() ? ""
                                   : items.front()->isUnlimited()
                                       ? ui::timers::TimerFormatter::GetFormattedTimeForReward(items.front()->amount())
                                       : std::to_string(items.front()->amount());
    if (!several && !items.empty() && parts.rewardImage)
        parts.rewardImage->sprite = platform::Sprite{economy::flights::FlightSpriteOf(
            economy::flights::KindOfConsumable(items.front()->name(), items.front()->isUnlimited()))};
}

void DailyEventToggleChest(IDailyEventUIEvents& events, platform::Transform& own, const DailyEventController& rules,
                           const platform::Ref<platform::Transform>& spawn, bool toggle) {
    // The parent is announced before the gifts, so a listener knows where the popover belongs by
    // the time it is told to show it. This happens even with toggle off.
    events.PopoverParentShouldSet.raise(own);
    if (!toggle) return;
    const auto& steps = rules.CurrentEvent().eventSteps;
    const int32_t step = rules.PlayerData.currentStep;
    // Past the last step there is nothing to show, but the parent has been set all the same.
    if (step < 0 || step >= static_cast<int32_t>(steps.size())) return;
    events.PopoverShouldShow.raise(steps[static_cast<size_t>(step)].gift, spawn ? spawn->position() : own.position());
}

}  // namespace ombrix::features::liveevents
