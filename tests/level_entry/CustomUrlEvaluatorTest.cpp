// The remote content path: production for players, the test variant for test users when the
// server answers for its catalog hash, the production path when it does not (404, no server, no
// answer in time), and the rewriting of load paths through it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/data/CoreDataModel.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "platform/base/Log.h"
#include "platform/net/HttpClient.h"
#include "tests/level_entry/BundleFixture.h"

namespace velmora_test {

namespace {

using ombrix::systems::bundles::CustomUrlEvaluator;
using velmora::tools::ReplyMode;

// The remote path is read through static functions and so outlives any evaluator. Resetting it
// before and after each test keeps one test's path from showing up in the next.
struct CustomUrlEvaluatorTest : ::testing::Test, BundleFixture {
    CustomUrlEvaluatorTest() { CustomUrlEvaluator::Reset(); }
    ~CustomUrlEvaluatorTest() override { CustomUrlEvaluator::Reset(); }

    std::string serverAddress() const { return "http://127.0.0.1:" + std::to_string(server->port()); }
    // The test-user flag is set before the evaluator is built, because construction already starts
    // working out the path; no test makes a further call to get the first one.
    std::unique_ptr<CustomUrlEvaluator> evaluator(bool testUser, int timeoutSeconds = 3) {
        auto core = std::make_shared<ombrix::data::CoreDataModel>();
        core->SetIsTestUser(testUser);
        return std::make_unique<CustomUrlEvaluator>(core, http, timeoutSeconds);
    }
    // Waits in real time, as the answer comes from a server over a socket and not from a loop
    // step. True means that the choice is made, not that there is a path: an available path can be
    // empty.
    bool settled() {
        return realWaitUntil([] { return CustomUrlEvaluator::IsRemotePathAvailable(); });
    }

    // Fixes the build version for the whole test, as it is the last segment of the expected
    // production address.
    ScopedSetting version{"VELMORA_BUILD_VERSION", Version};
    platform::net::HttpClient http{loop.queue()};
    platform::LogCapture log;
};

TEST_F(CustomUrlEvaluatorTest, APlayerGetsTheProductionPathWithoutARequest) {
    // The address setting has to stand before the evaluator is made, since the path is built from
    // it.
    ScopedSetting serverSetting("VELMORA_CONTENT_SERVERURL", serverAddress());
    auto made = evaluator(false);
    ASSERT_TRUE(settled());
    EXPECT_EQ(CustomUrlEvaluator::RemotePath(), serverAddress() + "/Velmora/Android/" + Version);
    // The production path is taken without asking whether anything is there; for a player even the
    // hash check is left out.
    EXPECT_EQ(server->requests().size(), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Remote path set: " + CustomUrlEvaluator::RemotePath()), 1u);
}

TEST_F(CustomUrlEvaluatorTest, ATestUserKeepsTheTestPathOnlyWhileTheServerHasTheTestCatalog) {
    ScopedSetting serverSetting("VELMORA_CONTENT_SERVERURL", serverAddress());
    server->setTestVariant(true);
    auto tester = evaluator(true);
    // The choice hangs on the server's reply, so right after construction there is no path yet.
    EXPECT_FALSE(CustomUrlEvaluator::IsRemotePathAvailable());
    ASSERT_TRUE(settled());
    EXPECT_EQ(CustomUrlEvaluator::RemotePath(), remotePath(true));
    // One HEAD request for the hash file is enough to decide; its body is not fetched for this.
    EXPECT_EQ(server->countRequests("HEAD " + server->folder(true) + "/catalog_velmora.hash"), 1u);
    EXPECT_EQ(log.countAny("Test bundle isn't available"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Remote path set: " + remotePath(true)), 1u);

    server->setTestVariant(false);
    // Drops the lines of the first round so that the counts below speak for the refresh alone.
    log.clear();
    tester->RefreshRemotePath();
    ASSERT_TRUE(settled());
    EXPECT_EQ(CustomUrlEvaluator::RemotePath(), remotePath(false));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Test bundle isn't available, use production bundle instead."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Remote path set: " + remotePath(false)), 1u);
}

TEST_F(CustomUrlEvaluatorTest, NoAnswerInTimeOrNoServerGivesTheProductionPath) {
    server->setTestVariant(true);
    // The server takes the hash request but holds its reply back, so the test variant exists and
    // yet the evaluator hears nothing.
    server->setReply("catalog_velmora.hash", ReplyMode::Hold);
    {
        ScopedSetting serverSetting("VELMORA_CONTENT_SERVERURL", serverAddress());
        // A limit of one second instead of the default three keeps the wait for the timeout short.
        auto silent = evaluator(true, 1);
        ASSERT_TRUE(settled());
        EXPECT_EQ(CustomUrlEvaluator::RemotePath(), remotePath(false));
    }
    // The address is taken while the server still runs; after the stop it names a port that
    // refuses the connection, which is a different failure from the silent server above.
    const std::string gone = serverAddress();
    server->stop();
    ScopedSetting serverSetting("VELMORA_CONTENT_SERVERURL", gone);
    auto refused = evaluator(true);
    ASSERT_TRUE(settled());
    EXPECT_EQ(CustomUrlEvaluator::RemotePath(), gone + "/Velmora/Android/" + Version);
    // The log is not cleared in between: one line comes from the timeout and one from the refused
    // connection.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Test bundle isn't available, use production bundle instead."), 2u);
}

TEST_F(CustomUrlEvaluatorTest, LoadPathsAreRewrittenOnlyWhenARemotePathIsSet) {
    // The id is the placeholder, a backslash and the file name. A rewrite has to replace the
    // placeholder and also turn the backslash into a slash, or the address would be broken.
    const std::string id = std::string(CustomUrlEvaluator::Placeholder) + "\\level_38.bundle";
    EXPECT_EQ(CustomUrlEvaluator::TransformInternalId(id), id);
    {
        ScopedSetting noServer("VELMORA_CONTENT_SERVERURL", "");
        auto offline = evaluator(false);
        // Settled without any wait, yet the id comes back unchanged: availability alone does not
        // mean that ids are rewritten.
        EXPECT_TRUE(CustomUrlEvaluator::IsRemotePathAvailable());
        EXPECT_EQ(CustomUrlEvaluator::TransformInternalId(id), id);
    }
    ScopedSetting serverSetting("VELMORA_CONTENT_SERVERURL", "https://cdn.example.org");
    CustomUrlEvaluator::SetRemotePath("https://cdn.example.org/Velmora/Android/1.4.0");
    EXPECT_EQ(CustomUrlEvaluator::TransformInternalId(id),
              "https://cdn.example.org/Velmora/Android/1.4.0/level_38.bundle");
    // An id without the placeholder is a local path and passes through even when a remote path is
    // set.
    EXPECT_EQ(CustomUrlEvaluator::TransformInternalId("levels/Level_1"), "levels/Level_1");
    // In a regular expression's replacement text $1 would stand for a captured group; the path has
    // to go in literally.
    CustomUrlEvaluator::SetRemotePath("https://cdn.example.org/Velmora/$1");
    EXPECT_EQ(CustomUrlEvaluator::TransformInternalId(id), "https://cdn.example.org/Velmora/$1/level_38.bundle");

    // GetUrl builds the address from the settings and the platform it is given, not from the
    // remote path, which ends in $1 at this point.
    EXPECT_EQ(CustomUrlEvaluator::GetUrl(false, "IOS"), "https://cdn.example.org/Velmora/IOS/1.4.0");
    EXPECT_THROW(CustomUrlEvaluator::GetUrl(false, "Linux"), std::out_of_range);
    ScopedSetting platformSetting("VELMORA_CONTENT_PLATFORM", "Windows");
    // Without a platform argument the name comes from the setting, and an unlisted one throws just
    // as it does when passed in.
    EXPECT_THROW(CustomUrlEvaluator::GetUrl(true), std::out_of_range);
}

TEST_F(CustomUrlEvaluatorTest, AnUnknownPlatformIsReportedOnceAndLeavesNoRemotePath) {
    ScopedSetting serverSetting("VELMORA_CONTENT_SERVERURL", serverAddress());
    ScopedSetting platformSetting("VELMORA_CONTENT_PLATFORM", "Windows");
    // Declared outside the macro so that the evaluator lives on through the checks below.
    std::unique_ptr<CustomUrlEvaluator> made;
    ASSERT_NO_THROW(made = evaluator(true));
    // The lookup of the platform fails inside the constructor, which reports it and settles on an
    // empty path. Code that waits for the path therefore goes on instead of waiting for good.
    EXPECT_TRUE(CustomUrlEvaluator::IsRemotePathAvailable());
    EXPECT_EQ(CustomUrlEvaluator::RemotePath(), "");
    const std::string id = std::string(CustomUrlEvaluator::Placeholder) + "\\level_38.bundle";
    EXPECT_EQ(CustomUrlEvaluator::TransformInternalId(id), id);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1u);
    EXPECT_EQ(log.countAny("content.platform"), 1u);
    EXPECT_EQ(log.countAny("'Windows'"), 1u);
    EXPECT_EQ(server->requests().size(), 0u);
}

}  // namespace

}  // namespace velmora_test
