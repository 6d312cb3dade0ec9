#include "app/middlemen/ChallengeProfileMiddleMan.h"

#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/prefs/PlayerPrefs.h"

namespace velmora::app {

bool ChallengeProfileMiddleMan::HasDisplayName() const {
    if (const auto profile = profile_ ? profile_() : nullptr) return profile->HasDisplayName();
    return !platform::PlayerPrefs::GetString(LocalNameKey, LocalDefaultName).empty();
}

platform::Sprite ChallengeProfileMiddleMan::GetUserSprite() const {
    if (const auto profile = profile_ ? profile_() : nullptr) return profile->GetUserSprite();
    const auto avatars = ProfileAvatar();
    return avatars.empty() ? platform::Sprite{} : avatars.front();
}

std::vector<platform::Sprite> ChallengeProfileMiddleMan::ProfileAvatar() const {
    const auto config = config_ ? config_() : nullptr;
    return config ? config->ProfileAvatar.Avatars : std::vector<platform::Sprite>{};
}

}  // namespace velmora::app
