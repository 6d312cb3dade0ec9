#include "level_entry/bundles/ContentDownloadInstaller.h"

#include "foundation/data/CoreDataModel.h"
#include "level_entry/bundles/BundleCacheCleaner.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "platform/base/KeepingAlive.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"

namespace ombrix::systems::bundles {

void ContentDownloadInstaller::InstallBindings(platform::DiContainer& container) {
    auto http = std::make_shared<platform::net::HttpClient>(loop_.queue());
    container.bindInstance<platform::net::HttpClient>(http);
    auto content = std::make_shared<platform::ContentSystem>(
        loop_, dataFolder_, *shipped_, CustomUrlEvaluator::CatalogName,
        std::string(CustomUrlEvaluator::Placeholder) + "\\" + CustomUrlEvaluator::CatalogName);
    container.bindInstance<platform::ContentSystem>(content);
    container.bindInstanceIfAbsent<data::CoreDataModel>(std::make_shared<data::CoreDataModel>());
    auto core = container.resolve<data::CoreDataModel>();

    // What an older version fetched goes before anything is checked against the server, so
    // the catalog of this version is fetched anew. The cleaner keeps the system it clears alive.
    container.bindInstance<BundleCacheCleaner>(
        platform::KeepingAlive(std::make_shared<BundleCacheCleaner>(*content, core), content));

    CustomUrlEvaluator::SetInternalTransform(*content);
    container.bindInstance<CustomUrlEvaluator>(std::make_shared<CustomUrlEvaluator>(core, *http));

    // The downloaders and their collection are bound by the first scene's bundle installer.
}

}  // namespace ombrix::systems::bundles
