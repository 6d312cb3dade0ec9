#pragma once
// The online profile service: the player's display name and avatar on the game-server account,
// mirrored in the saved profile ("nkm"). It follows the start-up contract: the start reads the
// account and copies each of its user id, display name and avatar reference that differs from the
// saved one (one change, one save each). A failed start is logged and forgotten, so the next
// scene load or regained connection starts again; a sign-in or sign-out drops the account read so
// far and reads the new one.
//
// Updates send the name (and the avatar) with the account's unchanged user name, read the account
// back and only then change the saved profile; a server refusal that says "forbidden name" reaches
// the caller as ForbiddenNameException. An avatar reference is the decimal place of a picture in
// the profile avatar list; one that names no place draws a random picture at each call, and a
// number past the list (another player's, from a longer list) wraps into it.
//
// Main thread only. A reset starts a new read even while an older one runs; only the newest
// start may mark the service started or forget the start, and a read that ends after the service
// is gone touches nothing.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/async/InitializeSystemAsync.h"
#include "online/profile/NakamaDataModel.h"
#include "online/profile/NakamaProfileConfig.h"
#include "platform/base/Event.h"
#include "platform/render/Sprite.h"
#include "platform/services/GameServerClient.h"

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::nakama {

class Authenticator;
class NakamaSystem;

struct NakamaProfilePopupNames {
    static constexpr const char* ProfilePopup = "Popup_Profile_EditProfile";
    static constexpr const char* SetUsernamePopup = "Popup_Profile_SetUsername";
    static constexpr const char* SetProfilePicturePopup = "Popup_Profile_SetProfilePicture";
    static constexpr const char* EditUsernamePopup = "Popup_Profile_EditUsername";
};

class NakamaProfileController final : public utilities::common::InitializeSystemAsync {
public:
    // The server refused the requested display name.
    class ForbiddenNameException : public std::runtime_error {
    public:
        explicit ForbiddenNameException(const std::string& message, std::exception_ptr inner = nullptr)
            : std::runtime_error(message), InnerException(std::move(inner)) {}
        std::exception_ptr InnerException;
    };

    // The connection checker and the scene loader may be absent (no retries from them).
    NakamaProfileController(std::shared_ptr<::nakama::IClient> client, std::shared_ptr<NakamaSystem> nakamaSystem,
                            std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connectionChecker,
                            std::shared_ptr<systems::SceneLoader> sceneLoader,
                            std::shared_ptr<Authenticator> authenticator, std::shared_ptr<NakamaDataModel> model,
                            std::shared_ptr<NakamaProfileConfig> config, platform::FrameTasks& timers);
    ~NakamaProfileController() override;
    NakamaProfileController(const NakamaProfileController&) = delete;
    NakamaProfileController& operator=(const NakamaProfileController&) = delete;

    const std::shared_ptr<NakamaDataModel>& Model() const { return _model; }
    const ::nakama::ApiAccountPtr& ApiAccount() const { return _apiAccount; }
    const std::shared_ptr<NakamaProfileConfig>& Config() const { return _config; }
    bool IsInitialized() const override { return _isInitialized; }
    bool HasDisplayName() const;

    std::pair<std::string, platform::Sprite> GetUserDisplayInfo() const;
    platform::Sprite GetUserSprite() const;
    platform::Sprite GetUserSprite(const std::optional<std::string>& avatarUrl) const;
    platform::Sprite GetTeamSprite(const std::optional<std::string>& avatarUrl) const;

    platform::Task<::nakama::ApiAccountPtr> GetAccountInfoRequestAsync();
    platform::Task<> UpdateAccountRequestAsync(std::string displayName, bool nameChangedFree = false);
    platform::Task<> UpdateAccountRequestAsync(std::string displayName, std::string avatarUrl,
                                               bool nameChangedFree = false);
    // A literal avatar reference would otherwise turn into the free-change flag.
    platform::Task<> UpdateAccountRequestAsync(std::string displayName, const char* avatarUrl,
                                               bool nameChangedFree = false) {
        return UpdateAccountRequestAsync(std::move(displayName), std::string(avatarUrl), nameChangedFree);
    }
    platform::Task<::nakama::ApiUser> GetUsersRequestAsync(std::string userId);

    void Dispose();

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    platform::Task<> StartUp(uint64_t run);
    platform::Task<> UpdateAccount(std::string displayName, std::optional<std::string> avatarUrl, bool nameChangedFree);
    void MirrorAccount(const ::nakama::ApiUser& user);
    void Restart();
    void OnUserChange();
    static platform::Sprite PictureOf(const NakamaProfileAvatar& avatars, const std::optional<std::string>& avatarUrl);
    ::nakama::SessionPtr Session() const;

    std::shared_ptr<::nakama::IClient> _client;
    std::shared_ptr<NakamaSystem> _nakamaSystem;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connectionChecker;
    std::shared_ptr<systems::SceneLoader> _sceneLoader;
    std::shared_ptr<Authenticator> _authenticator;
    std::shared_ptr<NakamaDataModel> _model;
    std::shared_ptr<NakamaProfileConfig> _config;
    ::nakama::ApiAccountPtr _apiAccount;
    bool _isInitialized = false;
    uint64_t _runs = 0;
    platform::ConnectionList _subscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ombrix::nakama
