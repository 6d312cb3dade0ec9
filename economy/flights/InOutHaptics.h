#pragma once
// The haptics of reward flights. The flying-item templates carry hooks that play a list of
// constant vibrations when their item starts to fly and when it lands; they play them through
// IUIHaptics, the interface's haptic service. ConstantHapticPlayer answers it here with the rule
// of every UI pattern: a list plays only while vibration is on and no other UI pattern plays.
#include <memory>
#include <vector>

#include "economy/flights/ConsumableItemInOut.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/Haptics.h"

namespace ombrix::economy::flights {

class IUIHaptics {
public:
    virtual ~IUIHaptics() = default;
    // Plays the entries one after another, each for its duration (an entry of amplitude and
    // frequency 0 only waits).
    virtual void StartConstant(const std::vector<platform::HapticConstant>& constants) = 0;
};

class ConstantHapticPlayer final : public IUIHaptics {
public:
    ConstantHapticPlayer(std::shared_ptr<platform::Haptics> haptics, std::shared_ptr<data::SettingsDataModel> settings,
                         platform::Ref<ombrix::utilities::common::CoroutineRunner> runner)
        : haptics_(std::move(haptics)), settings_(std::move(settings)), runner_(runner) {}

    void StartConstant(const std::vector<platform::HapticConstant>& constants) override;

private:
    std::shared_ptr<platform::Haptics> haptics_;
    std::shared_ptr<data::SettingsDataModel> settings_;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> runner_;
};

// A hook on a flying-item template: plays its list on one of its item's events, from the moment
// its object first shows until it is destroyed.
class InOutUIHapticHook : public platform::Component {
public:
    void Construct(std::shared_ptr<IUIHaptics> haptics) { haptics_ = std::move(haptics); }

    platform::Ref<ConsumableItemInOut> _consumableItemInOut;
    std::vector<platform::HapticConstant> hapticConstants;

    void onCloned(const platform::CloneMap& map) override { _consumableItemInOut = map.map(_consumableItemInOut); }

protected:
    virtual InOutEvent& Heard(ConsumableItemInOut& item) const = 0;
    // Hooked as the object wakes, which is when its flight shows it: the start event follows
    // at once.
    void awake() override;
    void onDestroy() override { subscription_.connection.disconnect(); }

private:
    std::shared_ptr<IUIHaptics> haptics_;
    HeldConnection subscription_;
};

class InOutStartUIHaptic final : public platform::Cloneable<InOutStartUIHaptic, InOutUIHapticHook> {
protected:
    InOutEvent& Heard(ConsumableItemInOut& item) const override { return item.OnInOutMoveStart; }
};

class InOutFinishUIHaptic final : public platform::Cloneable<InOutFinishUIHaptic, InOutUIHapticHook> {
protected:
    InOutEvent& Heard(ConsumableItemInOut& item) const override { return item.OnInOutMoveFinish; }
};

}  // namespace ombrix::economy::flights
