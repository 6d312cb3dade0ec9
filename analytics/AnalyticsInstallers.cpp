/*
 * Registers factories for the analytics handlers, grouped into installers that each fill the
 * container they are given. A factory runs later and resolves its services from the container it
 * is handed: needed ones through resolve, optional ones through tryResolve, which may give a null
 * pointer that is passed on to the handler. The hasBinding checks run at install time instead, so
 * the services they look for must be bound before the installer runs. Handlers go in through
 * BindEagerHandler, while the store's open event is bound without the eager flag. Map and game
 * scenes share the helper factories, so a change to one of those reaches both.
 */
#include "analytics/AnalyticsInstallers.h"

#include <functional>
#include <memory>

#include "analytics/ads/MediationEventHandler.h"
#include "analytics/currency/BoosterUsageEventSenders.h"
#include "analytics/currency/DailyEventAnalyticsEventHandler.h"
#include "analytics/currency/VirtualCurrencyEventHandler.h"
#include "analytics/level/LevelDesignEventSender.h"
#include "analytics/level/LevelStatistics.h"
#include "analytics/popups/PopupEventsHandler.h"
#include "analytics/purchase/IAPAnalyticsEventHandler.h"
#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/ShareAnalyticsEventHandler.h"
#include "decoration/progress/ConceptDataModel.h"
#include "economy/store/StoreRoute.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/sdk/UnityServiceInitializer.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/DailyEventPort.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "match3/pieces/ports/ICrown.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

namespace {

using ombrix::systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId;
using ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;
namespace gl = ombrix::gameplay::loop;
using Ids = ombrix::signals::DataCarrierIds;

// Eager matters because a handler works by listening: MediationEventHandler, for one, connects to
// the ads signals in its constructor, and no other code here resolves it, so without the flag
// nothing would bring it to life. T is written out at each call because it cannot be deduced from
// a lambda or a function pointer through the std::function parameter.
template <class T>
void BindEagerHandler(platform::DiContainer& container,
                      std::function<std::shared_ptr<T>(platform::DiContainer&)> make) {
    container.bindFactory<T>(
        std::move(make), platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

// The ads controller is resolved first because it is also the fallback source of the pacing
// condition.
std::shared_ptr<MediationEventHandler> MakeMediationEventHandler(platform::DiContainer& owner) {
    auto ads = owner.resolve<gl::AdsController>();
    auto pacing = owner.tryResolve<gl::IInterstitialShowCondition>();
    // A condition bound in the container wins; otherwise the controller's own is used, which may
    // be null too, and the handler then reports 0 as its data version. The cast only makes the
    // types of the two sources agree: the handler's constructor takes the condition back as a
    // pointer to const.
    if (!pacing) pacing = std::const_pointer_cast<gl::IInterstitialShowCondition>(ads->InterstitialShowCondition());
    return std::make_shared<MediationEventHandler>(
        owner.resolve<IAnalyticsEvent>(), owner.resolve<IAnalyticsEvent>(AppsFlyerAnalyticsEventId),
        owner.resolve<ombrix::data::CoreDataModel>(), std::move(pacing), std::move(ads),
        owner.tryResolve<platform::services::AttributionSdk>(),
        owner.tryResolve<platform::services::GameAnalyticsSdk>(), MediationEventHandler::Platform::FromSettings());
}

// One factory serves the currency handlers of both scenes, which therefore must keep the same
// constructor parameters in the same order. The concept model is optional and arrives as null
// where it is not bound.
template <class Handler>
std::shared_ptr<Handler> MakeVirtualCurrencyHandler(platform::DiContainer& owner) {
    return std::make_shared<Handler>(owner.resolve<IAnalyticsEvent>(), owner.resolve<ombrix::data::CoreDataModel>(),
                                     owner.tryResolve<ombrix::decoration::ConceptDataModel>(),
                                     owner.resolve<platform::SignalBus>());
}

std::shared_ptr<PopupEventsHandler> MakePopupEventsHandler(platform::DiContainer& owner) {
    return std::make_shared<PopupEventsHandler>(owner.resolve<ombrix::data::CoreDataModel>(),
                                                owner.resolve<IAnalyticsEvent>(), owner.resolve<platform::SignalBus>());
}

// The store's open event, made when a store button first asks for it, as itself and as its
// interface.
void BindStoreOpenEventSender(platform::DiContainer& container) {
    using ombrix::economy::store::IStoreOpenEventSender;
    using ombrix::economy::store::StoreOpenEventSender;
    container.bindFactory<StoreOpenEventSender>([](platform::DiContainer& owner) {
        return std::make_shared<StoreOpenEventSender>(owner.resolve<IAnalyticsEvent>());
    });
    // Asking for the interface resolves the concrete type's binding instead of building a sender
    // here, so the sender's constructor arguments are named in one place.
    container.bindFactory<IStoreOpenEventSender>(
        [](platform::DiContainer& owner) { return owner.resolve<StoreOpenEventSender>(); });
}

// A carrier is looked up by its data type and its id together, so T has to be the type that was
// bound under that id.
template <class T>
std::shared_ptr<ombrix::gameplay::match3::DataCarrier<T>> CarrierOf(platform::DiContainer& owner, const char* id) {
    return owner.resolve<ombrix::gameplay::match3::DataCarrier<T>>(id);
}

}  // namespace

// Bindings that the checks below look for have to be installed earlier: a service bound afterwards
// is not noticed, and its handler is left out without an error.
void MapSceneAnalyticsEventHandlerInstaller::InstallBindings(platform::DiContainer& container) {
    if (container.hasBinding<gl::AdsController>())
        BindEagerHandler<MediationEventHandler>(container, &MakeMediationEventHandler);
    BindEagerHandler<VirtualCurrencyMapSceneEventHandler>(
        container, &MakeVirtualCurrencyHandler<VirtualCurrencyMapSceneEventHandler>);
    BindStoreOpenEventSender(container);
    BindEagerHandler<PopupEventsHandler>(container, &MakePopupEventsHandler);
    if (container.hasBinding<ombrix::decoration::ConceptReferenceHolder>())
        BindEagerHandler<ombrix::decoration::ShareAnalyticsEventHandler>(container, [](platform::DiContainer& owner) {
            // The bus is handed over as an object, not as a shared pointer as with the other
            // handlers here, so this argument gives the handler no share in its ownership.
            return std::make_shared<ombrix::decoration::ShareAnalyticsEventHandler>(
                owner.resolve<IAnalyticsEvent>(), *owner.resolve<platform::SignalBus>(),
                owner.resolve<ombrix::decoration::ConceptReferenceHolder>());
        });
    // Both bindings are tested because the factory resolves both outright; with just one of them
    // present the handler is left out.
    if (container.hasBinding<gl::DailyEventManager>() && container.hasBinding<gl::DailyEventDataModel>())
        BindEagerHandler<DailyEventAnalyticsEventHandler>(container, [](platform::DiContainer& owner) {
            return std::make_shared<DailyEventAnalyticsEventHandler>(
                owner.resolve<IAnalyticsEvent>(), owner.resolve<ombrix::data::CoreDataModel>(),
                owner.resolve<gl::DailyEventDataModel>(), owner.resolve<gl::DailyEventManager>());
        });
}

void MapSceneMenuPlayPowerUpUsageEventSenderInstaller::InstallBindings(platform::DiContainer& container) {
    // There is no check in front of this binding, so the progress model, the signal bus and the
    // analytics adapter must all be resolvable when the handler is made.
    BindEagerHandler<MenuPlayPowerUpUsageEventSender>(container, [](platform::DiContainer& owner) {
        return std::make_shared<MenuPlayPowerUpUsageEventSender>(owner.resolve<ombrix::data::CoreDataModel>(),
                                                                 owner.resolve<platform::SignalBus>(),
                                                                 owner.resolve<IAnalyticsEvent>());
    });
}

// The mediation and popup handlers come from the same factories as in the map scene, but this
// container gets its own bindings of them. The currency handler is the game scene's type, and the
// booster sender needs no signal bus.
void GameSceneAnalyticsEventHandlerInstaller::InstallBindings(platform::DiContainer& container) {
    if (container.hasBinding<gl::AdsController>())
        BindEagerHandler<MediationEventHandler>(container, &MakeMediationEventHandler);
    BindEagerHandler<VirtualCurrencyGameSceneEventHandler>(
        container, &MakeVirtualCurrencyHandler<VirtualCurrencyGameSceneEventHandler>);
    BindStoreOpenEventSender(container);
    BindEagerHandler<BoosterUsageEventSenderMatch3>(container, [](platform::DiContainer& owner) {
        return std::make_shared<BoosterUsageEventSenderMatch3>(owner.resolve<ombrix::data::CoreDataModel>(),
                                                               owner.resolve<IAnalyticsEvent>());
    });
    BindEagerHandler<PopupEventsHandler>(container, &MakePopupEventsHandler);
}

void GameSceneLevelDesignEventSenderInstaller::InstallBindings(platform::DiContainer& container) {
    // The sender's factory resolves the DailyEventLevelDesignEvent that is bound only after it.
    // This relies on factories running once both bindings are in place, and the counter then
    // exists by the time the sender is constructed.
    BindEagerHandler<Match3LevelDesignEventSender>(container, [](platform::DiContainer& owner) {
        using LevelEnd = Match3LevelDesignEventSender::LevelEndCarrier;
        // The level-end carrier is looked for under its id first and then without one. If neither
        // is bound the sender gets a null pointer, as it may for the time counter, the crown and
        // the last two arguments.
        auto levelEnd = owner.tryResolve<LevelEnd>(Ids::LevelEndDataId);
        if (!levelEnd) levelEnd = owner.tryResolve<LevelEnd>();
        return std::make_shared<Match3LevelDesignEventSender>(
            owner.resolve<ombrix::data::CoreDataModel>(),
            owner.tryResolve<ombrix::utilities::common::GamePlaySessionTimeSpentCounter>(), std::move(levelEnd),
            owner.resolve<IAnalyticsEvent>(), owner.tryResolve<ombrix::gameplay::match3::ICrown>(),
            owner.resolve<IAnalyticsEvent>(AppsFlyerAnalyticsEventId), owner.resolve<platform::SignalBus>(),
            owner.resolve<DailyEventLevelDesignEvent>(), owner.tryResolve<gl::C7L1DSystemController>(),
            owner.tryResolve<ombrix::gameplay::integration::Match3PlayOnExtraMoveController>());
    });
    // These are the same two carriers that NormalLevelDataHolder is given below, found by the same
    // ids, so a change to their types or ids has to be made in both places.
    BindEagerHandler<DailyEventLevelDesignEvent>(container, [](platform::DiContainer& owner) {
        return std::make_shared<DailyEventLevelDesignEvent>(
            CarrierOf<PowerUpCreateMap>(owner, Ids::PowerUpCreateId),
            CarrierOf<SlotContentDestroyMap>(owner, Ids::SlotContentDestroyId));
    });
}

void NormalLevelDataHolderInstaller::InstallBindings(platform::DiContainer& container) {
    BindEagerHandler<NormalLevelDataHolder>(container, [](platform::DiContainer& owner) {
        // The third carrier's type and id do not share a name: ItemBreakData is looked up under
        // DiscoHitId.
        return std::make_shared<NormalLevelDataHolder>(
            CarrierOf<PowerUpCreateMap>(owner, Ids::PowerUpCreateId),
            CarrierOf<SlotContentDestroyMap>(owner, Ids::SlotContentDestroyId),
            CarrierOf<ItemBreakData>(owner, Ids::DiscoHitId), owner.resolve<platform::SignalBus>());
    });
}

void UnityAnalyticsInstaller::InstallBindings(platform::DiContainer& container) {
    BindEagerHandler<UnityAnalyticsEventHandler>(container, [](platform::DiContainer& owner) {
        // The id is needed because several services are bound as IInitializeAsync, the Firebase
        // start among them. The ads controller and the engine's SDK may be absent.
        return std::make_shared<UnityAnalyticsEventHandler>(
            owner.resolve<ombrix::utilities::common::IInitializeAsync>(ombrix::services::UnityServiceInitializer::Id),
            owner.tryResolve<gl::AdsController>(), owner.tryResolve<platform::services::EngineAnalyticsSdk>());
    });
}

void IAPAnalyticsEventHandlerInstaller::InstallBindings(platform::DiContainer& container) {
    // The purchase service must be bound before this installer runs, otherwise nothing is
    // registered. The two analytics adapters below have the same interface and differ only by id,
    // so their places in the argument list matter.
    if (!container.hasBinding<IAPController>()) return;
    BindEagerHandler<IAPAnalyticsEventHandler>(container, [](platform::DiContainer& owner) {
        return std::make_shared<IAPAnalyticsEventHandler>(
            owner.resolve<IAnalyticsEvent>(), owner.resolve<IAPController>(),
            owner.resolve<IAnalyticsEvent>(AppsFlyerAnalyticsEventId),
            owner.tryResolve<platform::services::GameAnalyticsSdk>(), owner.resolve<ombrix::data::CoreDataModel>());
    });
}

}  // namespace ombanalytics
