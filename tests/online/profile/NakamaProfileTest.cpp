// The online profile against the loopback game server: what the start copies from the account
// into the saved profile, retries and resets, name and avatar updates on the wire, refusals, and
// the pictures of avatar references.
#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>

#include "foundation/data/ModelFile.h"
#include "foundation/scenes/SceneLoader.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneManager.h"
#include "tests/online/ProfileRig.h"

namespace velmora_test {

namespace {

using ombrix::nakama::NakamaProfileController;
using platform::LogLevel;

std::string ProfileError(const platform::Task<>& task) {
    // The error is read only from a faulted task; the fixed text for the others keeps the
    // comparisons and failure messages below usable in either case.
    return task.isFaulted() ? platform::describeError(task.error()) : std::string("(no error)");
}

TEST(NakamaProfileStartTest, TheStartCopiesOnlyTheAccountFieldsThatDiffer) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn);
    // The name is set after the sign-in, so it can reach the saved profile only if the start reads
    // the account anew.
    ASSERT_TRUE(rig.online.production->setDisplayName(rig.userId(), "Bob"));
    platform::LogCapture log;
    ASSERT_TRUE(rig.start());
    EXPECT_TRUE(rig.profile->IsInitialized());
    EXPECT_EQ(log.count(LogLevel::Info, "NakamaProfileController | InitializeInternalAsync : system initialized."), 1u);
    // The list holds the changes in the order they were made, so this checks both that nothing
    // else was written and that the user id comes before the name.
    EXPECT_EQ(rig.changed, (std::vector<std::string>{"UserID", "DisplayName"}));
    EXPECT_EQ(rig.provider->Model->UserID(), rig.userId());
    EXPECT_EQ(rig.provider->Model->DisplayName(), "Bob");
    // The server sets no avatar: the saved profile keeps none, not an empty text.
    EXPECT_FALSE(rig.provider->Model->AvatarURL().has_value());
    ASSERT_TRUE(rig.fileExists());

    // The same account again: nothing written.
    std::filesystem::remove(ombrix::data::ModelFile::pathFor("nkm"));
    rig.changed.clear();
    // A new controller over the same saved model, as on a later start: the values copied before
    // are still there to compare with.
    rig.makeProfile();
    ASSERT_TRUE(rig.start());
    EXPECT_TRUE(rig.changed.empty());
    EXPECT_FALSE(rig.fileExists());

    // Only the display name is new: one change, one save.
    ASSERT_TRUE(rig.online.production->setDisplayName(rig.userId(), "Carol"));
    log.clear();
    rig.makeProfile();
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(rig.changed, (std::vector<std::string>{"DisplayName"}));
    EXPECT_EQ(log.count(LogLevel::Info, "NakamaDataHandler | Write successful."), 1u);
    EXPECT_TRUE(rig.fileExists());
}

TEST(NakamaProfileStartTest, AFailedStartLeavesTheProfileAndTheRegainedConnectionReadsAgain) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn);
    // Set after the sign-in, which reads the account too, so only the profile's own read is
    // refused.
    rig.online.production->setReply("GET /v2/account", velmora::tools::GameServerReply::Refuse, 500, "server down");
    platform::LogCapture log;
    // start() tells that the run came to its end, not that it succeeded. The failure shows in the
    // log and in IsInitialized().
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(log.count(LogLevel::Error,
                        "NakamaProfileController | InitializeInternalAsync : system initialize "
                        "failed. Exception : server down"),
              1u);
    EXPECT_EQ(log.count(LogLevel::Error, "NakamaProfileController -> GetAccountInfoRequestAsync server down"), 1u);
    EXPECT_FALSE(rig.profile->IsInitialized());
    EXPECT_FALSE(rig.profile->ApiAccount());
    EXPECT_TRUE(rig.changed.empty());

    rig.online.production->clearReplies();
    // The test does not call start() again: the report of a connection alone must make the
    // controller repeat the read that failed.
    rig.online.connectivity->set(true);
    ASSERT_TRUE(stepUntilNetwork(rig.online.loop, [&] { return rig.profile->IsInitialized(); }));
    EXPECT_EQ(log.count(LogLevel::Info, "NakamaProfileController | InitializeInternalAsync : system initialized."), 1u);
    EXPECT_EQ(rig.provider->Model->UserID(), rig.userId());
}

TEST(NakamaProfileStartTest, ASceneLoadAfterAFailedStartReadsAgain) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn);
    platform::SceneManager scenes(rig.online.loop);
    const auto loader = std::make_shared<ombrix::systems::SceneLoader>(1.0, scenes, rig.online.timers);
    // Built by hand in place of the rig's controller so that it listens to this loader. The test
    // raises the loader's event itself, so no scene has to be loaded.
    rig.profile = std::make_shared<NakamaProfileController>(rig.online.pair, rig.online.system, nullptr, loader,
                                                            rig.authenticator, rig.provider->Model, ProfilePictures(12),
                                                            rig.online.timers);
    rig.online.production->setReply("GET /v2/account", velmora::tools::GameServerReply::Refuse, 500, "server down");
    ASSERT_TRUE(rig.start());
    EXPECT_FALSE(rig.profile->IsInitialized());
    // The server has to answer again before the event is raised, or the repeated read would be
    // refused like the first.
    rig.online.production->clearReplies();
    platform::LogCapture log;
    loader->OnSceneLoading.raise(ombrix::systems::SceneLoadEventArgs("Boot", "Map"));
    ASSERT_TRUE(stepUntilNetwork(rig.online.loop, [&] { return rig.profile->IsInitialized(); }));
    EXPECT_EQ(log.count(LogLevel::Info, "NakamaProfileController | InitializeInternalAsync : system initialized."), 1u);
    // Once started, a scene load reads nothing more.
    rig.online.production->clearRequests();
    loader->OnSceneLoading.raise(ombrix::systems::SceneLoadEventArgs("Map", "Game"));
    // One step gives a read that was waiting for the next frame the chance to go out before the
    // count is taken.
    rig.online.loop.step(0.0f);
    EXPECT_EQ(rig.online.production->countRequests("GET /v2/account"), 0u);
}

TEST(NakamaProfileStartTest, ASignOutDropsTheAccountUntilTheNewReadEnds) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn && rig.start());
    ASSERT_TRUE(rig.profile->ApiAccount());
    // Holding the reply stretches the time between dropping the old account and receiving the new
    // one, so that the state in between can be checked.
    rig.online.production->setReply("GET /v2/account", velmora::tools::GameServerReply::Hold);
    platform::LogCapture log;
    // The checks that follow run without a step of the loop: the account must be gone by the time
    // raise() returns, so no later frame can still show the user who signed out.
    rig.authenticator->logout.raise(false);
    EXPECT_EQ(log.count(LogLevel::Info, "NakamaProfileController | OnLogout"), 1u);
    EXPECT_EQ(
        log.count(LogLevel::Info, "NakamaProfileController | OnUserChange : User change successful system reset."), 1u);
    EXPECT_FALSE(rig.profile->ApiAccount());
    EXPECT_FALSE(rig.profile->IsInitialized());
    ASSERT_TRUE(stepUntilNetwork(rig.online.loop,
                                 [&] { return rig.online.production->countRequests("GET /v2/account") >= 2; }));
    EXPECT_FALSE(rig.profile->ApiAccount());
    // New requests are set free first and the held one is then released, so the profile's read can
    // end and bring the account back.
    rig.online.production->clearReplies();
    rig.online.production->release();
    ASSERT_TRUE(stepUntilNetwork(rig.online.loop, [&] { return rig.profile->IsInitialized(); }));
    EXPECT_TRUE(rig.profile->ApiAccount());
}

TEST(NakamaProfileUpdateTest, ANameUpdateWithTheFreeFlagSpendsItFirstAndKeepsTheStoredAvatar) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn && rig.start());
    // Gives the account a name and picture "4" first, so that the rename below has a stored avatar
    // it could lose.
    auto picture = rig.profile->UpdateAccountRequestAsync("Alice", "4");
    ASSERT_TRUE(rig.finish(picture));
    ASSERT_TRUE(picture.isCompletedSuccessfully()) << ProfileError(picture);
    rig.changed.clear();
    rig.online.production->clearRequests();

    // The second argument is a bool here, not an avatar, which picks the overload with the
    // free-change flag.
    auto renamed = rig.profile->UpdateAccountRequestAsync("Alicia", true);
    ASSERT_TRUE(rig.finish(renamed));
    ASSERT_TRUE(renamed.isCompletedSuccessfully()) << ProfileError(renamed);
    // The flag is spent before the name is written. In the other order, a stop between the two
    // could leave the new name saved with the free change still unused.
    EXPECT_EQ(rig.changed, (std::vector<std::string>{"NameChangedFree", "DisplayName"}));
    EXPECT_TRUE(rig.provider->Model->NameChangedFree());
    const auto requests = rig.online.production->requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().method + " " + requests.front().path, "PUT /v2/account");
    // The request leaves the avatar out altogether. An empty avatar_url would be a value for the
    // server to store, whereas a missing one lets it keep "4".
    EXPECT_EQ(requests.front().body.find("avatar_url"), std::string::npos);
    EXPECT_EQ(rig.online.production->avatarUrl(rig.userId()), "4");
    EXPECT_EQ(rig.online.production->displayName(rig.userId()), "Alicia");
    EXPECT_EQ(rig.profile->ApiAccount()->User->DisplayName, "Alicia");
    EXPECT_EQ(rig.profile->ApiAccount()->User->AvatarUrl, "4");
    // The picture follows from the reference "4" that survived the rename, so the account, the
    // server and the shown sprite agree.
    EXPECT_EQ(rig.profile->GetUserSprite().name, "Avatar4");
}

TEST(NakamaProfileUpdateTest, AnUpdateBeforeAnyAccountReadSendsNothing) {
    ProfileRig rig;
    // Signed in, but start() is left out on purpose: the system has a session while the profile
    // has not read an account of its own.
    ASSERT_TRUE(rig.signedIn);
    rig.online.production->clearRequests();
    platform::LogCapture log;
    auto update = rig.profile->UpdateAccountRequestAsync("Alice");
    ASSERT_TRUE(rig.finish(update));
    // The refusal comes through the task as a fault and also goes to the log, and no request
    // leaves the client.
    EXPECT_EQ(ProfileError(update), "no account read yet");
    EXPECT_EQ(log.count(LogLevel::Error, "NakamaProfileController -> UpdateAccountRequestAsync no account read yet"),
              1u);
    EXPECT_TRUE(rig.online.production->requests().empty());
}

TEST(NakamaProfileUpdateTest, ARefusedNameReachesTheCallerAsForbiddenAndChangesNothing) {
    struct Case {
        const char* name;
        const char* refusal;  // a scripted refusal; none: the server's own forbidden list
    };
    for (const Case& refusal :
         {Case{"Voldemort", nullptr}, Case{"vOLDEMORT", nullptr}, Case{"Alice", "Name is a FoRbIdDeN NaMe here"}}) {
        SCOPED_TRACE(refusal.name);
        ProfileRig rig;
        ASSERT_TRUE(rig.signedIn && rig.start());
        rig.changed.clear();
        if (refusal.refusal)
            rig.online.production->setReply("PUT /v2/account", velmora::tools::GameServerReply::Refuse, 400,
                                            refusal.refusal);
        auto update = rig.profile->UpdateAccountRequestAsync(refusal.name);
        ASSERT_TRUE(rig.finish(update));
        ASSERT_TRUE(update.isFaulted());
        try {
            // Rethrown by hand rather than with EXPECT_THROW, because the test also needs the
            // exception's text and its inner exception.
            std::rethrow_exception(update.error());
        } catch (const NakamaProfileController::ForbiddenNameException& forbidden) {
            EXPECT_NE(std::string(forbidden.what()).find(refusal.refusal ? refusal.refusal : "forbidden name"),
                      std::string::npos);
            // The original refusal stays attached, so a caller that shows the friendlier error can
            // still get at the cause.
            EXPECT_TRUE(forbidden.InnerException);
        } catch (...) {
            ADD_FAILURE() << "not a forbidden name: " << ProfileError(update);
        }
        // Neither side may keep the refused name: the saved profile reports no change, and the
        // server still has an empty display name.
        EXPECT_TRUE(rig.changed.empty());
        EXPECT_EQ(rig.online.production->displayName(rig.userId()), "");
    }
}

TEST(NakamaProfileUpdateTest, OtherRefusalsPassOnUnchanged) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn && rig.start());
    // "busy" does not contain the words that mark a forbidden name, so the client's own exception
    // type must reach the caller.
    rig.online.production->setReply("PUT /v2/account", velmora::tools::GameServerReply::Refuse, 500, "busy");
    auto update = rig.profile->UpdateAccountRequestAsync("Alice");
    ASSERT_TRUE(rig.finish(update));
    ASSERT_TRUE(update.isFaulted());
    EXPECT_THROW(std::rethrow_exception(update.error()), nakama::ApiResponseException);
    // The name is saved only after the server has accepted it; after a refusal the saved profile
    // still has none.
    EXPECT_FALSE(rig.provider->Model->DisplayName().has_value());
}

TEST(NakamaProfileUpdateTest, RepliesWithoutTheirRecordAreRefusedByName) {
    ProfileRig rig;
    ASSERT_TRUE(rig.signedIn && rig.start());
    // An unknown id is no error for the server, which answers with no user in its reply. The
    // controller turns that into a fault, so callers never get a user without content.
    auto nobody = rig.profile->GetUsersRequestAsync("no-such-user");
    ASSERT_TRUE(rig.finish(nobody));
    EXPECT_EQ(ProfileError(nobody), "Api Users is null.");

    auto known = rig.profile->GetUsersRequestAsync(rig.userId());
    ASSERT_TRUE(rig.finish(known));
    ASSERT_TRUE(known.isCompletedSuccessfully()) << ProfileError(known);
    EXPECT_EQ(known.result().Id, rig.userId());

    // Asks for an id known to exist, so the scripted empty list is the only reason left for the
    // refusal.
    rig.online.production->setReply("GET /v2/user", velmora::tools::GameServerReply::Body, 200, R"({"users":[]})");
    auto empty = rig.profile->GetUsersRequestAsync(rig.userId());
    ASSERT_TRUE(rig.finish(empty));
    EXPECT_EQ(ProfileError(empty), "Api Users is null.");

    // An empty object is valid JSON and arrives with status 200, so the missing account has to be
    // noticed by the controller itself.
    rig.online.production->setReply("GET /v2/account", velmora::tools::GameServerReply::Body, 200, "{}");
    auto account = rig.profile->GetAccountInfoRequestAsync();
    ASSERT_TRUE(rig.finish(account));
    EXPECT_EQ(ProfileError(account), "Api Account is null.");
}

TEST(NakamaProfilePicturesTest, AvatarReferencesPickTheirPictureAndTheRestDrawAtRandom) {
    ProfileRig rig;
    auto& profile = *rig.profile;
    EXPECT_EQ(profile.GetUserSprite(std::string("0")).name, "Avatar0");
    // White space around the number and a leading plus sign are accepted.
    EXPECT_EQ(profile.GetUserSprite(std::string(" +11 ")).name, "Avatar11");
    // Another player's reference past this list still shows a picture.
    EXPECT_EQ(profile.GetUserSprite(std::string("37")).name, "Avatar1");
    EXPECT_EQ(profile.GetUserSprite(std::string("-1")).name, "Avatar11");
    EXPECT_EQ(profile.GetTeamSprite(std::string("1")).name, "TeamB");
    // A fixed seed makes the draws the same on each run, so the check for more than one picture
    // cannot fail by chance now and then.
    platform::Random::InitState(7);
    // A missing reference, an empty one and one that is no number all take the random path.
    for (const std::optional<std::string>& reference :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("x")}) {
        std::set<std::string> drawn;
        // The set keeps each name once, so a size above 1 after 40 draws shows that the picture is
        // drawn anew on each call and not fixed per reference.
        for (int i = 0; i < 40; ++i) drawn.insert(profile.GetUserSprite(reference).name);
        EXPECT_GT(drawn.size(), 1u);
        EXPECT_TRUE(drawn.begin()->starts_with("Avatar"));
    }

    ombrix::nakama::NakamaProfileAvatar avatars({platform::Sprite{"a"}, platform::Sprite{"b"}, platform::Sprite{"c"}});
    EXPECT_EQ(avatars[-1].name, "c");
    // Count() is 3, the first position past the end, and wraps to 0.
    EXPECT_EQ(avatars[avatars.Count()].name, "a");
}

TEST(NakamaProfilePicturesTest, ADisplayNameIsAnyNonEmptyText) {
    ProfileRig rig;
    EXPECT_FALSE(rig.profile->HasDisplayName());
    // An empty text counts the same as no name at all, while the single space below counts as a
    // name: this check does not trim, so it is no substitute for the name validators.
    rig.provider->Model->SetDisplayName(std::string());
    EXPECT_FALSE(rig.profile->HasDisplayName());
    rig.provider->Model->SetDisplayName(std::string(" "));
    EXPECT_TRUE(rig.profile->HasDisplayName());
}

TEST(NakamaProfileServerTest, ADatabaseMadeBeforeAvatarsGainsTheColumn) {
    TempDataFolder folder;
    const auto file = folder.path() / "old.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // The users table as it was without an avatar column, holding one row, so that the change has
    // to be made on a table with data in it.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE users(id TEXT PRIMARY KEY, username TEXT NOT NULL, display_name TEXT NOT "
                           "NULL DEFAULT '', created INTEGER NOT NULL);"
                           "INSERT INTO users VALUES('old-user', 'olduser', 'Old', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the server opens the same file, so that no second connection is left to hold
    // it while the table is changed.
    sqlite3_close(db);
    velmora::tools::GameServerOptions options;
    options.database = file;
    velmora::tools::GameServer server(options);
    ASSERT_TRUE(server.ready());
    // The old row reads as having no avatar. Its name, checked next, shows that the column was
    // added to the existing table and the rows were not lost.
    EXPECT_EQ(server.avatarUrl("old-user"), "");
    EXPECT_EQ(server.displayName("old-user"), "Old");
}

}  // namespace

}  // namespace velmora_test
