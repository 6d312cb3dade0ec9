// The download progress screen over a real download held by the content server: its grace time
// at a one-frame update period, the handles it ignores, its dismissal, its log line; and the
// start-up bar over the downloader collection.
#include <gtest/gtest.h>

#include "level_entry/bundles/BundleDownloaderBase.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/DownloadProgressViews.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/level_entry/BundleFixture.h"

namespace velmora_test {

namespace {

using namespace ombrix::systems::bundles;
using velmora::tools::ReplyMode;

// One loop step and also the update period of the screen and the bar, so every step is one update.
constexpr float Frame = 0.02f;

struct ProgressScreenTest : ::testing::Test, BundleFixture {
    ProgressScreenTest() {
        // The asset is published before the catalog is updated, so the client's catalog knows it.
        // Its 200 bytes are what the percentage in the log test is worked out from.
        server->setAsset("Room_1", std::string(200, 'r'));
        EXPECT_TRUE(updateCatalog());
        scene.attach(loop);
        auto& root = scene.createGameObject("Screen_LoadProcessing");
        // The screen is wired up while its object is inactive, so it does not come alive with its
        // references still null. It is activated once all fields are set.
        root.setActive(false);
        auto& button = scene.createGameObject("Close", &root).addComponent<platform::Button>();
        loader = &scene.createGameObject("Loader", &root);
        bar = &scene.createGameObject("ProgressBar", &root);
        auto& slider = bar->addComponent<platform::Slider>();
        screen = &root.addComponent<AssetLoadProcessingScreenUI>();
        screen->closeButton = &button;
        screen->loaderObject = loader;
        screen->progressBarObject = bar;
        screen->progressBar = &slider;
        screen->updatePeriod = Frame;  // one frame
        screen->syncWithOthers = false;
        root.setActive(true);
        // Puts the loader and the bar into the hidden state that the tests start from.
        screen->HideAll();
    }
    // Starts a download that cannot finish by itself: the server stops after the given number of
    // bytes until it is released. The reply mode has to be set before the request goes out.
    std::shared_ptr<platform::ContentDownload> held(const std::string& key, size_t sent = 0) {
        server->setReply(bundleOf(key), ReplyMode::Hold, sent);
        return system->DownloadDependenciesAsync(key);
    }
    bool shown() const { return loader->activeSelf() && bar->activeSelf(); }

    platform::Scene scene{"Map"};
    platform::GameObject* loader = nullptr;
    platform::GameObject* bar = nullptr;
    AssetLoadProcessingScreenUI* screen = nullptr;
    platform::LogCapture log;
};

TEST_F(ProgressScreenTest, TheGraceTimeIsFiftyMillisecondsAtOneFramePeriodAndTrackingTheSameHandleKeepsIt) {
    auto download = held("Level_1");
    screen->TrackOperation(download);
    loop.step(Frame);
    loop.step(Frame);
    // Tracking the same handle again must not begin the grace time anew. If it did, the last step
    // below would come just 0.04 s after this call, short of the 50 ms, and the screen would stay
    // hidden.
    screen->TrackOperation(download);
    loop.step(Frame);
    EXPECT_FALSE(shown()) << "0.06 s have not passed the grace time yet";
    loop.step(Frame);
    EXPECT_TRUE(shown());
    // The rest of the reply arrives in real time, and the screen takes notice on the next loop
    // step. That update hides it and leaves the bar full.
    server->release();
    ASSERT_TRUE(realWaitUntil([&] { return download->isDone(); }));
    loop.step(Frame);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(screen->progressBar->value(), 1.0f);
}

TEST_F(ProgressScreenTest, NoGraceShowsAtOnceAndADoneOrReleasedHandleIsIgnored) {
    // A key that resolves to nothing gives a handle that is done as soon as it is returned,
    // without a wait.
    auto done = system->DownloadDependenciesAsync(std::vector<std::string>{"Level_404"});
    ASSERT_TRUE(done->isDone());
    // With no grace time the screen shows inside TrackOperation itself, so the checks need no loop
    // step.
    screen->showAfter = 0.0f;
    screen->TrackOperation(done);
    EXPECT_FALSE(shown());
    EXPECT_EQ(screen->Operation(), nullptr);
    auto released = held("Level_2");
    // The server still holds this download, so it is ignored for being released and not for being
    // done.
    released->release();
    screen->TrackOperation(released);
    EXPECT_EQ(screen->Operation(), nullptr);
    auto running = held("Level_3");
    // A running handle does show under the same settings, which proves that the two before it were
    // really turned away.
    screen->TrackOperation(running);
    EXPECT_TRUE(shown());
}

TEST_F(ProgressScreenTest, ADismissalIsReportedWithTheHandleAndOutlivesStopTracking) {
    auto download = held("Level_1");
    screen->TrackOperation(download);
    std::shared_ptr<platform::ContentDownload> reported;
    auto connection = screen->OnHandleDismissed().connect(
        [&](const std::shared_ptr<platform::ContentDownload>& handle) { reported = handle; });
    screen->closeButton->onClick.Invoke();
    EXPECT_EQ(reported, download);
    EXPECT_TRUE(screen->IsOperationDismissed());
    screen->StopTracking();
    EXPECT_FALSE(shown());
    // The dismissed state belongs to the screen and not to the handle: it survives both
    // StopTracking and a new download.
    screen->TrackOperation(held("Level_2"));
    EXPECT_TRUE(screen->IsOperationDismissed());
}

TEST_F(ProgressScreenTest, EachStepLogsTheProgressWithTwoDecimals) {
    auto download = held("Room_1", 85);
    // Waits for exactly the 85 bytes before tracking, as the log line is compared in full: 85 of
    // 200 bytes is 42.5 percent, written as 42.50, and 0.425 on the slider.
    ASSERT_TRUE(realWaitUntil([&] { return download->GetDownloadStatus().DownloadedBytes == 85; }));
    screen->TrackOperation(download);
    loop.step(Frame);
    EXPECT_EQ(
        log.count(platform::LogLevel::Info, "Progress=42.50% status=None name=DownloadDependencies(1 keys) exception="),
        1u);
    EXPECT_FLOAT_EQ(screen->progressBar->value(), 0.425f);
}

TEST_F(ProgressScreenTest, TheStartUpBarFollowsTheCollectionAndShowsZeroWithoutOne) {
    auto& object = scene.createGameObject("BundleProgressBar");
    object.setActive(false);
    auto& slider = object.addComponent<platform::Slider>();
    auto& bar = object.addComponent<BundleProgressBarController>();
    bar._slider = &slider;
    bar.updatePeriod = Frame;
    bar.syncWithOthers = false;
    object.setActive(true);
    // Starts the slider away from zero, so the zero below has to come from the bar's own update.
    slider.setValue(0.5f);
    loop.step(Frame);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);

    auto downloader = std::make_shared<SimpleBundleDownloader>(*system, tasks, std::vector<std::string>{"Level_4"});
    auto collection = std::make_shared<BundleDownloaderCollection>(
        tasks, *system, std::vector<std::shared_ptr<IBundleDownloader>>{downloader}, false);
    bar.Construct(collection);
    loop.step(Frame);
    // The collection exists but has not been started, which counts as no progress.
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    auto run = collection->InitializeAsync();
    // The download finishes in real time. The long step after it lets the collection's run
    // complete, and one more frame lets the bar read the result.
    ASSERT_TRUE(realWaitUntil([&] { return !system->busy(); }));
    loop.step(1.0f);
    ASSERT_TRUE(run.isCompleted());
    loop.step(Frame);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);

    bar.Construct(std::make_shared<BundleDownloaderCollection>(
        tasks, *system, std::vector<std::shared_ptr<IBundleDownloader>>{}, false));
    // Set back to zero by hand, so the full bar comes from the empty collection, where nothing is
    // left to load.
    slider.setValue(0.0f);
    loop.step(Frame);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

}  // namespace

}  // namespace velmora_test
