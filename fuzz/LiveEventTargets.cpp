// The fuzz target of the live-event schedule: the record text remote configuration serves,
// settled by a live-event provider as the game settles it and asked what is current.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "features/live_events/FirebaseLiveEventProvider.h"
#include "features/live_events/ScheduledLiveEventData.h"
#include "foundation/config/PathData.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/base/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora::fuzz {

namespace {

using ombrix::features::liveevents::ScheduledLiveEventDataListWithDefault;

constexpr const char* ScheduleRecordKey = "FuzzedSchedule";

// Settings of the kinds a live event reads from its entry.
struct FuzzedLiveEventSettings {
    std::string name;
    int rounds = 0;
    static const platform::JsonFields<FuzzedLiveEventSettings>& jsonFields() {
        static const auto table = platform::JsonFields<FuzzedLiveEventSettings>()
                                      .field("name", &FuzzedLiveEventSettings::name)
                                      .field("rounds", &FuzzedLiveEventSettings::rounds);
        return table;
    }
};

void ReadLiveEventEntry(const ombrix::features::liveevents::ILiveEventData& data) {
    (void)data.GetDataAs<FuzzedLiveEventSettings>({});
    (void)data.GetDataAs<std::shared_ptr<FuzzedLiveEventSettings>>(nullptr);
    (void)data.GetAddressFor("board");
    (void)data.AllAddresses();
}

}  // namespace

int LiveEventScheduleInput(const uint8_t* data, size_t size) {
    Quiet();
    static const velmora_test::TempDataFolder folder;
    static platform::FrameLoop loop;
    static platform::FrameTasks timers{loop};
    platform::LogCapture quiet;
    auto clock = std::make_shared<velmora_test::SettableUtcClock>(platform::DateTime());
    auto remote = std::make_shared<velmora_test::FakeRemoteConfig>();
    remote->strings[ScheduleRecordKey] = std::string(TextOf(data, size));
    remote->finish(true);
    ombrix::config::PathData path;
    path.PersistentFileName = "fuzzetle";
    path.RemoteConfigKey = ScheduleRecordKey;
    path.ResourcesFilePath = ScheduleRecordKey;
    ombrix::features::liveevents::FirebaseLiveEventProvider provider(timers, path, clock, remote);
    provider.InitializeAsync();
    if (const auto& record = provider.CurrentData()) {
        const platform::DateTime instants[] = {
            platform::DateTime(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc),
            platform::DateTime(2026, 3, 1, 8, 0, 0, platform::DateTimeKind::Utc), platform::DateTime::MaxValue()};
        for (const auto& instant : instants) {
            clock->present = instant;
            if (const auto current = provider.CurrentLiveEventData()) ReadLiveEventEntry(*current);
            (void)provider.CurrentLiveEventStartDate();
            (void)provider.CurrentLiveEventFinishDate();
        }
        // The record as it would be cached reads back as the same record, dates included.
        const std::string written = platform::toJsonText(*record);
        ScheduledLiveEventDataListWithDefault again;
        if (!platform::fromJsonText(written, again) || platform::toJsonText(again) != written ||
            again.LiveEvents().size() != record->LiveEvents().size()) {
            std::fprintf(stderr, "the schedule record does not read back as written\n");
            std::abort();
        }
        for (size_t i = 0; i < again.LiveEvents().size(); ++i) {
            if (again.LiveEvents()[i].HasReadableDates() != record->LiveEvents()[i].HasReadableDates()) {
                std::fprintf(stderr, "entry %zu reads its dates differently once written back\n", i);
                std::abort();
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove(path.PersistentFilePath(), ignored);
    return 0;
}

}  // namespace velmora::fuzz
