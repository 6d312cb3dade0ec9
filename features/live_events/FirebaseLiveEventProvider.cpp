/*
 * Answers questions about the live event schedule from the record that the base class currently
 * holds. The present-time queries read the clock and go through the same lookup by date, which
 * falls back to the default entry only for event data, not for start and finish dates. Nothing is
 * cached here, so each answer follows the record and the clock at the moment of the call. The two
 * overrides check a record's dates before passing control on to the base class.
 */
#include "features/live_events/FirebaseLiveEventProvider.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

FirebaseLiveEventProvider::FirebaseLiveEventProvider(
    platform::FrameTasks& timers, config::PathData pathData,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> nowProvider,
    std::shared_ptr<config::IRemoteConfig> remoteConfig)
    : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)),
      _nowProvider(std::move(nowProvider)) {
    // The member is tested because the parameter has already been moved from.
    if (!_nowProvider) throw std::invalid_argument("nowProvider");
}

std::shared_ptr<const ILiveEventData> FirebaseLiveEventProvider::DefaultLiveEvent() const {
    const auto& record = CurrentData();
    if (!record) return nullptr;
    // The result points into the record and shares its ownership, so no entry is copied and the
    // record outlives its replacement while a caller holds the answer.
    return std::shared_ptr<const ILiveEventData>(record, &record->DefaultLiveEvent());
}

std::shared_ptr<const ScheduledLiveEventData> FirebaseLiveEventProvider::GetScheduledLiveEventData(
    const platform::DateTime& date) const {
    const auto& record = CurrentData();
    if (!record) return nullptr;
    // List order decides between overlapping entries: with ranges of days 1 to 10 and 5 to 12, day
    // 7 gives the first entry and day 11 the second.
    for (const auto& entry : record->LiveEvents())
        if (entry.IsDateInRange(date)) return std::shared_ptr<const ScheduledLiveEventData>(record, &entry);
    return nullptr;
}

std::shared_ptr<const ILiveEventData> FirebaseLiveEventProvider::GetLiveEventDataOrDefault(
    const platform::DateTime& date) const {
    // The entry pointer already owns the record, so the data pointer made from it keeps the whole
    // record alive too.
    if (const auto entry = GetScheduledLiveEventData(date))
        return std::shared_ptr<const ILiveEventData>(entry, &entry->Data());
    return DefaultLiveEvent();
}

std::shared_ptr<const ILiveEventData> FirebaseLiveEventProvider::CurrentLiveEventData() const {
    return GetLiveEventDataOrDefault(_nowProvider->utcNow());
}

std::optional<platform::DateTime> FirebaseLiveEventProvider::CurrentLiveEventStartDate() const {
    // The clock is read anew in each call, so a start and a finish asked for separately can belong
    // to different entries if a boundary passes in between.
    const auto entry = GetScheduledLiveEventData(_nowProvider->utcNow());
    return entry ? entry->StartDate() : std::nullopt;
}

std::optional<platform::DateTime> FirebaseLiveEventProvider::CurrentLiveEventFinishDate() const {
    const auto entry = GetScheduledLiveEventData(_nowProvider->utcNow());
    return entry ? entry->FinishDate() : std::nullopt;
}

void FirebaseLiveEventProvider::InitializeCurrentData() {
    ReportUnreadableDates(CurrentData().get(), "local");
    RemoteServiceDataInitializer::InitializeCurrentData();
}

void FirebaseLiveEventProvider::ProcessNewRemoteData(std::shared_ptr<ScheduledLiveEventDataListWithDefault> remoteData,
                                                     const std::string& json) {
    // The check has to come first, since the record is moved into the base call and this pointer
    // is empty afterwards.
    ReportUnreadableDates(remoteData.get(), "remote");
    RemoteServiceDataInitializer::ProcessNewRemoteData(std::move(remoteData), json);
}

void FirebaseLiveEventProvider::ReportUnreadableDates(const ScheduledLiveEventDataListWithDefault* record,
                                                      const char* source) const {
    if (!record) return;
    const auto& entries = record->LiveEvents();
    for (size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        // Unreadable entries are only reported and stay in the list, so the logged index, counted
        // from zero, matches the entry's position in the record.
        if (entry.HasReadableDates()) continue;
        platform::Log::error("FirebaseLiveEventProvider | " + _pathData.RemoteConfigKey + " (" + source + "): entry " +
                             std::to_string(index) + " has a date in no known layout (start '" + entry.StartDateText() +
                             "', finish '" + entry.FinishDateText() + "'); it is never current.");
    }
}

}  // namespace ombrix::features::liveevents
