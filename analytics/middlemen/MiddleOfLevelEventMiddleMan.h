#pragma once
// At the player's first move of a level (once per level: it lives with the game scene) the level
// record in play is compared with the one stored for the player's current level: the record is
// loaded silently and "MiddleOfLevelData" sent with both records' level, revision and move
// limit. A record that cannot be loaded sends nothing; an error on the way (an empty level
// carrier) is logged and sends nothing.
#include <memory>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/GameInputManager.h"
#include "level_entry/loading/LevelLoader.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/task/Task.h"

namespace ombanalytics {

class MiddleOfLevelEventMiddleMan final : public platform::IDisposable {
public:
    static constexpr const char* MiddleOfLevelData = "MiddleOfLevelData";
    using LevelCarrier = ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::match3::ScriptableLevel>;

    // The level loader may be absent (logged at the first move); `signalBus` is not used.
    MiddleOfLevelEventMiddleMan(std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> analytics,
                                std::shared_ptr<ombrix::systems::levels::LevelLoader> levelLoader,
                                std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<const LevelCarrier> scriptableLevel,
                                std::shared_ptr<ombrix::gameplay::integration::GameInputManager> gameInputManager);
    void Dispose() override;

private:
    void OnFirstInput();
    static platform::Task<> SendMiddleOfLevelEvent(
        std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
        std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> analytics,
        std::shared_ptr<ombrix::systems::levels::LevelLoader> levelLoader,
        std::shared_ptr<const LevelCarrier> scriptableLevel);

    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> _analytics;
    std::shared_ptr<ombrix::systems::levels::LevelLoader> _levelLoader;
    std::shared_ptr<const LevelCarrier> _scriptableLevel;
    std::shared_ptr<ombrix::gameplay::integration::GameInputManager> _gameInputManager;
    platform::Connection firstInput_;
};

}  // namespace ombanalytics
