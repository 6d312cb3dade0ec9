/*
 * Listens to the account, the purchases and the finished rooms, and answers with a scene load or
 * an upload. The constructor makes the connections, which stay in two members until Dispose drops
 * them. The account handlers set their flag before they ask for the scene, so the flag is already
 * there when start-up runs again.
 */
#include "app/middlemen/NakamaAuthenticationMiddleMan.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace velmora::app {

NakamaAuthenticationMiddleMan::NakamaAuthenticationMiddleMan(
    std::shared_ptr<ombrix::nakama::Authenticator> authenticator, std::shared_ptr<IGameServerUser> nakamaSystem,
    std::shared_ptr<ombanalytics::IAPController> iapController,
    std::shared_ptr<ombrix::nakama::DataSynchronizer> dataSynchronizer, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<ILoginLogoutSequenceControllerNew> loginLogoutSequence,
    std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
    std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> analytics)
    : _authenticator(std::move(authenticator)),
      _nakamaSystem(std::move(nakamaSystem)),
      _iapController(std::move(iapController)),
      _dataSynchronizer(std::move(dataSynchronizer)),
      _signalBus(std::move(signalBus)),
      _loginLogoutSequence(std::move(loginLogoutSequence)),
      _sceneLoader(std::move(sceneLoader)),
      _analytics(std::move(analytics)) {
    // Tested before anything is connected, so a refused construction leaves no handler behind. The
    // purchase service is not in the list because null is allowed for it.
    if (!_authenticator || !_nakamaSystem || !_dataSynchronizer || !_signalBus || !_loginLogoutSequence ||
        !_sceneLoader || !_analytics)
        throw std::invalid_argument("NakamaAuthenticationMiddleMan misses one of its services");
    // The handlers capture a plain this, so Dispose has to run before the object goes away while
    // the authenticator can still raise events.
    heard_ += _authenticator->OnLogout().connect([this](bool) {
        _loginLogoutSequence->SetLogoutSequence(true);
        _sceneLoader->LoadScene(MainScene);
    });
    heard_ += _authenticator->OnLoginSuccess().connect([this](bool) { OnLoginSuccess(); });
    heard_ += _authenticator->OnAccountDeleted().connect([this] {
        _loginLogoutSequence->SetDeleteSequence(true);
        _sceneLoader->LoadScene(MainScene);
    });
    if (_iapController)
        heard_ += _iapController->OnPurchaseSucceededAction.connect(
            [this](const ombanalytics::IAPController::ProductPtr&, double, const std::string&) {
                _dataSynchronizer->UpdateRemoteUserData();
            });
    conceptFinished_ = _signalBus->Subscribe<ombrix::signals::IConceptEvents::ConceptFinished>(
        [this] { _dataSynchronizer->UpdateRemoteUserData(); });
}

// The bus subscription is kept apart from the connection list, so both have to be dropped here.
void NakamaAuthenticationMiddleMan::Dispose() {
    heard_.clear();
    conceptFinished_.unsubscribe();
}

void NakamaAuthenticationMiddleMan::OnLoginSuccess() {
    _loginLogoutSequence->SetLoginSequence(true);
    // A failed property write is only logged; let through, it would leave the player signed in
    // without the reload below.
    try {
        _analytics->SetUserProperty(NakamaIdProperty, _nakamaSystem->UserId());
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Login sequence SetUserProperty error : ") + error.what());
    }
    _sceneLoader->LoadScene(MainScene);
}

}  // namespace velmora::app
