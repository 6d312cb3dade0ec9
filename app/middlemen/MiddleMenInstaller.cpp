/*
 * Joins services that other installers have bound by giving each joining object a factory, or by
 * skipping it when a needed service is absent. The needed services are looked up while
 * InstallBindings runs, so the installers that bind them have to run before these two. Their
 * shared pointers are copied into the factory lambdas, while some optional services are looked up
 * later, when the factory itself runs. The application's installer and the game scene's one share
 * no state: each looks up what it needs in the container it is given.
 */
#include "app/middlemen/MiddleMenInstaller.h"

#include <memory>

#include "analytics/middlemen/MiddleOfLevelEventMiddleMan.h"
#include "app/middlemen/AdsMiddleMen.h"
#include "app/middlemen/ApplicationMiddleMen.h"
#include "app/middlemen/ChallengeProfileMiddleMan.h"
#include "app/middlemen/DeepLinkMiddleMan.h"
#include "app/middlemen/GameSceneAnalyticsMiddleMen.h"
#include "app/middlemen/NakamaAuthenticationMiddleMan.h"
#include "features/live_events/middlemen/LiveEventMiddleMen.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "foundation/signals/DataCarrierIds.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"

namespace velmora::app {

namespace {

namespace integration = ombrix::gameplay::integration;
namespace loop = ombrix::gameplay::loop;
namespace ev = ombrix::systems::analytics::analyticsevent;
using Ids = ombrix::signals::DataCarrierIds;

// Nothing here asks for a middle man by its type, so it is eager: one built on demand would not
// exist to hear the events it joins. Single keeps one instance, so an event is not handled twice.
const platform::BindOptions MiddleManEager{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true};

// The game-server session's user, when the online feature is bound.
std::shared_ptr<IGameServerUser> GameServerUserOf(platform::DiContainer& container) {
    // An already bound user wins, which lets another installer supply its own. Otherwise the
    // Nakama system is wrapped and the wrapper is bound, so a second call finds that same user
    // instead of wrapping again. With neither bound the result is null, and callers have to test
    // it.
    if (auto bound = container.tryResolve<IGameServerUser>()) return bound;
    auto nakamaSystem = container.tryResolve<ombrix::nakama::NakamaSystem>();
    if (!nakamaSystem) return nullptr;
    auto user = std::make_shared<NakamaSystemUser>(std::move(nakamaSystem));
    container.bindInstance<IGameServerUser>(user);
    return user;
}

}  // namespace

void MiddleMenInstaller::InstallBindings(platform::DiContainer& container) {
    const auto ads = container.tryResolve<loop::AdsController>();
    const auto audio = container.tryResolve<ombrix::audio::AudioController>();
    // The game time is a plain pointer that may be null, and the lambda below dereferences it, so
    // it is tested together with the two services.
    if (ads && audio && time_) {
        // The capture takes the time pointer and a reference to the engine rather than this, so
        // the factory does not need the installer to be alive when it runs. The time and the
        // engine themselves must still exist then.
        container.bindFactory<SoundControllerForAdsMiddleMan>(
            [time = time_, &engine = engine_, ads, audio](platform::DiContainer&) {
                return std::make_shared<SoundControllerForAdsMiddleMan>(ads, audio, *time, engine);
            },
            MiddleManEager);
    }
    // The ads service is tested again because this bridge does not depend on the audio or the game
    // time: a build with ads but no game time still gets it.
    if (const auto shown = container.tryResolve<loop::InterstitialShownModel>(); ads && shown) {
        container.bindFactory<OnInterstitialShownActions>(
            [ads, shown](platform::DiContainer&) { return std::make_shared<OnInterstitialShownActions>(shown, ads); },
            MiddleManEager);
    }

    const auto userProperty = container.tryResolve<integration::AnalyticsUserProperty>();
    const auto pacing = container.tryResolve<ombrix::gameplay::loop::IInterstitialShowCondition>();
    const auto rewardedAds = container.tryResolve<integration::RewardedAdsRemoteConfigManager>();
    const auto shopRewards = container.tryResolve<ombrix::store::ShopRewardsManager>();
    // userProperty is left out of the test, so a deep link middle man can be built with a null
    // one.
    if (pacing && rewardedAds && shopRewards) {
        container.bindFactory<DeepLinkMiddleMan>(
            [=](platform::DiContainer& owner) {
                // The attribution script is looked up when the factory runs, not now, so one bound
                // after this installer but before the build is still found. When there is none, a
                // null pointer is passed.
                return std::make_shared<DeepLinkMiddleMan>(pacing,
                                                           owner.tryResolve<ombrix::services::AppsFlyerSdkScript>(),
                                                           rewardedAds, shopRewards, userProperty);
            },
            MiddleManEager);
    }

    const auto bus = container.tryResolve<platform::SignalBus>();
    // This call can add a binding for the user to the container, and that binding stays even when
    // the sign-in bridge below is skipped.
    const auto gameServerUser = GameServerUserOf(container);
    const auto authenticator = container.tryResolve<ombrix::nakama::Authenticator>();
    const auto synchronizer = container.tryResolve<ombrix::nakama::DataSynchronizer>();
    // The map's session step keeps its flags across the scenes; a bound one (a test's) stands in.
    std::shared_ptr<ILoginLogoutSequenceControllerNew> sequence =
        container.tryResolve<ILoginLogoutSequenceControllerNew>();
    // From here on sequence is not null, so missing flags cannot keep the sign-in bridge from
    // being bound.
    if (!sequence) sequence = std::make_shared<MapLoginLogoutSequenceFlags>();
    const auto sceneLoader = container.tryResolve<ombrix::systems::SceneLoader>();
    // These seven are the services whose absence makes the constructor throw, so the test keeps an
    // incomplete build from failing at start-up. The purchase service is the eighth argument and
    // may be null, so it is looked up in the factory. A service newly required by the constructor
    // belongs in this test too.
    if (authenticator && gameServerUser && synchronizer && bus && sequence && sceneLoader && userProperty) {
        container.bindFactory<NakamaAuthenticationMiddleMan>(
            [=](platform::DiContainer& owner) {
                return std::make_shared<NakamaAuthenticationMiddleMan>(
                    authenticator, gameServerUser, owner.tryResolve<ombanalytics::IAPController>(), synchronizer, bus,
                    sequence, sceneLoader, userProperty);
            },
            MiddleManEager);
    }

    const auto core = container.tryResolve<ombrix::data::CoreDataModel>();
    // Only the data model and the user properties are required. The game-server user may be null
    // here, as may the three models looked up in the factory.
    if (core && userProperty) {
        container.bindFactory<FirebaseUserPropertyMiddleMan>(
            [=](platform::DiContainer& owner) {
                return std::make_shared<FirebaseUserPropertyMiddleMan>(
                    core, owner.tryResolve<ombrix::features::liveevents::BattlePassDataModel>(), gameServerUser,
                    owner.tryResolve<ombrix::offers::BannersDataModel>(),
                    owner.tryResolve<integration::LevelDifficultyDataModel>(), userProperty);
            },
            MiddleManEager);
    }

    const auto battlePass = container.tryResolve<loop::BattlePassController>();
    const auto lives = container.tryResolve<integration::LifeController>();
    if (battlePass && bus && lives) {
        container.bindFactory<ombrix::features::liveevents::BattlePassLifeSystemMiddleMan>(
            [=](platform::DiContainer&) {
                return std::make_shared<ombrix::features::liveevents::BattlePassLifeSystemMiddleMan>(battlePass, bus,
                                                                                                     lives);
            },
            MiddleManEager);
    }
    const auto piggyBank = container.tryResolve<loop::PiggyBankController>();
    const auto piggyBankModel = container.tryResolve<ombrix::features::liveevents::PiggyBankDataModel>();
    const auto analytics = container.tryResolve<ev::IAnalyticsEvent>();
    const auto clock = container.tryResolve<ombrix::utilities::common::IDateTimeNowProvider>();
    if (piggyBank && piggyBankModel && core && analytics && bus && clock) {
        container.bindFactory<ombrix::features::liveevents::PiggyBankMiddleMan>(
            [=](platform::DiContainer&) {
                return std::make_shared<ombrix::features::liveevents::PiggyBankMiddleMan>(piggyBank, piggyBankModel,
                                                                                          core, analytics, bus, clock);
            },
            MiddleManEager);
    }
    // This handler needs no lives service, so it is bound apart from the life system bridge above
    // and works without it.
    if (battlePass && bus) {
        container.bindFactory<ombrix::features::liveevents::BattlePassEventHandler>(
            [=](platform::DiContainer&) {
                return std::make_shared<ombrix::features::liveevents::BattlePassEventHandler>(battlePass, bus);
            },
            MiddleManEager);
    }
    if (core && clock && bus) {
        container.bindFactory<ApplicationPauseLastQuitDateMiddleMan>(
            [=](platform::DiContainer&) {
                return std::make_shared<ApplicationPauseLastQuitDateMiddleMan>(core, clock, bus);
            },
            MiddleManEager);
    }
    // The challenge's profile: the online one whenever it is bound at the moment of a call.
    platform::DiContainer* project = &container;
    // Unlike the middle men, this is an instance made at once and bound without a condition. Its
    // two lambdas look the online services up on each call, so a controller bound later is picked
    // up. They hold a plain pointer to the container, which must outlive any call made through the
    // profile.
    container.bindInstance<ombrix::features::challenges::ChallengeProfile>(std::make_shared<ChallengeProfileMiddleMan>(
        [project] { return project->tryResolve<ombrix::nakama::NakamaProfileController>(); },
        [project] { return project->tryResolve<ombrix::nakama::NakamaProfileConfig>(); }));
}

// Repeats the lookups of the application's installer because it works on its own container
// argument. Each bridge is tested separately, so one missing gameplay service drops only the
// bridges that need it.
void GameSceneAnalyticsMiddleMenInstaller::InstallBindings(platform::DiContainer& container) {
    const auto core = container.tryResolve<ombrix::data::CoreDataModel>();
    const auto bus = container.tryResolve<platform::SignalBus>();
    const auto analytics = container.tryResolve<ev::IAnalyticsEvent>();
    // The same interface is bound more than once: the plain lookup above gives the general
    // analytics, this id gives the attribution one. Swapping them would still compile, but would
    // send events to the other service.
    const auto attribution = container.tryResolve<ev::IAnalyticsEvent>(ev::AppsFlyerAnalyticsEventId);

    const auto input = container.tryResolve<integration::GameInputManager>();
    const auto levelCarrier =
        container.tryResolve<ombanalytics::MiddleOfLevelEventMiddleMan::LevelCarrier>(Ids::ScriptableLevelId);
    // The data model and the bus are passed on without being tested, so either can be null in the
    // object built here. The level loader is looked up only when the factory runs.
    if (analytics && levelCarrier && input) {
        container.bindFactory<ombanalytics::MiddleOfLevelEventMiddleMan>(
            [=](platform::DiContainer& owner) {
                return std::make_shared<ombanalytics::MiddleOfLevelEventMiddleMan>(
                    core, analytics, owner.tryResolve<ombrix::systems::levels::LevelLoader>(), bus, levelCarrier,
                    input);
            },
            MiddleManEager);
    }

    const auto timeSpent = container.tryResolve<ombrix::utilities::common::GamePlaySessionTimeSpentCounter>();
    const auto gameplayData = container.tryResolve<integration::Match3GameplayDataController>();
    // The bus is not part of this test and may reach the middle man as null.
    if (core && analytics && timeSpent && gameplayData) {
        container.bindFactory<ShuffleFailedEventMiddleMan>(
            [=](platform::DiContainer&) {
                return std::make_shared<ShuffleFailedEventMiddleMan>(core, bus, analytics, timeSpent, gameplayData);
            },
            MiddleManEager);
    }
    const auto giveCoins = container.tryResolve<loop::OnGameWinGiveCoins>();
    auto levelEnd = container.tryResolve<GameWinCoinsEventHandlerMiddleMan::LevelEndCarrier>(Ids::LevelEndDataId);
    // A carrier bound under the level-end id is preferred; one bound without an id is the
    // fallback. Only when both are missing is the coin bridge skipped.
    if (!levelEnd) levelEnd = container.tryResolve<GameWinCoinsEventHandlerMiddleMan::LevelEndCarrier>();
    if (bus && giveCoins && levelEnd) {
        container.bindFactory<GameWinCoinsEventHandlerMiddleMan>(
            [=](platform::DiContainer&) {
                return std::make_shared<GameWinCoinsEventHandlerMiddleMan>(bus, giveCoins, levelEnd);
            },
            MiddleManEager);
    }
    const auto rewardedWin = container.tryResolve<integration::GameWinRewardedManager>();
    // The two rewarded handlers report through the attribution service alone, so they can be bound
    // in a scene that has no general analytics.
    if (bus && rewardedWin && attribution) {
        container.bindFactory<GameWinRewardedEventHandler>(
            [=](platform::DiContainer&) {
                return std::make_shared<GameWinRewardedEventHandler>(bus, rewardedWin, attribution);
            },
            MiddleManEager);
    }
    const auto playOnRewarded = container.tryResolve<ombrix::store::PlayOnRewardedManager>();
    if (playOnRewarded && attribution) {
        container.bindFactory<PlayOnRewardedEventHandler>(
            [=](platform::DiContainer&) {
                return std::make_shared<PlayOnRewardedEventHandler>(playOnRewarded, attribution);
            },
            MiddleManEager);
    }
}

}  // namespace velmora::app
