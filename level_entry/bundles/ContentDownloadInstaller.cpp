#include "level_entry/bundles/ContentDownloadInstaller.h"

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"

namespace ombrix::systems::bundles {

namespace {

// A container without the decoration game: no rooms to fetch.
class NoConceptRooms final : public IConceptRooms {
public:
    std::vector<ConceptRoom> Concepts() const override { return {}; }
    int CurrentConcept() const override { return 1; }
};

}  // namespace

void ContentDownloadInstaller::InstallBindings(platform::DiContainer& container) {
    auto http = std::make_shared<platform::net::HttpClient>(loop_.queue());
    container.bindInstance<platform::net::HttpClient>(http);
    auto content = std::make_shared<platform::ContentSystem>(
        loop_, dataFolder_, *shipped_, CustomUrlEvaluator::CatalogName,
        std::string(CustomUrlEvaluator::Placeholder) + "\\" + CustomUrlEvaluator::CatalogName);
    container.bindInstance<platform::ContentSystem>(content);
    container.bindInstanceIfAbsent<data::CoreDataModel>(std::make_shared<data::CoreDataModel>());
    auto core = container.resolve<data::CoreDataModel>();

    CustomUrlEvaluator::SetInternalTransform(*content);
    container.bindInstance<CustomUrlEvaluator>(std::make_shared<CustomUrlEvaluator>(core, *http));

    auto levels = std::make_shared<LevelBundleDownloader>(
        *content, tasks_, core, [](int level) { return LevelKeyPrefix + std::to_string(level); });
    auto roomList = std::make_shared<ConceptReferenceHolderBundleDownloader>(
        *content, tasks_, [](platform::DownloadStatus outcome) {
            // The room list is read from the store as it is needed, so nothing else is rebound.
            if (outcome == platform::DownloadStatus::Succeeded)
                platform::Log::info("BundleSystemInstaller | ConceptReferenceHolder rebind.");
        });
    // The decoration game answers for the rooms: its catalogue and the player's current room.
    std::shared_ptr<IConceptRooms> conceptRooms = container.tryResolve<IConceptRooms>();
    if (!conceptRooms) {
        platform::Log::warning("ContentDownloadInstaller | No room list is bound; no room is downloaded.");
        conceptRooms = std::make_shared<NoConceptRooms>();
    }
    auto rooms = std::make_shared<ConceptBundleDownloader>(
        *content, tasks_, conceptRooms, core,
        container.tryResolve<utilities::connectivity::INetworkConnectionChecker>());
    container.bindInstance<LevelBundleDownloader>(levels);
    container.bindInstance<ConceptReferenceHolderBundleDownloader>(roomList);
    container.bindInstance<ConceptBundleDownloader>(rooms);

    auto collection = std::make_shared<BundleDownloaderCollection>(
        tasks_, *content, std::vector<std::shared_ptr<IBundleDownloader>>{levels, roomList, rooms}, false);
    container.bindInstance<BundleDownloaderCollection>(collection);
    container.bindInstance<utilities::common::IInitializeAsync>(collection);
}

}  // namespace ombrix::systems::bundles
