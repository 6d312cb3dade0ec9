#pragma once
// The reward popover of a window, kept hidden inside it: a text line or a row of up to three
// reward icons with their amounts, with an arrow above or below. The window's rows and steps show
// it through the popover provider.
#include <memory>

namespace platform {
class GameObject;
}

namespace ombrix::ui::popovers {
class PopoverUI;
}

namespace ombrix::economy::flights {

class ConsumableItemUIHelper;

// Under `panel`, named "PopoverTemplate"; without visuals the reward row shows no pictures.
ui::popovers::PopoverUI& MakeRewardPopoverTemplate(platform::GameObject& panel,
                                                   const std::shared_ptr<const ConsumableItemUIHelper>& visuals);

}  // namespace ombrix::economy::flights
