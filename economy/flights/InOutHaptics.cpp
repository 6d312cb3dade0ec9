#include "economy/flights/InOutHaptics.h"

#include <utility>

#include "foundation/common/WaitFor.h"

namespace ombrix::economy::flights {

namespace {
// Held by the playing routine: the lock goes with it however the routine ends.
struct HapticLockHold {
    explicit HapticLockHold(bool& lock) : lock_(lock) { lock_ = true; }
    ~HapticLockHold() { lock_ = false; }
    HapticLockHold(const HapticLockHold&) = delete;
    HapticLockHold& operator=(const HapticLockHold&) = delete;
    bool& lock_;
};
}  // namespace

void ConstantHapticPlayer::StartConstant(const std::vector<platform::HapticConstant>& constants) {
    if (!settings_ || !settings_->vibration() || lock_ || !runner_ || !haptics_) return;
    runner_->TryStartCoroutine(Play(haptics_, constants));
}

platform::Routine ConstantHapticPlayer::Play(std::shared_ptr<platform::Haptics> haptics,
                                             std::vector<platform::HapticConstant> constants) {
    HapticLockHold hold(lock_);
    for (const auto& constant : constants) {
        if (constant.amplitude != 0.0f || constant.frequency != 0.0f)
            haptics->PlayConstant(constant.amplitude, constant.frequency, constant.duration);
        const auto wait = ombrix::utilities::common::WaitFor::Seconds(constant.duration);
        co_yield wait;
    }
}

void InOutUIHapticHook::awake() {
    subscription_.connection.disconnect();
    if (!_consumableItemInOut) return;
    subscription_.connection = Heard(*_consumableItemInOut).event.connect([this]() {
        if (haptics_) haptics_->StartConstant(hapticConstants);
    });
}

}  // namespace ombrix::economy::flights
