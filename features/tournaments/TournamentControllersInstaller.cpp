/*
 * Creates the three tournaments for a session that has a game server behind it. Each controller
 * takes the same bundle of services and a tier list read from the content, is bound along with a
 * wrapper under the level loop's own type, and is then started without waiting for it. Without a
 * server session nothing is bound here, and the one-day tournament also needs its own data
 * services, so code that asks for these controllers must allow for their absence.
 */
#include "features/tournaments/TournamentControllersInstaller.h"

#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "online/accounts/Authenticator.h"
#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "online/composition/OnlineInstallers.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::features::tournaments {

namespace {
constexpr const char* InstallerLog = "TournamentControllersInstaller | ";
}

// Does not report failure to the caller: a missing or unreadable list is logged and gives a
// default config, and the tournament is still created and bound with it.
TournamentClientConfig TournamentControllersInstaller::ReadConfig(const platform::ContentStore* store,
                                                                  const std::string& key) {
    TournamentClientConfig config;
    if (!store || !store->locate(key)) {
        platform::Log::error(std::string(InstallerLog) + "the tier list " + key + " is not in the content");
        return config;
    }
    const auto loaded = store->loadJson(key);
    platform::JsonReadIssues issues;
    // A single issue rejects the whole list, even if the rest could be read. The load result is
    // tested first, so the reader does not run on a failed load.
    if (!loaded.ok() || !platform::readJsonValue(loaded.json, config, &issues) || !issues.empty()) {
        platform::Log::error(
            std::string(InstallerLog) + "the tier list " + key + " cannot be read: " +
            (loaded.ok() ? (issues.empty() ? std::string("not an object") : issues.lines().front()) : loaded.error));
        // A fresh value and not config, which the reader may already have partly filled.
        return {};
    }
    return config;
}

void TournamentControllersInstaller::InstallBindings(platform::DiContainer& container) {
    const auto system = container.tryResolve<nakama::NakamaSystem>();
    if (!system || !system->Session()) {
        platform::Log::warning(std::string(InstallerLog) +
                               "the game-server session did not start: no tournament runs this session");
        return;
    }
    TournamentController::Services services;
    services.client = container.resolve<::nakama::IClient>();
    services.nakamaSystem = system;
    // Asked for by id, so this is the checker bound for the session and not one bound under the
    // plain type. Like the other services fetched with tryResolve it can be null, while resolve is
    // used for those the controllers cannot do without.
    services.connectionChecker = container.tryResolve<utilities::connectivity::INetworkConnectionChecker>(
        nakama::NakamaInstaller::SessionCheckerId);
    services.model = container.resolve<TournamentDataModel>();
    services.coreDataModel = container.resolve<data::CoreDataModel>();
    services.playerData = container.resolve<data::PlayerData>();
    services.sceneLoader = container.tryResolve<systems::SceneLoader>();
    services.profile = container.tryResolve<nakama::NakamaProfileController>();
    services.authenticator = container.tryResolve<nakama::Authenticator>();
    services.clock = container.resolve<utilities::common::IDateTimeNowProvider>();
    // A new account's "core" copy exists once the cloud save's start has uploaded it.
    services.cloudSave = container.tryResolve<nakama::NakamaDataSynchronizerMain>();

    auto endless = std::make_shared<TournamentEndless2DController>(
        services, TournamentEndless2DController::Id, ReadConfig(store_.get(), Endless2DConfigKey), timers_);
    auto fifteen = std::make_shared<Tournament15LevelUnlimitedController>(
        services, Tournament15LevelUnlimitedController::Id, ReadConfig(store_.get(), FifteenLevelConfigKey), timers_);
    container.bindInstance(endless);
    // The level loop has a type of the same name in its own namespace, so the controller is bound
    // a second time through a win step that holds it.
    container.bindInstance<gameplay::loop::TournamentEndless2DController>(
        std::make_shared<TournamentEndless2DWinStep>(endless));
    container.bindInstance(fifteen);
    container.bindInstance<gameplay::loop::Tournament15LevelUnlimitedLevelUp>(
        std::make_shared<Tournament15LevelUnlimitedWinStep>(fifteen));
    using utilities::common::extensions::async::TaskExtensions;
    // Started only after both are bound. InstallBindings does not wait for them, so whoever
    // resolves a controller may get one that is still initializing.
    TaskExtensions::FireAndForget(endless->InitializeAsync());
    TaskExtensions::FireAndForget(fifteen->InitializeAsync());
    // Comes last and may give up early; the two tournaments above run regardless.
    InstallOneDay(container, services);
}

void TournamentControllersInstaller::InstallOneDay(platform::DiContainer& container,
                                                   const TournamentController::Services& services) {
    namespace oneday = endless1d;
    const auto model = container.tryResolve<oneday::TE1DDataModel>();
    const auto data = container.tryResolve<oneday::TE1DDataController>();
    const auto multiplier = container.tryResolve<oneday::TE1DMultiplierController>();
    // All three or nothing: the controller takes the model, and the level flow takes the data and
    // the multiplier.
    if (!model || !data || !multiplier) {
        platform::Log::error(std::string(InstallerLog) +
                             "the one-day tournament's data services are missing: it does not run this session");
        return;
    }
    auto oneDay = std::make_shared<oneday::TE1DController>(services, oneday::TE1DController::Id,
                                                           ReadConfig(store_.get(), OneDayConfigKey), timers_, model);
    container.bindInstance(oneDay);
    container.bindInstance<gameplay::loop::TournamentEndless1DLevelFlow>(
        std::make_shared<oneday::TE1DLevelFlow>(oneDay, data, multiplier));
    utilities::common::extensions::async::TaskExtensions::FireAndForget(oneDay->InitializeAsync());
}

}  // namespace ombrix::features::tournaments
