#pragma once
// A live event's schedule record as a configuration record (the cache, the shipped default, or
// a newer remote record by its version) that answers which entry is current by the game clock.
// Each record that comes into force has its entries' dates checked once: an entry with a date
// in no accepted layout is logged as an error and is never current.
#include <memory>
#include <optional>
#include <string>

#include "features/live_events/ILiveEventProvider.h"
#include "features/live_events/ScheduledLiveEventData.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/time/IDateTimeNowProvider.h"

namespace platform {
class FrameTasks;
}

namespace ombrix::features::liveevents {

class FirebaseLiveEventProvider : public config::RemoteServiceDataInitializer<ScheduledLiveEventDataListWithDefault>,
                                  public ILiveEventProvider {
public:
    FirebaseLiveEventProvider(platform::FrameTasks& timers, config::PathData pathData,
                              std::shared_ptr<const utilities::common::IDateTimeNowProvider> nowProvider,
                              std::shared_ptr<config::IRemoteConfig> remoteConfig);

    std::shared_ptr<const ILiveEventData> DefaultLiveEvent() const override;
    std::shared_ptr<const ILiveEventData> CurrentLiveEventData() const override;
    std::optional<platform::DateTime> CurrentLiveEventStartDate() const override;
    std::optional<platform::DateTime> CurrentLiveEventFinishDate() const override;
    std::shared_ptr<const ILiveEventData> GetLiveEventDataOrDefault(const platform::DateTime& date) const override;
    std::shared_ptr<const ScheduledLiveEventData> GetScheduledLiveEventData(
        const platform::DateTime& date) const override;

protected:
    void InitializeCurrentData() override;
    void ProcessNewRemoteData(std::shared_ptr<ScheduledLiveEventDataListWithDefault> remoteData,
                              const std::string& json) override;

private:
    void ReportUnreadableDates(const ScheduledLiveEventDataListWithDefault* record, const char* source) const;

    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _nowProvider;
};

}  // namespace ombrix::features::liveevents
