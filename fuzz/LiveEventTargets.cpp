// The fuzz target of the live-event schedule: the record text remote configuration serves,
// settled by a live-event provider as the game settles it and asked what is current.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "features/live_events/FirebaseLiveEventProvider.h"
#include "features/live_events/ScheduledLiveEventData.h"
#include "features/live_events/endless_treasure/EndlessTreasureDataController.h"
#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakDataController.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "foundation/config/PathData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/ModelFile.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/base/DateTime.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora::fuzz {

namespace {

using ombrix::features::liveevents::ScheduledLiveEventDataListWithDefault;

// One string serves as the remote key, the resources path and the key the fake remote
// configuration answers under, so the provider asks for exactly the fuzzed text.
constexpr const char* ScheduleRecordKey = "FuzzedSchedule";

// Settings of the kinds a live event reads from its entry.
struct FuzzedLiveEventSettings {
    std::string name;
    int rounds = 0;
    static const platform::JsonFields<FuzzedLiveEventSettings>& jsonFields() {
        // The table is built on the first call and shared by later ones, so reading an entry many
        // times does not rebuild it.
        static const auto table = platform::JsonFields<FuzzedLiveEventSettings>()
                                      .field("name", &FuzzedLiveEventSettings::name)
                                      .field("rounds", &FuzzedLiveEventSettings::rounds);
        return table;
    }
};

// The answers are thrown away because only a crash or a hang counts here. The settings are asked
// for both by value and behind a shared pointer, the second with null as the default, so both
// forms of the conversion meet the fuzzed text.
void ReadLiveEventEntry(const ombrix::features::liveevents::ILiveEventData& data) {
    (void)data.GetDataAs<FuzzedLiveEventSettings>({});
    (void)data.GetDataAs<std::shared_ptr<FuzzedLiveEventSettings>>(nullptr);
    (void)data.GetAddressFor("board");
    (void)data.AllAddresses();
}

}  // namespace

// Puts the whole input behind the fake remote configuration, lets a provider settle it, then moves
// the clock and asks for the current event. Ordinary refusals return 0; a broken rule is reported
// by abort, which the fuzzer sees as a crash.
int LiveEventScheduleInput(const uint8_t* data, size_t size) {
    Quiet();
    // These statics outlive a single input, so the folder, loop and timers are built once per
    // process. The loop comes before the timers that hold on to it, and whatever an input leaves
    // in the folder has to be removed at the end.
    static const velmora_test::TempDataFolder folder;
    static platform::FrameLoop loop;
    static platform::FrameTasks timers{loop};
    platform::LogCapture quiet;
    // The provider gets this same clock object, so assigning its present time later moves the
    // provider's time without building a new one.
    auto clock = std::make_shared<velmora_test::SettableUtcClock>(platform::DateTime());
    auto remote = std::make_shared<velmora_test::FakeRemoteConfig>();
    remote->strings[ScheduleRecordKey] = std::string(TextOf(data, size));
    // The fetch is finished before the provider starts, because nothing in this function runs the
    // frame loop to wait for it.
    remote->finish(true);
    ombrix::config::PathData path;
    path.PersistentFileName = "fuzzetle";
    path.RemoteConfigKey = ScheduleRecordKey;
    path.ResourcesFilePath = ScheduleRecordKey;
    ombrix::features::liveevents::FirebaseLiveEventProvider provider(timers, path, clock, remote);
    provider.InitializeAsync();
    // Without a record there is nothing to check, and control falls through to the cleanup.
    if (const auto& record = provider.CurrentData()) {
        // The start of the Unix epoch, an ordinary morning and the largest date: the two ends
        // exercise date comparisons and arithmetic at their limits.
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
        // The comparison is between two written forms, not with the input, since the input may be
        // spaced or ordered differently and still give the same record. The list sizes are
        // compared too, which lets the loop below use one index for both lists.
        ScheduledLiveEventDataListWithDefault again;
        if (!platform::fromJsonText(written, again) || platform::toJsonText(again) != written ||
            again.LiveEvents().size() != record->LiveEvents().size()) {
            std::fprintf(stderr, "the schedule record does not read back as written\n");
            std::abort();
        }
        // An entry may hold a date that cannot be read, and that is allowed; what must hold is
        // that it is equally readable or unreadable after the round trip.
        for (size_t i = 0; i < again.LiveEvents().size(); ++i) {
            if (again.LiveEvents()[i].HasReadableDates() != record->LiveEvents()[i].HasReadableDates()) {
                std::fprintf(stderr, "entry %zu reads its dates differently once written back\n", i);
                std::abort();
            }
        }
    }
    std::error_code ignored;
    // The folder is shared between inputs, so a cached record left here could settle the next one.
    // The error code form makes a missing file no failure.
    std::filesystem::remove(path.PersistentFilePath(), ignored);
    return 0;
}

// The win streak's record as remote configuration serves it and its saved state as the file
// holds it (the first byte picks the clock and which of the two the rest is): the record settled
// as the game settles it, then the schedule and the rules over both, playing a few results and
// claims. Neither may crash, hang or leave the claims out of step with the ladder.
int WinStreakRecordInput(const uint8_t* data, size_t size) {
    Quiet();
    // An empty input has no choice byte, and size - 1 below would wrap round to a huge length.
    if (size == 0) return 0;
    static const velmora_test::TempDataFolder folder;
    static platform::FrameLoop loop;
    static platform::FrameTasks timers{loop};
    platform::LogCapture quiet;
    namespace live = ombrix::features::liveevents;
    // Bits 0 and 1 pick the clock and bit 2 says what the rest is; the higher bits are not read.
    // For example 0x05 gives clocks[1] with the rest as the record, and 0x02 gives clocks[2] with
    // the rest as the saved state.
    const uint8_t choice = data[0];
    const std::string text(TextOf(data + 1, size - 1));
    // Four entries to match the two-bit mask, so the index stays in range. Two lie two days apart
    // in one week, the others far in the past and the future.
    const platform::DateTime clocks[] = {platform::DateTime(2027, 1, 6, 12, 0, 0, platform::DateTimeKind::Utc),
                                         platform::DateTime(2027, 1, 4, 6, 0, 0, platform::DateTimeKind::Utc),
                                         platform::DateTime(2009, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc),
                                         platform::DateTime(2077, 6, 1, 0, 0, 0, platform::DateTimeKind::Utc)};
    auto clock = std::make_shared<velmora_test::SettableUtcClock>(clocks[choice & 0x03]);
    constexpr const char* RecordKey = "FuzzedWinStreak";
    auto remote = std::make_shared<velmora_test::FakeRemoteConfig>();
    // A sound record unless the rest is the record.
    remote->strings[RecordKey] = (choice & 0x04) ? text
                                                 : std::string(R"({"version":2,"WinStreakData":{)"
                                                               R"("WinStreakActiveDaysList":[{"StartDayIndex":0,)"
                                                               R"("FinishDayIndex":7,"EventName":"A"}],)"
                                                               R"("WinStreakStepDataList":[{"StepStreakCount":2,)"
                                                               R"("TotalStreakCount":2,"IsItFinalStep":true}]}})");
    remote->finish(true);
    ombrix::config::PathData path;
    path.PersistentFileName = "fuzzws";
    path.RemoteConfigKey = RecordKey;
    path.ResourcesFilePath = RecordKey;
    live::WinStreakInitializer initializer(timers, path, remote);
    initializer.InitializeAsync();
    // The saved state: the rest enciphered as the file, or none.
    const auto stateFile = ombrix::data::ModelFile::pathFor("fuzzwsdm");
    std::error_code ignored;
    // Removed whichever way bit 2 is set, so that an input whose rest is the record starts without
    // saved state even if an earlier file was left behind.
    std::filesystem::remove(stateFile, ignored);
    if (!(choice & 0x04)) {
        std::filesystem::create_directories(stateFile.parent_path(), ignored);
        // The text is enciphered with the game's own key settings so that it gets through
        // decryption and reaches the reader of the saved state.
        const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
        (void)platform::files::writeTextFileAtomically(stateFile, cipher.EncryptString(text));
    }
    // The state file has to be in place by now, since nothing later in this function asks the
    // provider to load it.
    live::WinStreakDataProvider provider("fuzzwsdm");
    // The record is fetched from the initializer on each call instead of being copied here. The
    // lambda holds a reference, so the initializer must outlive the schedule; declaring it earlier
    // ensures that.
    auto schedule = std::make_shared<live::WinStreakDataController>(
        [&initializer]() -> std::shared_ptr<const live::WinStreak> { return initializer.CurrentData(); },
        provider.Model, clock);
    live::WinStreakServices services;
    services.winStreakDataController = schedule;
    services.dateTimeManager = clock;
    services.levelResultDataModel = std::make_shared<live::LevelResultDataModel>();
    // The same model goes to the schedule and to the rules, so a claim made by the rules is seen
    // by the schedule's next answer.
    services.winStreakDataModel = provider.Model;
    services.playerData = velmora_test::PlayerWithItems({{"VirtualCurrency", 0}});
    services.coreDataModel = std::make_shared<ombrix::data::CoreDataModel>();
    services.openingLevel = [] { return 0; };
    live::WinStreakSystemController rules(services);
    // The loss between two wins covers a win from a fresh start, a loss after a win and a win
    // after a loss. Results enter through the shared level result model, not through a direct call
    // to the rules.
    for (const auto result : {live::LevelResult::Win, live::LevelResult::Lose, live::LevelResult::Win}) {
        services.levelResultDataModel->AddLevelResult(result, 1);
        // The reward list is dereferenced without a null check, so it is asked for only while the
        // schedule says the system can be active.
        if (schedule->CanWinStreakSystemActive()) {
            (void)schedule->GetNearestStartEndFinishProgress(provider.Model->Progress());
            (void)rules.ClaimAllRewards(*schedule->GetAllUnclaimedRewards());
        }
    }
    // Called whether or not the system is active, so the finish also meets a record or clock that
    // gives no running event.
    rules.OnWinStreakWhileActiveDurationTimerFinished();
    // Claims are kept one per ladder step: the built-in record lists one step, so RewardClaimed
    // must then hold one entry. With no active system there is no ladder to compare with.
    if (schedule->CanWinStreakSystemActive() &&
        provider.Model->RewardClaimed().size() != schedule->GetWinStreakStepDataList().size()) {
        std::fprintf(stderr, "the claims do not follow the ladder\n");
        std::abort();
    }
    // Both files go, the saved state and the cached record, so the next input starts clean in the
    // shared folder.
    std::filesystem::remove(stateFile, ignored);
    std::filesystem::remove(path.PersistentFilePath(), ignored);
    return 0;
}

// The endless treasure's data text as a live event carries it (the first byte picks the clock and
// the stored progress): read as the game reads it, then the chain walked well past its end. A
// record the reader takes must never make the chain crash, hang or give a step of no kind.
int EndlessTreasureRecordInput(const uint8_t* data, size_t size) {
    Quiet();
    // The choice byte is required, and the length of the rest is size - 1.
    if (size == 0) return 0;
    platform::LogCapture quiet;
    namespace live = ombrix::features::liveevents;
    // Bit 0 gives the event its dates, bit 1 picks the clock and the upper six bits give the
    // progress. For example 0x0B sets the dates, takes clocks[1] and stores progress 2 * 37 = 74.
    const uint8_t choice = data[0];
    // A provider that answers with the one fuzzed entry whatever instant it is asked about, which
    // leaves the dates and the clock as the only schedule the chain sees.
    struct OneEntry final : live::ILiveEventProvider {
        std::shared_ptr<const live::ILiveEventData> DefaultLiveEvent() const override { return entry; }
        std::shared_ptr<const live::ILiveEventData> CurrentLiveEventData() const override { return entry; }
        std::optional<platform::DateTime> CurrentLiveEventStartDate() const override { return start; }
        std::optional<platform::DateTime> CurrentLiveEventFinishDate() const override { return finish; }
        std::shared_ptr<const live::ILiveEventData> GetLiveEventDataOrDefault(
            const platform::DateTime&) const override {
            return entry;
        }
        std::shared_ptr<const live::ScheduledLiveEventData> GetScheduledLiveEventData(
            const platform::DateTime&) const override {
            return nullptr;
        }
        std::shared_ptr<live::LiveEventData> entry;
        // Both stay empty unless bit 0 of the choice is set, so the chain also meets an event
        // without dates.
        std::optional<platform::DateTime> start, finish;
    };
    auto list = std::make_shared<OneEntry>();
    list->entry = std::make_shared<live::LiveEventData>(live::LiveEventDataKeyToAddressDictionary(),
                                                        std::string(TextOf(data + 1, size - 1)));
    // The window covers both clocks below, so with dates set the event is running under either
    // choice.
    if (choice & 0x01) {
        list->start = platform::DateTime(2027, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc);
        list->finish = platform::DateTime(2027, 2, 1, 0, 0, 0, platform::DateTimeKind::Utc);
    }
    const platform::DateTime clocks[] = {platform::DateTime(2027, 1, 10, 12, 0, 0, platform::DateTimeKind::Utc),
                                         platform::DateTime(2027, 1, 11, 5, 0, 0, platform::DateTimeKind::Utc)};
    auto clock = std::make_shared<velmora_test::SettableUtcClock>(clocks[(choice >> 1) & 0x01]);
    auto model = std::make_shared<live::EndlessTreasureDataModel>();
    // Progress runs from 0 to 63 * 37 = 2331, so the stored step can lie far beyond the end of a
    // short list.
    model->SetCurrentStepProgress(static_cast<int32_t>(choice >> 2) * 37);
    live::EndlessTreasureDataController chain(std::make_shared<live::EndlessTreasureLiveEvent>(list), model, clock,
                                              nullptr);
    // An entry that gives no active treasure has no chain to walk, and no file was written that
    // needs removing.
    if (!chain.IsThereAnActiveTreasure()) return 0;
    const int32_t count = static_cast<int32_t>(chain.GetAllSteps().size());
    // Starts below zero and goes past three times the list: with 4 steps the orders run from -2 to
    // 19.
    for (int32_t order = -2; order < count * 3 + 8; ++order) {
        const auto type = static_cast<int32_t>(chain.GetEndlessTreasureStepType(order));
        if (type < 0 || type > 2) {
            std::fprintf(stderr, "a step of no kind at order %d\n", order);
            std::abort();
        }
    }
    // The numeric value of the layout type is the number of steps in a row, and the row must be
    // full even where the stored progress is past the end of the list.
    if (chain.GetStepsViaStepsOrder(model->CurrentStepProgress()).size() !=
        static_cast<size_t>(chain.GetLayoutType())) {
        std::fprintf(stderr, "the row is not as long as the layout\n");
        std::abort();
    }
    return 0;
}

}  // namespace velmora::fuzz
