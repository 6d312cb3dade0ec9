/*
 * Turns changes of the player's current level into background loads of that level's record. The
 * constructor and the change handler both go through Load, which leaves the wanted level in a
 * one-place queue and starts LoadQueued unless a load is already running. LoadQueued empties that
 * queue in a loop, so a newer level is picked up by the running load. The queue and flags live in
 * a shared State, which the coroutines hold on their own, without touching the service object.
 */
#include "gameplay/loop/OnCurrentLevelChangedLoadScriptableLevel.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "gameplay/loop/ports/BundlesReadyPort.h"
#include "gameplay/loop/ports/LevelLoadPort.h"
#include "match3/model/level/Match3Initializer.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Log.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::gameplay::loop {

// Shared with the running load, which may outlive the service.
struct OnCurrentLevelChangedLoadScriptableLevel::State {
    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> _scriptableLevelCarrier;
    std::shared_ptr<match3::Match3Initializer> _match3Initializer;
    std::shared_ptr<LevelLoader> _levelLoader;
    std::shared_ptr<integration::LevelUnlockManager> _levelUnlockManager;
    // Not owned: the frame tasks must outlive every load and every InitializeAsync still waiting
    // on them.
    platform::FrameTasks* frameTasks = nullptr;
    bool _isInitialized = false;
    bool loading = false;
    // Room for one level only: a newer request overwrites an older one that has not started.
    std::optional<int32_t> queuedLevel;
};

OnCurrentLevelChangedLoadScriptableLevel::OnCurrentLevelChangedLoadScriptableLevel(
    std::shared_ptr<data::CoreDataModel> coreDataModel,
    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> scriptableLevelCarrier,
    std::shared_ptr<match3::Match3Initializer> match3Initializer, std::shared_ptr<LevelLoader> levelLoader,
    std::shared_ptr<integration::LevelUnlockManager> levelUnlockManager,
    std::shared_ptr<BundleDownloaderCollection> bundleDownloaders, platform::FrameTasks& frameTasks)
    : state_(std::make_shared<State>()) {
    // Checked before anything is stored or connected, so a missing service leaves no handler
    // behind.
    if (!coreDataModel || !scriptableLevelCarrier || !match3Initializer || !levelLoader || !levelUnlockManager ||
        !bundleDownloaders)
        throw std::invalid_argument("OnCurrentLevelChangedLoadScriptableLevel is missing a service");
    state_->_scriptableLevelCarrier = std::move(scriptableLevelCarrier);
    state_->_match3Initializer = std::move(match3Initializer);
    state_->_levelLoader = std::move(levelLoader);
    state_->_levelUnlockManager = std::move(levelUnlockManager);
    state_->frameTasks = &frameTasks;
    progressChanged_ =
        coreDataModel->OnChanged().connect([this](data::CoreDataModel& now, const data::CoreDataModel& old) {
            // The model reports other progress changes through the same event, so the two levels
            // are compared first.
            if (old.currentLevel() != now.currentLevel()) Load(now.currentLevel());
        });
    // The downloaders are asked only here and are not kept. If they are not ready, construction
    // starts no load, and the next one comes from a level change.
    const auto& held = state_->_scriptableLevelCarrier->Data;
    // The record is already the current level's: nothing to wait for.
    if (!(held && held->LevelNumber == coreDataModel->currentLevel()) && bundleDownloaders->IsInitialized())
        Load(coreDataModel->currentLevel());
    state_->_isInitialized = true;
}

bool OnCurrentLevelChangedLoadScriptableLevel::IsInitialized() const { return state_->_isInitialized; }

platform::Task<> OnCurrentLevelChangedLoadScriptableLevel::InitializeAsync() {
    // The coroutine keeps its own reference to the state, so it can go on polling after the
    // service is destroyed.
    const auto state = state_;
    while (!state->_isInitialized) co_await state->frameTasks->nextFrame();
}

void OnCurrentLevelChangedLoadScriptableLevel::Load(int32_t level) {
    // Queued before the loading check, so that a running load finds it. If 12 is loading while the
    // level moves to 13 and then 14, the queue ends at 14 and 13 is never loaded.
    state_->queuedLevel = level;
    if (state_->loading) return;
    utilities::common::extensions::async::TaskExtensions::FireAndForget(LoadQueued(state_));
}

platform::Task<> OnCurrentLevelChangedLoadScriptableLevel::LoadQueued(std::shared_ptr<State> state) {
    state->loading = true;
    while (state->queuedLevel) {
        const int32_t level = *state->queuedLevel;
        // Emptied before the first wait, so a value found on the next pass can only be a newer
        // request. A locked level is dropped here, not kept for later: with 10 unlocked, 11 is
        // skipped and 10 goes on.
        state->queuedLevel.reset();
        // A level that is not open yet is not loaded; the carrier keeps its record.
        if (state->_levelUnlockManager->UnlockedLevel() < level) continue;
        while (!state->_match3Initializer->IsInitialized()) co_await state->frameTasks->nextFrame();
        platform::Log::info(fmt::format("{0}: CurrentLevel changed! Loading ScriptableLevel{1}...",
                                        "OnCurrentLevelChangedLoadScriptableLevel", level));
        try {
            co_await state->_levelLoader->LoadAsync(level);
        } catch (...) {
            // Without this reset a failed load would leave the flag up, and Load would return
            // early on every later change.
            state->loading = false;
            state->_isInitialized = true;
            throw;
        }
    }
    state->loading = false;
    state->_isInitialized = true;
}

}  // namespace ombrix::gameplay::loop
