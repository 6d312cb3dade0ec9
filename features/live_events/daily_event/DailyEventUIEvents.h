#pragma once
// What the daily event's bars share: the events they tell the chest popover, the chest's toggle
// that raises them, and the reward of one step as a bar shows it (one gift's picture and amount,
// an unlimited gift's amount as the time it gives, or the chest for two gifts or more).
#include <cstdint>
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::features::liveevents {

class DailyEventController;
class Event;

// A chest's gifts to show at a world position, the widget to put the popover under, and that it
// goes back to its own place.
class IDailyEventUIEvents {
public:
    IDailyEventUIEvents() = default;
    // A copied view starts with nobody listening to it.
    IDailyEventUIEvents(const IDailyEventUIEvents&) {}
    IDailyEventUIEvents& operator=(const IDailyEventUIEvents&) { return *this; }
    virtual ~IDailyEventUIEvents() = default;
    platform::Event<std::shared_ptr<const data::ConsumableData>, platform::Vector3> PopoverShouldShow;
    platform::Event<platform::Transform&> PopoverParentShouldSet;
    platform::Event<> PopoverParentShouldReset;
};

// The reward parts of one bar.
struct DailyEventRewardParts {
    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardAmount;
    platform::Ref<platform::GameObject> chest;
};

// Shows the gift of `step` of `event`; a step the event lacks leaves the parts as they are.
void DailyEventShowStepReward(const Event& event, int32_t step, const DailyEventRewardParts& parts);

// Puts the popover under `own`; with `toggle` also shows the working step's gifts at `spawn`
// (at `own` without one).
void DailyEventToggleChest(IDailyEventUIEvents& events, platform::Transform& own, const DailyEventController& rules,
                           const platform::Ref<platform::Transform>& spawn, bool toggle);

}  // namespace ombrix::features::liveevents
