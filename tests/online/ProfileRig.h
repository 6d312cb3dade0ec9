#pragma once
// A signed-in session on the loopback production server (which refuses the display name
// "Voldemort"), the saved profile in a data folder of its own and a profile service over both,
// with a stand-in account service whose sign-in and sign-out events a test raises. Each change of
// the saved profile is noted by the field it changed.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ModelFile.h"
#include "online/accounts/Authenticator.h"
#include "online/profile/NakamaDataModel.h"
#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"
#include "tests/online/OnlineRig.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

class ProfileAuthenticator final : public ombrix::nakama::Authenticator {
public:
    platform::Event<bool>& OnLoginSuccess() override { return loginSuccess; }
    platform::Event<bool>& OnLogout() override { return logout; }
    platform::Event<>& OnAccountDeleted() override { return deleted; }
    platform::Task<> AuthenticateWithAppleAsync(std::string, Action, Action) override {
        return platform::completedTask();
    }
    platform::Task<> AuthenticateWithGoogleAsync(std::string, Action, Action) override {
        return platform::completedTask();
    }
    void LogoutAllSessionsAsync() override {}
    void DeleteAccountAndSessionAsync(Action) override {}
    platform::Task<> DeleteAccountAsync() override { return platform::completedTask(); }

    platform::Event<bool> loginSuccess;
    platform::Event<bool> logout;
    platform::Event<> deleted;
};

inline std::shared_ptr<ombrix::nakama::NakamaProfileConfig> ProfilePictures(int count) {
    auto config = std::make_shared<ombrix::nakama::NakamaProfileConfig>();
    for (int i = 0; i < count; ++i)
        config->ProfileAvatar.Avatars.push_back(platform::Sprite{"Avatar" + std::to_string(i)});
    config->TeamAvatar.Avatars = {platform::Sprite{"TeamA"}, platform::Sprite{"TeamB"}};
    return config;
}

// A signed-in session on the production server, the saved profile in a data folder of its own
// and a profile service over both. Each change of the profile is noted by the field it changed.
class ProfileRig {
public:
    // `pictures` profile pictures, "Avatar0" on.
    explicit ProfileRig(int pictures = 12) : online({}, {"Voldemort"}), pictures_(pictures) {
        online.makeSystem();
        signedIn = online.signIn();
        provider = std::make_shared<ombrix::nakama::NakamaDataProvider>();
        changes = provider->Model->OnChanged().connect(
            [this](ombrix::nakama::NakamaDataModel& now, const ombrix::nakama::NakamaDataModel& before) {
                if (now.UserID() != before.UserID()) changed.push_back("UserID");
                if (now.DisplayName() != before.DisplayName()) changed.push_back("DisplayName");
                if (now.AvatarURL() != before.AvatarURL()) changed.push_back("AvatarURL");
                if (now.NameChangedFree() != before.NameChangedFree()) changed.push_back("NameChangedFree");
            });
        makeProfile();
    }

    ombrix::nakama::NakamaProfileController& makeProfile() {
        profile.reset();
        profile = std::make_shared<ombrix::nakama::NakamaProfileController>(
            online.pair, online.system, online.connectivity, nullptr, authenticator, provider->Model,
            ProfilePictures(pictures_), online.timers);
        return *profile;
    }

    template <class T>
    bool finish(const platform::Task<T>& task) {
        return online.finish(task);
    }
    bool start() { return finish(profile->InitializeAsync()); }
    std::string userId() const { return online.system->Session()->UserId; }
    bool fileExists() const { return std::filesystem::exists(ombrix::data::ModelFile::pathFor("nkm")); }

    TempDataFolder folder;
    OnlineRig online;
    bool signedIn = false;
    std::shared_ptr<ProfileAuthenticator> authenticator = std::make_shared<ProfileAuthenticator>();
    std::shared_ptr<ombrix::nakama::NakamaDataProvider> provider;
    std::vector<std::string> changed;
    platform::Connection changes;
    std::shared_ptr<ombrix::nakama::NakamaProfileController> profile;

private:
    int pictures_;
};

}  // namespace velmora_test
