#include "foundation/time/DayChangeListenerUtc.h"

#include "foundation/time/DefaultDateTimeNowProvider.h"

namespace ombrix::utilities::common {

const IDateTimeNowProvider* DayChangeListenerUtc::clock() const {
    if (variant_ == Variant::DeviceClock) return &DefaultDateTimeNowProvider::Instance();
    return DateTimeNowProvider;
}

void DayChangeListenerUtc::onEnable() {
    if (variant_ == Variant::ClockBound) SlowBehaviour::onEnable();
    if (const auto* now = clock()) _today = now->utcNow().date();
}

void DayChangeListenerUtc::SlowUpdate() {
    const auto* now = clock();
    if (!now) return;
    const auto today = now->utcNow().date();
    if (today != _today) DayChanged.raise();
    _today = today;
}

}  // namespace ombrix::utilities::common
