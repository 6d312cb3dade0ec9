#pragma once
// Starts the ad-quality SDK with the game's Android application key when it is made. The keys
// are settings ("ads.adQualityAppKeyAndroid", "ads.adQualityAppKeyIOS"); the iOS one is kept for
// the scene's sake and not used. A blank Android key starts nothing and says so.
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform::services {
class AdQualitySdk;
}  // namespace platform::services

namespace ombrix::services {

class UnityAdQualityHandler final : public platform::Cloneable<UnityAdQualityHandler> {
public:
    static constexpr const char* AndroidKeySetting = "ads.adQualityAppKeyAndroid";
    static constexpr const char* IOSKeySetting = "ads.adQualityAppKeyIOS";

    // The keys are read from the settings.
    explicit UnityAdQualityHandler(std::shared_ptr<platform::services::AdQualitySdk> sdk);

    std::string _appKeyAndroid;
    std::string _appKeyIOS;

protected:
    void awake() override;

private:
    std::shared_ptr<platform::services::AdQualitySdk> sdk_;
};

// Keeps its object, and the decoration references it holds, across every later scene load.
class MockConceptReferenceHolder final : public platform::Cloneable<MockConceptReferenceHolder> {
public:
    // The decoration's references (owned by the decoration game; opaque here).
    std::shared_ptr<const void> _conceptReferenceHolder;

protected:
    void awake() override;
};

}  // namespace ombrix::services
