/*
 * Answers from the online profile or its configuration when the getters yield one, and otherwise
 * from the preferences and the shipped avatars. An empty getter and one that returns null count
 * alike as no profile. GetUserSprite falls back on ProfileAvatar, which fills the shared cache of
 * shipped lists.
 */
#include "app/middlemen/ChallengeProfileMiddleMan.h"

#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/content/ContentStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace velmora::app {

bool ChallengeProfileMiddleMan::HasDisplayName() const {
    if (const auto profile = profile_ ? profile_() : nullptr) return profile->HasDisplayName();
    // The default is not empty, so a player who has set no name still counts as having one.
    return !platform::PlayerPrefs::GetString(LocalNameKey, LocalDefaultName).empty();
}

platform::Sprite ChallengeProfileMiddleMan::GetUserSprite() const {
    if (const auto profile = profile_ ? profile_() : nullptr) return profile->GetUserSprite();
    const auto avatars = ProfileAvatar();
    return avatars.empty() ? platform::Sprite{} : avatars.front();
}

std::vector<platform::Sprite> ChallengeProfileMiddleMan::ProfileAvatar() const {
    if (const auto config = config_ ? config_() : nullptr) return config->ProfileAvatar.Avatars;
    // Without the game server no profile record is bound: the local profile has the shipped
    // avatars, read once.
    if (!shipped_) {
        const auto store = platform::ContentStore::shipped();
        // Without a store an empty configuration is cached, so later calls do not try again.
        shipped_ = store ? ombrix::nakama::NakamaProfileConfig::Read(*store)
                         : std::make_shared<ombrix::nakama::NakamaProfileConfig>();
    }
    return shipped_->ProfileAvatar.Avatars;
}

}  // namespace velmora::app
