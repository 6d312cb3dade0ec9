/*
 * Turns an entry's two schedule texts into instants and answers whether a date lies between them.
 * The constructor stores the texts first and ReadDates then fills start_ and finish_ from them, so
 * a range query compares ready values and parses nothing. The field tables at the end list the
 * members carried to and from JSON; the parsed dates are not among them.
 */
#include "features/live_events/ScheduledLiveEventData.h"

#include "foundation/config/RemoteConfigValues.h"
#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Exceptions.h"

namespace ombrix::features::liveevents {

namespace {

// Only a FormatException becomes an empty result; an exception of another kind leaves through
// ReadDates to whoever builds the entry.
std::optional<platform::DateTime> ReadScheduleDate(const std::string& text, const platform::DateTime& blank) {
    if (config::IsBlank(text)) return blank;
    try {
        return utilities::common::DateTimeSerializer::DateAndTime::ParseDateTimeUtc(text);
    } catch (const platform::FormatException&) {
        return std::nullopt;
    }
}

}  // namespace

ScheduledLiveEventData::ScheduledLiveEventData(std::string startDate, std::string finishDate, LiveEventData data)
    : startDate(std::move(startDate)), finishDate(std::move(finishDate)), _data(std::move(data)) {
    ReadDates();
}

platform::DateTime ScheduledLiveEventData::UnixEpoch() {
    return platform::DateTime(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc);
}

void ScheduledLiveEventData::ReadDates() {
    start_ = ReadScheduleDate(startDate, UnixEpoch());
    finish_ = ReadScheduleDate(finishDate, UnixEpoch());
}

// HasReadableDates has to come first, since both optionals are dereferenced after it. Both ends
// count as inside, so an entry with two blank texts covers a single instant, the epoch itself.
bool ScheduledLiveEventData::IsDateInRange(const platform::DateTime& date) const {
    return HasReadableDates() && *start_ <= date && date <= *finish_;
}

const platform::JsonFields<ScheduledLiveEventData>& ScheduledLiveEventData::jsonFields() {
    static const auto table = platform::JsonFields<ScheduledLiveEventData>()
                                  .field("startDate", &ScheduledLiveEventData::startDate)
                                  .field("finishDate", &ScheduledLiveEventData::finishDate)
                                  .field("_data", &ScheduledLiveEventData::_data);
    return table;
}

const platform::JsonFields<ScheduledLiveEventDataListWithDefault>& ScheduledLiveEventDataListWithDefault::jsonFields() {
    static const auto table =
        platform::JsonFields<ScheduledLiveEventDataListWithDefault>()
            .field("_scheduledLiveEvents", &ScheduledLiveEventDataListWithDefault::_scheduledLiveEvents)
            .field("_defaultLiveEvent", &ScheduledLiveEventDataListWithDefault::_defaultLiveEvent)
            .field("_version", &ScheduledLiveEventDataListWithDefault::_version);
    return table;
}

}  // namespace ombrix::features::liveevents
