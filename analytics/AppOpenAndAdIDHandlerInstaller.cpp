/*
 * Binds the app-open handler as an eager single, since its constructor is what starts the wait for
 * the launch event.
 */
#include "analytics/AppOpenAndAdIDHandlerInstaller.h"

#include <memory>

#include "analytics/AppOpenAndAdIDHandler.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "foundation/sdk/FirebaseInitializer.h"
#include "platform/di/DiContainer.h"

namespace ombanalytics {

void AppOpenAndAdIDHandlerInstaller::InstallBindings(platform::DiContainer& container) {
    using ombrix::systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId;
    container.bindFactory<AppOpenAndAdIDHandler>(
        [](platform::DiContainer& owner) {
            // The first and last arguments have the same type, so swapping them would still
            // compile, but the launch event would then go to the wrong adapter. The initializer's
            // id selects the Firebase start among the services bound under that interface.
            return std::make_shared<AppOpenAndAdIDHandler>(
                owner.resolve<AppOpenAndAdIDHandler::IAnalyticsEvent>(),
                owner.resolve<ombrix::utilities::common::IInitializeAsync>(ombrix::services::FirebaseInitializer::Id),
                owner.resolve<ombrix::services::AppsFlyerSdkScript>(),
                owner.resolve<AppOpenAndAdIDHandler::IAnalyticsEvent>(AppsFlyerAnalyticsEventId));
        },
        {"", platform::BindLifetime::Single, true});
}

}  // namespace ombanalytics
