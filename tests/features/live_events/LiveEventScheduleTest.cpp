// A live event's schedule as a configuration record: which entry is current at the edges of its
// range, overlaps, blank and unreadable dates, the default entry, a newer remote record seen at
// once, and the settings and addresses of an entry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/FirebaseLiveEventProvider.h"
#include "features/live_events/LiveEventData.h"
#include "features/live_events/ScheduledLiveEventData.h"
#include "foundation/config/PathData.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::features::liveevents::FirebaseLiveEventProvider;
using ombrix::features::liveevents::LiveEventData;
using ombrix::features::liveevents::ScheduledLiveEventData;
using ombrix::features::liveevents::ScheduledLiveEventDataListWithDefault;
using platform::DateTime;
using platform::DateTimeKind;
using platform::Json;
using platform::LogLevel;

// One name serves as both the remote config key and the resources path, so the shipped and the
// remote record of a provider answer to the same text; the load errors begin with it too.
constexpr const char* ScheduleKey = "ETScheduledLiveEventDataListWithDefault";

DateTime ScheduleUtc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// One entry as the record carries it; its settings text tells the entries apart.
Json ScheduleEntryJson(const std::string& start, const std::string& finish, const std::string& name) {
    // The address table is two parallel arrays, so keyData[i] belongs to valueData[i]. The
    // settings are JSON text held inside a JSON string and joined by hand, so a name passed here
    // must need no escaping.
    return Json{{"startDate", start},
                {"finishDate", finish},
                {"_data",
                 {{"_keyToAddress", {{"keyData", Json::array({"board"})}, {"valueData", Json::array({name})}}},
                  {"_dataJson", "{\"name\":\"" + name + "\"}"}}}};
}

// The default entry keeps only the "_data" part of an entry made with blank dates, as it has no
// range of its own. The version is what lets one record replace another: the shipped one is 1, and
// the remote one below must carry 2.
std::string ScheduleJson(int version, std::vector<Json> entries) {
    return platform::dumpJson(Json{{"_scheduledLiveEvents", Json(std::move(entries))},
                                   {"_defaultLiveEvent", ScheduleEntryJson("", "", "default")["_data"]},
                                   {"_version", version}});
}

// A field absent from the text keeps the initializer given here, so {"rounds":4} reads as an empty
// name and 4 rounds.
struct ScheduleSettings {
    std::string name;
    int rounds = 0;
    static const platform::JsonFields<ScheduleSettings>& jsonFields() {
        // The table is built on the first call and kept, so the returned reference stays valid for
        // every later read.
        static const auto table = platform::JsonFields<ScheduleSettings>()
                                      .field("name", &ScheduleSettings::name)
                                      .field("rounds", &ScheduleSettings::rounds);
        return table;
    }
};

std::string ScheduleNameOf(const std::shared_ptr<const ombrix::features::liveevents::ILiveEventData>& data) {
    return data ? data->GetDataAs<ScheduleSettings>({}).name : "<none>";
}

// The order of the members matters: timers is built on loop, and the resources lambda reads
// shipped through this, so both must be declared before their users.
struct LiveEventSchedule : ::testing::Test {
    TempDataFolder folder;
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::FrameTasks timers{loop};
    // While this is empty the resource lookup gives null, as if no record were shipped. The lambda
    // reads it at each lookup, so a test may change it between two providers.
    std::optional<std::string> shipped;
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        return path == ScheduleKey && shipped ? std::make_shared<platform::TextAsset>(*shipped) : nullptr;
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // Kept so that a test can see the start complete once the remote fetch is finished by hand.
    platform::Task<> started;

    // The provider started from the shipped record, its remote fetch still running.
    std::unique_ptr<FirebaseLiveEventProvider> start(std::vector<Json> entries) {
        // The record must be in place before InitializeAsync, because the tests question the
        // provider as soon as start returns, while the fetch is still open.
        shipped = ScheduleJson(1, std::move(entries));
        ombrix::config::PathData path;
        path.PersistentFileName = "etle";
        path.RemoteConfigKey = ScheduleKey;
        path.ResourcesFilePath = ScheduleKey;
        auto provider = std::make_unique<FirebaseLiveEventProvider>(timers, path, clock, remote);
        started = provider->InitializeAsync();
        return provider;
    }
    std::string currentAt(const FirebaseLiveEventProvider& provider, const DateTime& instant) {
        // The lookup takes no instant and goes by the clock shared with the provider, so the clock
        // has to move first. It stays moved afterwards, which the date checks that follow a call
        // rely on.
        clock->present = instant;
        return ScheduleNameOf(provider.CurrentLiveEventData());
    }
};

TEST_F(LiveEventSchedule, BothEndsOfAnEntryAreInclusiveToTheSecond) {
    // Day first with minutes only, and year first with seconds: two of the accepted layouts.
    auto provider = start({ScheduleEntryJson("01/03/2026 08:00", "2026-03-08 08:00:00", "march")});
    struct Case {
        DateTime instant;
        const char* current;
    };
    // One second decides at both ends: 07:59:59 on the first is too early and 08:00:00 is in,
    // while 08:00:00 on the eighth is still in and 08:00:01 is out.
    const Case cases[] = {
        {ScheduleUtc(2026, 3, 1, 7, 59, 59), "default"}, {ScheduleUtc(2026, 3, 1, 8), "march"},
        {ScheduleUtc(2026, 3, 4, 12), "march"},          {ScheduleUtc(2026, 3, 8, 8), "march"},
        {ScheduleUtc(2026, 3, 8, 8, 0, 1), "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instant.ticks());
        EXPECT_EQ(currentAt(*provider, c.instant), c.current);
    }
    clock->present = ScheduleUtc(2026, 3, 8, 8);
    EXPECT_EQ(provider->CurrentLiveEventStartDate(), ScheduleUtc(2026, 3, 1, 8));
    EXPECT_EQ(provider->CurrentLiveEventFinishDate(), ScheduleUtc(2026, 3, 8, 8));
    // Past the finish the default becomes current, yet the dates are empty and the scheduled
    // lookup gives null. A caller can therefore tell a scheduled event from the default by its
    // dates.
    clock->present = ScheduleUtc(2026, 3, 8, 8, 0, 1);
    EXPECT_EQ(provider->CurrentLiveEventStartDate(), std::nullopt);
    EXPECT_EQ(provider->CurrentLiveEventFinishDate(), std::nullopt);
    EXPECT_EQ(provider->GetScheduledLiveEventData(clock->present), nullptr);
}

TEST_F(LiveEventSchedule, TheFirstOfOverlappingEntriesWinsAndBlankDatesCountAsTheEpoch) {
    auto provider = start({ScheduleEntryJson("", "10/03/2026 00:00", "open start"),
                           ScheduleEntryJson("05/03/2026 00:00", "20/03/2026 00:00", "second"),
                           ScheduleEntryJson("  ", "", "blank finish")});
    // Both the first entry and the all-blank one cover this instant; the order of the list
    // decides, not the narrower range.
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(1970, 1, 1, 0)), "open start");
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, 7, 0)), "open start");
    // The first entry still held at 00:00:00 on the tenth. One second later the second entry takes
    // over, and the start date reported is its own 5 March, not the moment it became current.
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, 10, 0, 0, 1)), "second");
    EXPECT_EQ(provider->CurrentLiveEventStartDate(), ScheduleUtc(2026, 3, 5, 0));
    // The entry with both dates blank covers the epoch alone, where the first entry wins.
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2030, 1, 1, 0)), "default");
    // One second past the epoch the all-blank entry is over, while the first, whose finish is in
    // 2026, still runs.
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(1970, 1, 1, 0, 0, 1)), "open start");
}

TEST_F(LiveEventSchedule, AnEmptyListAnswersTheDefaultWithNoDatesAndNoRecordAnswersNothing) {
    auto provider = start({});
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, 1, 8)), "default");
    EXPECT_EQ(ScheduleNameOf(provider->DefaultLiveEvent()), "default");
    EXPECT_EQ(provider->CurrentLiveEventStartDate(), std::nullopt);

    // With shipped emptied, and with names that match no resource or remote string, the second
    // provider finds no record at all. That differs from an empty list, which still has its
    // default.
    shipped.reset();
    ombrix::config::PathData nowhere;
    nowhere.PersistentFileName = "none";
    nowhere.RemoteConfigKey = "none";
    nowhere.ResourcesFilePath = "none";
    FirebaseLiveEventProvider empty(timers, nowhere, clock, remote);
    // The returned task is dropped on purpose of the check: the answers below are those given
    // while the fetch is unfinished.
    empty.InitializeAsync();
    EXPECT_EQ(empty.CurrentLiveEventData(), nullptr);
    EXPECT_EQ(empty.DefaultLiveEvent(), nullptr);
    EXPECT_EQ(empty.CurrentLiveEventFinishDate(), std::nullopt);
}

TEST_F(LiveEventSchedule, AnUnreadableDateIsLoggedOnceAtLoadAndItsEntryIsNeverCurrent) {
    // The first entry fails by its finish alone and the second by its start, since February has no
    // 31st; the second's blank finish is readable and counts as the epoch. That makes two errors,
    // one for each bad entry.
    auto provider = start({ScheduleEntryJson("01/03/2026 08:00", "March the eighth", "unreadable finish"),
                           ScheduleEntryJson("31/02/2026 08:00", "", "no such day"),
                           ScheduleEntryJson("01/03/2026 08:00", "08/03/2026 08:00", "readable")});
    EXPECT_EQ(log.count(LogLevel::Error, "has a date in no known layout"), 2u);
    EXPECT_EQ(log.count(LogLevel::Error,
                        "entry 0 has a date in no known layout (start '01/03/2026 08:00', finish "
                        "'March the eighth'); it is never current."),
              1u);
    // The unreadable entry stands first and has the same start, so it would win on each of these
    // days if a missing finish were taken as open. The loop covers both inclusive ends of the
    // readable entry.
    for (int day = 1; day <= 8; ++day) EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, day, 8)), "readable");
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, 9, 8)), "default");
    // Each date is read on its own: the good start is kept although the bad finish bars the whole
    // entry.
    const auto& unreadable = provider->CurrentData()->LiveEvents()[0];
    EXPECT_EQ(unreadable.StartDate(), ScheduleUtc(2026, 3, 1, 8));
    EXPECT_EQ(unreadable.FinishDate(), std::nullopt);
    // Nine lookups have passed since the first count, and none has logged the bad dates again.
    EXPECT_EQ(log.count(LogLevel::Error, "has a date in no known layout"), 2u);
}

TEST_F(LiveEventSchedule, ANewerRemoteScheduleIsInForceAtOnceAndItsDatesAreCheckedToo) {
    auto provider = start({ScheduleEntryJson("01/03/2026 08:00", "08/03/2026 08:00", "shipped")});
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, 2, 8)), "shipped");
    const auto held = provider->CurrentLiveEventData();
    // The remote text must be set before the fetch is finished. Its version 2 beats the shipped 1,
    // and its first entry is unreadable, so the lookup has to pass over it to reach "remote".
    remote->strings[ScheduleKey] =
        ScheduleJson(2, {ScheduleEntryJson("2026/03/02 00:00", "soon", "bad"),
                         ScheduleEntryJson("2026/03/02 00:00", "2026/03/03 00:00", "remote")});
    remote->finish(true);
    ASSERT_TRUE(started.isCompletedSuccessfully());
    EXPECT_EQ(provider->CurrentData()->Version(), 2);
    EXPECT_EQ(currentAt(*provider, ScheduleUtc(2026, 3, 2, 8)), "remote");
    // The message names the source as remote, which tells these dates from those checked in the
    // shipped record.
    EXPECT_EQ(log.count(LogLevel::Error, ScheduleKey + std::string(" (remote): entry 0 has a date")), 1u);
    // An answer taken before the change still reads the record it came from.
    EXPECT_EQ(ScheduleNameOf(held), "shipped");
}

TEST_F(LiveEventSchedule, SettingsReadAsTheCallerAsksOrGiveTheDefault) {
    // Neither value equals an initializer of the struct, so a result shows whether it came from
    // the fallback or from a partly filled record.
    const ScheduleSettings fallback{"fallback", -1};
    const auto throwing = [](const std::string&) -> ScheduleSettings {
        throw std::runtime_error("unreadable treasure");
    };
    struct Case {
        const char* text;
        const char* name;
        int rounds;
        size_t warnings;
    };
    // Blank text means no settings and gives the fallback silently. Broken text, or JSON that is
    // not an object, gives the whole fallback with one warning. Readable text never borrows from
    // the fallback: {"rounds":4} has the name "", not "fallback".
    const Case cases[] = {
        {"", "fallback", -1, 0},
        {" \t\n", "fallback", -1, 0},
        {R"({"name":"treasure","rounds":3})", "treasure", 3, 0},
        {R"({"rounds":4})", "", 4, 0},
        {"not json at all", "fallback", -1, 1},
        {"[1,2]", "fallback", -1, 1},
        {R"({"name":"cut)", "fallback", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.clear();
        const LiveEventData data({}, c.text);
        const auto read = data.GetDataAs(fallback);
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(read.rounds, c.rounds);
        EXPECT_EQ(log.count(LogLevel::Warning, "settings are not readable"), c.warnings);
    }
    log.clear();
    const LiveEventData data({}, "7");
    EXPECT_EQ(data.GetDataAs<int>(0), 7);
    // A reader passed by the caller replaces the JSON one: the text "7" has one character, so the
    // answer is 1 * 10 and not 7.
    EXPECT_EQ(data.GetDataAs<int>(0, [](const std::string& text) { return static_cast<int>(text.size()) * 10; }), 10);
    // An exception from the caller's reader does not escape; its message goes into the warning and
    // the fallback is returned.
    EXPECT_EQ(data.GetDataAs(fallback, throwing).name, "fallback");
    EXPECT_EQ(log.count(LogLevel::Warning, "unreadable treasure"), 1u);
    // A reference-like settings type defaults to nothing.
    EXPECT_EQ(LiveEventData({}, "oops").GetDataAs<std::shared_ptr<ScheduleSettings>>(nullptr), nullptr);
    // For a shared_ptr type the read creates the object itself, although the fallback is null.
    EXPECT_EQ(LiveEventData({}, R"({"rounds":2})").GetDataAs<std::shared_ptr<ScheduleSettings>>(nullptr)->rounds, 2);
}

TEST_F(LiveEventSchedule, AddressesKeepTheTableOrderAndTheRecordWritesBackAsItWasRead) {
    const std::string text = platform::dumpJson(
        Json{{"_keyToAddress",
              {{"keyData", Json::array({"board", "banner", "board"})}, {"valueData", Json::array({"a", "b", "c"})}}},
             {"_dataJson", ""}});
    LiveEventData data;
    ASSERT_TRUE(platform::fromJsonText(text, data));
    // A repeated key takes the later value but keeps its first place: "board" is listed first and
    // holds "c", with "b" for "banner" after it.
    EXPECT_EQ(data.AllAddresses(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(data.GetAddressFor("banner"), "b");
    // A key without an address gives an empty optional, not an empty string.
    EXPECT_EQ(data.GetAddressFor("missing"), std::nullopt);

    // The finish is unreadable on purpose: writing the record back must give "nope" again, so the
    // entry has to keep its date texts and not only the parsed dates.
    const std::string schedule = ScheduleJson(4, {ScheduleEntryJson("01/03/2026 08:00", "nope", "x")});
    ScheduledLiveEventDataListWithDefault record;
    ASSERT_TRUE(platform::fromJsonText(schedule, record));
    EXPECT_EQ(record.Version(), 4);
    EXPECT_FALSE(record.LiveEvents()[0].HasReadableDates());
    EXPECT_EQ(platform::toJsonText(record), schedule);
    // An entry made in code reads its dates as one read from a record does.
    const ScheduledLiveEventData made("01/03/2026 08:00", "", LiveEventData());
    EXPECT_EQ(made.StartDate(), ScheduleUtc(2026, 3, 1, 8));
    // A blank finish is a readable date, the epoch, where "nope" above leaves the entry without
    // readable dates.
    EXPECT_EQ(made.FinishDate(), ScheduleUtc(1970, 1, 1, 0));
}

}  // namespace
}  // namespace velmora_test
