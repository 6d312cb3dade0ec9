// The pool monitor over real level-content pools: which frames it reports at a threshold, the
// report's exact text, the state dump, the monitor leaving for a player who is no test user, and
// the console's "pools N" reaching the active scene's monitor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/console/Commands.h"
#include "devtools/pool_monitor/ObjectPoolingDebugger.h"
#include "gameplay/integration/LevelContentObjectPools.h"
#include "gameplay/integration/bodies/SceneBodyPools.h"
#include "gameplay/integration/ports/PoolDebugPort.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

namespace integration = ombrix::gameplay::integration;
using ombrix::devtools::ObjectPoolingDebugger;
using Persistence = ombrix::utilities::pooling::PoolPersistence;

// Takes objects from pools in its update, before the monitor's (it stands earlier in the tree).
struct Taker final : platform::Cloneable<Taker> {
    std::shared_ptr<integration::LevelContentObjectPoolContainers> pools;
    // Pool ids with the number of objects to take from each. A test fills it between two frames,
    // and the next update serves and empties it.
    std::vector<std::pair<std::string, int>> next;
    // Number of the frame that served the latest request; -1 until there has been one.
    int frame = -1;

private:
    void update() override {
        if (next.empty()) return;
        // The loop's counter minus one is the number under which the monitor files this frame's
        // creations, so a test can look up its report by it.
        frame = static_cast<int>(platform::FrameLoop::main()->time().frameCount() - 1);
        // Nothing taken is kept or handed back here, so each Get has to create an object. Three
        // Chips asked for in one frame and three more in the next are reported as 3 both times.
        for (const auto& [id, count] : next)
            for (int i = 0; i < count; ++i) pools->GetOrCreatePool(id, id)->Get();
        // Without this the same objects would be taken again in every later frame, and a frame
        // meant to be free of creations would have some.
        next.clear();
    }
};

// Sets up an active scene with two empty pools and a Taker. A test adds the monitor itself,
// because whether it stays depends on the kind of player.
struct PoolMonitor : ::testing::Test {
    PoolMonitor() {
        // The scene has to be registered and active before anything below calls scene(), which
        // dereferences the active scene without a check.
        scenes.registerScene("Game");
        scenes.setActiveScene("Game");
        auto templates = std::make_shared<platform::Prefabs>();
        // The templates add nothing to the object they are given; the tests care about how many
        // objects are created, not what they look like.
        templates->define("Chip", [](platform::GameObject&) {});
        templates->define("Box", [](platform::GameObject&) {});
        source = std::make_shared<integration::SceneBodyTemplateSource>(templates);
        source->SetScene(&scene(), nullptr);
        pools = std::make_shared<integration::LevelContentObjectPoolContainers>(source);
        pools->CreatePool("Chip", 0, Persistence::Temp);
        pools->CreatePool("Box", 0, Persistence::Temp);
        // Created in the constructor, so it precedes any monitor a test adds later. That order
        // lets the monitor see a frame's creations within the same frame.
        taker = &scene().createGameObject("Taker").addComponent<Taker>();
        taker->pools = pools;
    }
    // The source was handed a raw pointer to the scene. The Taker shares the pools built on that
    // source and lives in the scene itself, so the pointer is withdrawn before any member is torn
    // down.
    ~PoolMonitor() override { source->SetScene(nullptr, nullptr); }

    platform::Scene& scene() { return *scenes.activeScene(); }
    ObjectPoolingDebugger& Monitor(bool testUser) {
        auto flag = std::make_shared<integration::ObjectPoolingDebugger>();
        flag->IsTestUser = testUser;
        auto& monitor =
            scene().createGameObject(ObjectPoolingDebugger::ObjectName).addComponent<ObjectPoolingDebugger>();
        // Construct has to run before the next step, in which the monitor decides whether to stay.
        // With testUser false that step removes the object, and the returned reference must not be
        // used afterwards.
        monitor.Construct(pools, flag);
        return monitor;
    }
    // Takes the objects in the next frame; the frame they were counted under.
    int Take(std::vector<std::pair<std::string, int>> counts) {
        taker->next = std::move(counts);
        loop.step(1.0f / 60.0f);
        return taker->frame;
    }

    // Declared first and so destroyed last, since main and scenes both refer to it.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::SceneManager scenes{loop};
    std::shared_ptr<integration::SceneBodyTemplateSource> source;
    std::shared_ptr<integration::LevelContentObjectPoolContainers> pools;
    // Owned by the scene; this is just a way to reach it.
    Taker* taker = nullptr;
};

TEST_F(PoolMonitor, ReportsOnlyFramesThatCreatedMoreThanTheThreshold) {
    ObjectPoolingDebugger& monitor = Monitor(true);
    platform::LogCapture log;
    loop.step(1.0f / 60.0f);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Created objects"), 0u) << "off until a threshold is set";
    // Zero is a real threshold, unlike the initial -1: one creation is more than zero and gets
    // reported.
    monitor.SetMinCount(0);
    const int one = Take({{"Chip", 1}});
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Created objects at frame " + std::to_string(one) + ":\n"), 1u);
    loop.step(1.0f / 60.0f);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Created objects"), 1u) << "a frame without creations";

    // The comparison is strict. Six creations exceed 5 and are reported, five do not, so the
    // capture holds two reports in all, counting the one from the threshold of 0.
    monitor.SetMinCount(5);
    const int six = Take({{"Chip", 3}, {"Box", 3}});
    const int five = Take({{"Chip", 3}, {"Box", 2}});
    ASSERT_EQ(log.count(platform::LogLevel::Error, "Created objects"), 2u);
    // Equal counts keep the registry's order (its ids sorted).
    const std::string report =
        "Created objects at frame " + std::to_string(six) + ":\n Total Count: 6\nBox : 3\nChip : 3\n";
    // Whole texts are compared here, so a missing line or a different order fails, whereas count
    // is satisfied by a part of the text.
    size_t exact = 0;
    for (const auto& entry : log.entries()) exact += entry.text == report ? 1 : 0;
    EXPECT_EQ(exact, 1u);
    EXPECT_FALSE(monitor.Report(five));
    // A frame's counts stay available after it has passed: the frame refused at 5 is reported at
    // 4. Chip comes first because 3 is more than 2, although Box sorts first by id.
    monitor.SetMinCount(4);
    EXPECT_EQ(*monitor.Report(five),
              "Created objects at frame " + std::to_string(five) + ":\n Total Count: 5\nChip : 3\nBox : 2\n");
}

TEST_F(PoolMonitor, LogStateWritesAnyFrameWithoutTheTotal) {
    ObjectPoolingDebugger& monitor = Monitor(true);
    const int frame = Take({{"Box", 1}, {"Chip", 2}});
    platform::LogCapture log;
    monitor.LogState(frame);
    // A frame without any record still writes an entry, made of the heading alone.
    monitor.LogState(frame + 100);
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, platform::LogLevel::Error);
    EXPECT_EQ(entries[0].text, "Created objects at frame " + std::to_string(frame) + ":\nChip : 2\nBox : 1\n");
    EXPECT_EQ(entries[1].text, "Created objects at frame " + std::to_string(frame + 100) + ":\n");
}

TEST_F(PoolMonitor, StaysOnlyForATestUserAndTakesItsThresholdFromTheConsole) {
    const auto run = [](const std::string& line) {
        std::vector<std::string> out;
        auto routine =
            ombrix::devtools::Commands::Execute(line, [&out](const std::string& text) { out.push_back(text); });
        // Runs the command to its end before returning, since the callback writes into out, which
        // lives no longer than this call.
        while (routine.MoveNext()) {
        }
        return out;
    };
    Monitor(false);
    // The monitor leaves during this step, not when it is constructed, so the checks below need
    // it.
    loop.step(1.0f / 60.0f);
    EXPECT_EQ(scene().find(ObjectPoolingDebugger::ObjectName), nullptr) << "gone as the scene started";
    EXPECT_EQ(ObjectPoolingDebugger::OfActiveScene(), nullptr);
    EXPECT_EQ(run("pools 5"),
              (std::vector<std::string>{"This scene has no pool monitor (it is kept for test users only)"}));

    ObjectPoolingDebugger& kept = Monitor(true);
    loop.step(1.0f / 60.0f);
    ASSERT_EQ(ObjectPoolingDebugger::OfActiveScene(), &kept);
    // Staying does not switch reporting on: the threshold remains -1 until the console sets it.
    EXPECT_EQ(kept.minCount(), -1);
    EXPECT_EQ(run("pools 5"), (std::vector<std::string>{"Pool monitor threshold is set to 5"}));
    EXPECT_EQ(kept.minCount(), 5);
}

}  // namespace
