#include "app/composition/BundleSystemInstaller.h"

#include <string>
#include <utility>
#include <vector>

#include "decoration/catalogue/ConceptAssets.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/IBundleDownloader.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/base/KeepingAlive.h"
#include "platform/base/Log.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"

namespace velmora::app {

namespace {

namespace bundles = ombrix::systems::bundles;

// The application container's mark that this run's downloaders are bound.
struct BundleSystemBound {};

// A container without the decoration game: no rooms to fetch.
class BundleSystemNoRooms final : public bundles::IConceptRooms {
public:
    std::vector<bundles::ConceptRoom> Concepts() const override { return {}; }
    int CurrentConcept() const override { return 1; }
};

// A downloader works on the content system by reference: the object handed out keeps the system
// alive until the downloader has gone, whatever order the container lets go in.
template <class T>
std::shared_ptr<T> KeepingContent(std::shared_ptr<T> made, std::shared_ptr<platform::ContentSystem> content) {
    return platform::KeepingAlive(std::move(made), std::move(content));
}

}  // namespace

std::function<void(platform::DownloadStatus)> BundleSystemInstaller::RebindOnSuccess(
    platform::DiContainer& parent, std::shared_ptr<ombrix::decoration::ConceptReferenceHolder> holder) {
    // The parent is the application container, which holds the downloader that calls this.
    return [&parent, holder = std::move(holder)](platform::DownloadStatus outcome) {
        if (outcome != platform::DownloadStatus::Succeeded) return;
        platform::Log::info(RebindLine);
        if (holder) parent.rebindInstance<ombrix::decoration::ConceptReferenceHolder>(holder);
    };
}

void BundleSystemInstaller::InstallBindings(platform::DiContainer& container) {
    platform::DiContainer* parent = container.parent();
    if (!parent) {
        platform::Log::error(NoParentLine);
        return;
    }
    if (parent->hasLocalBinding<BundleSystemBound>()) return;
    platform::FrameTasks& tasks = tasks_;
    parent->bindFactory<bundles::LevelBundleDownloader>([&tasks](platform::DiContainer& owner) {
        auto content = owner.resolve<platform::ContentSystem>();
        // The unlock rules are asked when a level is: the downloader lives in the container that
        // holds them.
        platform::DiContainer* rules = &owner;
        auto made = std::make_shared<bundles::LevelBundleDownloader>(
            *content, tasks, owner.resolve<ombrix::data::CoreDataModel>(),
            [](int level) { return LevelKeyPrefix + std::to_string(level); },
            [rules](int level) {
                const auto unlock = rules->tryResolve<ombrix::gameplay::integration::ILevelUnlockManager>();
                return !unlock || !(level > unlock->UnlockedLevel() && unlock->AreAllLevelsUnlocked());
            });
        return KeepingContent(std::move(made), std::move(content));
    });
    parent->bindFactory<bundles::IBundleDownloader>(
        [](platform::DiContainer& owner) { return owner.resolve<bundles::LevelBundleDownloader>(); });
    auto rebind = RebindOnSuccess(*parent, conceptReferenceHolder_);
    parent->bindFactory<bundles::ConceptReferenceHolderBundleDownloader>(
        [&tasks, rebind](platform::DiContainer& owner) {
            auto content = owner.resolve<platform::ContentSystem>();
            auto made = std::make_shared<bundles::ConceptReferenceHolderBundleDownloader>(*content, tasks, rebind);
            return KeepingContent(std::move(made), std::move(content));
        });
    parent->bindFactory<bundles::IBundleDownloader>(
        [](platform::DiContainer& owner) { return owner.resolve<bundles::ConceptReferenceHolderBundleDownloader>(); });
    const auto holder = conceptReferenceHolder_;
    parent->bindFactory<bundles::ConceptBundleDownloader>([&tasks, holder](platform::DiContainer& owner) {
        // The decoration game answers for the rooms with the player's current room; without it
        // the installer's room list, else none.
        std::shared_ptr<bundles::IConceptRooms> rooms = owner.tryResolve<bundles::IConceptRooms>();
        if (!rooms) rooms = holder;
        if (!rooms) {
            platform::Log::warning("BundleSystemInstaller | No room list is bound; no room is downloaded.");
            rooms = std::make_shared<BundleSystemNoRooms>();
        }
        auto content = owner.resolve<platform::ContentSystem>();
        auto made = std::make_shared<bundles::ConceptBundleDownloader>(
            *content, tasks, std::move(rooms), owner.resolve<ombrix::data::CoreDataModel>(),
            owner.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>());
        return KeepingContent(std::move(made), std::move(content));
    });
    parent->bindFactory<bundles::IBundleDownloader>(
        [](platform::DiContainer& owner) { return owner.resolve<bundles::ConceptBundleDownloader>(); });
    parent->bindFactory<bundles::BundleDownloaderCollection>([&tasks](platform::DiContainer& owner) {
        // Every downloader bound without an id, in binding order.
        auto content = owner.resolve<platform::ContentSystem>();
        auto made = std::make_shared<bundles::BundleDownloaderCollection>(
            tasks, *content, owner.resolveAll<bundles::IBundleDownloader>(), false);
        return KeepingContent(std::move(made), std::move(content));
    });
    parent->bindFactory<ombrix::utilities::common::IInitializeAsync>(
        [](platform::DiContainer& owner) { return owner.resolve<bundles::BundleDownloaderCollection>(); });
    if (conceptReferenceHolder_)
        parent->rebindInstance<ombrix::decoration::ConceptReferenceHolder>(conceptReferenceHolder_);
    parent->bindInstance(std::make_shared<BundleSystemBound>());
}

}  // namespace velmora::app
