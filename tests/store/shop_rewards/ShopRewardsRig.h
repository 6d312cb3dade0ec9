/*
 * Runs a rewards track without a scene, as often as a test asks. Item and Segment write the record
 * as JSON text, the resources hand it out under its path, and Run steps frames while a new manager
 * loads it. The model, clock and draw script belong to the rig and carry over between runs, so a
 * later run finds the row and step the earlier one left. Set the clock or script before the Run
 * that should see it.
 */
#pragma once
// A daily shop rewards track over a shipped record of two segments ("Default": a free, a coin and
// a rewarded step; "Spenders": two coin steps), a saved model, a settable clock and a scripted draw.
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "store/shop_rewards/ShopRewards.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TimeZoneScope.h"

namespace velmora_test::shoprewards_rig {

using ombrix::store::shoprewards::ShopRewardsDataModel;
using ombrix::store::shoprewards::ShopRewardsInitializer;
using ombrix::store::shoprewards::ShopRewardsManager;
using ombrix::store::shoprewards::ShopRewardsStepData;

// The name is pasted in unescaped, so it must not hold quotes or backslashes.
inline std::string Item(const std::string& name, int amount) {
    return R"({"_name": ")" + name + R"(", "_amount": )" + std::to_string(amount) +
           R"(, "_isUnlimited": false, "_lastConsumeTime": 0, "_maxCount": -1})";
}

// The order is JSON array text, not a name. The draw counts are written unchecked, so a test can
// ask for 4 draws from the free pool's 3 items or for -1.
inline std::string Segment(const std::string& label, const std::string& order, int freeDraws, int coinDraws) {
    return R"({"DeepLinkLabel": ")" + label + R"(", "RewardOrder": )" + order + R"(, "RewardPool": {
        "FreeRewardsPool": {"Rewards": {"ConsumableItems": [)" +
           Item("VirtualCurrency", 10) + "," + Item("GPBooster1", 1) + "," + Item("MPPowerUp1", 1) +
           R"(]}, "RewardAmount": )" + std::to_string(freeDraws) + R"(},
        "CurrencyRewardsPool": {"Rewards": {"ConsumableItems": []}, "RewardAmount": )" +
           std::to_string(coinDraws) + R"(, "CurrencyPoolRewards": [
            {"ConsumableItem": )" +
           Item("GPBooster2", 1) + R"(, "VirtualCurrencyPrice": 100, "Discount": 10},
            {"ConsumableItem": )" +
           Item("GPBooster3", 1) + R"(, "VirtualCurrencyPrice": 200, "Discount": 20},
            {"ConsumableItem": )" +
           Item("GPBooster4", 1) + R"(, "VirtualCurrencyPrice": 400, "Discount": 60}]},
        "VideoRewardsPool": {"Rewards": {"ConsumableItems": [)" +
           Item("VirtualCurrency", 50) + R"(]}, "RewardAmount": 1}}})";
}

inline platform::DateTime Day(int day, int hour = 12) {
    return platform::DateTime(2026, 12, day, hour, 0, 0, platform::DateTimeKind::Utc);
}

struct TrackRig {
    TrackRig() { remote->finish(false); }

    // A new run of the game over the same saved model.
    std::unique_ptr<ShopRewardsManager> Run(const std::string& label = "Default") {
        // The initializer is new for each run, while the model stays and plays the saved game.
        initializer = std::make_shared<ShopRewardsInitializer>(
            timers, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::ShopRewards), remote);
        auto made = std::make_unique<ShopRewardsManager>(initializer, model, clock, remote, [this](int32_t count) {
            draws.push_back(count);
            // The count is recorded first, so size() - 1 is this draw's index. The script repeats
            // when used up, and the remainder keeps the position in range: with {2, 1, 0}, the
            // fourth draw reads 2 again and gives 0 for a count of 1.
            return script.empty() ? 0 : script[(draws.size() - 1) % script.size()] % count;
        });
        for (int i = 0; i < 5; ++i) frames.step(0.02);
        // Another label is loaded after the default one has had its frames, as when a link arrives
        // in a running game.
        if (label != "Default") made->LoadData(label);
        for (int i = 0; i < 5; ++i) frames.step(0.02);
        return made;
    }
    // Needs a step with item data, so not one built with nullptr.
    std::vector<std::string> Names(const ShopRewardsStepData& step) const {
        std::vector<std::string> names;
        for (const auto& item : step.ConsumableItemData->ConsumableItems) names.push_back(item->name());
        return names;
    }

    platform::LogCapture log;
    TimeZoneScope utc{"UTC"};
    TempDataFolder folder;
    // Must stay ahead of the timers, which hold a reference to it.
    platform::FrameLoop frames;
    platform::FrameTasks timers{frames};
    std::string record = R"({"_version": 1, "RewardOrder": [], "ShopRewards": [)" +
                         Segment("Default", R"(["Free", "Currency", "Rewarded"])", 2, 1) + "," +
                         Segment("Spenders", R"(["Currency", "Currency"])", 1, 2) + "]}";
    // The text is read when a load asks for it, and other paths get null.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        if (path == "ShopRewards") return std::make_shared<platform::TextAsset>(record);
        return std::shared_ptr<platform::TextAsset>();
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<ShopRewardsInitializer> initializer;
    std::shared_ptr<ShopRewardsDataModel> model = std::make_shared<ShopRewardsDataModel>();
    std::shared_ptr<SettableUtcClock> clock = std::make_shared<SettableUtcClock>(Day(10));
    std::vector<int32_t> script{2, 1, 0};
    // Holds the counts asked for, not the positions returned.
    std::vector<int32_t> draws;
};

}  // namespace velmora_test::shoprewards_rig
