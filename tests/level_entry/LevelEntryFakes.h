/*
 * Gives the level-entry tests scripted doubles: public fields are the inputs a test sets, and
 * counters or lists keep the calls that came in. The tasks handed out are already complete, except
 * for a record load made while immediate is off, which waits for EndAll. The download double
 * writes into the same record source the loader reads, so a delivered record changes the answer to
 * the next load. The carrier-backed provider looks at the shared carrier at call time and so
 * follows what the loader last put there.
 */
#pragma once
// Stand-ins for the level-entry tests: a record source whose loads the test ends, a content
// system that has or has not started, a difficulty strategy that marks its copies, an unlock
// gate, a connection and a clock set by the test, and a level-data provider over the carrier.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "level_entry/loading/ILevelRecordSource.h"
#include "level_entry/ports/ILevelContentDownload.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/task/Task.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

// A record with just the fields the loader tests read back: EntryLevel(5, 17, 3) ends up as
// revision 17 with 3 sub-levels. The name stays empty, which lets MarkingDifficulty's copy be told
// apart from it.
inline std::shared_ptr<const m3::ScriptableLevel> EntryLevel(int number, int version, int boards) {
    auto level = std::make_shared<m3::ScriptableLevel>();
    level->LevelNumber = number;
    level->VersionNumber = version;
    // The count must not be negative: the cast would turn it into a huge size.
    level->FieldsData.resize(static_cast<size_t>(boards));
    return level;
}

// Holds every load until the test ends it; a key it does not have fails with "Invalid key".
class HeldRecordSource final : public ombrix::systems::levels::ILevelRecordSource {
public:
    platform::Task<ombrix::systems::levels::LevelRecordLoad> LoadAsync(std::string key) override {
        // Noted before any answer, so failed and held loads count as asset accesses too.
        keys.push_back(key);
        platform::TaskCompletionSource<ombrix::systems::levels::LevelRecordLoad> source;
        if (immediate) {
            source.setResult(Answer(key));
            return source.task();
        }
        // The stored copy is the one EndAll completes, while the caller waits on the task of the
        // local one; this works because both stand for the same completion.
        pending.emplace_back(key, source);
        return source.task();
    }
    // Answers are looked up here, not when the load was asked for, so records added or erased in
    // between decide the result. Loads end in the order they were requested.
    void EndAll() {
        // The list is taken out first because setResult may run code that calls LoadAsync again;
        // that load then joins the fresh pending list instead of growing the one being walked, and
        // waits for the next EndAll.
        auto ending = std::move(pending);
        pending.clear();
        for (auto& [key, source] : ending) source.setResult(Answer(key));
    }
    // Success has a record and an empty error; failure has a null record and a reason, such as
    // "Invalid key Level_900", which the loader's log line repeats.
    ombrix::systems::levels::LevelRecordLoad Answer(const std::string& key) const {
        const auto found = records.find(key);
        if (found == records.end()) return {nullptr, "Invalid key " + key};
        return {found->second, {}};
    }

    bool immediate = true;
    // Keyed by asset name, "Level_" plus the number, the same form SetLevelDownload writes.
    std::map<std::string, std::shared_ptr<const m3::ScriptableLevel>> records;
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, platform::TaskCompletionSource<ombrix::systems::levels::LevelRecordLoad>>>
        pending;
};

class StartedContent final : public ombrix::utilities::common::IInitializeAsync {
public:
    bool IsInitialized() const override { return started; }
    // Leaves started alone, so a test that turns it off stays in the not-started state even if
    // initialization is requested.
    platform::Task<> InitializeAsync() override { return platform::completedTask(); }
    bool started = true;
};

// Names its copies "hardened", so a test sees the copy, not the stored record.
class MarkingDifficulty final : public ombrix::gameplay::integration::ILevelDifficultyStrategy<m3::ScriptableLevel> {
public:
    m3::ScriptableLevel ApplyDifficulty(const m3::ScriptableLevel& level) override {
        ++applied;
        // Works on a full copy, so the stored record keeps its own name and can be hardened again
        // by a later load.
        m3::ScriptableLevel copy = level;
        copy.name = "hardened";
        return copy;
    }
    int applied = 0;
};

class SetUnlockGate final : public ombrix::gameplay::integration::ILevelUnlockManager {
public:
    int UnlockedLevel() const override { return unlocked; }
    bool AreAllLevelsUnlocked() const override { return allUnlocked; }
    bool CanUnlockNewLevels() const override { return canUnlock; }
    platform::TimeSpan NextUnlockRemainingTime() const override { return remaining; }
    std::optional<platform::DateTime> PreviousUnlockTime() const override { return previous; }
    std::optional<platform::DateTime> NextUnlockTime() const override { return next; }
    void UnlockLevels() override {
        ++unlockCalls;
        // Both flags must be on for the unlocked level to move, though the call is counted either
        // way. With the defaults, canUnlock is off and the level stays at 10.
        if (unlockingOn && canUnlock) unlocked = unlockTo;
    }

    int unlocked = 10;
    bool allUnlocked = false;
    bool canUnlock = false;
    bool unlockingOn = true;
    int unlockTo = 10;
    int unlockCalls = 0;
    platform::TimeSpan remaining;
    // Empty means no such unlock, which the opener's debug line prints as "none".
    std::optional<platform::DateTime> previous;
    std::optional<platform::DateTime> next;
};

class SetConnection final : public ombrix::utilities::connectivity::INetworkConnectionChecker {
public:
    platform::Event<bool>& CanConnectChanged() override { return changed; }
    // Derived from status, so the two answers cannot disagree: Offline and Disconnected both give
    // false.
    bool CanConnect() override { return status == ombrix::utilities::connectivity::ConnectionStatus::Connected; }
    ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override { return status; }

    ombrix::utilities::connectivity::ConnectionStatus status =
        ombrix::utilities::connectivity::ConnectionStatus::Connected;
    // Setting status does not raise this event; a test that needs the notification has to raise
    // it.
    platform::Event<bool> changed;
};

// Time stands still at the default DateTime, printed as 0001-01-01 00:00:00, so log text with
// times can be compared exactly. Whether network time is in use is the one thing to vary.
class SetGameClock final : public ombrix::utilities::common::IDateTimeNowProvider {
public:
    int64_t utcNowTimestamp() const override { return 0; }
    platform::DateTime utcNow() const override { return platform::DateTime(); }
    platform::DateTime now() const override { return platform::DateTime(); }
    platform::DateTime today() const override { return platform::DateTime(); }
    bool isUsingNetworkTime() const override { return networkTime; }
    bool networkTime = true;
};

// The number of the record in the carrier, 0 when it is empty.
class CarrierLevelNumber final : public ombrix::gameplay::integration::ILevelDataProvider {
public:
    // Has to be the carrier the loader fills, or the number would never change after a load.
    explicit CarrierLevelNumber(std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier)
        : carrier_(std::move(carrier)) {}
    int32_t LevelNumber() const override { return carrier_->Data ? carrier_->Data->LevelNumber : 0; }
    int32_t GetMissionsCount(int32_t) override { return -1; }
    int32_t GetMissionsCount() override { return -1; }
    ombrix::gameplay::integration::MissionEntries GetMissionEntries() override { return {}; }
    // Here the braces give an empty optional, whereas the overload above returns an entries value
    // with nothing in it.
    std::optional<ombrix::gameplay::integration::MissionEntries> GetMissionEntries(int32_t) override { return {}; }

private:
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier_;
};

// The catalog step and the level download, each answered as the test sets; downloading puts the
// level's record into the source, as a real download makes the asset loadable.
class SetLevelDownload final : public ombrix::systems::levels::ILevelContentDownload {
public:
    // Must be the source the loader reads from, otherwise a delivered record would not be found by
    // the load that follows.
    explicit SetLevelDownload(std::shared_ptr<HeldRecordSource> source) : source_(std::move(source)) {}
    platform::Task<> UpdateCatalogAsync() override {
        ++catalogUpdates;
        // The failure travels inside the returned task rather than being thrown from the call, so
        // it surfaces where the task is awaited. The attempt has already been counted.
        if (catalogFails) return platform::Task<>::fromError(std::make_exception_ptr(std::runtime_error("catalog")));
        return platform::completedTask();
    }
    platform::Task<bool> DownloadLevelAsync(int level) override {
        downloads.push_back(level);
        // Success and delivery are separate: downloadSucceeds with a null delivers reports true
        // yet leaves the key missing, which is how a test gets a good download followed by a
        // failed load.
        if (downloadSucceeds && delivers) source_->records["Level_" + std::to_string(level)] = delivers;
        return platform::fromResult(downloadSucceeds);
    }

    bool catalogFails = false;
    bool downloadSucceeds = true;
    std::shared_ptr<const m3::ScriptableLevel> delivers;
    int catalogUpdates = 0;
    std::vector<int> downloads;

private:
    std::shared_ptr<HeldRecordSource> source_;
};

}  // namespace velmora_test
