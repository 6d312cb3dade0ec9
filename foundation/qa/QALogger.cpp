/*
 * Turns the player's models into labelled text, one fact a line, and writes it to the platform
 * log. CreateQALog makes the header and passes it as leading text to the virtual GetPlayerDataLog,
 * so a derived logger's additions join the same entry. The inventory part is a separate static
 * step that a derived logger can run on another item list.
 */
#include "foundation/qa/QALogger.h"

#include <fmt/format.h>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/InvariantDateFormat.h"
#include "platform/base/Log.h"

namespace ombrix::qa {

namespace {

using data::ConsumableItemNames;

std::string boolText(bool value) { return value ? "True" : "False"; }
std::string onOff(bool value) { return value ? "On" : "Off"; }

}  // namespace

QALogger::QALogger(std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                   std::shared_ptr<const data::PlayerData> playerData,
                   std::shared_ptr<const data::CoreDataModel> coreData,
                   std::shared_ptr<const data::SettingsDataModel> settings)
    : clock_(std::move(clock)),
      playerData_(std::move(playerData)),
      coreData_(std::move(coreData)),
      settings_(std::move(settings)) {}

int64_t QALogger::AmountOf(const data::ConsumableData& list, std::string_view name) {
    const auto item = list[name];
    return item ? item->amount() : 0;
}

std::string QALogger::GeneralDateTime(const platform::DateTime& value) {
    return utilities::common::InvariantDateFormat::Format(value, "MM/dd/yyyy HH:mm:ss");
}

// A missing item has amount 0 and so reads "None", while 1 gives "01/01/1970 00:00:01 (UTC)".
std::string QALogger::EndTimeText(int64_t endSeconds) {
    if (endSeconds < 1) return "None";
    return GeneralDateTime(utilities::common::DateTimeSerializer::Timestamp::FromUnixTimeSecondsUtc(endSeconds)) +
           " (UTC)";
}

std::string QALogger::InventoryLines(const data::ConsumableData& items, std::string_view prefix) {
    std::string text;
    const auto line = [&text, prefix](std::string part) { text += std::string(prefix) + part + "\n"; };
    line(fmt::format("Coin count: {0}", AmountOf(items, ConsumableItemNames::VirtualCurrency)));
    line(fmt::format("Star count: {0}", AmountOf(items, ConsumableItemNames::MetaCurrency)));
    // Item names are built from the index, "GPBooster1" to "GPBooster4". A name the list lacks
    // prints 0 rather than failing, so a renamed item would go unnoticed here.
    for (int i = 1; i <= 4; ++i) {
        line(fmt::format("GPBooster{0} Count: {1}", i, AmountOf(items, "GPBooster" + std::to_string(i))));
    }
    for (int i = 1; i <= 3; ++i) {
        line(fmt::format("MPPowerUp{0} Count: {1}", i, AmountOf(items, "MPPowerUp" + std::to_string(i))));
    }
    for (int i = 1; i <= 3; ++i) {
        // For the unlimited items the stored amount is an end time in Unix seconds, not a count.
        line(fmt::format("MPPowerUpUnlimited{0} End Time: {1}", i,
                         EndTimeText(AmountOf(items, "MPPowerUpUnlimited" + std::to_string(i)))));
    }
    line(fmt::format("Life Count: {0}", AmountOf(items, ConsumableItemNames::Energy)));
    line(fmt::format("Life (Unlimited) End Time: {0}",
                     EndTimeText(AmountOf(items, ConsumableItemNames::UnlimitedEnergy))));
    line(fmt::format("Has remove ads: {0}", AmountOf(items, ConsumableItemNames::RemoveAds)));
    return text;
}

// Only the clock is checked for null; the other models must be set. The leading text gets no break
// of its own, so the caller ends it with one.
std::string QALogger::GetPlayerDataLog(std::string_view leadingText) const {
    std::string text(leadingText);
    const auto line = [&text](std::string part) { text += part + "\n"; };
    if (clock_) {
        line(fmt::format("Is using network time: {0}", boolText(clock_->isUsingNetworkTime())));
        line(fmt::format("Device time: {0} (UTC)", GeneralDateTime(clock_->utcNow())));
        line(fmt::format("Device time: {0} (Local)", GeneralDateTime(clock_->now())));
    }
    line(fmt::format("Current level: {0}", coreData_->currentLevel()));
    text += InventoryLines(*playerData_->consumableData(), "");
    line(fmt::format("Is buyer: {0}", boolText(coreData_->isBuyer())));
    // Music and sound are levels, where anything above 0 counts as on; vibration and notification
    // are plain switches.
    line("Music: " + onOff(settings_->music() > 0));
    line("Sound: " + onOff(settings_->sound() > 0));
    line("Vibration: " + onOff(settings_->vibration()));
    // Appended without the line helper to leave the end open: CorvaneLogger adds the break before
    // its own lines.
    text += "Notification: " + onOff(settings_->notification());
    return text;
}

void QALogger::CreateQALog(std::string_view methodName, std::string_view logName) const {
    const std::string header = "---------QA Log QA ---------\n" + std::string(logName) +
                               "\nThis method called from: " + std::string(methodName) + "\n";
    platform::Log::info(GetPlayerDataLog(header));
}

}  // namespace ombrix::qa
