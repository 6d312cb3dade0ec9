#pragma once
// The vibrations of an item's inspection: one component plays its designer's constant pattern
// when an inspection starts, the other when it ends, through the interface's haptic service
// (which plays only with vibration switched on). Each hears its signal from its start until it is
// destroyed.
#include <memory>
#include <utility>
#include <vector>

#include "economy/flights/InOutHaptics.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/services/Haptics.h"

namespace ombrix::decoration {

class QuestInspectHaptic : public platform::Component {
public:
    QuestInspectHaptic() = default;
    // A copy hears nothing until its own start.
    QuestInspectHaptic(const QuestInspectHaptic& other)
        : Component(other), constants(other.constants), haptics_(other.haptics_), _signalBus(other._signalBus) {}
    QuestInspectHaptic& operator=(const QuestInspectHaptic&) = delete;

    void Construct(std::shared_ptr<economy::flights::IUIHaptics> haptics, platform::SignalBus* signalBus) {
        haptics_ = std::move(haptics);
        _signalBus = signalBus;
    }
    void StartConstant() {
        if (haptics_) haptics_->StartConstant(constants);
    }

    // The designer's pattern.
    std::vector<platform::HapticConstant> constants;

protected:
    void onDestroy() override { subscription_ = {}; }

    std::shared_ptr<economy::flights::IUIHaptics> haptics_;
    platform::SignalBus* _signalBus = nullptr;
    platform::SignalSubscription subscription_;
};

class QuestAnimationStartedUIHaptic final
    : public platform::Cloneable<QuestAnimationStartedUIHaptic, QuestInspectHaptic> {
protected:
    void start() override;
};

class QuestAnimationEndedUIHaptic final : public platform::Cloneable<QuestAnimationEndedUIHaptic, QuestInspectHaptic> {
protected:
    void start() override;
};

}  // namespace ombrix::decoration
