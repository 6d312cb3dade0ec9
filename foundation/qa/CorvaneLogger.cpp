#include "foundation/qa/CorvaneLogger.h"

#include <fmt/format.h>

#include "foundation/data/ConsumableItemNames.h"

namespace ombrix::qa {

using data::ConsumableItemNames;

CorvaneLogger::CorvaneLogger(std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                             std::shared_ptr<const data::PlayerData> playerData,
                             std::shared_ptr<const data::CoreDataModel> coreData,
                             std::shared_ptr<const data::SettingsDataModel> settings,
                             std::shared_ptr<const data::PlayerData> uiPlayerData,
                             std::shared_ptr<const IConceptProgressReader> conceptDataModel,
                             std::shared_ptr<const ICrownLevelStartReader> crownManager,
                             std::shared_ptr<const ICrownStageReader> crownDataModel)
    : QALogger(std::move(clock), std::move(playerData), std::move(coreData), std::move(settings)),
      _uiPlayerData(std::move(uiPlayerData)),
      _conceptDataModel(std::move(conceptDataModel)),
      _crownManager(std::move(crownManager)),
      _crownDataModel(std::move(crownDataModel)) {}

// Every line ends in a line break, the last one included, which is also the block's own.
std::string CorvaneLogger::UIInventoryBlock() const {
    const auto& items = *_uiPlayerData->consumableData();
    std::string text;
    const auto line = [&text](std::string part) { text += part + "\n"; };
    line(fmt::format("UI Coin count: {0}", AmountOf(items, ConsumableItemNames::VirtualCurrency)));
    line(fmt::format("UI Star count: {0}", AmountOf(items, ConsumableItemNames::MetaCurrency)));
    for (int i = 1; i <= 4; ++i) {
        line(fmt::format("UI GPBooster{0} Count: {1}", i, AmountOf(items, "GPBooster" + std::to_string(i))));
    }
    for (int i = 1; i <= 3; ++i) {
        line(fmt::format("UI MPPowerUp{0} Count: {1}", i, AmountOf(items, "MPPowerUp" + std::to_string(i))));
    }
    for (int i = 1; i <= 3; ++i) {
        line(fmt::format("UI MPPowerUpUnlimited{0} End Time: {1}", i,
                         EndTimeText(AmountOf(items, "MPPowerUpUnlimited" + std::to_string(i)))));
    }
    line(fmt::format("UI Life Count: {0}", AmountOf(items, ConsumableItemNames::Energy)));
    line(fmt::format("UI Life (Unlimited) End Time: {0}",
                     EndTimeText(AmountOf(items, ConsumableItemNames::UnlimitedEnergy))));
    line(fmt::format("UI Has remove ads: {0}", AmountOf(items, ConsumableItemNames::RemoveAds)));
    return text;
}

std::string CorvaneLogger::GetPlayerDataLog(std::string_view leadingText) const {
    std::string text = QALogger::GetPlayerDataLog(leadingText) + "\n";
    text += UIInventoryBlock();
    text += fmt::format("Crown stage: {0}\n", _crownDataModel->Stage());
    text += fmt::format("Crown stage at Level Start: {0}\n", _crownManager->CachedCrownStage());
    text += fmt::format("Current Decor Area: {0}\n", _conceptDataModel->CurrentConcept());
    text += "Completed Quests List: ";
    const auto quests = _conceptDataModel->CurrentCompletedQuests();
    for (size_t i = 0; i < quests.size(); ++i) text += fmt::format("{0}-{1}, ", i + 1, quests[i]);
    text += "\n";
    text += fmt::format("Concept Reward Claimed: {0}\n", _conceptDataModel->RewardClaimed() ? "True" : "False");
    return text;
}

}  // namespace ombrix::qa
