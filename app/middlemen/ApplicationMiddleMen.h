#pragma once
// Two bridges of the application container, kept for the whole run:
//   ApplicationPauseLastQuitDateMiddleMan  each time the application goes to the background the
//                                          moment (UTC Unix seconds) becomes the player's last
//                                          quit date; coming back writes nothing;
//   FirebaseUserPropertyMiddleMan          keeps the analytics user properties of the player up
//                                          to date: once per run the first set ("isBuyer",
//                                          "isBPActive", "isBPBuyer", "isBannerBuyer", and
//                                          "NakamaID" when the game-server session is up), then
//                                          each watched flag only when it changes, and
//                                          "DifficultyLevel" only when the difficulty changes.
// A model that is not bound (no battle pass, no banners in the build) has its properties left
// unwritten; booleans are written "1" and "0".
#include <memory>

#include "app/middlemen/GameServerPorts.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "offers/BannersDataModel.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace velmora::app {

class ApplicationPauseLastQuitDateMiddleMan final : public platform::IDisposable {
public:
    ApplicationPauseLastQuitDateMiddleMan(std::shared_ptr<ombrix::data::CoreDataModel> coreDataModel,
                                          std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock,
                                          std::shared_ptr<platform::SignalBus> signalBus);
    void Dispose() override;

private:
    std::shared_ptr<ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock_;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription pause_;
};

class FirebaseUserPropertyMiddleMan final : public platform::IDisposable {
public:
    FirebaseUserPropertyMiddleMan(
        std::shared_ptr<ombrix::data::CoreDataModel> coreDataModel,
        std::shared_ptr<ombrix::features::liveevents::BattlePassDataModel> battlePassDataModel,
        std::shared_ptr<const IGameServerUser> nakamaSystem,
        std::shared_ptr<ombrix::offers::BannersDataModel> bannersDataModel,
        std::shared_ptr<ombrix::gameplay::integration::LevelDifficultyDataModel> levelDifficultyDataModel,
        std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> analytics);
    void Dispose() override;

    // Whether this run has written the first set.
    static bool IsPropertiesSet() { return _isPropertiesSet; }
    // A new run, for a process that plays several (the tests).
    static void ForgetPropertiesSet() { _isPropertiesSet = false; }

private:
    void SetFirstProperties();
    void SetFlag(const char* name, bool value) const;

    static inline bool _isPropertiesSet = false;

    std::shared_ptr<ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ombrix::features::liveevents::BattlePassDataModel> _battlePassDataModel;
    std::shared_ptr<const IGameServerUser> _nakamaSystem;
    std::shared_ptr<ombrix::offers::BannersDataModel> _bannersDataModel;
    std::shared_ptr<ombrix::gameplay::integration::LevelDifficultyDataModel> _levelDifficultyDataModel;
    std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> _analytics;
    platform::ConnectionList changed_;
};

}  // namespace velmora::app
