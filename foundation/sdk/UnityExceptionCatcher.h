#pragma once
// Writes the player's state into the crash reports: "UserData" (the QA dump), "IsTestUser"
// ("True" or "False") and "UserLevel" (the current level), once when it is made and again after
// every change of the player's progress. Each update first waits for the cloud services' start
// when they are not up, and writes the keys whatever that start's outcome. It never unsubscribes:
// it lives as long as the application.
#include <memory>

#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace platform::services {
class CloudServices;
}  // namespace platform::services

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::qa {
class QALogger;
}  // namespace ombrix::qa

namespace ombrix::utilities::common {
class IInitializeAsync;
}  // namespace ombrix::utilities::common

namespace ombrix::services {

class UnityExceptionCatcher {
public:
    static constexpr const char* UserDataKey = "UserData";
    static constexpr const char* IsTestUserKey = "IsTestUser";
    static constexpr const char* UserLevelKey = "UserLevel";

    // `crashReporter` carries the metadata; `unityServiceInitializer` is the cloud services' start.
    UnityExceptionCatcher(std::shared_ptr<const qa::QALogger> qaLogger,
                          std::shared_ptr<utilities::common::IInitializeAsync> unityServiceInitializer,
                          std::shared_ptr<data::CoreDataModel> coreData,
                          std::shared_ptr<platform::services::CloudServices> crashReporter);
    ~UnityExceptionCatcher() { *alive_ = false; }
    UnityExceptionCatcher(const UnityExceptionCatcher&) = delete;
    UnityExceptionCatcher& operator=(const UnityExceptionCatcher&) = delete;

private:
    platform::Task<> UpdateMetadataAsync();
    void SetMetadata();

    std::shared_ptr<const qa::QALogger> _qaLogger;
    std::shared_ptr<utilities::common::IInitializeAsync> _unityServiceInitializer;
    std::shared_ptr<data::CoreDataModel> _coreData;
    std::shared_ptr<platform::services::CloudServices> crashReporter_;
    platform::Connection changed_;
    // An update waiting for the start may end after the catcher.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::services
