// The reward tables a remote configuration may send: whatever they hold, asking them about
// levels and rooms answers without a division by zero, an index past a list or a hang.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace velmora::fuzz {

int RewardTablesInput(const uint8_t* data, size_t size) {
    namespace integration = ombrix::gameplay::integration;
    Quiet();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);

    auto levels = std::make_shared<integration::LevelReachData>();
    if (platform::fromJsonText(text, *levels)) {
        const auto core = std::make_shared<ombrix::data::CoreDataModel>();
        integration::LevelReachController reach(levels, core);
        for (const int level : {-5, 0, 1, 2, 9, 10, 11, 50, 51, 1000, 2147483647}) {
            core->SetCurrentLevel(level);
            const auto [progress, range] = reach.GetProgress();
            // A progress runs 1 to its range, or there is no step at all.
            if (!(progress == 0 && range == 0) && (progress < 1 || progress > range)) std::abort();
            (void)reach.IsRewardAvailable();
            (void)reach.GetCurrentReward();
        }
    }

    auto quests = std::make_shared<integration::MetaRewardData>();
    if (platform::fromJsonText(text, *quests)) {
        auto player = std::make_shared<ombrix::data::PlayerData>();
        integration::MetaRewardController meta(player, quests);
        for (const int room : {0, 1, 2, 12, -1}) {
            const auto count = meta.GetRewardCountForConcept(room);
            if (static_cast<int32_t>(meta.GetRewardIndexListForConcept(room).size()) > count) std::abort();
            (void)meta.GiveReward(room, 1);
        }
    }
    return 0;
}

}  // namespace velmora::fuzz
