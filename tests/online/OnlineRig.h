#pragma once
// Two loopback game servers (test and production), the game's HTTP client over a frame loop of
// fake time, and the client pair that chooses between them. Network waits step frames of no
// time, bounded in wall time; the game's clocks (the frames', the clients' and the wall time of
// the sign-in's bound) move only when a test says so.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "online/nakama/NakamaClientPair.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/HttpGameServerClient.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/NetTestSupport.h"
#include "tools/game_server/GameServer.h"

namespace velmora_test {

class OnlineRigConnectivity final : public ombrix::utilities::connectivity::INetworkConnectionChecker {
public:
    platform::Event<bool>& CanConnectChanged() override { return changed; }
    bool CanConnect() override { return online; }
    ombrix::utilities::connectivity::ConnectionStatus connectionStatus() const override {
        return online ? ombrix::utilities::connectivity::ConnectionStatus::Connected
                      : ombrix::utilities::connectivity::ConnectionStatus::Offline;
    }
    bool FirstCheckPending() const override { return pending; }
    void set(bool value) {
        pending = false;
        online = value;
        changed.raise(value);
    }
    bool online = true;
    // The first look at the internet has not answered yet.
    bool pending = false;
    platform::Event<bool> changed;
};

inline constexpr const char* OnlineRigDeviceId = "device-0123456789abcdef";

class OnlineRig {
public:
    // The display names both servers refuse.
    explicit OnlineRig(const std::string& database = {}, std::vector<std::string> forbiddenNames = {}) {
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::DeleteAll();
        velmora::tools::GameServerOptions options;
        options.database = database;
        options.forbiddenNames = std::move(forbiddenNames);
        options.now = [this] { return clock.wallMicros() / 1000000; };
        production = std::make_unique<velmora::tools::GameServer>(options);
        options.database.clear();
        test = std::make_unique<velmora::tools::GameServer>(options);
        production->start();
        test->start();
        productionClient = makeClient(*production);
        testClient = makeClient(*test);
        pair = std::make_shared<ombrix::nakama::NakamaClientPair>(testClient, productionClient,
                                                                  [this] { return isTestUser; });
    }
    ~OnlineRig() {
        system.reset();
        production->stop();
        test->stop();
        platform::PlayerPrefs::DeleteAll();
    }

    std::shared_ptr<nakama::Client> makeClient(velmora::tools::GameServer& server) {
        return std::make_shared<nakama::Client>("http", "127.0.0.1", server.port(), "defaultkey", http, clock);
    }

    ombrix::nakama::NakamaAuthTokens tokens() const {
        return {"rigAuthToken", "rigRefreshToken", "rigDeviceId", "rigUserId"};
    }

    ombrix::nakama::NakamaSystem& makeSystem() {
        system = std::make_shared<ombrix::nakama::NakamaSystem>(pair, tokens(), connectivity, timers, realTime,
                                                                [this] { return deviceId; });
        return *system;
    }

    template <class T>
    bool finish(const platform::Task<T>& task) {
        loop.step(0.0f);
        return stepUntilNetwork(loop, [&] { return task.isCompleted(); });
    }

    // Runs the system's sign-in to its end.
    bool signIn() { return finish(system->InitializeAsync()); }

    // A device session on the production server, through its own client.
    nakama::SessionPtr deviceSession(const std::string& id = OnlineRigDeviceId) {
        auto task = productionClient->AuthenticateDeviceAsync(id, {}, true);
        return finish(task) && task.isCompletedSuccessfully() ? task.result() : nullptr;
    }

    platform::FakeClock clock;
    // The wall time the session's sign-in bound counts; the frames' clock never moves it.
    platform::FakeClock realTime;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks timers{loop};
    platform::net::HttpClient http{loop.queue()};
    std::unique_ptr<velmora::tools::GameServer> production;
    std::unique_ptr<velmora::tools::GameServer> test;
    std::shared_ptr<nakama::Client> productionClient;
    std::shared_ptr<nakama::Client> testClient;
    bool isTestUser = false;
    std::shared_ptr<ombrix::nakama::NakamaClientPair> pair;
    std::shared_ptr<OnlineRigConnectivity> connectivity = std::make_shared<OnlineRigConnectivity>();
    std::string deviceId = OnlineRigDeviceId;
    std::shared_ptr<ombrix::nakama::NakamaSystem> system;
};

}  // namespace velmora_test
