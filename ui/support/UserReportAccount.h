#pragma once
// What a support report says of the player's game-server account: the signed-in user's id (its
// reading may fail while there is no account) and the device id the game-server client keeps.
// The account belongs to the online feature above; until it answers, both are empty.
#include <string>
#include <vector>

namespace ombrix::ui::support {

class IUserReportAccount {
public:
    virtual ~IUserReportAccount() = default;
    // Throws when the id cannot be read.
    virtual std::string ServerUserId() const = 0;
    virtual std::string DeviceId() const = 0;
};

class NoUserReportAccount final : public IUserReportAccount {
public:
    std::string ServerUserId() const override { return {}; }
    std::string DeviceId() const override { return {}; }
};

// The level's state lines a report's log should carry (the board's state, its gravity's debug
// texts and its matching pool), written to the log as errors in the game scene.
class IGameplayStateLog {
public:
    virtual ~IGameplayStateLog() = default;
    virtual std::string StateLog() const = 0;
    virtual std::vector<std::string> GravityDebugLog() const = 0;
    virtual std::string MatchingPoolLog() const = 0;
};

}  // namespace ombrix::ui::support
