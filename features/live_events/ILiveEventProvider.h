#pragma once
// Which entry of a live event's schedule is in force. Every answer is taken from the record in
// force at the time of the question, by the instant asked or the game clock's present, so a
// newly loaded record and a passed entry boundary show at once. The answers share the record
// they come from: they stay readable after a newer record replaced it. With no record at all
// (none shipped, cached or fetched) every answer is none.
#include <memory>
#include <optional>

#include "features/live_events/LiveEventData.h"
#include "features/live_events/ScheduledLiveEventData.h"
#include "platform/base/DateTime.h"

namespace ombrix::features::liveevents {

class ILiveEventProvider {
public:
    virtual ~ILiveEventProvider() = default;

    virtual std::shared_ptr<const ILiveEventData> DefaultLiveEvent() const = 0;
    // GetLiveEventDataOrDefault of the present.
    virtual std::shared_ptr<const ILiveEventData> CurrentLiveEventData() const = 0;
    // The current entry's first and last instant; none while no dated entry is current.
    virtual std::optional<platform::DateTime> CurrentLiveEventStartDate() const = 0;
    virtual std::optional<platform::DateTime> CurrentLiveEventFinishDate() const = 0;
    // The data of the entry current at the date, else the default entry.
    virtual std::shared_ptr<const ILiveEventData> GetLiveEventDataOrDefault(const platform::DateTime& date) const = 0;
    // The first dated entry, in list order, whose range holds the date; none when no entry does.
    virtual std::shared_ptr<const ScheduledLiveEventData> GetScheduledLiveEventData(
        const platform::DateTime& date) const = 0;
};

}  // namespace ombrix::features::liveevents
