// The content downloaders of a run are bound into the application container by the first scene
// that runs the bundle installer, once per run; a scene container without a parent binds
// nothing and lets the next scene try; the room list is bound again only on a successful
// download of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/composition/BundleSystemInstaller.h"
#include "decoration/catalogue/ConceptAssets.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/data/CoreDataModel.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/LevelBundleDownloaders.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ContentSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace bundles = ombrix::systems::bundles;
using ombrix::decoration::ConceptReferenceHolder;
using velmora::app::BundleSystemInstaller;

// An application container with what the downloaders are made from.
struct BundleSystemRun {
    BundleSystemRun() {
        app.bindInstance(std::make_shared<platform::ContentSystem>(loop, data.path(), shipped, "catalog", "catalog"));
        app.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
        app.bindInstance(catalogue);
    }
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::ContentStore shipped{std::vector<std::filesystem::path>{}};
    std::shared_ptr<ConceptReferenceHolder> catalogue = std::make_shared<ConceptReferenceHolder>();
    platform::DiContainer app;
};

TEST(BundleSystemInstaller, WithoutAParentNothingIsBoundAndTheNextSceneBindsOncePerRun) {
    platform::LogCapture log;
    BundleSystemRun run;
    const auto holder = std::make_shared<ConceptReferenceHolder>();
    BundleSystemInstaller installer(run.tasks, holder);

    platform::DiContainer orphan;
    installer.InstallBindings(orphan);
    EXPECT_EQ(log.count(platform::LogLevel::Error, BundleSystemInstaller::NoParentLine), 1u);
    EXPECT_FALSE(orphan.hasBinding<bundles::BundleDownloaderCollection>());
    EXPECT_FALSE(run.app.hasBinding<bundles::BundleDownloaderCollection>());

    // The next scene, under the application container: the bindings land in the parent.
    auto map = run.app.createSubContainer();
    installer.InstallBindings(*map);
    EXPECT_FALSE(map->hasLocalBinding<bundles::BundleDownloaderCollection>());
    const auto collection = run.app.resolve<bundles::BundleDownloaderCollection>();
    const auto levels = run.app.resolve<bundles::LevelBundleDownloader>();
    const auto roomList = run.app.resolve<bundles::ConceptReferenceHolderBundleDownloader>();
    const auto rooms = run.app.resolve<bundles::ConceptBundleDownloader>();
    // The collection is the start-up contract, serial, over the three in binding order.
    EXPECT_EQ(run.app.resolve<ombrix::utilities::common::IInitializeAsync>().get(),
              static_cast<ombrix::utilities::common::IInitializeAsync*>(collection.get()));
    EXPECT_FALSE(collection->IsParallelDownload);
    ASSERT_EQ(collection->Downloaders().size(), 3u);
    EXPECT_EQ(collection->Downloaders()[0].get(), static_cast<bundles::IBundleDownloader*>(levels.get()));
    EXPECT_EQ(collection->Downloaders()[1].get(), static_cast<bundles::IBundleDownloader*>(roomList.get()));
    EXPECT_EQ(collection->Downloaders()[2].get(), static_cast<bundles::IBundleDownloader*>(rooms.get()));
    EXPECT_EQ(run.app.resolve<ConceptReferenceHolder>(), holder);

    // Later scenes of the run bind nothing more: a second binding would make resolve refuse.
    map.reset();
    auto game = run.app.createSubContainer();
    installer.InstallBindings(*game);
    auto mapAgain = run.app.createSubContainer();
    BundleSystemInstaller(run.tasks, std::make_shared<ConceptReferenceHolder>()).InstallBindings(*mapAgain);
    EXPECT_EQ(run.app.resolve<bundles::BundleDownloaderCollection>(), collection);
    EXPECT_EQ(mapAgain->resolve<bundles::LevelBundleDownloader>(), levels);
    EXPECT_EQ(run.app.resolveAll<bundles::IBundleDownloader>().size(), 3u);
    EXPECT_EQ(run.app.resolve<ConceptReferenceHolder>(), holder) << "only the download rebinds the room list";
    EXPECT_EQ(log.count(platform::LogLevel::Error, BundleSystemInstaller::NoParentLine), 1u);

    // A new run has its own.
    BundleSystemRun next;
    auto nextScene = next.app.createSubContainer();
    installer.InstallBindings(*nextScene);
    EXPECT_NE(next.app.resolve<bundles::BundleDownloaderCollection>(), collection);
}

TEST(BundleSystemInstaller, OnlyASuccessfulRoomListDownloadRebindsTheRoomList) {
    platform::LogCapture log;
    BundleSystemRun run;
    const auto downloaded = std::make_shared<ConceptReferenceHolder>();
    const auto rebind = BundleSystemInstaller::RebindOnSuccess(run.app, downloaded);
    for (const auto outcome : {platform::DownloadStatus::Failed, platform::DownloadStatus::None}) {
        rebind(outcome);
        EXPECT_EQ(run.app.resolve<ConceptReferenceHolder>(), run.catalogue);
    }
    EXPECT_EQ(log.count(platform::LogLevel::Info, BundleSystemInstaller::RebindLine), 0u);
    rebind(platform::DownloadStatus::Succeeded);
    EXPECT_EQ(log.count(platform::LogLevel::Info, BundleSystemInstaller::RebindLine), 1u);
    EXPECT_EQ(run.app.resolve<ConceptReferenceHolder>(), downloaded);
}

}  // namespace
}  // namespace velmora_test
