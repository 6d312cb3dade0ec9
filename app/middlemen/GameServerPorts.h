#pragma once
// What the application's bridges need of the account features, each through one small surface:
//   IGameServerUser                    the game-server session: whether it is up, and the id of
//                                      its account's user (the player's game-server id);
//   ILoginLogoutSequenceControllerNew  the map's session step that shows the outcome of a
//                                      sign-in, sign-out or account deletion the next time the map
//                                      runs its session list.
// NakamaSystemUser reads the session of the game-server client; MapLoginLogoutSequenceFlags sets
// the map step's flags, which outlive the scenes.
#include <memory>
#include <string>

namespace ombrix::nakama {
class NakamaSystem;
}  // namespace ombrix::nakama

namespace velmora::app {

class IGameServerUser {
public:
    virtual ~IGameServerUser() = default;
    virtual bool IsInitialized() const = 0;
    // Throws std::runtime_error while there is no account.
    virtual std::string UserId() const = 0;
};

class ILoginLogoutSequenceControllerNew {
public:
    virtual ~ILoginLogoutSequenceControllerNew() = default;
    virtual void SetLoginSequence(bool value) = 0;
    virtual void SetLogoutSequence(bool value) = 0;
    virtual void SetDeleteSequence(bool value) = 0;
};

class MapLoginLogoutSequenceFlags final : public ILoginLogoutSequenceControllerNew {
public:
    void SetLoginSequence(bool value) override;
    void SetLogoutSequence(bool value) override;
    void SetDeleteSequence(bool value) override;
};

class NakamaSystemUser final : public IGameServerUser {
public:
    explicit NakamaSystemUser(std::shared_ptr<const ombrix::nakama::NakamaSystem> nakamaSystem)
        : nakamaSystem_(std::move(nakamaSystem)) {}
    bool IsInitialized() const override;
    std::string UserId() const override;

private:
    std::shared_ptr<const ombrix::nakama::NakamaSystem> nakamaSystem_;
};

}  // namespace velmora::app
