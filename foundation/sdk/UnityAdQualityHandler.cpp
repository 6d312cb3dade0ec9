/*
 * Reads the ad-quality keys from the settings at construction and leaves the SDK call to awake.
 */
#include "foundation/sdk/UnityAdQualityHandler.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AdQualitySdk.h"

namespace ombrix::services {

UnityAdQualityHandler::UnityAdQualityHandler(std::shared_ptr<platform::services::AdQualitySdk> sdk)
    : _appKeyAndroid(platform::Settings::getOr(AndroidKeySetting, "")),
      _appKeyIOS(platform::Settings::getOr(IOSKeySetting, "")),
      sdk_(std::move(sdk)) {}

void UnityAdQualityHandler::awake() {
    // Without an SDK object this ends before the key check, so no warning is logged either.
    if (!sdk_) return;
    if (_appKeyAndroid.empty()) {
        platform::Log::warning(std::string("UnityAdQualityHandler | no application key is set (") + AndroidKeySetting +
                               "): the ad-quality SDK is not started");
        return;
    }
    sdk_->Initialize(_appKeyAndroid);
}

void MockConceptReferenceHolder::awake() { gameObject().dontDestroyOnLoad(); }

}  // namespace ombrix::services
