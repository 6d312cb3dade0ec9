#include "online/accounts/NakamaDataSynchronizerMain.h"

#include <stdexcept>
#include <utility>

namespace ombrix::nakama {

NakamaDataSynchronizerMain::NakamaDataSynchronizerMain(std::shared_ptr<DataSynchronizer> dataSynchronizer,
                                                       std::shared_ptr<NakamaSystem> nakamaSystem,
                                                       platform::FrameTasks& timers)
    : InitializeSystemAsync(timers),
      _dataSynchronizer(std::move(dataSynchronizer)),
      _nakamaSystem(std::move(nakamaSystem)),
      _timers(timers) {
    if (!_dataSynchronizer || !_nakamaSystem)
        throw std::invalid_argument("the cloud-save start needs the synchroniser and the session");
}

platform::Task<> NakamaDataSynchronizerMain::InitializeInternalAsync() {
    auto alive = _alive;
    while (!_nakamaSystem->IsAuthenticated()) {
        ++_polls;
        auto waiting = _timers.delayMilliseconds(PollMilliseconds, platform::DelayType::Realtime);
        co_await waiting;
        if (!*alive) co_return;
    }
    if (!_nakamaSystem->IsInitialized()) co_return;
    // An account the sign-in has just created has no server copy yet: that is a new player, not
    // a failure, so the device's data go up first and the start-up's comparison then finds them.
    if (const auto& session = _nakamaSystem->Session(); session && session->Created) {
        auto uploading = _dataSynchronizer->SynchronizeDataByUserStatus(true);
        co_await uploading;
        if (!*alive) co_return;
    }
    auto starting = _dataSynchronizer->InitializeAsync();
    co_await starting;
    if (!*alive) co_return;
    _isInitialized = true;
}

void NakamaMainSceneInstaller::InstallBindings(platform::DiContainer& container) {
    auto& timers = _timers;
    container.bindFactory<NakamaDataSynchronizerMain>(
        [&timers](platform::DiContainer& owner) {
            return std::make_shared<NakamaDataSynchronizerMain>(owner.resolve<DataSynchronizer>(),
                                                                owner.resolve<NakamaSystem>(), timers);
        },
        platform::BindOptions{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
    container.bindFactory<utilities::common::IInitializeAsync>(
        [](platform::DiContainer& owner) { return owner.resolve<NakamaDataSynchronizerMain>(); });
}

}  // namespace ombrix::nakama
