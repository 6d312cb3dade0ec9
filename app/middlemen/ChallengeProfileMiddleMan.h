#pragma once
// The challenge's view of the player's profile. The online profile exists only after a
// game-server sign-in, so each call looks for it at that moment; without it the player is the
// local profile: the name kept in the preferences ("Player" unless one was set) and the first
// avatar of the shipped avatar list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/challenges/ChallengeProfile.h"

namespace ombrix::nakama {
class NakamaProfileController;
class NakamaProfileConfig;
}  // namespace ombrix::nakama

namespace velmora::app {

class ChallengeProfileMiddleMan final : public ombrix::features::challenges::ChallengeProfile {
public:
    static constexpr const char* LocalNameKey = "ChallengeLocalDisplayName";
    static constexpr const char* LocalDefaultName = "Player";

    ChallengeProfileMiddleMan(std::function<std::shared_ptr<ombrix::nakama::NakamaProfileController>()> profile,
                              std::function<std::shared_ptr<ombrix::nakama::NakamaProfileConfig>()> config)
        : profile_(std::move(profile)), config_(std::move(config)) {}

    bool HasDisplayName() const override;
    platform::Sprite GetUserSprite() const override;
    std::vector<platform::Sprite> ProfileAvatar() const override;

private:
    std::function<std::shared_ptr<ombrix::nakama::NakamaProfileController>()> profile_;
    std::function<std::shared_ptr<ombrix::nakama::NakamaProfileConfig>()> config_;
    // The shipped avatar lists, for the local profile.
    mutable std::shared_ptr<ombrix::nakama::NakamaProfileConfig> shipped_;
};

}  // namespace velmora::app
