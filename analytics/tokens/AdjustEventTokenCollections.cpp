/*
 * Fills three maps once, in the constructor, and afterwards only looks tokens up. Every read goes
 * through ReadToken, which checks presence, length and characters, so the maps hold well-formed
 * tokens only. The store passed by the derived class decides which groups are read, and a lookup
 * that finds nothing returns an empty optional.
 */
#include "analytics/tokens/AdjustEventTokenCollections.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace ombanalytics {

namespace {

constexpr size_t TokenLength = 6;
constexpr size_t AmazonLevelTokenLength = 9;

// These strings serve both as settings keys and as the names the header's getters pass to Text, so
// a spelling must change in both places. The array size must match too: a larger size would leave
// null pointers at the end, which ReadToken cannot turn into a string.
constexpr std::array<const char*, 21> TextTokenNames{
    "RewardedShow",
    "AdsShow",
    "AppLaunch",
    "UniqueBuyer",
    "InAppCount",
    "Rewarded_Show_PlayOn",
    "Rewarded_Show_CampaignAfternoon",
    "Rewarded_Show_CampaignMondayNight",
    "Rewarded_Show_CampaignMorning",
    "Rewarded_Show_CampaignNewWeek",
    "Rewarded_Show_CampaignMondayAfternoon",
    "Rewarded_Show_CampaignNight",
    "Rewarded_Show_OutLives",
    "Rewarded_Show_LevelWin",
    "Rewarded_Show_PrePlay",
    "RateUs",
    "Rewarded_Show_EndlessTreasure",
    "LevelCount",
    "Rewarded_Show_PlayOnStep1",
    "Rewarded_Show_PlayOnStep2",
    "Rewarded_Show_ShopRewards",
};
constexpr std::array<int32_t, 18> MilestoneLevels{1,   10,  20,  30,  50,  100, 150, 200, 250,
                                                  300, 350, 400, 500, 600, 700, 800, 900, 1000};
constexpr std::array<int32_t, 2> AmazonLevels{1, 3};
constexpr int32_t RoomCount = 60;

// The token under the settings key, when it is `length` lower-case letters or digits.
std::optional<std::string> ReadToken(const std::string& key, size_t length) {
    const auto value = platform::Settings::get("attribution." + key);
    // The test for a value comes first, since the size and character checks dereference it. An
    // empty string counts as present but malformed, and the log line says so.
    const bool wellFormed = value && value->size() == length && std::all_of(value->begin(), value->end(), [](char c) {
                                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                            });
    if (wellFormed) return value;
    platform::Log::error("AdjustEventTokenCollection | The attribution token \"" + key + "\" is " +
                         (value ? "not " + std::to_string(length) + " lower-case letters or digits" : "missing") +
                         "; it is left out.");
    return std::nullopt;
}

// The prefix carries its own trailing dot: "LevelTokens." with key 10 reads
// "attribution.LevelTokens.10" and stores the token under 10.
void ReadTokens(std::map<int32_t, std::string>& into, const std::string& prefix, int32_t key, size_t length) {
    if (auto token = ReadToken(prefix + std::to_string(key), length)) into.emplace(key, std::move(*token));
}

}  // namespace

AdjustEventTokenTable::AdjustEventTokenTable(Store store) {
    // Rooms run from 1 to 60 inclusive and are read before the store is examined, because all
    // stores share them.
    for (int32_t room = 1; room <= RoomCount; ++room) ReadTokens(roomComplete_, "RoomComplete.", room, TokenLength);
    if (store == Store::Amazon) {
        for (const int32_t level : AmazonLevels)
            ReadTokens(levelTokens_, "Amazon.LevelTokens.", level, AmazonLevelTokenLength);
        // Returning here leaves texts_ empty, so every text getter of an Amazon table gives an
        // empty optional.
        return;
    }
    for (const int32_t level : MilestoneLevels) ReadTokens(levelTokens_, "LevelTokens.", level, TokenLength);
    for (const char* name : TextTokenNames)
        if (auto token = ReadToken(name, TokenLength)) texts_.emplace(name, std::move(*token));
}

AdjustEventTokenTable::Token AdjustEventTokenTable::Text(const char* name) const {
    const auto found = texts_.find(name);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

}  // namespace ombanalytics
