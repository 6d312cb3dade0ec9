/*
 * Wires the player's data, the server session, the cloud save and the migration adapters into the
 * container. Most bindings are factories that resolve their parts when first asked, but some steps
 * resolve at install time, so the player data has to be bound before NakamaInstaller runs. Making
 * the session starts its sign-in run, whose end triggers the steps given for after sign-in. The
 * cloud save and the authenticator then share that one client, token set and progress model. The
 * clock checker at the end stands apart: it compares the device's time with the end of the last
 * session while offline.
 */
#include "online/composition/OnlineInstallers.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataHandler.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/SettingsDataModel.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "map/tutorials/TutorialDataModel.h"
#include "online/accounts/NakamaAuthenticator.h"
#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "online/cloudsave/NakamaDataSynchronizer.h"
#include "online/cloudsave/StorageAdapters.h"
#include "online/migrations/SaveMigrations.h"
#include "online/nakama/NakamaClientPair.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"

namespace ombrix::nakama {

namespace {

using platform::BindLifetime;
using platform::BindOptions;
using platform::DiContainer;
using Checker = utilities::connectivity::INetworkConnectionChecker;

// Not constexpr: clang 14 does not take a binding option holding a text as a constant.
const BindOptions AtOnce{.id = {}, .lifetime = BindLifetime::Single, .eager = true};

// Binds the provider's own model object, not a copy, so a change made through the resolved model
// is the one the provider sees.
template <class T>
void BindModelOf(DiContainer& container, const std::shared_ptr<data::DataProvider<T>>& provider) {
    container.bindInstance<T>(provider->Model);
}

}  // namespace

// Two providers and two inventories of the same types live side by side here: the persistent ones
// have no id, the on-screen ones carry UIPlayerDataId. A lookup that forgets the id gets the
// persistent inventory.
void PlayerDataInstaller::InstallBindings(DiContainer& container) {
    // 1-2: the persistent inventory, loaded now.
    auto inventory = std::make_shared<data::PlayerDataProvider>(PlayerFileName);
    container.bindInstance<data::PlayerDataProvider>(inventory);
    BindModelOf<data::PlayerData>(container, inventory);
    // 3: the on-screen copy's provider, in memory only.
    auto uiProvider = std::make_shared<data::PlayerDataProvider>();
    container.bindInstance<data::PlayerDataProvider>(uiProvider, ombrix::data::PlayerData::UIPlayerDataId);
    // 5: the synchroniser, made when first needed.
    container.bindFactory<data::PlayerDataSynchronizer>(
        [](DiContainer&) { return std::make_shared<data::PlayerDataSynchronizer>(); });
    // 4: the copy takes the inventory as it stands when first asked for.
    container.bindFactory<data::PlayerData>(
        [uiProvider](DiContainer& owner) {
            // The inner lookup has no id, so it finds the persistent inventory bound above and
            // does not come back into this factory. The synchroniser only has to be bound by the
            // time this runs, not before the factory is registered.
            owner.resolve<data::PlayerDataSynchronizer>()->Synchronize(*uiProvider->Model,
                                                                       *owner.resolve<data::PlayerData>());
            return uiProvider->Model;
        },
        BindOptions{.id = ombrix::data::PlayerData::UIPlayerDataId});
    // 6-7: the progress and the settings, loaded now.
    auto core = std::make_shared<data::CoreDataProvider>();
    container.bindInstance<data::CoreDataProvider>(core);
    BindModelOf<data::CoreDataModel>(container, core);
    auto settings = std::make_shared<data::SettingsDataProvider>();
    container.bindInstance<data::SettingsDataProvider>(settings);
    BindModelOf<data::SettingsDataModel>(container, settings);
    platform::Log::info("PlayerDataInstaller | the inventory (" + std::string(PlayerFileName) +
                        "), its on-screen copy, the progress and the settings are bound");
}

NakamaInstaller::NakamaInstaller(Settings settings, platform::FrameTasks& timers, platform::net::HttpClient& http,
                                 const platform::Clock& clock, const platform::Clock& realTime,
                                 Step bindTournamentDataModel, std::vector<Step> afterSignIn)
    : _settings(std::move(settings)),
      _timers(timers),
      _http(http),
      _clock(clock),
      _realTime(realTime),
      _bindTournamentDataModel(std::move(bindTournamentDataModel)),
      _afterSignIn(std::move(afterSignIn)) {}

// The order matters in two places. BindClient resolves CoreDataModel at once, so that model must
// already be bound. BindTournamentDataModel comes before BindAdapters because the latter looks for
// each feature model while installing; a tournament model bound afterwards would get no adapter.
void NakamaInstaller::InstallBindings(DiContainer& container) {
    BindClient(container);
    BindNakamaSystem(container);
    BindTournamentDataModel(container);
    BindAdapters(container);
    BindAuthenticateSystem(container);
}

// With askConnectionChecker off, nothing is bound here under SessionCheckerId, which is why the
// session and the adapters look the checker up with tryResolve and accept null.
void NakamaInstaller::BindClient(DiContainer& container) {
    _stepsRun->push_back("BindClient");
    // The connection checker the session and the cloud save ask before they send; none when they
    // are to find out from the server's answers alone.
    if (_settings.askConnectionChecker)
        container.bindFactory<Checker>([](DiContainer& owner) { return owner.tryResolve<Checker>(); },
                                       BindOptions{.id = SessionCheckerId});
    // Both clients are made up front, whichever the player uses, so a change of the flag needs no
    // rebinding.
    auto test = _settings.testParams.CreateClient(_http, _clock);
    auto production = _settings.prodParams.CreateClient(_http, _clock);
    // Held weakly so that the client does not keep the progress model alive. Once the model is
    // gone the test below answers false, the same as for a player without the test flag.
    const std::weak_ptr<data::CoreDataModel> core = container.resolve<data::CoreDataModel>();
    // The flag is read at every call, so a later change of it sends the next call elsewhere.
    container.bindInstance<::nakama::IClient>(
        std::make_shared<NakamaClientPair>(std::move(test), std::move(production), [core] {
            const auto model = core.lock();
            return model && model->isTestUser();
        }));
}

void NakamaInstaller::BindNakamaSystem(DiContainer& container) {
    _stepsRun->push_back("BindNakamaSystem");
    container.bindInstance(std::make_shared<NakamaAuthTokens>(_settings.authTokens));
    // The factory captures these locals instead of the installer. The device id and the list of
    // steps are copies, while the timers and the real-time clock are references and must outlive
    // the session's use of them.
    auto& timers = _timers;
    const auto& realTime = _realTime;
    auto deviceId = _settings.deviceId;
    auto steps = _stepsRun;
    auto afterSignIn = _afterSignIn;
    // Creating the session also starts signing in, so the first resolve of NakamaSystem has that
    // side effect. The callbacks below cover both a run that ends later and one that has ended
    // before this factory returns.
    container.bindFactory<NakamaSystem>([&timers, &realTime, deviceId, steps, afterSignIn](DiContainer& owner) {
        auto system =
            std::make_shared<NakamaSystem>(owner.resolve<::nakama::IClient>(), *owner.resolve<NakamaAuthTokens>(),
                                           owner.tryResolve<Checker>(SessionCheckerId), timers, realTime, deviceId);
        // The profile's and the tournaments' installers wait for the end of the first sign-in run.
        auto run = system->InitializeAsync();
        // A plain pointer, usable in the callback only after the weak reference to the session has
        // been tested.
        DiContainer* sessionContainer = &owner;
        // The container owns the session: once the session is gone, so is the container.
        const std::weak_ptr<NakamaSystem> alive = system;
        const auto runSteps = [steps, afterSignIn, sessionContainer, alive] {
            // Has to stay the first statement: past this point the container is dereferenced, and
            // an expired session means it may no longer exist. Nothing is recorded in that case.
            if (alive.expired()) return;
            steps->push_back("AfterSignIn");
            // The steps run in the order given and empty ones are skipped. They may resolve
            // NakamaSystem, so this must not run before the factory has returned it.
            for (const auto& step : afterSignIn)
                if (step) step(*sessionContainer);
        };
        // A run that ends at once (the connection checker says there is no network to try) ends
        // while the session is still being made, and the steps resolve it: they wait for the next
        // frame, when the container holds it.
        const auto made = std::make_shared<bool>(false);
        // A run already over calls back inside this statement, while made is still false, and the
        // steps go to the timers with a delay of 0.0. A run that ends later finds made true and
        // calls them directly. The flag is shared because the callback can outlive this factory
        // call.
        run.onCompleted([&timers, made, runSteps] {
            if (*made)
                runSteps();
            else
                timers.schedule(0.0, platform::DelayType::DeltaTime, runSteps).release();
        });
        *made = true;
        return system;
    });
    // Hands the session to the start-up services by resolving it, so its construction, with the
    // sign-in and the callbacks, stays in the factory above.
    container.bindFactory<utilities::common::IInitializeAsync>(
        [](DiContainer& owner) { return owner.resolve<NakamaSystem>(); });
}

void NakamaInstaller::BindTournamentDataModel(DiContainer& container) {
    _stepsRun->push_back("BindTournamentDataModel");
    // Without a step no tournament model is bound here, and BindAdapters then passes the
    // tournament over unless the app has bound that model elsewhere.
    if (_bindTournamentDataModel) _bindTournamentDataModel(container);
}

void NakamaInstaller::BindAdapters(DiContainer& container) {
    _stepsRun->push_back("BindAdapters");
    // A feature model the app has not bound leaves its slot empty: the cloud save passes it over.
    const auto bindPortAdapter = [&container](const char* id, auto tag) {
        using Adapter = typename decltype(tag)::type;
        // Asked now, while the factory below resolves the model again when the adapter is made. A
        // feature model therefore has to be bound before this step; one bound later goes unnoticed
        // and its slot in the cloud save stays null.
        if (!container.tryResolve<ICloudSaveModel>(id)) return;
        // The adapter takes the same id as its model. The two do not clash, because one is bound
        // as ICloudSaveAdapter and the other as ICloudSaveModel.
        container.bindFactory<ICloudSaveAdapter>(
            [id](DiContainer& owner) -> std::shared_ptr<ICloudSaveAdapter> {
                return std::make_shared<Adapter>(owner.resolve<NakamaSystem>(),
                                                 owner.tryResolve<Checker>(SessionCheckerId),
                                                 owner.resolve<ICloudSaveModel>(id));
            },
            BindOptions{.id = id});
    };
    // Asking for the on-screen inventory here may be its first use, in which case its factory
    // fills it from the persistent one before the adapter gets it. Null is accepted: the adapter
    // then writes the persistent amounts only.
    container.bindFactory<ConsumableDataAdapter>([](DiContainer& owner) {
        return std::make_shared<ConsumableDataAdapter>(
            owner.resolve<NakamaSystem>(), owner.tryResolve<Checker>(SessionCheckerId),
            owner.resolve<data::PlayerData>(),
            owner.tryResolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId));
    });
    // This is the same progress model whose test flag the client pair reads on every call, so what
    // the adapter applies to it can affect where the next request goes.
    container.bindFactory<CoreDataAdapter>([](DiContainer& owner) {
        return std::make_shared<CoreDataAdapter>(owner.resolve<NakamaSystem>(),
                                                 owner.tryResolve<Checker>(SessionCheckerId),
                                                 owner.resolve<data::CoreDataModel>());
    });
    // Bound without looking for the model first, unlike the feature adapters: ConceptDataModel
    // must be there by the time the adapter is made. The tutorial adapter below follows the same
    // rule.
    container.bindFactory<ConceptDataAdapter>([](DiContainer& owner) {
        return std::make_shared<ConceptDataAdapter>(owner.resolve<NakamaSystem>(),
                                                    owner.tryResolve<Checker>(SessionCheckerId),
                                                    owner.resolve<decoration::ConceptDataModel>());
    });
    // The type_identity value only carries the adapter's class into the generic lambda, which
    // reads it back through decltype; no adapter is made here.
    bindPortAdapter(CloudSaveModelIds::Analytics, std::type_identity<AnalyticsDataAdapter>());
    bindPortAdapter(CloudSaveModelIds::BattlePass, std::type_identity<BattlePassDataAdapter>());
    bindPortAdapter(CloudSaveModelIds::EndlessTreasure, std::type_identity<EndlessTreasureDataAdapter>());
    bindPortAdapter(CloudSaveModelIds::PiggyBank, std::type_identity<PiggyBankDataAdapter>());
    container.bindFactory<TutorialDataAdapter>([](DiContainer& owner) {
        return std::make_shared<TutorialDataAdapter>(owner.resolve<NakamaSystem>(),
                                                     owner.tryResolve<Checker>(SessionCheckerId),
                                                     owner.resolve<map::tutorials::TutorialDataModel>());
    });
    bindPortAdapter(CloudSaveModelIds::Tournament, std::type_identity<TournamentDataAdapter>());
}

void NakamaInstaller::BindAuthenticateSystem(DiContainer& container) {
    _stepsRun->push_back("BindAuthenticateSystem");
    container.bindFactory<DataSynchronizer>(
        [](DiContainer& owner) {
            // The progress, consumable, concept and tutorial adapters are required and use
            // resolve. The other five use tryResolve, since BindAdapters binds them only when
            // their model was found; for example, without a battle pass model battlePass is null.
            CloudSaveAdapters adapters;
            adapters.core = owner.resolve<CoreDataAdapter>();
            adapters.consumable = owner.resolve<ConsumableDataAdapter>();
            adapters.conceptData = owner.resolve<ConceptDataAdapter>();
            adapters.analytics = owner.tryResolve<ICloudSaveAdapter>(CloudSaveModelIds::Analytics);
            adapters.battlePass = owner.tryResolve<ICloudSaveAdapter>(CloudSaveModelIds::BattlePass);
            adapters.endlessTreasure = owner.tryResolve<ICloudSaveAdapter>(CloudSaveModelIds::EndlessTreasure);
            adapters.tutorial = owner.resolve<TutorialDataAdapter>();
            adapters.piggyBank = owner.tryResolve<ICloudSaveAdapter>(CloudSaveModelIds::PiggyBank);
            adapters.tournament = owner.tryResolve<ICloudSaveAdapter>(CloudSaveModelIds::Tournament);
            return std::make_shared<NakamaDataSynchronizer>(
                owner.resolve<NakamaSystem>(), owner.tryResolve<Checker>(SessionCheckerId),
                owner.resolve<platform::SignalBus>(), std::move(adapters), owner.resolve<data::CoreDataModel>());
        },
        AtOnce);
    auto& timers = _timers;
    auto deviceId = _settings.deviceId;
    // Resolving NakamaSystem and the synchroniser here makes them if nothing has yet, so this
    // eager binding can be what starts the sign-in run. The tokens are passed by dereferencing the
    // instance that the session is also made from.
    container.bindFactory<Authenticator>(
        [&timers, deviceId](DiContainer& owner) {
            return std::make_shared<NakamaAuthenticator>(
                *owner.resolve<NakamaAuthTokens>(), owner.resolve<::nakama::IClient>(), owner.resolve<NakamaSystem>(),
                owner.resolve<DataSynchronizer>(), owner.resolve<data::CoreDataModel>(), timers, deviceId);
        },
        AtOnce);
    // The cloud save's start waits for the session's sign-in run among the boot's start-up services.
    NakamaMainSceneInstaller(timers).InstallBindings(container);
}

void MaintenanceAdapterInstaller::InstallBindings(DiContainer& container) {
    // Copied into locals so that the factory holds the callbacks themselves and does not depend on
    // this installer staying alive.
    auto setMaxLife = _setMaxLife;
    auto battlePassOwned = _battlePassOwned;
    container.bindFactory<migrations::MaintenanceAdapters>(
        [setMaxLife, battlePassOwned](DiContainer& owner) {
            return std::make_shared<migrations::MaintenanceAdapters>(
                setMaxLife, battlePassOwned, owner.resolve<gameplay::integration::PlayOnCommonDataModel>());
        },
        AtOnce);
    // AtOnce binds with the Single lifetime, so this resolves the object bound above and does not
    // make a second one to initialize.
    container.bindFactory<utilities::common::IInitializeAsync>(
        [](DiContainer& owner) { return owner.resolve<migrations::MaintenanceAdapters>(); });
}

void MPPowerUpNegativeAdapterInstaller::InstallBindings(DiContainer& container) {
    container.bindFactory<migrations::MPPowerUpNegativeAdapter>(
        [](DiContainer& owner) {
            // Built in two stages: the adapter has no data until Construct has run, so it must not
            // be handed out earlier. The persistent inventory is required, while the on-screen one
            // and the synchroniser may be null.
            auto adapter = std::make_shared<migrations::MPPowerUpNegativeAdapter>();
            adapter->Construct(owner.resolve<data::PlayerData>(),
                               owner.tryResolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId),
                               owner.tryResolve<data::PlayerDataSynchronizer>());
            return adapter;
        },
        AtOnce);
    container.bindFactory<utilities::common::IInitializeAsync>(
        [](DiContainer& owner) { return owner.resolve<migrations::MPPowerUpNegativeAdapter>(); });
}

LocalDateTimeThingChecker::LocalDateTimeThingChecker(platform::DateTime lastSessionEnd, std::function<bool()> isOnline,
                                                     std::function<platform::DateTime()> now)
    : _lastSessionEnd(lastSessionEnd), _isOnline(std::move(isOnline)), _now(std::move(now)) {
    // Tests the members, since the parameters have been moved from by now. Rejecting an empty
    // function here keeps the two checks below from throwing std::bad_function_call when they are
    // asked.
    if (!_isOnline || !_now) throw std::invalid_argument("the clock check needs the online test and the time");
}

// Compares calendar days only, in either direction, and never reports anything while online. A
// session that ended on Monday at 23:50 makes Tuesday 00:10 suspicious after twenty minutes, while
// Monday 08:00 is not, although the clock has gone back.
bool LocalDateTimeThingChecker::IsSuspicious() const {
    if (_isOnline()) return false;
    return _now().date().ticks() != _lastSessionEnd.date().ticks();
}

// Compares full times, so it catches a clock set back within the same day: an end at 23:50 and a
// present time of 08:00 that day give true. Equal times give false, as does any later time.
bool LocalDateTimeThingChecker::IsCheater() const {
    if (_isOnline()) return false;
    return _now().ticks() < _lastSessionEnd.ticks();
}

NakamaProfileConfigInstaller::NakamaProfileConfigInstaller(std::shared_ptr<NakamaProfileConfig> config)
    : profileConfig_(std::move(config)) {
    // The member is tested because config was moved into it. A null is refused here, so
    // InstallBindings can bind the shared object without a test of its own.
    if (!profileConfig_) throw std::invalid_argument("the profile installer needs its avatar lists");
}

void NakamaProfileConfigInstaller::InstallBindings(DiContainer& container) { container.bindInstance(profileConfig_); }

}  // namespace ombrix::nakama
