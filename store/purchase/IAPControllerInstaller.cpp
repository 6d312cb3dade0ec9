/*
 * Wires the purchase part of the game into one container, from the product catalog down to the
 * handler that grants what was bought. The catalog is read at once and bound as a finished object,
 * while the ledger, the purchase service and the granting handler are bound as factories that
 * resolve what they need from the container. Three bindings give way to one already present, so a
 * run can bring its own welcome pack, store library or receipt check by binding it first. The
 * purchase service and the granting handler share one PurchaseLedger, and the handler reaches the
 * service through its IAPStore alias.
 */
#include "store/purchase/IAPControllerInstaller.h"

#include "analytics/AnalyticsInstallers.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/composition/SdkInstallers.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/sdk/UnityServiceInitializer.h"
#include "foundation/signals/DataCarrierIds.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/services/StoreLibrary.h"
#include "store/purchase/IAPController.h"
#include "store/purchase/IAPSuccessEventHandler.h"
#include "store/purchase/IReceiptValidator.h"
#include "store/purchase/PurchaseLedger.h"
#include "store/purchase/StartupPurchase.h"
#include "store/purchase/UnfinishedPurchases.h"
#include "store/screen/NoWelcomePack.h"

namespace ombrix::store {

namespace {

// Binds a factory under T with an empty id, one shared instance and eager creation. The eager flag
// matters for objects that nothing else resolves, such as the granting handler, which does its
// work by subscribing in its constructor.
template <class T>
void bindSingle(platform::DiContainer& container, std::function<std::shared_ptr<T>(platform::DiContainer&)> make) {
    container.bindFactory<T>(
        std::move(make), platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
}

}  // namespace

void IAPControllerInstaller::InstallBindings(platform::DiContainer& container) {
    // The installers namespace holds another class of the same name, so this is a call to that one
    // and not a recursion.
    installers::IAPControllerInstaller(tasks_).InstallBindings(container);

    // With no shipped content the catalog is a default-made, empty one, so the binding below is
    // made in either case and the purchase service can still resolve it.
    const auto shipped = platform::ContentStore::shipped();
    std::shared_ptr<IAPProductCatalog> catalog =
        shipped ? PelltideBlastIAPProductCatalog::Load(*shipped) : std::make_shared<PelltideBlastIAPProductCatalog>();
    container.bindInstance<IAPProductCatalog>(catalog);
    // The store's list asks whether the welcome pack's banner shows; no offer here says no.
    if (!container.hasBinding<IWelcomePackController>())
        container.bindInstance<IWelcomePackController>(std::make_shared<NoWelcomePack>());

    // The recorded store gets its script from the settings at this moment, not when it is first
    // resolved. It also keeps the address of the frame tasks, which therefore have to outlive it.
    if (!container.hasBinding<platform::services::StoreLibrary>())
        container.bindInstance<platform::services::StoreLibrary>(std::make_shared<platform::services::RecordedStore>(
            platform::services::RecordedStore::ScriptFromSettings(), &tasks_));
    if (!container.hasBinding<IReceiptValidator>())
        container.bindInstance<IReceiptValidator>(LocalReceiptValidator::FromSettings());
    bindSingle<UnfinishedPurchases>(container,
                                    [](platform::DiContainer&) { return std::make_shared<UnfinishedPurchases>(); });
    // The player data is required, but its provider is optional: without one the ledger is built
    // with a null file handler.
    bindSingle<PurchaseLedger>(container, [](platform::DiContainer& owner) {
        const auto provider = owner.tryResolve<data::PlayerDataProvider>();
        return std::make_shared<PurchaseLedger>(owner.resolve<data::PlayerData>(),
                                                provider ? provider->FileHandler() : nullptr);
    });

    // The capture refers to the FrameTasks object itself and not to this installer, so the factory
    // stays valid after the installer is gone, as long as the tasks live.
    bindSingle<IAPController>(
        container, [&tasks = tasks_](platform::DiContainer& owner) -> std::shared_ptr<IAPController> {
            auto service = std::make_shared<IAPController>(
                owner.resolve<utilities::common::IInitializeAsync>(ombrix::services::UnityServiceInitializer::Id),
                owner.resolve<IAPProductCatalog>(), owner.resolve<data::PlayerData>(),
                IAPController::Store{owner.resolve<platform::services::StoreLibrary>(),
                                     owner.resolve<IReceiptValidator>(), owner.resolve<PurchaseLedger>(),
                                     owner.resolve<UnfinishedPurchases>()},
                tasks);
            // The start is called before the settings' startup purchase is handed the same
            // service, and the factory returns without waiting for it. Code that resolves the
            // service can therefore receive it while it is still initializing.
            utilities::common::extensions::async::TaskExtensions::FireAndForget(service->InitializeAsync());
            StartupPurchase::StartFromSettings(service);
            return service;
        });
    // Both aliases lead to the single instance bound above, so subscribers to IAPStore hear the
    // same object that the startup purchase was given.
    container.bindAlias<IAPStore, IAPController>();
    container.bindAlias<ombanalytics::IAPController, IAPController>();

    ombanalytics::IAPAnalyticsEventHandlerInstaller().InstallBindings(container);

    bindSingle<IAPSuccessEventHandler>(container, [](platform::DiContainer& owner) {
        return std::make_shared<IAPSuccessEventHandler>(
            owner.resolve<data::PlayerData>(),
            owner.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId),
            owner.resolve<data::CoreDataModel>(), owner.resolve<IAPStore>(),
            owner.resolve<IAPSuccessEventHandler::Carrier>(signals::DataCarrierIds::CurrentInAppRewardsId),
            owner.resolve<systems::analytics::analyticsevent::IAnalyticsEvent>(
                systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId),
            owner.resolve<platform::SignalBus>(), owner.resolve<PurchaseLedger>());
    });
}

}  // namespace ombrix::store
