#pragma once
// The start of the social network's SDK. Its task completes only when the SDK calls back, and
// nobody awaits it (the boot does not). The callback, in order: logs, reports one app activation,
// marks the service ready, completes the task, then moves every event-system object of the loaded
// scenes under a new empty object of its own. An SDK already up when the start runs calls nothing
// back: the task then completes at once, so that a later caller does not wait forever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/async/InitializeSystemAsync.h"

namespace platform {
class Scene;
}  // namespace platform

namespace platform::services {
class SocialSdk;
}  // namespace platform::services

namespace ombrix::services {

class FacebookInitializer final : public utilities::common::InitializeSystemAsync {
public:
    static constexpr const char* Id = "FacebookInitializer";
    // The name of a scene's UI event-system object.
    static constexpr const char* EventSystemName = "EventSystem";

    using LoadedScenes = std::function<std::vector<platform::Scene*>()>;

    FacebookInitializer(std::shared_ptr<platform::services::SocialSdk> sdk, LoadedScenes loadedScenes,
                        platform::FrameTasks& timers);
    ~FacebookInitializer() override { *alive_ = false; }
    FacebookInitializer(const FacebookInitializer&) = delete;
    FacebookInitializer& operator=(const FacebookInitializer&) = delete;

    bool IsInitialized() const override { return _isInitialized; }
    std::string InitializationName() const override { return Id; }

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    void OnInitComplete();
    void ReparentEventSystems() const;

    std::shared_ptr<platform::services::SocialSdk> sdk_;
    LoadedScenes loadedScenes_;
    platform::TaskCompletionSource<> pending_;
    bool _isInitialized = false;
    // The SDK calls back into a service that may be gone by then.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::services
