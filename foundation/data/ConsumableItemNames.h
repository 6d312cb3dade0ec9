#pragma once
// The shipped catalogue of consumables, from which a new inventory is built and an old one is
// upgraded: the text resource "ConsumableNames" holds its version and, per item, the name, the
// start amount of a new player, the unlimited flag and the cap. Read once per run and kept,
// unless it came back empty; a missing or unreadable resource is logged and gives an empty
// catalogue.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ombrix::data {

struct ConsumableItemModel {
    std::string Name;
    int64_t StartAmount = 0;
    bool IsUnlimited = false;
    int64_t MaxCount = -1;

    static const platform::JsonFields<ConsumableItemModel>& jsonFields();
};

struct ConsumableItemNamesModel {
    int Version = 0;
    std::vector<ConsumableItemModel> ConsumableItems;

    static const platform::JsonFields<ConsumableItemNamesModel>& jsonFields();
};

class ConsumableItemNames {
public:
    static constexpr const char* CONSUMABLE_NAMES_FILENAME = "ConsumableNames";

    // The names the code itself uses; the catalogue defines every one of them.
    static constexpr const char* Energy = "Energy";
    static constexpr const char* UnlimitedEnergy = "UnlimitedEnergy";
    static constexpr const char* EnergyBank = "EnergyBank";
    static constexpr const char* VirtualCurrency = "VirtualCurrency";
    static constexpr const char* MetaCurrency = "MetaCurrency";
    static constexpr const char* RemoveAds = "RemoveAds";

    // The kept catalogue, read from the resource when none is kept.
    static const ConsumableItemNamesModel& Model();
    // The kept catalogue's items when it has any, else those of a fresh reading.
    static const std::vector<ConsumableItemModel>& AllItems();
    // Forgets the kept catalogue, so the next use reads the resource again (a test, or a test
    // panel that swapped the resources).
    static void Reload();
};

}  // namespace ombrix::data
