// A container and a bus per scene under the application's: eager scene services exist before
// the scene's first frame, application singles are shared across scenes, and a scene's
// services and subscriptions end when the scene goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/scenes/SceneContexts.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"

namespace {

using ombrix::systems::SceneContexts;

struct ScoreChanged {
    int score;
};

// A scene service that listens to the application's signal while its scene lives.
struct ScoreView : platform::IDisposable {
    // The line "made" is written by the constructor, so its place in the journal shows when the
    // container created the view.
    ScoreView(platform::SignalBus& bus, std::vector<std::string>& journal) : journal_(journal) {
        journal_.push_back("made");
        subscription_ = bus.Subscribe<ScoreChanged>(
            [this](const ScoreChanged& s) { journal_.push_back("heard " + std::to_string(s.score)); });
    }
    // Only records the call and does not touch the subscription, so a signal unheard after the
    // scene change shows that the subscription itself has ended.
    void Dispose() override { journal_.push_back("disposed"); }

private:
    std::vector<std::string>& journal_;
    platform::SignalSubscription subscription_;
};

struct Counter {};

struct Scenes : ::testing::Test {
    platform::FrameLoop loop;
    platform::SceneManager scenes{loop};
    platform::DiContainer project;
    platform::SignalBus projectBus;
    // Takes the scene manager, both application objects and the loop, so it is declared after
    // them.
    SceneContexts contexts{scenes, project, projectBus, loop};
    std::vector<std::string> journal;

    Scenes() {
        // The signal is declared on the application's bus alone; the view subscribes through its
        // scene's bus and still hears what is fired here.
        projectBus.DeclareSignal<ScoreChanged>();
        project.bindFactory<Counter>([](platform::DiContainer&) { return std::make_shared<Counter>(); }, {"CounterId"});
        scenes.registerScene("Map");
        scenes.registerScene("Game", [this](platform::Scene&) { journal.push_back("scene built"); });
        contexts.SetInstaller("Game", [this](platform::DiContainer& container, platform::SignalBus& bus) {
            // The last flag asks for eager creation. No test resolves ScoreView, so without it
            // "made" would never appear.
            container.bindFactory<ScoreView>(
                [this, &bus](platform::DiContainer&) { return std::make_shared<ScoreView>(bus, journal); },
                {"", platform::BindLifetime::Single, true});
        });
    }
    // Gives up after ten frames, so a load that hangs fails the caller's checks instead of
    // blocking the run.
    void load(const std::string& name) {
        auto operation = scenes.loadSceneAsync(name);
        loop.runUntil([&] { return operation->isDone(); }, 10);
    }
};

TEST_F(Scenes, EagerSceneServicesExistBeforeTheScenesFirstFrameAndEndWithTheScene) {
    load("Game");
    EXPECT_EQ(journal, (std::vector<std::string>{"scene built", "made"}));
    ASSERT_NE(contexts.Container(), nullptr);
    projectBus.Fire(ScoreChanged{10});
    load("Map");
    // Fired after Game has gone: "heard 20" must be missing from the journal, and "disposed" must
    // be there once.
    projectBus.Fire(ScoreChanged{20});
    EXPECT_EQ(journal, (std::vector<std::string>{"scene built", "made", "heard 10", "disposed"}));
}

TEST_F(Scenes, TheSameIdResolvesTheSameApplicationObjectInEveryScene) {
    load("Game");
    // Holding this pointer keeps the object alive over the scene change, so an equal address later
    // cannot be a new object in reused memory.
    auto inGame = contexts.Container()->resolve<Counter>("CounterId");
    load("Map");
    EXPECT_EQ(contexts.Container()->resolve<Counter>("CounterId"), inGame);
}

}  // namespace
