// The Google and Apple connections over their scripted providers and a recording account
// service, the account buttons, and which buttons show on which device.
#include <gtest/gtest.h>

#include "online/accounts/AccountButtons.h"
#include "online/accounts/Connections.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/online/OnlineRig.h"
#include "tests/online/accounts/AccountRig.h"
#include "tests/ui/PopupStack.h"

namespace {

using ombrix::nakama::AccountPopups;
using platform::LogCapture;
using platform::PlayerPrefs;

// Answers each sign-in as scripted and records what it was asked.
class ConnectionsTestAuthenticator final : public ombrix::nakama::Authenticator {
public:
    platform::Event<bool>& OnLoginSuccess() override { return login; }
    platform::Event<bool>& OnLogout() override { return logout; }
    platform::Event<>& OnAccountDeleted() override { return deleted; }
    // Exactly one callback runs, and it runs inside the call, so the outcome has reached the
    // connection before the completed task is returned.
    platform::Task<> AuthenticateWithAppleAsync(std::string token, Action onSuccess, Action onFail) override {
        // The prefix lets one list show which provider's method was called, with what token and in
        // what order.
        tokens.push_back("apple:" + token);
        (succeed ? onSuccess : onFail)();
        return platform::completedTask();
    }
    platform::Task<> AuthenticateWithGoogleAsync(std::string token, Action onSuccess, Action onFail) override {
        tokens.push_back("google:" + token);
        (succeed ? onSuccess : onFail)();
        return platform::completedTask();
    }
    // Takes a snapshot at the moment of the call. Stored state and popups may change again
    // afterwards, so this is how a test can tell that something happened before the sign-out and
    // not merely by the end of it.
    void LogoutAllSessionsAsync() override {
        ++logouts;
        googleKeyAtLogout = PlayerPrefs::HasKey("GoogleLoggedIn");
        // The probe is tested first because calling an empty std::function throws.
        processingAtLogout = processingShown && processingShown();
    }
    // Only failure is reported back. With `succeed` set nothing is called and `deleted` is not
    // raised.
    void DeleteAccountAndSessionAsync(Action onFail) override {
        processingAtLogout = processingShown && processingShown();
        if (!succeed) onFail();
    }
    platform::Task<> DeleteAccountAsync() override { return platform::completedTask(); }

    // Read at each call, so a test can switch the service from accepting to refusing between two
    // sign-ins.
    bool succeed = true;
    std::vector<std::string> tokens;
    int logouts = 0;
    // Starts as true so that a test expecting false passes only if the sign-out really ran and
    // found the key gone.
    bool googleKeyAtLogout = true;
    bool processingAtLogout = false;
    std::function<bool()> processingShown;
    platform::Event<bool> login;
    platform::Event<bool> logout;
    platform::Event<> deleted;
};

// The Google and Apple connections over scripted providers, sharing one recording account service
// and one popup stack. Player prefs are process-wide, so they are wiped on the way in and on the
// way out to keep one test's sign-in record from reaching the next.
struct ConnectionsTestRig {
    explicit ConnectionsTestRig(bool iPhone = false) : platformChoice(iPhone) {
        PlayerPrefs::DeleteAll();
        for (const char* name : {AccountPopups::NoConnection, AccountPopups::Processing, AccountPopups::SignInFail,
                                 AccountPopups::SignInAreYouSure, AccountPopups::DeleteAccountAreYouSure})
            popups.Add(name);
        // The probe captures the rig's address, so the rig must stay where it was built and
        // outlive any call to the service.
        authenticator->processingShown = [this] { return popups.InStack(AccountPopups::Processing); };
        google = std::make_shared<ombrix::nakama::GoogleConnection>(authenticator, popups.manager, googleSdk);
        // The Apple connection receives a factory instead of the provider itself. Counting its
        // calls shows whether a manager was asked for at all.
        apple = std::make_shared<ombrix::nakama::AppleConnection>(authenticator, popups.manager, [this] {
            ++managersMade;
            return appleSdk;
        });
    }
    ~ConnectionsTestRig() { PlayerPrefs::DeleteAll(); }
    void Settle() { popups.ui.Step(60); }
    // Puts the plain button on the object before T, so it is already there when T is added. The
    // returned component still has no dependencies: call its Construct before clicking.
    template <class T>
    T& Button(const char* name) {
        auto& object = popups.ui.Rect(name);
        object.addComponent<platform::Button>();
        return object.addComponent<T>();
    }

    // Declared first, so the platform override is in place before the constructor body builds the
    // connections, and is lifted only after the other members are gone.
    velmora_test::AccountRigPlatform platformChoice;
    velmora_test::PopupStack popups;
    std::shared_ptr<ConnectionsTestAuthenticator> authenticator = std::make_shared<ConnectionsTestAuthenticator>();
    // Posts to the popup UI's own loop queue, so stepping that UI is what delivers Google's
    // answers. It therefore has to be declared after `popups`.
    std::shared_ptr<platform::services::ScriptedGoogleSignIn> googleSdk =
        std::make_shared<platform::services::ScriptedGoogleSignIn>(&popups.ui.loop.queue());
    std::shared_ptr<platform::services::ScriptedAppleSignIn> appleSdk =
        std::make_shared<platform::services::ScriptedAppleSignIn>();
    int managersMade = 0;
    std::shared_ptr<ombrix::nakama::GoogleConnection> google;
    std::shared_ptr<ombrix::nakama::AppleConnection> apple;
    std::shared_ptr<velmora_test::OnlineRigConnectivity> connectivity =
        std::make_shared<velmora_test::OnlineRigConnectivity>();
};

// Follows the GoogleLoggedIn key through its states: absent at first, 0 after a failed sign-in,
// signed in after a success, and absent again after a sign-out.
TEST(AccountConnectionsTest, TheGoogleRecord) {
    ConnectionsTestRig rig;
    EXPECT_FALSE(rig.google->IsGoogleLoggedIn());  // absent reads signed out
    {
        LogCapture log;
        rig.googleSdk->ScriptCancel();
        rig.google->Login();
        rig.popups.ui.Step();
        EXPECT_TRUE(PlayerPrefs::HasKey("GoogleLoggedIn"));
        // The default of -1 tells a stored 0 from a missing key, which reading with a default of 0
        // would not.
        EXPECT_EQ(PlayerPrefs::GetInt("GoogleLoggedIn", -1), 0);
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Google Login Failed."), 1u);
        EXPECT_EQ(log.countAny(" Authentication Google sign in fail. error : "), 1u);
        EXPECT_TRUE(rig.authenticator->tokens.empty());
    }
    rig.googleSdk->ScriptSuccess("google-token");
    rig.google->Login();
    EXPECT_TRUE(rig.authenticator->tokens.empty());  // the package answers later
    rig.popups.ui.Step();
    // One entry only: the cancelled attempt before it never got as far as the account service.
    EXPECT_EQ(rig.authenticator->tokens, std::vector<std::string>{"google:google-token"});
    EXPECT_TRUE(rig.google->IsGoogleLoggedIn());
    rig.google->LogOut();
    EXPECT_FALSE(PlayerPrefs::HasKey("GoogleLoggedIn"));
    EXPECT_EQ(rig.authenticator->logouts, 1);
    EXPECT_FALSE(rig.authenticator->googleKeyAtLogout);  // deleted before the account service's sign-out

    // A token request that fails ends like a refusal instead of leaving the waiting popup up.
    rig.popups.manager->CloseAllPopups();
    rig.Settle();
    // Login is called directly here, without the button, so the test puts up the waiting popup
    // itself.
    rig.popups.manager->OpenPopupAdditively(AccountPopups::Processing);
    rig.Settle();
    rig.googleSdk->ScriptTokenFailure("google-token");
    rig.google->Login();
    rig.Settle();
    // The sign-out above removed the key, so a 0 here must have been written by this failed
    // attempt.
    EXPECT_EQ(PlayerPrefs::GetInt("GoogleLoggedIn", -1), 0);
    // The name stands alone, which shows that the waiting popup was closed as well as the failure
    // popup opened.
    EXPECT_EQ(rig.popups.Names(), AccountPopups::SignInFail);
}

// The Apple connection has a manager only on the iPhone, and its answers arrive through Tick. The
// stored AppleUserId is its sign-in record.
TEST(AccountConnectionsTest, TheAppleRecordAndItsManager) {
    {
        SCOPED_TRACE("off the iPhone");
        ConnectionsTestRig rig(false);
        EXPECT_FALSE(rig.apple->HasManager());
        EXPECT_EQ(rig.managersMade, 0);
        // Without a manager both calls must be harmless and leave the provider's record empty.
        rig.apple->Login();
        rig.apple->Tick();
        EXPECT_EQ(rig.appleSdk->record().lines().size(), 0u);
    }
    // Built after the first rig's scope has closed. That rig's destructor clears the shared
    // platform override and the prefs, which would undo this one's set-up if the two overlapped.
    ConnectionsTestRig rig(true);
    ASSERT_TRUE(rig.apple->HasManager());
    {
        LogCapture log;
        // Seeds an older sign-in so that its removal by the failed attempt can be seen.
        PlayerPrefs::SetString("AppleUserId", "old-user");
        rig.appleSdk->ScriptOtherCredential("user-1");
        rig.apple->Login();
        EXPECT_TRUE(PlayerPrefs::HasKey("AppleUserId"));  // callbacks come only from Tick
        rig.apple->Tick();
        EXPECT_EQ(log.countAny("Authentication | Apple API Exception: Unsupported Apple credential."), 1u);
        EXPECT_EQ(log.count(platform::LogLevel::Error, "Apple login fail"), 1u);
        EXPECT_FALSE(PlayerPrefs::HasKey("AppleUserId"));
        EXPECT_TRUE(rig.authenticator->tokens.empty());
    }
    rig.appleSdk->ScriptSuccess("apple-token", "user-1");
    rig.apple->Login();
    rig.apple->Tick();
    EXPECT_EQ(PlayerPrefs::GetString("AppleUserId"), "user-1");
    rig.appleSdk->ScriptSuccess("apple-token", "user-2");
    rig.apple->Login();
    rig.apple->Tick();
    EXPECT_EQ(PlayerPrefs::GetString("AppleUserId"), "user-1");  // the stored id stays
    // The second sign-in still hands its token to the account service, even though the stored id
    // does not change to user-2.
    EXPECT_EQ(rig.authenticator->tokens, (std::vector<std::string>{"apple:apple-token", "apple:apple-token"}));
    {
        LogCapture log;
        // From here the account service answers through onFail. The id stored by the earlier
        // sign-ins must not keep the connection reading as signed in.
        rig.authenticator->succeed = false;
        rig.apple->Login();
        rig.apple->Tick();
        EXPECT_FALSE(rig.apple->IsAppleLoggedIn());
        rig.appleSdk->ScriptError("canceled");
        rig.apple->Login();
        rig.apple->Tick();
        // The capture spans both failed attempts, so a count of one means that only one of them
        // logged this line.
        EXPECT_EQ(log.countAny("Login failed, user must authenticate manually."), 1u);
        EXPECT_EQ(log.countAny("Authentication | Apple API Exception: canceled"), 1u);
    }
}

// Clicks each account button in turn on one rig. The stack is emptied after the login and sign-out
// stages because Names() is compared whole, and a leftover popup would spoil the next comparison.
TEST(AccountConnectionsTest, TheButtons) {
    ConnectionsTestRig rig;
    auto& login = rig.Button<ombrix::nakama::GoogleLoginButton>("GoogleLogin");
    login.Construct(rig.google, rig.popups.manager, rig.connectivity);
    rig.connectivity->online = false;
    rig.googleSdk->ScriptSuccess("google-token");
    login.OnClickListener();
    rig.Settle();
    EXPECT_EQ(rig.popups.Names(), AccountPopups::NoConnection);
    // The provider was scripted to succeed, so this count, not the popup alone, proves that the
    // offline click stopped before reaching it.
    EXPECT_EQ(rig.googleSdk->record().count("signIn"), 0u);
    rig.popups.manager->CloseAllPopups();
    rig.Settle();

    rig.connectivity->online = true;
    // Google still succeeds while the account service refuses, so the failure popup below comes
    // from the second step of the sign-in.
    rig.authenticator->succeed = false;
    login.OnClickListener();
    rig.Settle();
    EXPECT_EQ(rig.googleSdk->record().count("signIn"), 1u);
    EXPECT_EQ(rig.popups.Names(), AccountPopups::SignInFail);
    rig.popups.manager->CloseAllPopups();
    rig.Settle();

    auto& logout = rig.Button<ombrix::nakama::GoogleLogoutButton>("GoogleLogout");
    logout.Construct(rig.google, rig.authenticator, rig.popups.manager);
    // The sign-out button is constructed without the connectivity checker, and being offline does
    // not keep it from opening its confirmation.
    rig.connectivity->online = false;
    logout.OnClickListener();
    rig.Settle();
    // The click leaves its connection on the account service, held weakly. The confirming button
    // below is given no connection of its own.
    EXPECT_EQ(rig.authenticator->CurrentProvider.lock(), rig.google);
    EXPECT_EQ(rig.popups.Names(), AccountPopups::SignInAreYouSure);

    auto& confirm = rig.Button<ombrix::nakama::LogoutButton>("Logout");
    confirm.Construct(rig.authenticator, rig.popups.manager);
    confirm.OnClickListener();
    EXPECT_EQ(rig.authenticator->logouts, 1);
    // No frame is stepped between the click and this check: the waiting popup must already be in
    // the stack when the service is called.
    EXPECT_TRUE(rig.authenticator->processingAtLogout);
    rig.popups.manager->CloseAllPopups();
    rig.Settle();

    auto& openDelete = rig.Button<ombrix::nakama::OpenDeleteAccountPopupButton>("OpenDelete");
    openDelete.Construct(rig.popups.manager);
    openDelete.OnClickListener();
    rig.Settle();
    EXPECT_EQ(rig.popups.Names(), AccountPopups::DeleteAccountAreYouSure);
    auto& remove = rig.Button<ombrix::nakama::DeleteAccount>("DeleteAccount");
    remove.Construct(rig.authenticator, rig.popups.manager);
    // The sign-out above left this true, and without the reset the check after the deletion would
    // pass on the old value.
    rig.authenticator->processingAtLogout = false;
    remove.OnClickListener();
    rig.Settle();
    EXPECT_TRUE(rig.authenticator->processingAtLogout);
    // `succeed` is still false from the login stage, so the deletion fails. The waiting popup
    // goes, while the confirmation stays beneath the failure popup.
    EXPECT_EQ(rig.popups.Names(),
              std::string(AccountPopups::DeleteAccountAreYouSure) + " " + AccountPopups::SignInFail);
}

TEST(AccountConnectionsTest, WhichButtonsShow) {
    struct Case {
        const char* name;
        bool iPhone;
        bool google;
        bool apple;
        // apple login, apple logout, google login, google logout, delete
        std::array<bool, 5> shown;
    };
    // Off the iPhone a stored Apple id changes nothing: the second row has one, yet both Apple
    // buttons stay hidden. The delete button shows in every row, signed in or not.
    const Case cases[] = {
        {"Android signed in with Google", false, true, false, {false, false, false, true, true}},
        {"Android signed out", false, false, true, {false, false, true, false, true}},
        {"iPhone with both providers", true, true, true, {false, true, false, true, true}},
        {"iPhone signed out", true, false, false, {true, false, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row wipes the prefs, so the keys must be set after it is built.
        ConnectionsTestRig rig(c.iPhone);
        if (c.google) PlayerPrefs::SetInt("GoogleLoggedIn", 1);
        if (c.apple) PlayerPrefs::SetString("AppleUserId", "user");
        auto& area = rig.popups.ui.Rect("AccountArea");
        // The area stays inactive while the controller is added and wired, so that it is first
        // enabled with its buttons assigned and the sign-in keys in place.
        area.setActive(false);
        std::array<platform::GameObject*, 5> buttons{};
        const char* names[] = {"AppleLogin", "AppleLogout", "GoogleLogin", "GoogleLogout", "Delete"};
        for (size_t i = 0; i < buttons.size(); ++i) buttons[i] = &rig.popups.ui.Rect(names[i], &area);
        auto& controller = area.addComponent<ombrix::nakama::AuthenticateButtonController>();
        controller.Construct(rig.apple, rig.google);
        controller.appleLoginButton = buttons[0];
        controller.appleLogoutButton = buttons[1];
        controller.googleLoginButton = buttons[2];
        controller.googleLogoutButton = buttons[3];
        controller.deleteAccountButton = buttons[4];
        area.setActive(true);
        // activeSelf reads the button's own flag, whatever the state of the area above it.
        for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->activeSelf(), c.shown[i]) << names[i];
        // A change while the area is shown waits for the next time it is enabled.
        PlayerPrefs::SetInt("GoogleLoggedIn", c.google ? 0 : 1);
        rig.popups.ui.Step();
        EXPECT_EQ(buttons[3]->activeSelf(), c.shown[3]);
        area.setActive(false);
        area.setActive(true);
        // In every row shown[3] equals the row's google flag, so flipping the key must flip this
        // button. In the first row the key goes from 1 to 0 and the sign-out button, shown until
        // now, is hidden.
        EXPECT_EQ(buttons[3]->activeSelf(), !c.shown[3]);
    }
}

}  // namespace
