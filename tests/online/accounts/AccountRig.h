#pragma once
// The account rig: the cloud-save rig's signed-in device, the account service over it, the two
// connections over the scripted sign-in providers, and a popup stack holding the account popups.
#include <memory>
#include <string>

#include "online/accounts/AccountButtons.h"
#include "online/accounts/Connections.h"
#include "online/accounts/NakamaAuthenticator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/SignInProviders.h"
#include "tests/online/CloudSaveRig.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

// Switches the player platform for one test.
struct AccountRigPlatform {
    explicit AccountRigPlatform(bool iPhone) { platform::services::PlayerPlatform::OverrideIPhonePlayer(iPhone); }
    ~AccountRigPlatform() { platform::services::PlayerPlatform::OverrideIPhonePlayer(std::nullopt); }
};

class AccountRig : public CloudSaveRig {
public:
    explicit AccountRig(bool iPhone = false) : CloudSaveRig(), platformChoice(iPhone) {
        for (const char* name :
             {ombrix::nakama::AccountPopups::NoConnection, ombrix::nakama::AccountPopups::Processing,
              ombrix::nakama::AccountPopups::SignInFail, ombrix::nakama::AccountPopups::SignInAreYouSure,
              ombrix::nakama::AccountPopups::DeleteAccountAreYouSure})
            popups.Add(name);
        authenticator = std::make_shared<ombrix::nakama::NakamaAuthenticator>(
            tokens(), pair, system, synchronizer, core, timers, [this] { return deviceId; });
        google = std::make_shared<ombrix::nakama::GoogleConnection>(authenticator, popups.manager, googleSdk);
        apple = std::make_shared<ombrix::nakama::AppleConnection>(authenticator, popups.manager,
                                                                  [this] { return appleSdk; });
        loginEvent = authenticator->OnLoginSuccess().connect([this](bool isNew) { loginEvents.push_back(isNew); });
        logoutEvent = authenticator->OnLogout().connect([this](bool still) { logoutEvents.push_back(still); });
        deletedEvent = authenticator->OnAccountDeleted().connect([this] { ++deletions; });
    }
    ~AccountRig() {
        apple.reset();
        google.reset();
        authenticator.reset();
    }

    // Steps until the task has ended, then lets the popups' routines run out in frames of
    // `frameSeconds` each.
    bool settle(const platform::Task<>& task, float frameSeconds = 0.02f) {
        if (!finish(task)) return false;
        for (int frame = 0; frame < 60; ++frame) {
            loop.step(frameSeconds);
            popups.ui.Step();
        }
        return true;
    }
    // The waiting popup a login button opens, fully shown.
    void openProcessingPopup() {
        popups.manager->OpenPopupAdditively(ombrix::nakama::AccountPopups::Processing);
        for (int frame = 0; frame < 60; ++frame) popups.ui.Step();
    }
    // The sign-in's run after its second of waiting.
    bool settleLogin() {
        loop.step(1.0f);
        return settle(authenticator->LastLoginSuccess());
    }
    // A Google sign-in through the connection with this identity, to the end of its run. Its
    // popups settle in frames that move no time: the login's second of waiting starts with the
    // sign-in's end, and what stands before it ends is the tests' to read (settleLogin moves it
    // on). Frames of game time here would let that second run out while the server answers the
    // synchronisation, sooner or later as the machine is loaded.
    bool signInWithGoogle(const std::string& token) {
        googleSdk->ScriptSuccess(token);
        google->Login();
        loop.step(0.0f);
        return settle(google->LastSignIn(), 0.0f);
    }
    // Another player's account, answering to this Google identity and at this level on the server.
    std::string otherAccount(const std::string& googleToken, int level) {
        auto signingIn = productionClient->AuthenticateGoogleAsync(googleToken, {}, true);
        if (!finish(signingIn) || !signingIn.isCompletedSuccessfully()) return {};
        auto json = platform::Json::parse(platform::toJsonText(ombrix::data::CoreDataModel()));
        json["_currentLevel"] = level;
        ::nakama::ApiWriteStorageObject write;
        write.Collection = "player_data";
        write.Key = "core";
        write.Value = platform::dumpJson(json);
        auto writing = productionClient->WriteStorageObjectsAsync(signingIn.result(), {write});
        if (!finish(writing) || !writing.isCompletedSuccessfully()) return {};
        return signingIn.result()->UserId;
    }
    std::string storedUserId() const {
        const auto stored = system->GetExistSession();
        return stored ? stored->UserId : std::string();
    }
    std::optional<int> serverLevel(const std::string& user) {
        const auto core = production->object(user, "player_data", "core");
        if (!core) return std::nullopt;
        return platform::Json::parse(core->value).value("_currentLevel", -1);
    }

    AccountRigPlatform platformChoice;
    PopupStack popups;
    std::shared_ptr<platform::services::ScriptedGoogleSignIn> googleSdk =
        std::make_shared<platform::services::ScriptedGoogleSignIn>(&loop.queue());
    std::shared_ptr<platform::services::ScriptedAppleSignIn> appleSdk =
        std::make_shared<platform::services::ScriptedAppleSignIn>();
    std::shared_ptr<ombrix::nakama::NakamaAuthenticator> authenticator;
    std::shared_ptr<ombrix::nakama::GoogleConnection> google;
    std::shared_ptr<ombrix::nakama::AppleConnection> apple;
    std::vector<bool> loginEvents;
    std::vector<bool> logoutEvents;
    int deletions = 0;
    platform::Connection loginEvent;
    platform::Connection logoutEvent;
    platform::Connection deletedEvent;
};

}  // namespace velmora_test
