/*
 * Turns the weekly schedule into the highest open level kept in the player's progress. The
 * constructor applies the record at hand, then LoadData applies the settled one. Both go through
 * UnlockLevels, which works out a target and raises the stored level if it is lower. The current
 * record is never null once construction is done, and the other methods rely on that.
 */
#include "gameplay/integration/unlock/LevelUnlockManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/NetworkTimeManager.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {

constexpr int64_t UnlockBlockSize = 20;
constexpr int64_t TicksPerWeek = 7 * platform::TimeSpan::TicksPerDay;

// Limits the value where a plain cast would wrap: 3,000,000,000 becomes 2,147,483,647.
int32_t ClampToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

LevelUnlockManager::LevelUnlockManager(std::shared_ptr<LevelUnlockConfigInitializer> initializer,
                                       std::shared_ptr<data::CoreDataModel> coreDataModel,
                                       utilities::common::INetworkTimeManager* nowProvider)
    : NowProvider(nowProvider ? nowProvider : utilities::common::NetworkTimeManager::Instance()),
      _initializer(std::move(initializer)),
      _coreDataModel(std::move(coreDataModel)) {
    if (!_initializer || !_coreDataModel)
        throw std::invalid_argument("LevelUnlockManager needs its record and progress");
    if (!NowProvider) throw std::invalid_argument("LevelUnlockManager needs the game clock");
    // The clock may outlive this manager, so it gets a weak reference: the progress is not kept
    // alive by it, and the answer is false once the progress is gone.
    NowProvider->SetIsTestUser([progress = std::weak_ptr<data::CoreDataModel>(_coreDataModel)] {
        const auto model = progress.lock();
        return model && model->isTestUser();
    });
    // The member has to be set before UnlockLevels runs, because SetUnlockedLevel reads the
    // initial count from the member and not from the argument.
    _levelUnlockConfig = _initializer->CurrentData();
    if (_levelUnlockConfig) {
        UnlockLevels(*_levelUnlockConfig);
    } else {
        // Until a record reads, nothing is open beyond what is stored.
        _levelUnlockConfig = std::make_shared<LevelUnlockConfig>();
    }
    LoadData();
}

void LevelUnlockManager::LoadData() {
    // Told when the record settles, through the initialiser's task. Nothing here holds the
    // initialiser or the manager: a record that never settles (its fetch never ends) leaves
    // nothing alive behind it, and a manager gone by then is not touched.
    const std::weak_ptr<bool> alive = alive_;
    const platform::Task<> settled = _initializer->InitializeAsync();
    settled.onCompleted([this, alive] {
        if (alive.expired()) return;
        const auto& record = _initializer->CurrentData();
        if (!record) {
            platform::Log::exception("Failed to parse remote level unlock config.");
            return;
        }
        // Replaced before the unlock below for the same reason as in the constructor; otherwise
        // the new target would be checked against the old record.
        _levelUnlockConfig = record;
        platform::Log::info(
            fmt::format("max level count: {0},", record->maximumLevelCount) +
            fmt::format(" is new level unlock disabled: {0}", record->disableNewLevelUnlock ? "True" : "False"));
        UnlockLevels(*record);
    });
}

int32_t LevelUnlockManager::UnlockedLevel() {
    const int32_t stored = _coreDataModel->unlockedLevel();
    // This getter can write: a stored value below 1 is replaced by at least the initial count.
    // With 0 stored, an initial count of 40 and the player on level 1, it saves and returns 40.
    if (stored < 1) SetUnlockedLevel(stored);
    return _coreDataModel->unlockedLevel();
}

void LevelUnlockManager::SetUnlockedLevel(int32_t value) {
    // The initial count is the floor, and the player's current level must not lie above the
    // result. With initial 40, current level 55 and a value of 45, the block lookup gives 60. The
    // stored value is not consulted, so it is the caller's part to avoid lowering it, as
    // UnlockLevels does.
    int32_t level = std::max(value, _levelUnlockConfig->initialLevelCount);
    const int32_t current = _coreDataModel->currentLevel();
    if (level < current) level = GetUnlockedLevelFor(current);
    _coreDataModel->SetUnlockedLevel(level);
}

void LevelUnlockManager::UnlockLevels(const LevelUnlockConfig& config) {
    if (config.disableNewLevelUnlock) return;
    // Weekly levels open only on network time; without it the target is the initial count. Levels
    // opened earlier stay open, since the stored level is only ever raised here.
    const int32_t target = NowProvider->isUsingNetworkTime() ? GetMaxUnlockableLevel(config) : config.initialLevelCount;
    if (UnlockedLevel() < target) SetUnlockedLevel(target);
}

int32_t LevelUnlockManager::GetMaxUnlockableLevel(const LevelUnlockConfig& config) const {
    const auto start = config.InitialDateTime();
    // A start still ahead gives zero or negative weeks and counts as zero, as does an unreadable
    // date. With 40 initial levels, 10 a week and 17 days gone, two whole weeks give 60, or 55 if
    // that is the maximum.
    const int64_t weeks = start ? std::max<int64_t>(0, GetElapsedWeekCount(*start, NowProvider->utcNow())) : 0;
    // Wide: a remote weekly count must not wrap the sum.
    const int64_t scheduled = static_cast<int64_t>(config.initialLevelCount) + weeks * config.levelsPerWeek;
    return ClampToInt32(std::min<int64_t>(config.maximumLevelCount, scheduled));
}

int32_t LevelUnlockManager::GetUnlockedLevelFor(int32_t level) const {
    // The boundaries are initial, initial + 20, ... while below the maximum; the answer is the
    // first one at or above the level whose block (the 20 before it) holds the level.
    const int64_t initial = _levelUnlockConfig->initialLevelCount;
    // Adding the block size less one rounds the division up. From an initial 40, level 41 gives
    // one step and level 60 still one, both ending at 60; level 61 gives two and ends at 80.
    const int64_t steps =
        level > initial ? (static_cast<int64_t>(level) - initial + UnlockBlockSize - 1) / UnlockBlockSize : 0;
    const int64_t boundary = initial + steps * UnlockBlockSize;
    // The maximum itself does not count as a boundary: with a maximum of 80, level 61 fails this
    // test, is logged and comes back unchanged.
    if (boundary < _levelUnlockConfig->maximumLevelCount && boundary - UnlockBlockSize < level)
        return static_cast<int32_t>(boundary);
    platform::Log::error(fmt::format("Failed to find unlocked level for {0}", level));
    return level;
}

bool LevelUnlockManager::CanUnlockNewLevels() {
    // Less than a second to go counts as the unlock having come. Otherwise the answer is whether
    // the schedule is ahead of the stored level.
    if (NextUnlockRemainingTime().totalSeconds() < 1.0) return true;
    return UnlockedLevel() < GetMaxUnlockableLevel(*_levelUnlockConfig);
}

bool LevelUnlockManager::AreAllLevelsUnlocked() {
    // A switched-off schedule will open nothing more, so what is open now counts as everything.
    if (_levelUnlockConfig->disableNewLevelUnlock) return true;
    return UnlockedLevel() >= _levelUnlockConfig->maximumLevelCount;
}

bool LevelUnlockManager::AllUnlockedLevelPlayed() const {
    // Reads the stored level directly, without the repair in UnlockedLevel. With 60 open, current
    // level 60 gives false, as it is still to be played, and 61 gives true.
    return _coreDataModel->unlockedLevel() < _coreDataModel->currentLevel();
}

platform::DateTime LevelUnlockManager::LevelUnlockStart() const {
    // Without a readable date the schedule has not started: it counts from now.
    if (const auto start = _levelUnlockConfig->InitialDateTime()) return *start;
    return NowProvider->utcNow();
}

int64_t LevelUnlockManager::GetElapsedWeekCount(const platform::DateTime& from, const platform::DateTime& now) {
    // Division drops the part week: 13 days give 1 and 14 give 2. Before the start it rounds
    // towards zero, so 3 days ahead gives 0 and 10 days ahead gives -1.
    return (now - from).ticks() / TicksPerWeek;
}

platform::DateTime LevelUnlockManager::PreviousUnlock() const {
    const auto start = LevelUnlockStart();
    // Whole weeks added to the start keep its time of day: 17 days after the start, the answer is
    // day 14 at the starting hour.
    return start.AddTicks(GetElapsedWeekCount(start, NowProvider->utcNow()) * TicksPerWeek);
}

platform::TimeSpan LevelUnlockManager::NextUnlockRemainingTime() const { return NextUnlock() - NowProvider->utcNow(); }

WeeklyLevelUnlock::WeeklyLevelUnlock(std::shared_ptr<LevelUnlockManager> manager) : manager_(std::move(manager)) {
    // Tests the member, as the move has already emptied the parameter.
    if (!manager_) throw std::invalid_argument("WeeklyLevelUnlock needs the unlock manager");
}

}  // namespace ombrix::gameplay::integration
