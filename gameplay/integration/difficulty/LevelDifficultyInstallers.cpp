/*
 * Wires the difficulty system into the containers in two stages. The first installer publishes the
 * bounds and then binds the level's provider, its model and the adjuster, each resolved from the
 * ones before it. The second works on the parent container: BindSystem puts a colour table and the
 * matching strategy in place from the remembered flag, and OnFetchCompleted corrects both once the
 * remote record has settled. That same step reports the level as an analytics user property, in a
 * task nobody waits for.
 */
#include "gameplay/integration/difficulty/LevelDifficultyInstallers.h"

#include <string>

#include <fmt/format.h>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/difficulty/DefaultDifficulty.h"
#include "gameplay/integration/difficulty/LevelDifficultyAdjuster.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "gameplay/integration/difficulty/NoDifficulty.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/task/Task.h"

namespace ombrix::gameplay::integration {

namespace {

using Strategy = ILevelDifficultyStrategy<match3::ScriptableLevel>;
const platform::BindOptions EagerSingle{{}, platform::BindLifetime::Single, true};

// Waits for the analytics start-up (when the game has one) so the property reaches a started
// service.
platform::Task<> SetDifficultyUserProperty(std::shared_ptr<utilities::common::IInitializeAsync> analyticsStartUp,
                                           std::shared_ptr<AnalyticsUserProperty> analytics,
                                           std::shared_ptr<LevelDifficultyDataModel> model, bool isSystemActive) {
    // The pointers are parameters taken by value, so the coroutine itself keeps the service and
    // the model alive across this wait.
    if (analyticsStartUp) co_await analyticsStartUp->InitializeAsync();
    // Read after the wait, so a level changed in the meantime is the one reported. With the system
    // off or no model, the initial level goes out instead of the player's: a stored 1 with an
    // initial 2 is sent as "2".
    const int32_t level =
        isSystemActive && model ? model->DifficultyLevel() : LevelDifficultyDataModel::InitialDifficultyLevel;
    analytics->SetUserProperty("DifficultyLevel", std::to_string(level));
}

}  // namespace

void LevelDifficultyInstaller::InstallBindings(platform::DiContainer& container) {
    config::BindConfigRecord<Match3LevelDifficultyInitializer>(container, config::ConfigRecordRows::LevelDifficulty);
    // The statics must be set before the model is made, because the default data reads the initial
    // level and clamps it to these bounds. With this installer's defaults a new player starts at 2
    // within 0 to 4; with the model's own values it would be 3 within 0 to 6.
    LevelDifficultyDataModel::MinDifficultyLevel = minDifficultyLevel;
    LevelDifficultyDataModel::MaxDifficultyLevel = maxDifficultyLevel;
    LevelDifficultyDataModel::InitialDifficultyLevel = initialDifficultyLevel;
    container.bindFactory<LevelDifficultyDataProvider>(
        [](platform::DiContainer&) { return std::make_shared<LevelDifficultyDataProvider>(); }, EagerSingle);
    // Hands out the provider's own model rather than a second one, so whoever resolves it sees the
    // same level and the same change event.
    container.bindFactory<LevelDifficultyDataModel>(
        [](platform::DiContainer& owner) { return owner.resolve<LevelDifficultyDataProvider>()->Model; }, EagerSingle);
    // Only the adjuster needs the clock, so it is bound last: returning here leaves the provider
    // and the model bound.
    if (!container.hasBinding<utilities::common::IDateTimeNowProvider>()) {
        platform::Log::warning(
            "LevelDifficultyInstaller: no clock is bound; the difficulty is not eased after an absence.");
        return;
    }
    container.bindFactory<LevelDifficultyAdjuster>(
        [](platform::DiContainer& owner) {
            // The last argument is the number of days per step: 3 days away cost 3 / 2 = 1 level,
            // 4 days cost 2. As the adjuster ignores less than two days, the shortest absence that
            // counts takes off exactly one level.
            return std::make_shared<LevelDifficultyAdjuster>(owner.resolve<utilities::common::IDateTimeNowProvider>(),
                                                             owner.resolve<data::CoreDataModel>(),
                                                             owner.resolve<LevelDifficultyDataModel>(), 2);
        },
        EagerSingle);
}

LevelDifficultyMatch3Installer::LevelDifficultyMatch3Installer(std::shared_ptr<LevelDifficultyConfig> noDifficulty,
                                                               std::shared_ptr<LevelDifficultyConfig> defaultDifficulty)
    : noDifficultyConfig(std::move(noDifficulty)), defaultDifficultyConfig(std::move(defaultDifficulty)) {
    // BindSystem may choose either table at any start, so both are required even if one is not
    // used.
    if (!noDifficultyConfig || !defaultDifficultyConfig)
        throw std::invalid_argument("LevelDifficultyMatch3Installer needs both colour tables");
}

// The strategy it made stays bound; its subscriptions end, and its next load subscribes again.
LevelDifficultyMatch3Installer::~LevelDifficultyMatch3Installer() {
    // The outer pointer is made together with the installer; only the inner one can be empty, when
    // the container has not made an active strategy.
    if (*made_) (*made_)->Dispose();
}

bool LevelDifficultyMatch3Installer::SystemWasActiveInPref() {
    return platform::PlayerPrefs::GetInt(k_LevelDifficultyLastActiveStateID, 1) > 0;
}

void LevelDifficultyMatch3Installer::SetSystemWasActiveInPref(bool value) {
    platform::PlayerPrefs::SetInt(k_LevelDifficultyLastActiveStateID, value ? 1 : 0);
}

void LevelDifficultyMatch3Installer::InstallBindings(platform::DiContainer& container) {
    // The flag is set at the very end, so a call that found no parent does not count and a later
    // one can still install.
    if (_isInitialized) return;
    parent_ = container.parent();
    if (!parent_) return;
    _initializer = parent_->resolve<Match3LevelDifficultyInitializer>();
    parent_->rebindInstance<LevelDifficultyConfig>(noDifficultyConfig, NoDifficultyId);
    // OnFetchCompleted rebinds only on a difference, so this binding is the one that stays when
    // the flag and the record agree.
    BindSystem(SystemWasActiveInPref());
    // An initializer that has already settled is handled directly, as its event may have been
    // raised before anyone could connect here.
    if (_initializer->IsInitialized()) {
        OnFetchCompleted();
    } else {
        initialized_ = _initializer->OnInitialized.connect([this] { OnFetchCompleted(); });
    }
    _isInitialized = true;
}

void LevelDifficultyMatch3Installer::BindSystem(bool active) {
    // The table changes together with the strategy, so resolving ProjectDefaultId while the system
    // is off gives the neutral table too.
    parent_->rebindInstance<LevelDifficultyConfig>(active ? defaultDifficultyConfig : noDifficultyConfig,
                                                   ProjectDefaultId);
    if (!active) {
        parent_->rebindFactory<Strategy>(
            [](platform::DiContainer&) -> std::shared_ptr<Strategy> { return std::make_shared<NoDifficulty>(); },
            EagerSingle);
        return;
    }
    // The factory captures a copy of made_ and not the installer. It writes the new strategy
    // through that shared slot, which is how defaultDifficulty() and the destructor come to see
    // it.
    parent_->rebindFactory<Strategy>(
        [made = made_](platform::DiContainer& owner) -> std::shared_ptr<Strategy> {
            // The services after the record are how it follows the level in play: without them
            // it would only take the moves off.
            *made = std::make_shared<DefaultDifficulty>(
                owner.resolve<LevelDifficultyDataModel>(), owner.resolve<LevelDifficultyConfig>(ProjectDefaultId),
                owner.resolve<Match3LevelDifficultyInitializer>(), owner.resolve<platform::SignalBus>(),
                owner.resolve<systems::analytics::analyticsevent::IAnalyticsEvent>(),
                owner.resolve<utilities::common::CoroutineRunner>(), owner.resolve<systems::SceneLoader>());
            return *made;
        },
        EagerSingle);
}

void LevelDifficultyMatch3Installer::OnFetchCompleted() {
    // Dropped first, so a later event cannot run this a second time. On the direct path from
    // InstallBindings nothing was connected.
    initialized_.disconnect();
    const auto& record = _initializer->CurrentData();
    // A record that could not be read anywhere is the record of defaults: the system is off.
    if (!record)
        platform::Log::error("LevelDifficultyMatch3Installer: No difficulty record; the system counts as off.");
    // The left side guards the access to an empty record. Such a record gives false, so a
    // remembered "on" is overwritten below and the next start begins with the system off.
    const bool remote = record && record->IsActive;
    const bool wasActive = SystemWasActiveInPref();
    platform::Log::info(fmt::format("{0}: Is system active on remote: {1}, was active in pref: {2}",
                                    "LevelDifficultyMatch3Installer", remote ? "True" : "False",
                                    wasActive ? "True" : "False"));
    // The preference is written along with the rebinding, so the next start binds this outcome
    // from the beginning.
    if (remote != wasActive) {
        SetSystemWasActiveInPref(remote);
        BindSystem(remote);
    }
    // Analytics is optional and comes last, so the choice of strategy stands without it.
    auto analytics = parent_->tryResolve<AnalyticsUserProperty>();
    if (!analytics) {
        platform::Log::warning("LevelDifficultyMatch3Installer: no analytics user property is bound.");
        return;
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(
        SetDifficultyUserProperty(parent_->tryResolve<utilities::common::IInitializeAsync>("FirebaseInitializer"),
                                  std::move(analytics), parent_->tryResolve<LevelDifficultyDataModel>(), remote));
}

}  // namespace ombrix::gameplay::integration
