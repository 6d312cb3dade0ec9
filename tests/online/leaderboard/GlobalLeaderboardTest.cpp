// The global leaderboard: which wins write a record, what the record carries, a write that
// fails offline, and the installer's bindings.
#include <gtest/gtest.h>

#include "foundation/signals/GameSignals.h"
#include "online/leaderboard/GlobalLeaderboard.h"
#include "platform/base/DeviceTimeZone.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "tests/online/OnlineRig.h"

namespace {

using ombrix::nakama::GlobalLeaderboardGameWinHandler;
using ombrix::nakama::LeaderboardRecordMetadata;
using platform::LogLevel;
using velmora_test::OnlineRig;

// The members have initialisers, so the bus exists when the constructor body declares the win
// signal on it. A test asserts signedIn before it uses the rig, since a constructor cannot return
// a failed sign-in.
struct LeaderboardRig : OnlineRig {
    LeaderboardRig() {
        bus->DeclareSignal<ombrix::signals::IGameplayEvents::OnGameWin>();
        makeSystem();
        signedIn = signIn() && system->IsInitialized();
    }
    void win(int level) {
        // The level is set before the signal, because the handler takes the score from the
        // progress model and the signal carries none.
        core->SetCurrentLevel(level);
        bus->Fire(ombrix::signals::IGameplayEvents::OnGameWin{});
    }
    size_t writes() const { return production->countRequests("POST /v2/leaderboard/GLOBAL"); }
    // True as soon as the server has received that many requests; the client may not have handled
    // the reply yet.
    bool waitForWrites(size_t count) {
        return velmora_test::stepUntilNetwork(loop, [&] { return writes() >= count; });
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<LeaderboardRecordMetadata> metadata = std::make_shared<LeaderboardRecordMetadata>();
    bool signedIn = false;
};

// The minimum is inclusive: with 20, a win at level 19 writes nothing and a win at level 20 does.
TEST(GlobalLeaderboardTest, WinsFromTheMinimumLevelOnWriteTheLevelUnderTheLeaderboardsRule) {
    LeaderboardRig rig;
    ASSERT_TRUE(rig.signedIn);
    rig.metadata->DisplayName = "Ann";
    GlobalLeaderboardGameWinHandler handler(rig.pair, rig.system, rig.bus, rig.core, rig.metadata, 20);
    platform::LogCapture log;
    rig.win(19);
    // One frame gives a deferred send the chance to start, so the zero below is not just read too
    // early.
    rig.loop.step(0.0f);
    EXPECT_EQ(rig.writes(), 0u);

    rig.win(20);
    ASSERT_TRUE(rig.waitForWrites(1));
    // The request is counted when it arrives, and the log line follows the reply, so after this
    // wait the stored record can be read.
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return log.countAny("Sent score (20).") == 1; }));
    const auto request = rig.production->requests().back();
    const auto body = platform::parseJson(request.body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->value("score", ""), "20");
    EXPECT_FALSE(body->contains("subscore"));
    EXPECT_FALSE(body->contains("operator"));  // the leaderboard's own rule
    EXPECT_EQ(body->value("metadata", ""), R"({"DisplayName":"Ann"})");
    const std::string owner = rig.system->Session()->UserId;
    ASSERT_TRUE(rig.production->record("GLOBAL", owner));
    EXPECT_EQ(rig.production->record("GLOBAL", owner)->score, 20);
    EXPECT_EQ(rig.production->record("GLOBAL", owner)->subscore, 0);

    // The second win is a second write; the board keeps the best score.
    rig.core->SetCurrentLevel(0);
    // A direct call skips the minimum, so 3 is sent as the second write and the win at 22 below
    // has to wait for the third. The stored score stays 20 because 3 is lower.
    ASSERT_TRUE(rig.finish(handler.SendScoreAsync(3)));
    EXPECT_EQ(rig.production->record("GLOBAL", owner)->score, 20);
    rig.win(22);
    ASSERT_TRUE(rig.waitForWrites(3));
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return log.countAny("Sent score (22).") == 1; }));
    EXPECT_EQ(rig.production->record("GLOBAL", owner)->score, 22);
}

TEST(GlobalLeaderboardTest, MetadataIsOneValidJsonObjectWhateverTheName) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ann", R"({"DisplayName":"Ann"})"},
        {"", R"({"DisplayName":""})"},
        {"A \"quoted\" \\ name", R"({"DisplayName":"A \"quoted\" \\ name"})"},
    };
    for (const auto& [name, text] : cases) {
        LeaderboardRecordMetadata metadata;
        metadata.DisplayName = name;
        EXPECT_EQ(metadata.ToString(), text);
        const auto parsed = platform::parseJson(metadata.ToString());
        ASSERT_TRUE(parsed);
        // The fallback "?" differs from all three names, so a missing member is noticed even for
        // the empty name.
        EXPECT_EQ(parsed->value("DisplayName", "?"), name);
    }
}

// The server stops after the sign-in, so the session exists and it is the write that fails. The
// handler catches and logs the exception, and the operation still completes successfully, leaving
// its caller nothing to handle.
TEST(GlobalLeaderboardTest, AFailedWriteIsLoggedWithTheScoreAndTheGameGoesOn) {
    LeaderboardRig rig;
    ASSERT_TRUE(rig.signedIn);
    GlobalLeaderboardGameWinHandler handler(rig.pair, rig.system, rig.bus, rig.core, rig.metadata, 20);
    rig.production->stop();
    platform::LogCapture log;
    auto send = handler.SendScoreAsync(20);
    ASSERT_TRUE(rig.finish(send));
    EXPECT_TRUE(send.isCompletedSuccessfully());
    EXPECT_EQ(log.count(LogLevel::Error, "Caught exception while sending score (20): "), 1u);
    EXPECT_EQ(log.countAny("Sent score"), 0u);
}

TEST(GlobalLeaderboardTest, TheInstallerBindsTheHandlerAndARecordNamedOnceFromTheAccount) {
    LeaderboardRig rig;
    ASSERT_TRUE(rig.signedIn);
    const std::string owner = rig.system->Session()->UserId;
    // The name has to be on the account before the container starts, because it is read into the
    // metadata once. The later change to Bea is not picked up, and the win still writes Ann.
    ASSERT_TRUE(rig.production->setDisplayName(owner, "Ann"));
    platform::DiContainer container;
    container.bindInstance<nakama::IClient>(rig.pair);
    container.bindInstance(rig.system);
    container.bindInstance(rig.bus);
    container.bindInstance(rig.core);
    ombrix::nakama::SocialFeaturesInstaller installer;
    container.install(installer);
    container.start();
    auto handler = container.resolve<GlobalLeaderboardGameWinHandler>();
    EXPECT_EQ(handler->MinScore(), 20);
    auto metadata = container.resolve<LeaderboardRecordMetadata>();
    // The name arrives over the network, so a check right after the start could still find it
    // empty.
    ASSERT_TRUE(velmora_test::stepUntilNetwork(rig.loop, [&] { return metadata->DisplayName == "Ann"; }));
    ASSERT_TRUE(rig.production->setDisplayName(rig.system->Session()->UserId, "Bea"));
    rig.win(20);
    ASSERT_TRUE(rig.waitForWrites(1));
    EXPECT_EQ(platform::parseJson(rig.production->requests().back().body)->value("metadata", ""),
              R"({"DisplayName":"Ann"})");
    const auto zone = container.resolve<ombrix::nakama::TimeZoneData>();
    EXPECT_FALSE(zone->Id.empty());
    EXPECT_EQ(zone->Offset, platform::DeviceTimeZone::CurrentUtcOffset());
    container.dispose();
}

TEST(GlobalLeaderboardTest, ADisplayNameCountsOnlyWhenItHasMoreThanWhiteSpace) {
    // A null user counts as having no name, so callers need no null check of their own.
    EXPECT_FALSE(ombrix::nakama::NakamaSystemExtensions::HasDisplayName(nullptr));
    for (const auto& [name, has] : {std::pair{"", false}, std::pair{"   ", false}, std::pair{" Ann ", true}}) {
        auto user = std::make_shared<nakama::ApiUser>();
        user->DisplayName = name;
        EXPECT_EQ(ombrix::nakama::NakamaSystemExtensions::HasDisplayName(user), has) << '"' << name << '"';
    }
}

}  // namespace
