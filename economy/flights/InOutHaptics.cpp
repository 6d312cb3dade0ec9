/*
 * Passes a list of vibrations to the shared UI pattern runner, and ties such a list to one event
 * of a flying item when the hook's object wakes.
 */
#include "economy/flights/InOutHaptics.h"

#include <utility>

#include "ui/haptics/UIHaptics.h"

namespace ombrix::economy::flights {

void ConstantHapticPlayer::StartConstant(const std::vector<platform::HapticConstant>& constants) {
    ui::haptics::UIHapticConstantRunner::StartPattern(settings_.get(), runner_.get(), haptics_, constants);
}

void InOutUIHapticHook::awake() {
    subscription_.connection.disconnect();
    if (!_consumableItemInOut) return;
    subscription_.connection = Heard(*_consumableItemInOut).event.connect([this]() {
        if (haptics_) haptics_->StartConstant(hapticConstants);
    });
}

}  // namespace ombrix::economy::flights
