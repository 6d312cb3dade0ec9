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

// Under `panel`, named "PopoverTemplate"; without visuals the reward row shows no pictures. The
// row has `slots` places (a chest of four items needs four); the bubble widens with them.
ui::popovers::PopoverUI& MakeRewardPopoverTemplate(platform::GameObject& panel,
                                                   const std::shared_ptr<const ConsumableItemUIHelper>& visuals,
                                                   int slots = 3);

}  // namespace ombrix::economy::flights
