/*
 * Keeps the crash reporter's metadata in step with the player's data. The constructor and each
 * change notice start the same detached coroutine, which waits for the cloud services if needed
 * and then writes all the keys from the current state.
 */
#include "foundation/sdk/UnityExceptionCatcher.h"

#include <string>

#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/qa/QALogger.h"
#include "platform/services/CloudServices.h"

namespace ombrix::services {

using utilities::common::extensions::async::TaskExtensions;

UnityExceptionCatcher::UnityExceptionCatcher(
    std::shared_ptr<const qa::QALogger> qaLogger,
    std::shared_ptr<utilities::common::IInitializeAsync> unityServiceInitializer,
    std::shared_ptr<data::CoreDataModel> coreData, std::shared_ptr<platform::services::CloudServices> crashReporter)
    : _qaLogger(std::move(qaLogger)),
      _unityServiceInitializer(std::move(unityServiceInitializer)),
      _coreData(std::move(coreData)),
      crashReporter_(std::move(crashReporter)) {
    // The notice's arguments are ignored: SetMetadata reads the model when it runs, so an update
    // that had to wait writes the values of that later moment.
    changed_ = _coreData->OnChanged().connect([this](data::CoreDataModel&, const data::CoreDataModel&) {
        TaskExtensions::FireAndForget(UpdateMetadataAsync());
    });
    TaskExtensions::FireAndForget(UpdateMetadataAsync());
}

platform::Task<> UnityExceptionCatcher::UpdateMetadataAsync() {
    // This copy lives in the coroutine's frame; after the wait the member may be gone along with
    // the catcher.
    const std::shared_ptr<bool> alive = alive_;
    if (!_unityServiceInitializer->IsInitialized()) {
        // A failed start is no reason to leave the reports without the player's state.
        try {
            co_await _unityServiceInitializer->InitializeAsync();
        } catch (...) {
        }
    }
    // The flag must be tested before any member is touched.
    if (*alive) SetMetadata();
}

void UnityExceptionCatcher::SetMetadata() {
    crashReporter_->SetUserMetadata(UserDataKey, _qaLogger->GetPlayerDataLog(""));
    crashReporter_->SetUserMetadata(IsTestUserKey, _coreData->isTestUser() ? "True" : "False");
    crashReporter_->SetUserMetadata(UserLevelKey, std::to_string(_coreData->currentLevel()));
}

}  // namespace ombrix::services
