#pragma once
// A live event's schedule as remote configuration sends it: dated entries in the order that
// decides overlaps (the first entry covering an instant is current), one default entry in force
// whenever none covers it, and the version by which a newer record replaces a stored one.
//
// An entry's dates are UTC texts in one of the accepted date-and-time layouts; a blank text is
// the Unix epoch, so a blank start runs from the epoch and a blank finish is never current
// after it. The texts are read once, when the entry is made or read from its record: a text in
// no accepted layout leaves that date unreadable and the entry never current, where reading it
// anew at every query would fail every query.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/LiveEventData.h"
#include "foundation/data/IHasVersion.h"
#include "platform/base/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents {

class ScheduledLiveEventData final {
public:
    ScheduledLiveEventData() = default;
    ScheduledLiveEventData(std::string startDate, std::string finishDate, LiveEventData data);

    // The first and the last instant of the entry (UTC); none when the text is in no layout.
    const std::optional<platform::DateTime>& StartDate() const { return start_; }
    const std::optional<platform::DateTime>& FinishDate() const { return finish_; }
    const LiveEventData& Data() const { return _data; }
    const std::string& StartDateText() const { return startDate; }
    const std::string& FinishDateText() const { return finishDate; }

    bool HasReadableDates() const { return start_.has_value() && finish_.has_value(); }
    // Start at or before the date and the date at or before the finish; false for an entry with
    // an unreadable date.
    bool IsDateInRange(const platform::DateTime& date) const;

    static const platform::JsonFields<ScheduledLiveEventData>& jsonFields();

private:
    friend struct platform::JsonCodec<ScheduledLiveEventData>;
    void ReadDates();

    std::string startDate;
    std::string finishDate;
    LiveEventData _data;
    std::optional<platform::DateTime> start_ = UnixEpoch();
    std::optional<platform::DateTime> finish_ = UnixEpoch();

    static platform::DateTime UnixEpoch();
};

class ScheduledLiveEventDataListWithDefault final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Features.LiveEvents.ScheduledLiveEventDataListWithDefault";

    ScheduledLiveEventDataListWithDefault() = default;
    ScheduledLiveEventDataListWithDefault(int32_t version, LiveEventData defaultLiveEvent,
                                          std::vector<ScheduledLiveEventData> scheduledLiveEvents)
        : _scheduledLiveEvents(std::move(scheduledLiveEvents)),
          _defaultLiveEvent(std::move(defaultLiveEvent)),
          _version(version) {}

    const std::vector<ScheduledLiveEventData>& LiveEvents() const { return _scheduledLiveEvents; }
    const LiveEventData& DefaultLiveEvent() const { return _defaultLiveEvent; }
    int32_t Version() const { return _version; }
    int version() const override { return _version; }

    static const platform::JsonFields<ScheduledLiveEventDataListWithDefault>& jsonFields();

private:
    std::vector<ScheduledLiveEventData> _scheduledLiveEvents;
    LiveEventData _defaultLiveEvent;
    int32_t _version = 0;
};

}  // namespace ombrix::features::liveevents

// The entry's members by the field table; its dates are read as soon as its texts are.
template <>
struct platform::JsonCodec<ombrix::features::liveevents::ScheduledLiveEventData> {
    using Entry = ombrix::features::liveevents::ScheduledLiveEventData;
    static void write(const Entry& value, Json& out) {
        out = Json::object();
        Entry::jsonFields().write(value, out);
    }
    static bool read(const Json& in, Entry& value, JsonReadIssues* issues) {
        if (!in.is_object()) return false;
        Entry::jsonFields().read(in, value, issues);
        value.ReadDates();
        return true;
    }
};
