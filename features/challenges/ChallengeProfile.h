#pragma once
// What the challenge's screens read of the player's profile: whether a display name is set, the
// player's avatar picture and the avatar list the simulated players draw from, and the popup that
// asks for a name. The wiring answers through the online profile when one is bound at the moment
// of the call, else through a local profile.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace ombrix::features::challenges {

class ChallengeProfile {
public:
    static constexpr const char* SetUsernamePopup = "Popup_Profile_SetUsername";

    virtual ~ChallengeProfile() = default;
    virtual bool HasDisplayName() const = 0;
    virtual platform::Sprite GetUserSprite() const = 0;
    // The pictures of NakamaProfileConfig.ProfileAvatar; may be empty.
    virtual std::vector<platform::Sprite> ProfileAvatar() const = 0;
};

}  // namespace ombrix::features::challenges
