/*
 * Looks up quest rewards by their text key and pays them into the player's inventory. The
 * overloads taking two indices build the key with Key and pass it to the text versions, and the
 * existence check and GiveReward both rest on GetRewardIfExist. The two questions about a whole
 * concept scan the same table by key prefix. The table comes through Data, either given at
 * construction or fetched from the loader when first needed.
 */
#include "gameplay/integration/rewards/MetaRewardController.h"

#include <charconv>
#include <system_error>

#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {

// True only for a match at position 0. The prefix carries its dot, so "2." accepts "2.5" but
// neither "21.5" nor "12.5".
bool IsKeyOfConcept(const std::string& key, const std::string& prefix) { return key.rfind(prefix, 0) == 0; }

}  // namespace

const platform::JsonFields<MetaRewardData>& MetaRewardData::jsonFields() {
    static const auto table = platform::JsonFields<MetaRewardData>()
                                  .field("_version", &MetaRewardData::_version)
                                  .dictionary("RewardDict", &MetaRewardData::RewardDict);
    return table;
}

MetaRewardController::MetaRewardController(std::shared_ptr<data::PlayerData> playerData,
                                           std::shared_ptr<MetaRewardInitializer> metaRewardInitializer)
    : _playerData(std::move(playerData)), _metaRewardInitializer(std::move(metaRewardInitializer)) {}

MetaRewardController::MetaRewardController(std::shared_ptr<data::PlayerData> playerData,
                                           std::shared_ptr<MetaRewardData> metaRewardData)
    : _playerData(std::move(playerData)), _metaRewardData(std::move(metaRewardData)) {}

// While the loader has no record this returns null, and the callers answer as for an empty table;
// the next call asks again.
const MetaRewardData* MetaRewardController::Data() {
    if (!_metaRewardData && _metaRewardInitializer) _metaRewardData = _metaRewardInitializer->CurrentData();
    return _metaRewardData.get();
}

// The numbers are written without padding, so an entry spelled "2.05" is not found for concept 2,
// quest 5.
std::string MetaRewardController::Key(int32_t conceptIndex, int32_t questIndex) {
    return std::to_string(conceptIndex) + "." + std::to_string(questIndex);
}

std::pair<bool, std::shared_ptr<data::ConsumableData>> MetaRewardController::GetRewardIfExist(const std::string& key) {
    const auto* record = Data();
    if (!record) return {false, nullptr};
    for (const auto& [name, reward] : record->RewardDict) {
        // The first match wins if a key appears twice. The reward beside a true result may still
        // be null, so callers must test both.
        if (name == key) return {true, reward};
    }
    return {false, nullptr};
}

std::pair<bool, std::shared_ptr<data::ConsumableData>> MetaRewardController::GetRewardIfExist(int32_t conceptIndex,
                                                                                              int32_t questIndex) {
    return GetRewardIfExist(Key(conceptIndex, questIndex));
}

bool MetaRewardController::IsRewardExist(const std::string& key) { return GetRewardIfExist(key).first; }

bool MetaRewardController::IsRewardExist(int32_t conceptIndex, int32_t questIndex) {
    return IsRewardExist(Key(conceptIndex, questIndex));
}

// Keeps no mark of what was paid: each successful call pays again, so the caller must ask once per
// finished quest.
bool MetaRewardController::GiveReward(const std::string& key) {
    const auto [exists, reward] = GetRewardIfExist(key);
    // A quest without a reward is an ordinary case and leaves no log line, unlike the failed
    // payment below.
    if (!exists || !reward) return false;
    bool committed = false;
    // A missing inventory leaves committed false and so ends in the same error path as a refused
    // transaction.
    if (_playerData && _playerData->consumableData()) {
        data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
        committed = transaction.AddThenCommit(*reward);
    }
    if (!committed) {
        platform::Log::error(data::transactionFailedLine("MetaRewardController", "GiveReward"));
        return false;
    }
    // Raised after the commit, so listeners find the reward already in the inventory and never
    // hear of a payment that failed.
    OnGiveReward.raise("meta_reward", *reward, nullptr);
    platform::Log::info("MetaRewardController (GiveReward) | Transaction successful.");
    return true;
}

bool MetaRewardController::GiveReward(int32_t conceptIndex, int32_t questIndex) {
    return GiveReward(Key(conceptIndex, questIndex));
}

// Counts by prefix alone, without reading the quest part. A key such as "2.x" is counted here but
// left out of GetRewardIndexListForConcept, so the two sizes can differ.
int32_t MetaRewardController::GetRewardCountForConcept(int32_t conceptIndex) {
    const auto* record = Data();
    if (!record) return 0;
    const std::string prefix = std::to_string(conceptIndex) + ".";
    int32_t count = 0;
    for (const auto& entry : record->RewardDict) {
        if (IsKeyOfConcept(entry.first, prefix)) ++count;
    }
    return count;
}

std::vector<int32_t> MetaRewardController::GetRewardIndexListForConcept(int32_t conceptIndex) {
    std::vector<int32_t> quests;
    const auto* record = Data();
    if (!record) return quests;
    const std::string prefix = std::to_string(conceptIndex) + ".";
    for (const auto& entry : record->RewardDict) {
        const auto& key = entry.first;
        if (!IsKeyOfConcept(key, prefix)) continue;
        const auto questPart = key.substr(prefix.size());
        const auto end = questPart.find('.');
        // Keeps the text up to the next dot, or all of it when there is none: both "2.5" and
        // "2.5.1" yield "5", and such repeats stay in the list.
        const auto digits = questPart.substr(0, end);
        int32_t quest = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), quest);
        // The whole part must be a number that fits 32 bits. "5a" stops early, an empty part has
        // no digits and a too large value reports an error; each is skipped and the remaining keys
        // are still read.
        if (error != std::errc() || stop != digits.data() + digits.size() || digits.empty()) {
            platform::Log::error("MetaRewardController | The reward key " + key + " names no quest number: skipped.");
            continue;
        }
        quests.push_back(quest);
    }
    return quests;
}

}  // namespace ombrix::gameplay::integration
