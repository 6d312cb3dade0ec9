/*
 * Turns the avatar asset into two picture lists and looks pictures up by wrapped position. Read
 * loads the JSON and hands it to FromJson, which reads the lists one after the other through
 * ReadAvatarList. Bad input is logged and ends as an empty list, so callers get a config object in
 * each case, never null.
 */
#include "online/profile/NakamaProfileConfig.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::nakama {

namespace {

constexpr const char* ProfileConfigLog = "NakamaProfileConfig | ";

// The pictures of one list, or none with the reason logged.
std::vector<platform::Sprite> ReadAvatarList(const platform::Json& json, const char* list) {
    const auto found = json.find(list);
    if (found == json.end()) {
        platform::Log::error(fmt::format("{}the asset has no list {}", ProfileConfigLog, list));
        return {};
    }
    // For an entry that is no object, end() is a mere placeholder: the next test stops at
    // is_object() before avatars is compared or dereferenced.
    const auto avatars = found->is_object() ? found->find("Avatars") : found->end();
    if (!found->is_object() || avatars == found->end() || !avatars->is_array()) {
        platform::Log::error(fmt::format("{}{} holds no list Avatars", ProfileConfigLog, list));
        return {};
    }
    if (avatars->size() > NakamaProfileConfig::MaxAvatars) {
        platform::Log::error(fmt::format("{}{} holds {} pictures, more than {}; it is left empty", ProfileConfigLog,
                                         list, avatars->size(), NakamaProfileConfig::MaxAvatars));
        return {};
    }
    std::vector<platform::Sprite> sprites;
    sprites.reserve(avatars->size());
    for (const auto& entry : *avatars) {
        // One bad entry empties the whole list. Skipping it would move the later pictures down one
        // place, and stored avatar references are places.
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            platform::Log::error(
                fmt::format("{}{} holds an entry that is no picture name; it is left empty", ProfileConfigLog, list));
            return {};
        }
        sprites.push_back(platform::Sprite{entry.get<std::string>()});
    }
    return sprites;
}

}  // namespace

const platform::Sprite& NakamaProfileAvatar::operator[](int position) const {
    if (Avatars.empty()) throw std::out_of_range("the avatar list is empty");
    // With 5 pictures, position 7 gives 7 % 5 = 2, while -7 gives -2 and then -2 + 5 = 3. The
    // empty check above also keeps this from dividing by zero.
    const int count = Count();
    // The remainder keeps the position's sign: one more count brings a negative one into the list.
    const int wrapped = position % count;
    return Avatars[static_cast<size_t>(wrapped < 0 ? wrapped + count : wrapped)];
}

std::shared_ptr<NakamaProfileConfig> NakamaProfileConfig::Read(const platform::ContentStore& store) {
    if (!store.locate(AssetKey)) {
        platform::Log::error(std::string(ProfileConfigLog) + "the avatar lists " + AssetKey +
                             " are not in the content");
        return std::make_shared<NakamaProfileConfig>();
    }
    const auto loaded = store.loadJson(AssetKey);
    if (!loaded.ok()) {
        platform::Log::error(std::string(ProfileConfigLog) + "the avatar lists " + AssetKey +
                             " cannot be read: " + loaded.error);
        return std::make_shared<NakamaProfileConfig>();
    }
    return FromJson(loaded.json);
}

std::shared_ptr<NakamaProfileConfig> NakamaProfileConfig::FromJson(const platform::Json& json) {
    auto config = std::make_shared<NakamaProfileConfig>();
    if (!json.is_object()) {
        platform::Log::error(std::string(ProfileConfigLog) + "the asset is no record of avatar lists");
        return config;
    }
    // The lists are judged separately: a damaged one stays empty while the other is still filled.
    config->ProfileAvatar.Avatars = ReadAvatarList(json, "ProfileAvatar");
    config->TeamAvatar.Avatars = ReadAvatarList(json, "TeamAvatar");
    return config;
}

}  // namespace ombrix::nakama
