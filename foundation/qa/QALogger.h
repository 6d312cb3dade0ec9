#pragma once
// The readable dump of the player's state that testers and crash reports carry: the clock, the
// current level, the persistent inventory's counts and unlimited end times, the buyer flag and
// the settings. A derived logger adds what its game holds beyond these (CorvaneLogger).
//
// Dates print in the invariant general form "MM/dd/yyyy HH:mm:ss": the dump is read by people
// on any device and compared across reports, so no device culture changes it.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"

namespace ombrix::qa {

class QALogger {
public:
    // No clock: the dump leaves the clock lines out.
    QALogger(std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
             std::shared_ptr<const data::PlayerData> playerData, std::shared_ptr<const data::CoreDataModel> coreData,
             std::shared_ptr<const data::SettingsDataModel> settings);
    virtual ~QALogger() = default;

    // The leading text, then one line a fact; every line ends in a line break but the last.
    virtual std::string GetPlayerDataLog(std::string_view leadingText) const;
    // Writes one log entry: the QA header naming the log and the calling method, then the dump.
    void CreateQALog(std::string_view methodName, std::string_view logName) const;

    // The amount of the item of that name, 0 when the list lacks it.
    static int64_t AmountOf(const data::ConsumableData& list, std::string_view name);
    // "None" for an end time below 1, else the UTC date and time of the Unix second + " (UTC)".
    static std::string EndTimeText(int64_t endSeconds);
    static std::string GeneralDateTime(const platform::DateTime& value);
    // The inventory's lines from the coins to the remove-ads flag, each after the prefix and
    // ending in a line break: the persistent inventory's without one, the interface copy's "UI ".
    static std::string InventoryLines(const data::ConsumableData& items, std::string_view prefix);

private:
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock_;
    std::shared_ptr<const data::PlayerData> playerData_;
    std::shared_ptr<const data::CoreDataModel> coreData_;
    std::shared_ptr<const data::SettingsDataModel> settings_;
};

}  // namespace ombrix::qa
