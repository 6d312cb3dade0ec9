/*
 * Turns the schedule's texts into dates and finds the entry for a given time. OnAfterDeserialize
 * has to run first, since lookups compare the parsed startDate and eventDuration and not the
 * texts. GetEventData settles the special cases, then searches the first cycle and, past its end,
 * folds the time back and searches again. Lookups rely on the entries standing in date order.
 */
#include "features/live_events/daily_event/DailyEventEventData.h"

#include <exception>

#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::utilities::common::DateTimeSerializer;

platform::DateTime UnixEpochUtc() {
    return platform::DateTime(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc);
}

}  // namespace

const platform::JsonFields<EventStep>& EventStep::jsonFields() {
    static const auto table = platform::JsonFields<EventStep>()
                                  .field("targetAmount", &EventStep::targetAmount)
                                  .field("gift", &EventStep::gift);
    return table;
}

// Built once and kept for the whole program, so references and pointers to it stay valid. Its
// length is zero, so EndDate equals startDate and no time falls inside it.
const Event& Event::Empty() {
    static const Event empty = [] {
        Event made;
        made.eventTypeString = BlankType;
        made.startDateString = "0001-01-01";
        made.startDate = platform::DateTime::MinValue();
        return made;
    }();
    return empty;
}

// A failed parse does not escape: the entry gets the epoch as its start, the mark GetEventData
// looks for on the first entry.
void Event::OnAfterDeserialize() {
    eventDuration = platform::TimeSpan::FromDays(eventDurationDays);
    try {
        startDate = DateTimeSerializer::DateAndTime::ParseDateTimeUtc(startDateString);
    } catch (const std::exception& cause) {
        startDate = UnixEpochUtc();
        platform::Log::exception(std::string("DailyEvent || Date time start date parse error ") + cause.what());
    }
}

std::pair<bool, std::string> Event::Validate() const {
    platform::DateTime read;
    if (DateTimeSerializer::TryParseFromDateTimeString(startDateString, read, false)) return {true, ""};
    return {false, "Failed to parse \"" + startDateString + "\""};
}

const platform::JsonFields<Event>& Event::jsonFields() {
    static const auto table = platform::JsonFields<Event>()
                                  .field("eventTypeString", &Event::eventTypeString)
                                  .field("eventSteps", &Event::eventSteps)
                                  .field("startDateString", &Event::startDateString)
                                  .field("eventDurationDays", &Event::eventDurationDays);
    return table;
}

// Stores the entries as given and parses nothing, so they need their dates already set or a call
// to OnAfterDeserialize.
DailyEventEventData::DailyEventEventData(int32_t version, int32_t openingLevel, std::vector<Event> events)
    : _version(version), openingLevel(openingLevel), events(std::move(events)) {}

void DailyEventEventData::OnAfterDeserialize() {
    for (auto& entry : events) entry.OnAfterDeserialize();
}

// Gaps count towards the cycle: 3-day entries starting on day 0 and day 5 give 8 days.
platform::TimeSpan DailyEventEventData::Cycle() const {
    if (events.empty()) return platform::TimeSpan::Zero();
    return events.back().EndDate() - events.front().startDate;
}

// Answers null when the time is outside the cycle, but the empty entry when it is in a gap, so the
// caller can tell "fold back" from "nothing runs now". With entries on days 0 to 3 and 5 to 8, day
// 3 is already in the gap, day 5 is the second entry and day 8 gives null.
const Event* DailyEventEventData::FindInFirstCycle(const platform::DateTime& dateTime) const {
    for (const auto& entry : events)
        if (entry.startDate <= dateTime && dateTime < entry.EndDate()) return &entry;
    for (size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].EndDate() <= dateTime && dateTime < events[i + 1].startDate) return &Event::Empty();
    return nullptr;
}

const Event& DailyEventEventData::GetEventData(const platform::DateTime& dateTime) const {
    if (events.empty()) return Event::Empty();
    const Event& first = events.front();
    if (first.startDate == UnixEpochUtc()) return Event::Empty();
    if (dateTime < first.startDate) {
        platform::Log::warning("dateTime = " + DateTimeSerializer::DateAndTime::ToString(dateTime) +
                               " - first event start dat " +
                               DateTimeSerializer::DateAndTime::ToString(first.startDate));
        return first;
    }
    if (events.size() == 1) return first;
    if (const Event* found = FindInFirstCycle(dateTime)) return *found;
    // At or after the last end: the same place in the first cycle.
    const int64_t cycle = Cycle().ticks();
    // Also keeps the remainder below from dividing by zero.
    if (cycle <= 0) return Event::Empty();
    // With a cycle of 8 days, day 21 gives 21 % 8 = 5, the start of the second entry in an example
    // of days 0 to 3 and 5 to 8. The entry returned keeps its first-cycle dates, so its EndDate
    // lies before dateTime.
    const int64_t offset = (dateTime - first.startDate).ticks() % cycle;
    const Event* repeated = FindInFirstCycle(first.startDate.AddTicks(offset));
    // In date order, an offset below the cycle lands in an entry or a gap; null can come back when
    // the entries are out of order.
    return repeated ? *repeated : Event::Empty();
}

const platform::JsonFields<DailyEventEventData>& DailyEventEventData::jsonFields() {
    static const auto table = platform::JsonFields<DailyEventEventData>()
                                  .field("version", &DailyEventEventData::_version)
                                  .field("openingLevel", &DailyEventEventData::openingLevel)
                                  .field("events", &DailyEventEventData::events);
    return table;
}

}  // namespace ombrix::features::liveevents
