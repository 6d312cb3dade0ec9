/*
 * Moves the crown's stage through wins, losses and quits. The stage changes made here all go
 * through SetCrownStage, which clamps the value, writes the model and then tells the listeners.
 * While a level with placed gifts runs, the stage is held in _cachedCrownStage and the saved one
 * is 0, so a win counts on from the cached value and a loss or a counted quit must clear both.
 */
#include "features/challenges/crown/CrownManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::features::challenges {

const platform::JsonFields<CrownRemoteData>& CrownRemoteData::jsonFields() {
    static const auto table = platform::JsonFields<CrownRemoteData>()
                                  .field("_version", &CrownRemoteData::_version)
                                  .field("openingLevel", &CrownRemoteData::openingLevel);
    return table;
}

CrownManager::CrownManager(std::vector<std::string> crownGifts) : _crownGifts(std::move(crownGifts)) {}

void CrownManager::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                             std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<CrownDataModel> crownDataModel,
                             std::shared_ptr<CrownInitializer> crownInitializer) {
    _coreDataModel = std::move(coreDataModel);
    _signalBus = std::move(signalBus);
    _crownDataModel = std::move(crownDataModel);
    _crownInitializer = std::move(crownInitializer);
    if (!_signalBus) return;
    // Both handlers capture this, so Dispose has to drop the subscriptions before the manager goes
    // away.
    levelQuit_ = _signalBus->Subscribe<signals::SignalLevelQuit>(
        [this](const signals::SignalLevelQuit& signal) { OnLevelExit(signal); });
    gameQuit_ = _signalBus->Subscribe<signals::SignalGameQuit>(
        [this](const signals::SignalGameQuit& signal) { OnGameQuit(signal); });
}

void CrownManager::Dispose() {
    levelQuit_.unsubscribe();
    gameQuit_.unsubscribe();
}

int32_t CrownManager::MinOpeningLevel() const {
    if (!_crownInitializer || !_crownInitializer->CurrentData()) return DefaultMinOpeningLevel;
    return _crownInitializer->CurrentData()->openingLevel;
}

int32_t CrownManager::CurrentLevel() const { return _coreDataModel ? _coreDataModel->currentLevel() : 0; }

// The list should hold a gift for every stage; a shorter one gives the gifts it has rather than
// reading past its end.
std::vector<std::string> CrownManager::GetBallsToBeSpawned() {
    // Stage 2 asks for 3 gifts, and stage 3 for 4; with a list of 3 names, stage 3 places 3. The
    // flag keeps the shortage to one log line per manager.
    const auto wanted = static_cast<size_t>(std::max(0, Stage() + 1));
    if (wanted > _crownGifts.size() && !shortGiftListLogged_) {
        shortGiftListLogged_ = true;
        platform::Log::error(fmt::format(
            fmt::runtime("Crown Manager | The gift list holds {0} names, stage {1} asks for {2}: placing {0}"),
            _crownGifts.size(), Stage(), wanted));
    }
    const auto count = std::min(wanted, _crownGifts.size());
    return {_crownGifts.begin(), _crownGifts.begin() + static_cast<std::ptrdiff_t>(count)};
}

void CrownManager::TrySetCrownStage(int32_t newStage) {
    if (CurrentLevel() < MinOpeningLevel()) return;
    SetCrownStage(newStage);
}

void CrownManager::TryIncreaseCrownStage() {
    if (CurrentLevel() < MinOpeningLevel()) return;
    // A cached value of 0 means nothing was set aside, so the saved stage is raised instead.
    if (_cachedCrownStage < 1) {
        SetCrownStage(Stage() + 1);
        return;
    }
    platform::Log::info("Crown set from cache");
    // A cached 2 becomes stage 3, and a cached 3 asks for 4 and is clamped back to 3. Clearing the
    // cache afterwards keeps the next win from counting on from it again.
    SetCrownStage(_cachedCrownStage + 1);
    _cachedCrownStage = 0;
}

void CrownManager::ResetCrownStage() {
    _cachedCrownStage = MinCrownStage;
    SetCrownStage(MinCrownStage);
}

void CrownManager::CacheAndResetCrownStage() {
    // The stage must be cached before the reset, which overwrites it in the model.
    _cachedCrownStage = Stage();
    platform::Log::info("Crown cached " + std::to_string(_cachedCrownStage));
    SetCrownStage(MinCrownStage);
}

void CrownManager::SetCrownStage(int32_t newStage) {
    if (!_crownDataModel) return;
    newStage = std::clamp(newStage, MinCrownStage, MaxCrownStage);
    const int32_t current = _crownDataModel->Stage;
    if (newStage == current) {
        platform::Log::info(fmt::format(
            fmt::runtime("Crown Manager | Trying to set crown stage to '{0}' but crown stage is already '{1}'!"),
            newStage, current));
        // Writing 0 replaces the change of an earlier write, which would otherwise still look new.
        _crownDataModel->UpdateModel(newStage, 0);
        return;
    }
    _crownDataModel->UpdateModel(newStage, newStage - current);
    platform::Log::info(fmt::format(fmt::runtime("Crown Manager | Crown Stage is set to {0}"), newStage));
    // Raised after the model is written, so a listener that reads Stage() sees the new value.
    OnStageChanged.raise(newStage);
}

void CrownManager::OnLevelExit(const signals::SignalLevelQuit& signal) {
    if (signal.isGameWin) return;
    // Without this, losing a level entered at stage 2 would let the next win jump to 3 instead of
    // 1.
    _cachedCrownStage = 0;
    SetCrownStage(0);
}

void CrownManager::OnGameQuit(const signals::SignalGameQuit& signal) {
    // A quit before the first input leaves the stage and the cache as they are.
    if (!signal.isFirstInputReceived || signal.isGameWin) return;
    _cachedCrownStage = 0;
    SetCrownStage(0);
}

}  // namespace ombrix::features::challenges
