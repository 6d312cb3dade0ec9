/*
 * Reads the time from its source on each slow tick and formats it for the label; a missing source
 * reads as zero, just like a time that has run out.
 */
#include "ui/timers/GenericTimer.h"

#include <algorithm>

#include "platform/canvas/UIText.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::ui::timers {

platform::TimeSpan GenericTimer::RemainingTime() const {
    const auto* provider = source.get();
    if (!provider) return platform::TimeSpan::Zero();
    return std::max(provider->time(), platform::TimeSpan::Zero());
}

void GenericTimer::UpdateText() {
    if (platform::UIText* label = textTimer.get())
        label->text = TimerFormatter::GetFormattedTimerString(RemainingTime());
}

}  // namespace ombrix::ui::timers
