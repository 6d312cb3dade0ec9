/*
 * Builds the game's full state dump by extending the base logger's text, so an entry written
 * through the base CreateQALog carries these lines too. The models are only read, at the moment of
 * the call, and the dump ends in a line break, unlike the base one.
 */
#include "foundation/qa/CorvaneLogger.h"

#include <fmt/format.h>

namespace ombrix::qa {

// The two PlayerData and the two ICrown arguments share a type, so swapping them compiles but
// mislabels the dump. Only the clock may be null.
CorvaneLogger::CorvaneLogger(std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                             std::shared_ptr<const data::PlayerData> playerData,
                             std::shared_ptr<const data::CoreDataModel> coreData,
                             std::shared_ptr<const data::SettingsDataModel> settings,
                             std::shared_ptr<const data::PlayerData> uiPlayerData,
                             std::shared_ptr<const IConceptProgressReader> conceptDataModel,
                             std::shared_ptr<const gameplay::match3::ICrown> crownManager,
                             std::shared_ptr<const gameplay::match3::ICrown> crownDataModel)
    : QALogger(std::move(clock), std::move(playerData), std::move(coreData), std::move(settings)),
      _uiPlayerData(std::move(uiPlayerData)),
      _conceptDataModel(std::move(conceptDataModel)),
      _crownManager(std::move(crownManager)),
      _crownDataModel(std::move(crownDataModel)) {}

std::string CorvaneLogger::GetPlayerDataLog(std::string_view leadingText) const {
    std::string text = QALogger::GetPlayerDataLog(leadingText) + "\n";
    // The block's last line break is also the break that follows the block.
    text += InventoryLines(*_uiPlayerData->consumableData(), "UI ");
    text += fmt::format("Crown stage: {0}\n", _crownDataModel->Stage());
    // An empty cached stage prints as 0, the same as a cached stage 0.
    text += fmt::format("Crown stage at Level Start: {0}\n", _crownManager->CachedCrownStage().value_or(0));
    text += fmt::format("Current Decor Area: {0}\n", _conceptDataModel->CurrentConcept());
    text += "Completed Quests List: ";
    const auto quests = _conceptDataModel->CurrentCompletedQuests();
    // Position from 1, then the list's value: {7, 9} gives "1-7, 2-9, ", and an empty list leaves
    // only the label.
    for (size_t i = 0; i < quests.size(); ++i) text += fmt::format("{0}-{1}, ", i + 1, quests[i]);
    text += "\n";
    text += fmt::format("Concept Reward Claimed: {0}\n", _conceptDataModel->RewardClaimed() ? "True" : "False");
    return text;
}

}  // namespace ombrix::qa
