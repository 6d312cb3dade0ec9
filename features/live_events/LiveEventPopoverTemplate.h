#pragma once
// The one popover of a live event's window, kept hidden inside it: a text line or a row of up to
// three reward icons with their amounts, with an arrow above or below. The window's rows show it
// through the popover provider.
#include <memory>

namespace platform {
class GameObject;
}

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}

namespace ombrix::ui::popovers {
class PopoverUI;
}

namespace ombrix::features::liveevents {

// Under `panel`, named "PopoverTemplate"; without visuals the reward row shows no pictures.
ui::popovers::PopoverUI& MakeRewardPopoverTemplate(
    platform::GameObject& panel, const std::shared_ptr<const economy::flights::ConsumableItemUIHelper>& visuals);

}  // namespace ombrix::features::liveevents
