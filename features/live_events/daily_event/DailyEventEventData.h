#pragma once
// The daily event's schedule: dated entries, each naming the item type collected while it runs
// and its steps (a target and a gift each). The record travels as JSON (remote key and shipped
// resource "DailyEvent"); after it is read, OnAfterDeserialize gives every entry its start and
// length, read from the start text in exactly the twelve date-and-time forms, as UTC.
//
// Lookup of the entry current at a UTC time t (GetEventData):
//   1. a first start that could not be read (the epoch) means no event at all: the empty entry;
//   2. t before the first start: the first entry (logged);
//   3. one entry: that entry;
//   4. the first entry with start <= t < end;
//   5. t in a gap between two entries: the empty entry;
//   6. t at or after the last end: the schedule repeats from the first start with the cycle
//      first start .. last end, and t is looked up again in the first cycle.
// A schedule that cannot repeat (no entries, or a last end not after the first start) answers
// the empty entry rather than looking up for ever.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents {

struct EventStep {
    int32_t targetAmount = 0;
    std::shared_ptr<data::ConsumableData> gift = std::make_shared<data::ConsumableData>();

    static const platform::JsonFields<EventStep>& jsonFields();
};

class Event {
public:
    static constexpr const char* BlankType = "blank";

    std::string eventTypeString;
    std::vector<EventStep> eventSteps;
    std::string startDateString;
    int32_t eventDurationDays = 0;

    // Read from the texts after a load; not written back.
    platform::DateTime startDate;
    platform::TimeSpan eventDuration;

    // The one entry every lookup answers when none is current: "blank", no steps, no length.
    static const Event& Empty();

    platform::DateTime EndDate() const { return startDate + eventDuration; }
    // Reads startDate (the epoch, logged, when no form reads it) and eventDuration.
    void OnAfterDeserialize();
    // A lenient check of the start text for the record's editors: (valid, message).
    std::pair<bool, std::string> Validate() const;

    static const platform::JsonFields<Event>& jsonFields();
};

struct DailyEventEventData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Features.LiveEvents.DailyEvent.DailyEventEventData";

    int32_t _version = 0;
    int32_t openingLevel = 0;
    std::vector<Event> events;

    DailyEventEventData() = default;
    DailyEventEventData(int32_t version, int32_t openingLevel, std::vector<Event> events);

    int version() const override { return _version; }
    void OnAfterDeserialize();
    const Event& GetEventData(const platform::DateTime& dateTime) const;
    // The last entry's end minus the first entry's start; zero without entries.
    platform::TimeSpan Cycle() const;

    static const platform::JsonFields<DailyEventEventData>& jsonFields();

private:
    const Event* FindInFirstCycle(const platform::DateTime& dateTime) const;
};

class DailyEventInitializer final : public config::RemoteServiceDataInitializer<DailyEventEventData> {
public:
    DailyEventInitializer(platform::FrameTasks& timers, config::PathData pathData,
                          std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

}  // namespace ombrix::features::liveevents
