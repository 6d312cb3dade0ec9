// The loader of late-bound sprite atlases: the engine's request for a key loads it once and every
// request gets the same atlas, from the shipped content or from its downloaded bundle; a key with
// no atlas fails its load.
#include <gtest/gtest.h>

#include "foundation/downloads/SpriteAtlasLoader.h"
#include "platform/base/Log.h"
#include "platform/files/TextFile.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/ContentServerFixture.h"

namespace velmora_test {

namespace {

using ombrix::utilities::assets::SpriteAtlasLoader;
using AtlasPointer = std::shared_ptr<const platform::SpriteAtlas>;

// One atlas is shipped as a file and the other is known to the server alone, so the two ways of
// loading can be told apart by key. Both are put in place before the system is made and its
// catalogue updated.
struct SpriteAtlasLoaderTest : ::testing::Test, ContentServerFixture {
    SpriteAtlasLoaderTest() {
        platform::files::writeTextFileAtomically(shippedFolder() / "AT_UI_First.json",
                                                 R"({"sprites": ["Coin", "Star"]})");
        server->setAsset("AT_UI_Second", R"({"sprites": ["Heart"]})");
        makeSystem();
        // Not an ASSERT, because fatal assertions return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(updateCatalog());
    }
    platform::FrameTasks tasks{loop};
    platform::LogCapture log;
};

TEST_F(SpriteAtlasLoaderTest, TwoRequestsForOneKeyLoadItOnceAndGetTheSameAtlas) {
    // While it lives, the loader answers the engine's static request event, so the tests need no
    // other wiring.
    SpriteAtlasLoader loader(*system, *shipped, tasks);
    std::vector<AtlasPointer> heard;
    const auto keep = [&](AtlasPointer atlas) { heard.push_back(std::move(atlas)); };
    platform::SpriteAtlasManager::atlasRequested().raise("AT_UI_First", keep);
    platform::SpriteAtlasManager::atlasRequested().raise("AT_UI_First", keep);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Sprite atlas (AT_UI_First) requested."), 2u);
    // Both requests are logged, but they share one stored atlas. The callbacks have run by now
    // without a frame, since the atlas is shipped.
    EXPECT_EQ(loader.atlasCount(), 1u);
    ASSERT_EQ(heard.size(), 2u);
    // Comparing shared pointers compares addresses, so two equal copies would fail here.
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(heard[0]->spriteNames, (std::vector<std::string>{"Coin", "Star"}));
}

TEST_F(SpriteAtlasLoaderTest, ARemoteAtlasIsDownloadedFirstAndAMissingOneFailsItsLoad) {
    SpriteAtlasLoader loader(*system, *shipped, tasks);
    AtlasPointer remote;
    auto load = loader.LoadSpriteAtlasAsync("AT_UI_Second", [&](AtlasPointer atlas) { remote = std::move(atlas); });
    ASSERT_TRUE(realWaitUntil([&] { return load.isCompleted(); }));
    // Completed covers a failed load as well, so success is checked on its own.
    ASSERT_TRUE(load.isCompletedSuccessfully());
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->spriteNames, std::vector<std::string>{"Heart"});

    // The callback may be left out; the fault shows on the task at once.
    auto missing = loader.LoadSpriteAtlasAsync("AT_None");
    EXPECT_TRUE(missing.isFaulted());
    loader.Dispose();
    EXPECT_EQ(loader.atlasCount(), 0u);
    platform::SpriteAtlasManager::atlasRequested().raise("AT_UI_First", [](AtlasPointer) {});
    // Zero over the whole test: after Dispose the event is no longer heard, and the direct loads
    // above do not write this line either.
    EXPECT_EQ(log.countAny("requested."), 0u);
}

}  // namespace

}  // namespace velmora_test
