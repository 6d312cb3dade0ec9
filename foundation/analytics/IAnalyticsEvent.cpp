/*
 * Joins the recorded events in order, each line ended by a newline; no events give empty text.
 */
#include "foundation/analytics/IAnalyticsEvent.h"

namespace ombrix::analytics {

std::string RecordedAnalyticsEvent::JsonLines() const {
    std::string lines;
    for (const auto& event : sent_) lines += event.ToJsonLine() + "\n";
    return lines;
}

}  // namespace ombrix::analytics
