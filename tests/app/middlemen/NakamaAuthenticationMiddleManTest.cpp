// Each account outcome sets its flag of the map's session step and reloads "Main"; a sign-in first
// makes the game-server id the user property "NakamaID", and still reloads when that write
// throws; a purchase and a finished room each upload once; a disposed bridge hears nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/middlemen/GameServerPorts.h"
#include "app/middlemen/NakamaAuthenticationMiddleMan.h"
#include "foundation/signals/GameSignals.h"
#include "map/sequence/MapSessionSteps.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace velmora_test {
namespace {

namespace nk = ombrix::nakama;
using velmora::app::NakamaAuthenticationMiddleMan;

// Owns the three account events and returns them by reference, so a test can raise an outcome
// directly. The sign-in and deletion calls complete at once and raise nothing.
class SignInTestAuthenticator final : public nk::Authenticator {
public:
    platform::Event<bool>& OnLoginSuccess() override { return login_; }
    platform::Event<bool>& OnLogout() override { return logout_; }
    platform::Event<>& OnAccountDeleted() override { return deleted_; }
    platform::Task<> AuthenticateWithAppleAsync(std::string, Action, Action) override {
        return platform::completedTask();
    }
    platform::Task<> AuthenticateWithGoogleAsync(std::string, Action, Action) override {
        return platform::completedTask();
    }
    void LogoutAllSessionsAsync() override {}
    void DeleteAccountAndSessionAsync(Action) override {}
    platform::Task<> DeleteAccountAsync() override { return platform::completedTask(); }

private:
    platform::Event<bool> login_;
    platform::Event<bool> logout_;
    platform::Event<> deleted_;
};

// Counts uploads and nothing else; its tasks are already complete when returned, so no test has to
// wait on synchronization.
class SignInTestSynchronizer final : public nk::DataSynchronizer {
public:
    platform::Task<> InitializeAsync() override { return platform::completedTask(); }
    void UpdateRemoteUserData() override { ++uploads; }
    platform::Task<> SynchronizeDataByUserStatus(bool) override { return platform::completedTask(); }
    platform::Task<> ForceLoadDataRemoteToDevice() override { return platform::completedTask(); }
    void CreateLocalBackUp() override {}
    void LoadLocalBackUpData() override {}
    int uploads = 0;

protected:
    platform::Task<> LoadDataDeviceToRemote(std::function<void()>) override { return platform::completedTask(); }
    platform::Task<> TryCheckAndSyncDataAsync(platform::Task<>, std::string) override {
        return platform::completedTask();
    }
};

class SignInTestUser final : public velmora::app::IGameServerUser {
public:
    bool IsInitialized() const override { return true; }
    std::string UserId() const override {
        if (id.empty()) throw std::runtime_error("no account");
        return id;
    }
    std::string id = "user-42";
};

// Setting a flag to false is recorded too, for example as "login off". A bridge that also cleared
// the other flags would therefore leave extra entries and fail the comparison.
class SignInTestSequence final : public velmora::app::ILoginLogoutSequenceControllerNew {
public:
    void SetLoginSequence(bool value) override { flags.push_back(value ? "login" : "login off"); }
    void SetLogoutSequence(bool value) override { flags.push_back(value ? "logout" : "logout off"); }
    void SetDeleteSequence(bool value) override { flags.push_back(value ? "delete" : "delete off"); }
    std::vector<std::string> flags;
};

// With refuse set, the write throws before the map is touched, which imitates analytics that
// cannot take the property yet.
struct SignInTestProperties final : ombrix::gameplay::integration::AnalyticsUserProperty {
    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (refuse) throw std::runtime_error("analytics not started");
        set[name] = value;
    }
    bool refuse = false;
    std::map<std::string, std::string> set;
};

// The signal has to be declared while the fixture's members are being initialized, because the
// bridge is itself a member. Doing it in the fixture's constructor body would come after the
// bridge was built.
std::shared_ptr<platform::SignalBus> SignInTestBus() {
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::signals::IConceptEvents::ConceptFinished>();
    return bus;
}

struct SignInBridge : ::testing::Test {
    SignInBridge() {
        scenes.registerScene(NakamaAuthenticationMiddleMan::MainScene);
        scenes.registerScene("Map");
        // Starts away from "Main", so finding "Main" active later proves that a load took place.
        scenes.setActiveScene("Map");
    }
    // Frames enough for a scene load to end.
    void Settle() {
        // Ten steps of 0.05 make half a second of game time, passed without any real waiting.
        for (int i = 0; i < 10; ++i) frames.step(0.05f);
    }

    platform::LogCapture log;
    // The order of these members matters: the tasks and the scene manager take the frame loop by
    // reference, and the loader takes both of them. Reverse destruction then removes the users
    // before what they use.
    platform::FrameLoop frames;
    platform::FrameTasks tasks{frames};
    platform::SceneManager scenes{frames};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
    std::shared_ptr<SignInTestAuthenticator> authenticator = std::make_shared<SignInTestAuthenticator>();
    std::shared_ptr<SignInTestUser> user = std::make_shared<SignInTestUser>();
    std::shared_ptr<ombanalytics::IAPController> store = std::make_shared<ombanalytics::IAPController>();
    std::shared_ptr<SignInTestSynchronizer> synchronizer = std::make_shared<SignInTestSynchronizer>();
    std::shared_ptr<platform::SignalBus> bus = SignInTestBus();
    std::shared_ptr<SignInTestSequence> sequence = std::make_shared<SignInTestSequence>();
    std::shared_ptr<SignInTestProperties> properties = std::make_shared<SignInTestProperties>();
    // Declared last, so every part it is given already exists when it is built, and it is
    // destroyed before them.
    NakamaAuthenticationMiddleMan bridge{authenticator, user, store, synchronizer, bus, sequence, loader, properties};
};

TEST_F(SignInBridge, EachAccountOutcomeSetsItsFlagAndReloadsMain) {
    struct Case {
        const char* name;
        std::function<void(SignInTestAuthenticator&)> raise;
        const char* flag;
    };
    const std::vector<Case> cases{
        {"sign-in", [](SignInTestAuthenticator& a) { a.OnLoginSuccess().raise(true); }, "login"},
        {"sign-out", [](SignInTestAuthenticator& a) { a.OnLogout().raise(false); }, "logout"},
        {"deletion", [](SignInTestAuthenticator& a) { a.OnAccountDeleted().raise(); }, "delete"},
    };
    for (const auto& [name, raise, flag] : cases) {
        SCOPED_TRACE(name);
        // The previous case ended in "Main". Without this reset the later cases would pass even if
        // no reload happened.
        scenes.setActiveScene("Map");
        sequence->flags.clear();
        raise(*authenticator);
        // The reload needs frames to finish, so the active scene can be checked only after this.
        Settle();
        // The whole list is compared, so the outcome must set its own flag once and touch no
        // other.
        EXPECT_EQ(sequence->flags, std::vector<std::string>{flag});
        EXPECT_EQ(scenes.activeSceneName(), "Main");
    }
    // Checked after all three cases: the map holds the id from the sign-in and nothing else, so
    // signing out and deleting the account neither removed it nor added another property.
    EXPECT_EQ(properties->set, (std::map<std::string, std::string>{{"NakamaID", "user-42"}}));
}

TEST_F(SignInBridge, ASignInWhosePropertyCannotBeWrittenIsLoggedAndStillReloadsMain) {
    properties->refuse = true;
    // Raised with false here and with true in the test above. The reload to "Main" is expected for
    // both values.
    authenticator->OnLoginSuccess().raise(false);
    Settle();
    // The logged line ends with the text of the exception thrown by the properties fake, so the
    // failure's cause is kept even though the sign-in goes on.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Login sequence SetUserProperty error : analytics not started"), 1u);
    EXPECT_EQ(scenes.activeSceneName(), "Main");
}

TEST_F(SignInBridge, APurchaseAndAFinishedRoomEachUploadOnceAndADisposedBridgeHearsNothing) {
    store->OnPurchaseSucceededAction.raise(nullptr, 0.99, "EUR");
    bus->Fire(ombrix::signals::IConceptEvents::ConceptFinished{});
    // One upload for the purchase and one for the finished room. No frames are stepped before this
    // check, so both are started directly by their events.
    EXPECT_EQ(synchronizer->uploads, 2);
    bridge.Dispose();
    store->OnPurchaseSucceededAction.raise(nullptr, 0.99, "EUR");
    bus->Fire(ombrix::signals::IConceptEvents::ConceptFinished{});
    authenticator->OnLogout().raise(false);
    // Gives a wrongly started reload time to finish. Without these frames the scene check below
    // would pass whether or not the bridge had reacted.
    Settle();
    EXPECT_EQ(synchronizer->uploads, 2);
    EXPECT_TRUE(sequence->flags.empty());
    EXPECT_NE(scenes.activeSceneName(), "Main");
}

}  // namespace
// The game's own flags are the map step's: each outcome gives the step its action, and taking it
// away leaves none.
TEST(SignInSequenceFlags, EachOutcomeGivesTheMapsSessionStepItsAction) {
    // The flags and the step are built separately and never handed to each other, so what the
    // setters write reaches the step through state shared outside both objects. That state must be
    // cleared again, or it would carry over into later use.
    velmora::app::MapLoginLogoutSequenceFlags flags;
    ombrix::map::sequence::LoginLogoutSequenceControllerNew step(nullptr);
    // Pointers to the three setters let one loop run the same sequence of set, check and clear for
    // each of them.
    const std::vector<void (velmora::app::MapLoginLogoutSequenceFlags::*)(bool)> setters{
        &velmora::app::MapLoginLogoutSequenceFlags::SetLoginSequence,
        &velmora::app::MapLoginLogoutSequenceFlags::SetLogoutSequence,
        &velmora::app::MapLoginLogoutSequenceFlags::SetDeleteSequence};
    for (const auto setter : setters) {
        // On the second and third rounds this also checks that the setter before was fully
        // cleared.
        EXPECT_FALSE(step.HasAction());
        (flags.*setter)(true);
        EXPECT_TRUE(step.HasAction());
        (flags.*setter)(false);
    }
    // Covers the last setter, whose clearing no further round of the loop would check.
    EXPECT_FALSE(step.HasAction());
}

}  // namespace velmora_test
