#pragma once
// The cloud-save service as the game sees it: the start-up synchronisation, an upload that is
// not waited for, the decision after a sign-in, a download of every model, and the device backup
// around account switches. The game-server one is NakamaDataSynchronizer.
#include <functional>
#include <string>

#include "platform/task/Task.h"

namespace ombrix::nakama {

class DataSynchronizer {
public:
    virtual ~DataSynchronizer() = default;

    virtual platform::Task<> InitializeAsync() = 0;
    virtual void UpdateRemoteUserData() = 0;
    virtual platform::Task<> SynchronizeDataByUserStatus(bool isNewUSer) = 0;
    virtual platform::Task<> ForceLoadDataRemoteToDevice() = 0;
    virtual void CreateLocalBackUp() = 0;
    virtual void LoadLocalBackUpData() = 0;

protected:
    // `calBack` may be empty.
    virtual platform::Task<> LoadDataDeviceToRemote(std::function<void()> calBack) = 0;
    // Never faults: a failure of syncTask is logged with dataType.
    virtual platform::Task<> TryCheckAndSyncDataAsync(platform::Task<> syncTask, std::string dataType) = 0;
};

}  // namespace ombrix::nakama
