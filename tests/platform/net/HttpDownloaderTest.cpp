// Downloads from a loopback server: a whole file lands under its name, an HTTP error and a
// dropped connection fail with their reason and leave no partial file, the byte limit holds to
// the byte, finished workers are joined, and a path from outside cannot leave the download folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpDownloader.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentListener.h"

namespace velmora_test {

namespace {

using platform::DownloadStatus;

// Real network I/O ends when it ends: wait for it, bounded, draining the main-thread queue.
bool drainUntil(platform::MainThreadQueue& queue, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        queue.drain();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Downloads : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora_downloads_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    velmora_test::LoopbackServer server;
    platform::MainThreadQueue queue;
    platform::LogCapture log;

    Downloads() {
        std::filesystem::create_directories(folder);
        server.setBody(std::string(1000, 'x'), 400);
    }
    ~Downloads() override { std::filesystem::remove_all(folder); }
    bool noFilesLeft() const { return std::filesystem::is_empty(folder) || !std::filesystem::exists(folder / "packs"); }
};

TEST_F(Downloads, AWholeFileLandsUnderItsNameInTheFolder) {
    server.setBody("level pack bytes", 0);
    platform::HttpDownloader downloader(folder, queue);
    auto operation = downloader.download(server.url("/file"), "packs/pack1.bundle");
    ASSERT_TRUE(drainUntil(queue, [&] { return operation->isDone(); }));
    EXPECT_EQ(operation->status(), DownloadStatus::Succeeded);
    EXPECT_EQ(contents(folder / "packs/pack1.bundle"), "level pack bytes");
    EXPECT_FALSE(std::filesystem::exists(folder / "packs/pack1.bundle.part"));
    EXPECT_FLOAT_EQ(operation->percentComplete(), 1.0f);
}

TEST_F(Downloads, AnHttpErrorAndADroppedConnectionFailWithTheReasonAndNoFile) {
    platform::HttpDownloader downloader(folder, queue);
    auto missing = downloader.download(server.url("/missing"), "packs/missing.bundle");
    auto dropped = downloader.download(server.url("/dropped"), "packs/dropped.bundle");
    ASSERT_TRUE(drainUntil(queue, [&] { return missing->isDone() && dropped->isDone(); }));
    EXPECT_EQ(missing->status(), DownloadStatus::Failed);
    EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();
    EXPECT_EQ(dropped->status(), DownloadStatus::Failed);
    EXPECT_FALSE(dropped->error().empty());
    for (const char* name : {"missing.bundle", "missing.bundle.part", "dropped.bundle", "dropped.bundle.part"})
        EXPECT_FALSE(std::filesystem::exists(folder / "packs" / name)) << name;
    EXPECT_EQ(log.count(platform::LogLevel::Error, "HttpDownloader | Download of "), 2u);
}

TEST_F(Downloads, ABodyOverTheLimitIsRefusedAsItArrives) {
    server.setBody(std::string(5000, 'y'), 0);
    platform::HttpDownloader downloader(folder, queue);
    downloader.setMaxBytes(1000);
    auto operation = downloader.download(server.url("/file"), "packs/big.bundle");
    ASSERT_TRUE(drainUntil(queue, [&] { return operation->isDone(); }));
    EXPECT_EQ(operation->status(), DownloadStatus::Failed);
    EXPECT_EQ(operation->error(), "the download is larger than its limit");
    EXPECT_FALSE(std::filesystem::exists(folder / "packs/big.bundle"));
}

// The limit is checked against the bytes written, so it holds to the byte: a body of exactly
// the limit is kept, and one byte more is refused with neither the file nor its partial file left.
TEST_F(Downloads, ABodyOfTheLimitIsKeptAndOneByteMoreIsRefused) {
    constexpr int64_t Limit = 1'000'000;
    platform::HttpDownloader downloader(folder, queue);
    downloader.setMaxBytes(Limit);
    struct Case {
        int64_t size;
        bool kept;
    };
    for (const Case c : {Case{Limit, true}, Case{Limit + 1, false}, Case{1'200'000, false}}) {
        server.setBody(std::string(static_cast<size_t>(c.size), 'z'), 0);
        const std::string name = "packs/body" + std::to_string(c.size) + ".bundle";
        auto operation = downloader.download(server.url("/file"), name);
        ASSERT_TRUE(drainUntil(queue, [&] { return operation->isDone(); })) << c.size;
        EXPECT_EQ(operation->status(), c.kept ? DownloadStatus::Succeeded : DownloadStatus::Failed) << c.size;
        if (c.kept) {
            EXPECT_EQ(std::filesystem::file_size(folder / name), static_cast<uintmax_t>(c.size));
        } else {
            EXPECT_EQ(operation->error(), "the download is larger than its limit") << c.size;
            EXPECT_FALSE(std::filesystem::exists(folder / name)) << c.size;
        }
        EXPECT_FALSE(std::filesystem::exists(folder / (name + ".part"))) << c.size;
    }
}

// Each download has a worker of its own; one whose download ended is joined, not kept until the
// downloader goes (every kept thread holds its stack).
TEST_F(Downloads, FinishedWorkersAreJoinedNotKept) {
    server.setBody("small pack", 0);
    platform::HttpDownloader downloader(folder, queue);
    constexpr int Downloads = 100;
    for (int i = 0; i < Downloads; ++i) {
        auto operation = downloader.download(server.url("/file"), "packs/pack" + std::to_string(i) + ".bundle");
        ASSERT_TRUE(drainUntil(queue, [&] { return operation->isDone(); })) << i;
        ASSERT_EQ(operation->status(), DownloadStatus::Succeeded) << i;
    }
    // The last worker may still be on its way out after posting its end.
    EXPECT_LE(downloader.keptWorkers(), 1u);
    auto held = downloader.download(server.url("/frozen"), "packs/held.bundle");
    EXPECT_GE(downloader.keptWorkers(), 1u) << "a running download's worker is kept";
    server.release();
    ASSERT_TRUE(drainUntil(queue, [&] { return held->isDone(); }));
}

TEST_F(Downloads, APathThatLeavesTheFolderIsRefusedAtOnce) {
    platform::HttpDownloader downloader(folder, queue);
    for (const char* path : {"../outside.bundle", "/etc/outside", "packs/../../outside", "", ".", "packs/.."}) {
        auto operation = downloader.download(server.url("/file"), path);
        EXPECT_TRUE(operation->isDone()) << path;
        EXPECT_EQ(operation->status(), DownloadStatus::Failed) << path;
    }
    EXPECT_EQ(downloader.resolve("packs/./a/../b.bundle"), folder / "packs/b.bundle");
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside.bundle"));
}

// The system reads a file name up to its first NUL byte, so such a path would name another file
// than the one checked (at its start, the folder itself): it is refused like one that leaves.
TEST_F(Downloads, APathWithANulByteIsRefusedAtOnce) {
    platform::HttpDownloader downloader(folder, queue);
    for (const std::string& path : {std::string("\0\0pack", 6), std::string("packs/a\0.bundle", 15)}) {
        EXPECT_TRUE(downloader.resolve(path).empty()) << path.size();
        auto operation = downloader.download(server.url("/file"), path);
        EXPECT_TRUE(operation->isDone());
        EXPECT_EQ(operation->status(), DownloadStatus::Failed);
    }
}

TEST_F(Downloads, ADownloadHeldPartWayShowsItsFractionAndStopsWithItsDownloader) {
    auto downloader = std::make_unique<platform::HttpDownloader>(folder, queue);
    auto operation = downloader->download(server.url("/frozen"), "packs/frozen.bundle");
    ASSERT_TRUE(drainUntil(queue, [&] { return operation->percentComplete() >= 0.4f; }));
    EXPECT_FLOAT_EQ(operation->percentComplete(), 0.4f);
    EXPECT_FALSE(operation->isDone());
    server.release();
    downloader.reset();
    queue.drain();
    EXPECT_FALSE(std::filesystem::exists(folder / "packs/frozen.bundle"));
    EXPECT_FALSE(std::filesystem::exists(folder / "packs/frozen.bundle.part"));
}

TEST_F(Downloads, AServerThatAcceptsAndNeverAnswersFailsAfterTheStallLimit) {
    SilentListener silent;
    platform::HttpDownloader downloader(folder, queue);
    downloader.setTimeouts(5, 1);
    auto operation = downloader.download(silent.url("/catalog.hash"), "packs/catalog.hash");
    // Against the default stall limit of two minutes.
    ASSERT_TRUE(drainUntil(queue, [&] { return operation->isDone(); }));
    EXPECT_EQ(operation->status(), DownloadStatus::Failed);
    EXPECT_NE(operation->error().find("too slow"), std::string::npos) << operation->error();
    EXPECT_FALSE(std::filesystem::exists(folder / "packs/catalog.hash.part"));
}

}  // namespace

}  // namespace velmora_test
