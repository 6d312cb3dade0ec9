#pragma once
// The account's outcomes reload the boot scene "Main", which runs start-up again: a sign-out, a
// sign-in (after the player's game-server id became the user property "NakamaID"; "Main" is
// loaded even when that write throws) and an account deletion, each first setting the flag of
// the map's step that shows its outcome. A purchase and a finished room each upload the player's
// data, not waited for.
#include <memory>

#include "analytics/ports/PurchaseEventsPort.h"
#include "app/middlemen/GameServerPorts.h"
#include "foundation/scenes/SceneLoader.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "online/accounts/Authenticator.h"
#include "online/cloudsave/DataSynchronizer.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace velmora::app {

class NakamaAuthenticationMiddleMan final : public platform::IDisposable {
public:
    static constexpr const char* MainScene = "Main";
    static constexpr const char* NakamaIdProperty = "NakamaID";

    // The purchase service may be absent (no store in this build): then only finished rooms upload.
    NakamaAuthenticationMiddleMan(std::shared_ptr<ombrix::nakama::Authenticator> authenticator,
                                  std::shared_ptr<IGameServerUser> nakamaSystem,
                                  std::shared_ptr<ombanalytics::IAPController> iapController,
                                  std::shared_ptr<ombrix::nakama::DataSynchronizer> dataSynchronizer,
                                  std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<ILoginLogoutSequenceControllerNew> loginLogoutSequence,
                                  std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                                  std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> analytics);
    void Dispose() override;

private:
    void OnLoginSuccess();

    std::shared_ptr<ombrix::nakama::Authenticator> _authenticator;
    std::shared_ptr<IGameServerUser> _nakamaSystem;
    std::shared_ptr<ombanalytics::IAPController> _iapController;
    std::shared_ptr<ombrix::nakama::DataSynchronizer> _dataSynchronizer;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ILoginLogoutSequenceControllerNew> _loginLogoutSequence;
    std::shared_ptr<ombrix::systems::SceneLoader> _sceneLoader;
    std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> _analytics;
    platform::ConnectionList heard_;
    platform::SignalSubscription conceptFinished_;
};

}  // namespace velmora::app
