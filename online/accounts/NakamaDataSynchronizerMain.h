#pragma once
// The start-up service that starts the cloud save once the game-server session has finished its
// sign-in run: it looks every 10 ms until the run has ended, then runs the synchroniser's
// start-up when the session signed in, and finishes without it (not ready) when it did not.
#include <memory>

#include "foundation/async/InitializeSystemAsync.h"
#include "online/cloudsave/DataSynchronizer.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::nakama {

class NakamaDataSynchronizerMain final : public utilities::common::InitializeSystemAsync {
public:
    static constexpr int PollMilliseconds = 10;

    NakamaDataSynchronizerMain(std::shared_ptr<DataSynchronizer> dataSynchronizer,
                               std::shared_ptr<NakamaSystem> nakamaSystem, platform::FrameTasks& timers);
    ~NakamaDataSynchronizerMain() override { *_alive = false; }

    bool IsInitialized() const override { return _isInitialized; }
    // How many times the run looked at the session service.
    int Polls() const { return _polls; }

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    std::shared_ptr<DataSynchronizer> _dataSynchronizer;
    std::shared_ptr<NakamaSystem> _nakamaSystem;
    platform::FrameTasks& _timers;
    bool _isInitialized = false;
    int _polls = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Binds the cloud-save start, made at once, under the start-up contract and its own type, in the
// container whose start-up checker waits for it.
class NakamaMainSceneInstaller final : public platform::Installer {
public:
    explicit NakamaMainSceneInstaller(platform::FrameTasks& timers) : _timers(timers) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& _timers;
};

}  // namespace ombrix::nakama
