// The availability of an asset key through the content system: on the device, to be
// downloaded with its bytes, or not to be had (logged), in the blocking and the task form.
#include <gtest/gtest.h>

#include "foundation/downloads/AssetDownloadUtil.h"
#include "foundation/downloads/AsyncOperationHandleExtensions.h"
#include "platform/base/Log.h"
#include "tests/support/ContentServerFixture.h"

namespace velmora_test {

namespace {

using ombrix::utilities::assets::AssetAvailability;
using ombrix::utilities::assets::AssetDownloadUtil;
using ombrix::utilities::assets::AsyncOperationHandleExtensions;

// Joins the test base with the content server fixture, whose server, system and wait helper the
// test below works with.
struct ContentAvailability : ::testing::Test, ContentServerFixture {};

TEST_F(ContentAvailability, AKeyIsRemoteWithItsBytesUntilCachedThenLocalAndAnUnknownKeyIsNotAvailable) {
    ASSERT_TRUE(updateCatalog());
    platform::LogCapture log;
    // The size of the first bundle is expected as the whole download, so the check holds as long
    // as the key's bundles add no further bytes to it.
    const auto bundle = server->catalog().bundlesOf("Level_2")->front();
    const int64_t bytes = server->catalog().bundle(bundle)->size;
    EXPECT_EQ(AssetDownloadUtil::GetAssetAvailabilityWithSize(*system, "Level_2"),
              std::make_pair(AssetAvailability::RemotelyAvailable, bytes));
    auto download = system->DownloadDependenciesAsync("Level_2");
    // Asserted, since the local checks below mean nothing until the bundle is cached.
    ASSERT_TRUE(realWaitUntil([&] { return download->isDone(); }));
    EXPECT_EQ(AssetDownloadUtil::GetAssetAvailability(*system, "Level_2"), AssetAvailability::LocallyAvailable);
    auto local = AssetDownloadUtil::GetAssetAvailabilityWithSizeAsync(*system, "Level_2");
    // No frame is stepped after the call, so for a cached key the task has to be complete when it
    // is returned.
    ASSERT_TRUE(local.isCompletedSuccessfully());
    EXPECT_EQ(local.result(), std::make_pair(AssetAvailability::LocallyAvailable, int64_t{0}));
    // No error up to here, so the line counted below belongs to the unknown key.
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);

    EXPECT_EQ(AssetDownloadUtil::GetAssetAvailability(*system, "Level_404"), AssetAvailability::NotAvailable);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "IsAssetAvailable(Level_404) | "), 1u);
    // The two forms differ for an unknown key: the blocking one logs a line and returns
    // NotAvailable, the task form faults.
    auto unknown = AssetDownloadUtil::GetAssetAvailabilityWithSizeAsync(*system, "Level_404");
    EXPECT_TRUE(unknown.isFaulted());
}

TEST(LogIfException, NamesTheErrorAnUnknownFailureOrAnInvalidHandleAndNothingForASuccess) {
    platform::LogCapture log;
    // A null handle is legal input and gets a line of its own.
    AsyncOperationHandleExtensions::LogIfException(nullptr, "Load(x)");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Load(x) | the content operation handle is invalid."), 1u);
    platform::FrameLoop loop;
    // A store over no folders, so that no key can be found.
    platform::ContentStore empty(std::vector<std::filesystem::path>{});
    TempDataFolder data;
    platform::ContentSystem content(loop, data.path(), empty, "catalog_velmora", "x");
    auto failed = content.GetDownloadSizeAsync("nothing");
    AsyncOperationHandleExtensions::LogIfException(failed.get(), "Size(nothing)");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Size(nothing) | the content system raised an exception: "), 1u);
    auto done = content.DownloadDependenciesAsync(std::vector<std::string>{});
    // Cleared after the operation is made, so the one error counted next is written by
    // LogIfException and not by the failing call itself.
    log.clear();
    AsyncOperationHandleExtensions::LogIfException(done.get(), "Download");
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1u) << "no key is known, so the download failed";
}

}  // namespace

}  // namespace velmora_test
