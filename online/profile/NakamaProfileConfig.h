#pragma once
// The avatar pictures of the online profile, designer data (the shipped asset
// "NakamaProfileConfig"): the pictures a player may choose as avatar, whose place in the list the
// profile's avatar reference names, and a second list for team pictures. Any position reads a
// picture: it wraps into the list from either end, so a stored reference outlives a shorter list.
//
// The asset is outside input, read once and bounded: a list that is not a list of picture names,
// or longer than any designed one, is left empty with one line.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/render/Sprite.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::nakama {

class NakamaProfileAvatar {
public:
    NakamaProfileAvatar() = default;
    explicit NakamaProfileAvatar(std::vector<platform::Sprite> avatars) : Avatars(std::move(avatars)) {}

    int Count() const { return static_cast<int>(Avatars.size()); }
    // The picture at `position` wrapped into the list (Count reads the first, -1 the last). An
    // empty list has no picture: std::out_of_range.
    const platform::Sprite& operator[](int position) const;

    std::vector<platform::Sprite>::const_iterator begin() const { return Avatars.begin(); }
    std::vector<platform::Sprite>::const_iterator end() const { return Avatars.end(); }

    std::vector<platform::Sprite> Avatars;
};

class NakamaProfileConfig {
public:
    static constexpr const char* AssetKey = "NakamaProfileConfig";
    // Far more pictures than a profile screen offers; past it the list is damage.
    static constexpr size_t MaxAvatars = 256;

    // The asset of the store; a missing or unreadable one gives empty lists (logged).
    static std::shared_ptr<NakamaProfileConfig> Read(const platform::ContentStore& store);
    static std::shared_ptr<NakamaProfileConfig> FromJson(const platform::Json& json);

    NakamaProfileAvatar ProfileAvatar;
    NakamaProfileAvatar TeamAvatar;
};

}  // namespace ombrix::nakama
