// The application's connectivity listener and game clock, found among the run's objects when the
// container is built: both are bound under their interfaces, and the clock's test-user query
// reads the player's progress at each call.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/composition/OmbProjectContext.h"
#include "foundation/composition/ServiceInstallers.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace {

using namespace ombrix;

// Binds the player's progress, as the player-data installer does before the network systems.
class ProgressInstaller final : public platform::Installer {
public:
    // Ownership is shared with the fixture, which lets a test change the progress after the
    // container has been built.
    explicit ProgressInstaller(std::shared_ptr<data::CoreDataModel> progress) : progress_(std::move(progress)) {}
    void InstallBindings(platform::DiContainer& container) override { container.bindInstance(progress_); }

private:
    std::shared_ptr<data::CoreDataModel> progress_;
};

// The listener and the clock are made here and never passed to the installer. The tests then
// compare what the container resolves with these very objects.
struct NetworkRun : ::testing::Test {
    NetworkRun() {
        scene.attach(loop);
        // Offline: the listener sends no probe and the clock asks no server.
        utilities::connectivity::InternetConnectionListener prototype(
            std::make_shared<platform::net::ScriptedReachability>(platform::net::NetworkReachability::NotReachable),
            std::make_shared<platform::net::HttpClient>(loop.queue()));
        // The component is made from the prototype, a local that ends with this constructor. The
        // scene owns the component, and the fixture keeps a plain pointer for comparing.
        listener = &scene.createGameObject("InternetConnectionListener")
                        .addComponent<utilities::connectivity::InternetConnectionListener>(prototype);
    }
    std::unique_ptr<installers::OmbProjectContext> Build(bool withProgress) {
        installers::OmbProjectContext::Installers list;
        // Goes in ahead of the network installer, so the progress is bound by the time that one
        // runs. Without it the container has no progress at all.
        if (withProgress) list.push_back(std::make_unique<ProgressInstaller>(progress));
        list.push_back(std::make_unique<installers::NetworkSystemsInstaller>());
        return std::make_unique<installers::OmbProjectContext>(loop, std::move(list));
    }

    // The routines, the client and the clock below are built on the loop, directly or through one
    // another, so it is declared before them and destroyed after them.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler routines{loop};
    platform::FakeClock device{1'767'225'600'000'000};
    platform::LogCapture log;
    platform::Scene scene{"Main"};
    utilities::connectivity::InternetConnectionListener* listener = nullptr;
    // Must stay above the clock, which is constructed from it.
    utilities::common::NtpClient client{loop, routines, [] { return 42ull; }};
    utilities::common::NetworkTimeManager clock{client, &device};
    std::shared_ptr<data::CoreDataModel> progress = std::make_shared<data::CoreDataModel>();
};

}  // namespace

TEST_F(NetworkRun, TheListenerAndTheClockAreBoundAndTheTestUserIsAskedAtEachCall) {
    const auto project = Build(true);
    auto& container = project->Container();
    // Interface and concrete type have to lead to the same object. A second listener made by the
    // container would fail this pointer comparison.
    EXPECT_EQ(container.resolve<utilities::connectivity::INetworkConnectionChecker>().get(), listener);
    EXPECT_EQ(container.resolve<utilities::connectivity::InternetConnectionListener>().get(), listener);
    EXPECT_EQ(container.resolve<utilities::common::IDateTimeNowProvider>().get(), &clock);
    EXPECT_EQ(container.resolve<utilities::common::NetworkTimeManager>().get(), &clock);
    // isTestUser() returns the query and the second pair of parentheses runs it. That the query is
    // set is asserted first, since the next line calls it.
    ASSERT_TRUE(clock.isTestUser());
    EXPECT_FALSE(clock.isTestUser()());
    progress->SetIsTestUser(true);
    EXPECT_TRUE(clock.isTestUser()()) << "the query follows the progress, it is no copy";
    // With the listener, the clock and the progress all there, the installer has nothing to
    // report.
    EXPECT_EQ(log.countAny("NetworkSystemsInstaller | "), 0u);
}

TEST_F(NetworkRun, WithoutThePlayersProgressNobodyIsATestUser) {
    const auto project = Build(false);
    // The query is set even without a progress to read, so callers can run it in both cases, and
    // here it answers false.
    ASSERT_TRUE(clock.isTestUser());
    EXPECT_FALSE(clock.isTestUser()());
}

}  // namespace velmora_test
