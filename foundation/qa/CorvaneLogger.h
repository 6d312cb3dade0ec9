#pragma once
// The game's own QA logger: the base dump, then the interface copy of the inventory (which can
// differ from the persistent one while a reward is in flight), the crown stage now and at the
// level's start, and the decoration progress of the current room. Unlimited items print their
// end time whether or not it has passed: the dump shows what is stored, not what the clock says.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/qa/QALogger.h"
#include "foundation/qa/QAReadPorts.h"
#include "match3/pieces/ports/ICrown.h"

namespace ombrix::qa {

class CorvaneLogger final : public QALogger {
public:
    CorvaneLogger(std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                  std::shared_ptr<const data::PlayerData> playerData,
                  std::shared_ptr<const data::CoreDataModel> coreData,
                  std::shared_ptr<const data::SettingsDataModel> settings,
                  std::shared_ptr<const data::PlayerData> uiPlayerData,
                  std::shared_ptr<const IConceptProgressReader> conceptDataModel,
                  std::shared_ptr<const gameplay::match3::ICrown> crownManager,
                  std::shared_ptr<const gameplay::match3::ICrown> crownDataModel);

    std::string GetPlayerDataLog(std::string_view leadingText) const override;

private:
    std::shared_ptr<const data::PlayerData> _uiPlayerData;
    std::shared_ptr<const IConceptProgressReader> _conceptDataModel;
    std::shared_ptr<const gameplay::match3::ICrown> _crownManager;
    std::shared_ptr<const gameplay::match3::ICrown> _crownDataModel;
};

}  // namespace ombrix::qa
