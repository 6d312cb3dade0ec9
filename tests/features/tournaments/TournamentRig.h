/*
 * Runs tournament controllers against a real server over HTTP inside one test process. Building
 * the rig starts the server, signs the device in and initializes the profile; the test then calls
 * makeEndless or makeFifteen and drives their tasks with finish or until. Both of those step the
 * one frame loop that the timers and the HTTP client also depend on, so a reply arrives only while
 * the test is stepping. Time moves through moveTo, and the rpc helpers read back what the server
 * received.
 */
#pragma once
// A loopback game server with a tournament schedule of its own (the two-dimensional kind, the
// fifteen-level kind and the one-day kind, cycles of ten days from the rig's start), a signed-in
// device session with its "core" object stored, the started online profile, and the two
// controllers over the tournaments' record in a data folder of the test's own. The server, the
// sessions and the controllers read one fake clock, which only the test moves; tokens outlive
// every move a test makes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/tournaments/TournamentDataModel.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "online/nakama/NakamaSystem.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/DateTime.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneManager.h"
#include "tests/online/ProfileRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/TempDataFolder.h"
#include "tools/game_server/GameServer.h"

namespace velmora_test {

// The schedule text below repeats this number as each tournament's start, so the two have to
// change together.
inline constexpr int64_t TournamentRigStart = 1'767'225'600;  // 2026-01-01, the first cycle's start
inline constexpr int64_t TournamentRigDay = 86'400;

// Gives the fake clock the interface the game code reads time through. It keeps only a reference,
// so the clock must outlive it; the rig declares its clock earlier for that reason.
class TournamentRigClock final : public ombrix::utilities::common::IDateTimeNowProvider {
public:
    explicit TournamentRigClock(const platform::FakeClock& clock) : clock_(clock) {}
    // Whole seconds: the division drops the fraction, so the time steps forward only when a full
    // second has passed.
    int64_t utcNowTimestamp() const override { return clock_.wallMicros() / 1'000'000; }
    platform::DateTime utcNow() const override { return platform::DateTime::FromUnixMicrosUtc(clock_.wallMicros()); }
    // Local time is made equal to UTC, which keeps results independent of the time zone of the
    // machine that runs the test.
    platform::DateTime now() const override { return utcNow(); }
    platform::DateTime today() const override { return utcNow().date(); }
    bool isUsingNetworkTime() const override { return false; }

private:
    const platform::FakeClock& clock_;
};

// Every kind runs cycles of 10 days from the rig's start; joining is open for the first 8 and the
// cycle ends after 9. The 2D and one-day tiers pay an entry reward; the fifteen-level tiers need 15 levels.
inline std::string TournamentRigSchedule(int maxPlayers = 30) {
    const std::string players = std::to_string(maxPlayers);
    const std::string coins = R"([{"_name":"VirtualCurrency","_amount":100}])";
    // Only the first two places pay, 500 and 200 coins; a player ranked third finds no reward in
    // the table.
    const std::string ranks = R"([{"position":1,"reward":[{"_name":"VirtualCurrency","_amount":500}]},)"
                              R"({"position":2,"reward":[{"_name":"VirtualCurrency","_amount":200}]}])";
    // In days of 86,400 seconds these are a period of 10, a join window of 8 and an active time of
    // 9. On day 8.5 a cycle still runs but takes no new players, and from day 9 to 10 none is
    // active. The piece ends in a comma because the tiers follow it directly.
    const std::string cycle = R"("start":1767225600,"period":864000,"joinWindow":691200,"activeDuration":777600,)";
    // Neighbouring literals are joined by the compiler before the plus signs apply, so commas and
    // brackets at the seams decide whether the text remains valid JSON. The two-dimensional kind
    // has two tiers, the others one.
    return R"({"tournaments":[)"
           R"({"id":"tournament-endless2d","configId":2,"type":"time","startLevel":5,)" +
           cycle + R"("tiers":[{"levelsRequired":9999,"maxPlayers":)" + players + R"(,"entryReward":)" + coins +
           R"(,"tierRewards":)" + ranks + R"(},{"levelsRequired":9999,"maxPlayers":)" + players + R"(,"entryReward":)" +
           coins + R"(,"tierRewards":)" + ranks +
           R"(}]},)"
           R"({"id":"tournament-15levelUnlimited","configId":3,"type":"level","startLevel":1,)" +
           cycle + R"("tiers":[{"levelsRequired":15,"maxPlayers":)" + players + R"(,"tierRewards":)" + ranks +
           R"(}]},)"
           R"({"id":"tournament-time-one-day","configId":1,"type":"time","startLevel":1,)" +
           cycle + R"("tiers":[{"levelsRequired":9999,"maxPlayers":)" + players + R"(,"entryReward":)" + coins +
           R"(,"tierRewards":)" + ranks + R"(}]}]})";
}

class TournamentRig {
public:
    explicit TournamentRig(int maxPlayers = 30, bool storeCore = true) {
        // The preferences are static and outlive a rig, so they are emptied here and again in the
        // destructor to keep one test's values out of the next.
        platform::PlayerPrefs::Close();
        platform::PlayerPrefs::DeleteAll();
        // One day into the first cycle, which leaves seven days in which joining is open.
        clock.setWallMicros((TournamentRigStart + TournamentRigDay) * 1'000'000);
        velmora::tools::GameServerOptions options;
        // The server asks this function for the time and holds no copy, so a moved clock counts
        // from its next question on.
        options.now = [this] { return clock.wallMicros() / 1'000'000; };
        // 400 days cover forty cycles, so a test can pass several of them without signing in
        // again.
        options.tokenLifetimeSeconds = 400 * TournamentRigDay;
        options.refreshTokenLifetimeSeconds = 400 * TournamentRigDay;
        std::string why;
        options.tournaments = velmora::tools::TournamentSchedule::Parse(TournamentRigSchedule(maxPlayers), &why);
        server = std::make_unique<velmora::tools::GameServer>(options);
        server->start();
        // Comes after the start because makeClient takes the port from the running server.
        client = makeClient();
        system = std::make_shared<ombrix::nakama::NakamaSystem>(
            client, ombrix::nakama::NakamaAuthTokens{"rigAuthToken", "rigRefreshToken", "rigDeviceId", "rigUserId"},
            connectivity, timers, realTime, [] { return std::string(OnlineRigDeviceId); });
        // finish tells only that the task has ended, so the session is checked as well before the
        // device counts as signed in.
        signedIn = finish(system->InitializeAsync()) && system->Session();
        // The write needs a session. Passing storeCore as false gives a player whose account has
        // no such object on the server.
        if (signedIn && storeCore) {
            auto writing = client->WriteStorageObjectsAsync(system->Session(),
                                                            {{"player_data", "core", R"({"_currentLevel":7})", ""}});
            finish(writing);
        }
        // The account gets its name before the profile starts, and needs the user id that signing
        // in has provided.
        named = signedIn && server->setDisplayName(userId(), "Rigel");
        profile = std::make_shared<ombrix::nakama::NakamaProfileController>(
            client, system, connectivity, nullptr, authenticator, profileData->Model, ProfilePictures(12), timers);
        finish(profile->InitializeAsync());
        // The same level as in the stored object. It is above the start levels 1 and 5, so the
        // player's level keeps none of the three kinds closed.
        core->SetCurrentLevel(7);
    }
    // Members are destroyed only after this body, so the controllers, the profile and the session
    // are released by hand, users before what they use, to let go of the server before it stops.
    ~TournamentRig() {
        endless.reset();
        fifteen.reset();
        profile.reset();
        system.reset();
        server->stop();
        platform::PlayerPrefs::DeleteAll();
    }

    // Each call makes a separate client on the shared HTTP queue and clock, so a test can add a
    // second one to the same server.
    std::shared_ptr<nakama::Client> makeClient() {
        return std::make_shared<nakama::Client>("http", "127.0.0.1", server->port(), "defaultkey", http, clock);
    }

    // Both controllers get the same shared objects, so a change one makes to the tournament record
    // or the player's items is seen by the other.
    ombrix::features::tournaments::TournamentController::Services services() {
        ombrix::features::tournaments::TournamentController::Services made;
        made.client = client;
        made.nakamaSystem = system;
        made.connectionChecker = connectivity;
        made.model = tournaments->Model;
        made.coreDataModel = core;
        made.playerData = player;
        made.sceneLoader = sceneLoader;
        made.profile = profile;
        made.authenticator = authenticator;
        made.clock = gameClock;
        return made;
    }

    ombrix::features::tournaments::TournamentEndless2DController& makeEndless(
        ombrix::features::tournaments::TournamentClientConfig config = {}) {
        // A second call replaces the controller while the record in the model stays, much like a
        // restart of the game. The new one is built before the rig lets go of the old one, and
        // references from earlier calls must not be used afterwards.
        endless = std::make_shared<ombrix::features::tournaments::TournamentEndless2DController>(
            services(), "tournament-endless2d", std::move(config), timers);
        return *endless;
    }
    ombrix::features::tournaments::Tournament15LevelUnlimitedController& makeFifteen() {
        fifteen = std::make_shared<ombrix::features::tournaments::Tournament15LevelUnlimitedController>(
            services(), "tournament-15levelUnlimited", ombrix::features::tournaments::TournamentClientConfig{}, timers);
        return *fifteen;
    }

    template <class T>
    bool finish(const platform::Task<T>& task) {
        // A frame of zero length first lets waiting work start without moving game time. The
        // result says whether the task ended within the bound, not whether it succeeded.
        loop.step(0.0f);
        return stepUntilNetwork(loop, [&] { return task.isCompleted(); });
    }
    // Steps frames until the condition holds (bounded in wall time).
    bool until(const std::function<bool()>& condition) { return stepUntilNetwork(loop, condition); }

    // Gives an empty string when there is no session, so it can be called even after a failed
    // sign-in.
    std::string userId() const { return system && system->Session() ? system->Session()->UserId : std::string(); }
    // Takes an absolute time, not a distance: TournamentRigStart + 10 * TournamentRigDay is the
    // start of the second cycle.
    void moveTo(int64_t seconds) { clock.setWallMicros(seconds * 1'000'000); }
    int64_t now() const { return clock.wallMicros() / 1'000'000; }
    // The server's count is asked for by method and path together, whereas rpcBodies compares the
    // path alone.
    size_t rpcCount(const std::string& id) const { return server->countRequests("POST /v2/rpc/" + id); }
    std::vector<std::string> rpcBodies(const std::string& id) const {
        std::vector<std::string> bodies;
        for (const auto& request : server->requests())
            if (request.path == "/v2/rpc/" + id) bodies.push_back(request.body);
        return bodies;
    }

    // Declared first, so the folder exists before the other members are built and goes away after
    // them.
    TempDataFolder folder;
    platform::FakeClock clock;
    // Passed only to the session system; moveTo leaves it alone.
    platform::FakeClock realTime;
    // The main-loop scope, the timers, the HTTP client and the scenes below are built on this
    // loop, so it has to stay above them.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::FrameTasks timers{loop};
    platform::net::HttpClient http{loop.queue()};
    std::unique_ptr<velmora::tools::GameServer> server;
    std::shared_ptr<nakama::Client> client;
    std::shared_ptr<OnlineRigConnectivity> connectivity = std::make_shared<OnlineRigConnectivity>();
    std::shared_ptr<ombrix::nakama::NakamaSystem> system;
    // gtest's ASSERT macros cannot be used in a constructor, so the outcome is kept here for the
    // test to check before it relies on the session.
    bool signedIn = false;
    bool named = false;
    std::shared_ptr<ProfileAuthenticator> authenticator = std::make_shared<ProfileAuthenticator>();
    std::shared_ptr<ombrix::nakama::NakamaDataProvider> profileData =
        std::make_shared<ombrix::nakama::NakamaDataProvider>();
    std::shared_ptr<ombrix::nakama::NakamaProfileController> profile;
    std::shared_ptr<ombrix::features::tournaments::TournamentDataProvider> tournaments =
        std::make_shared<ombrix::features::tournaments::TournamentDataProvider>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    // A known starting balance, so that a reward of 100, 200 or 500 coins can be checked as a
    // difference from 1000.
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 1000}, {"Energy", 5}});
    std::shared_ptr<TournamentRigClock> gameClock = std::make_shared<TournamentRigClock>(clock);
    platform::SceneManager scenes{loop};
    std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader =
        std::make_shared<ombrix::systems::SceneLoader>(10.0, scenes, timers);
    // Both controllers are empty until their make function is called.
    std::shared_ptr<ombrix::features::tournaments::TournamentEndless2DController> endless;
    std::shared_ptr<ombrix::features::tournaments::Tournament15LevelUnlimitedController> fifteen;
};

}  // namespace velmora_test
